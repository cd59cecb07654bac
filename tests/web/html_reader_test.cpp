// The HTML reader as a user meets it: the Output box's file rendered below
// the box, the red line that writes the box to its file and shows it again,
// and the files it must never write.
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <sys/stat.h>

#include "document/ui/document_ui.h"
#include "fifo_release.h"
#include "form_fixture.h"
#include "stand_in.h"
#include "web/ui/html_reader.h"
#include "web/ui/html_view.h"
#include "web/ui/web_ui.h"

using namespace vokabo;

namespace {

HtmlView* viewer(FormFixture& f) {
    return f.get<HtmlView>("IpHtmlPanel1");
}

// The pointer passes over the red line.
void passRedLine(FormFixture& f) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.get("EditUppdat"), &enter);
}

void loadUtf8(FormFixture& f, const std::string& rel) {
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path(rel).string()));
    f.trigger("GetUtfil1");
}

} // namespace

class HtmlReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheMirrorFileAndCloses();
    void redLineWritesOnlyAChangedBox();
    void redLineKeepsTheCoding();
    void redLineNeverWritesWhatWasNotReadWhole();
    void picturesComeFromThePageFolderAndRegularFiles();
    void aFileThatCannotBeReadIsReported();
    void twoWindowsDoNotWriteOverEachOther();
    void redLineSaysWhatAnsiCannotHold();
};

void HtmlReaderTest::opensOnTheMirrorFileAndCloses() {
    FormFixture f;
    f.writeFile("VokaboTrans2Qvaolett.htm", "<p>Ett <b>hus</b></p>\n");
    f.trigger("HTML1");
    QVERIFY(f.shown("IpHtmlPanel1"));
    QVERIFY(f.shown("EditUppdat"));
    QVERIFY(f.shown("PanelVarning"));
    QVERIFY(viewer(f)->toPlainText().contains(QStringLiteral("Ett hus")));
    // The box and the page share the room, the red line between them.
    const int openHeight = f.box()->height();
    QVERIFY(std::abs(openHeight - viewer(f)->height()) < 40);
    const QRect line = f.get("EditUppdat")->geometry();
    QCOMPARE(line.top(), f.box()->geometry().bottom() + 2);
    QVERIFY(viewer(f)->geometry().top() > line.bottom());
    QVERIFY(viewer(f)->geometry().bottom() < f.form->client()->height());

    f.typeText("x"); // typing takes the warning away
    QVERIFY(!f.shown("PanelVarning"));

    f.trigger("HTML1");
    QVERIFY(!f.shown("IpHtmlPanel1"));
    QVERIFY(!f.shown("EditUppdat"));
    QVERIFY(f.box()->height() > openHeight * 3 / 2);
    f.trigger("HTML1"); // reopened: half the full height again, not half of a half
    QCOMPARE(f.box()->height(), openHeight);
}

void HtmlReaderTest::redLineWritesOnlyAChangedBox() {
    FormFixture f;
    f.writeFile("sida.htm", "<p>gammal</p>\n");
    loadUtf8(f, "sida.htm");
    f.trigger("HTML1");
    const auto stamp = std::filesystem::last_write_time(f.path("sida.htm"));
    f.writeFile("sida.htm", "<p>ändrad utanför</p>\n");
    std::filesystem::last_write_time(f.path("sida.htm"), stamp);
    passRedLine(f);
    passRedLine(f);
    // Nothing typed: the file stays as it is and the view shows it.
    QCOMPARE(f.readFile("sida.htm"), std::string("<p>ändrad utanför</p>\n"));
    QVERIFY(viewer(f)->toPlainText().contains(QStringLiteral("ändrad utanför")));

    f.box()->selectAll();
    f.typeText("<h1>ny</h1>");
    // The file changed outside since it was loaded: the red line asks first.
    f.dialogs.messageAnswers.push_back(0);
    passRedLine(f);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.readFile("sida.htm"), std::string("<h1>ny</h1>\n"));
    QCOMPARE(viewer(f)->toPlainText().trimmed(), QStringLiteral("ny"));
    QVERIFY(f.dialogs.errors.isEmpty());
    f.typeText("!"); // its own write is no reason to ask again
    passRedLine(f);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.readFile("sida.htm"), std::string("<h1>ny</h1>!\n"));
}

void HtmlReaderTest::redLineKeepsTheCoding() {
    FormFixture f;
    f.writeFile("ansi.htm", "<p>\xE5r \xA3 \xA7</p>\n");
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("ansi.htm").string()));
    f.trigger("GetANSI1");
    f.trigger("HTML1");
    // The page reads one byte per character, the signs of 0xA0-0xBF too.
    QVERIFY(viewer(f)->toPlainText().contains(QStringLiteral("år £ §")));
    f.box()->moveCursor(QTextCursor::End);
    f.key(Qt::Key_Return);
    f.typeText("<p>hö</p>");
    passRedLine(f);
    QCOMPARE(f.readFile("ansi.htm"), std::string("<p>\xE5r \xA3 \xA7</p>\n<p>h\xF6</p>\n"));
    QVERIFY(viewer(f)->toPlainText().contains(QStringLiteral("hö")));
}

void HtmlReaderTest::redLineNeverWritesWhatWasNotReadWhole() {
    const struct {
        const char* name;
        std::string bytes;
        bool ansi;
        const char* advice; // saving the box under its name would only destroy a sound or picture
    } cases[] = {
        {"latin1.htm", "<p>\xE5r</p>\n", false, "först"},                 // one-byte text read as UTF-8
        {"ljud.wav", std::string("RIFF\0\0\0\0WAVE", 12), true, "slutar på .htm"}, // a sound read as text
        {"bild.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), false, "slutar på .htm"},
        {"nul.htm", std::string("<p>a\0b</p>\n", 11), true, "först"},    // a NUL the box cannot hold
    };
    for (const auto& c : cases) {
        FormFixture f;
        StandIn mplayer(f.dir, "mplayer"); // the sound is played as it is read
        f.writeFile(c.name, c.bytes);
        f.dialogs.openAnswers.push_back(QString::fromStdString(f.path(c.name).string()));
        f.trigger(c.ansi ? "GetANSI1" : "GetUtfil1");
        f.trigger("HTML1");
        f.box()->moveCursor(QTextCursor::End);
        f.typeText("x");
        passRedLine(f);
        passRedLine(f);
        QVERIFY2(f.readFile(c.name) == c.bytes, c.name);
        QCOMPARE(f.dialogs.errors.size(), 1); // said once
        QVERIFY(f.dialogs.errors[0].contains(QString::fromLatin1(c.name)));
        QVERIFY2(f.dialogs.errors[0].contains(QString::fromUtf8(c.advice)), c.name);
    }
}

void HtmlReaderTest::picturesComeFromThePageFolderAndRegularFiles() {
    FormFixture f;
    std::filesystem::create_directories(f.path("sidor/bilder"));
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QVERIFY(img.save(QString::fromStdString(f.path("sidor/bilder/hus.png").string())));
    QVERIFY(img.save(
        QString::fromStdString(f.path("hus.png").string()))); // beside the program, not the page
    QVERIFY(::mkfifo(f.path("sidor/fifo.png").c_str(), 0600) == 0);
    test::FifoRelease release({f.path("sidor/fifo.png").string()});
    f.writeFile("sidor/sida.htm", "<img src=\"bilder/hus.png\"><img src=\"fifo.png\">\n");
    loadUtf8(f, "sidor/sida.htm");
    f.trigger("HTML1");
    QImage shot(viewer(f)->size(), QImage::Format_RGB32);
    viewer(f)->render(&shot);
    // The pipe is never opened, and the user is told which picture is refused.
    QTRY_COMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("fifo.png")));
    QTextDocument* doc = viewer(f)->document();
    const QVariant found =
        doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/hus.png")));
    QCOMPARE(found.value<QImage>().size(), QSize(8, 6));
    const QString page = QString::fromStdString(f.path("sidor").string());
    const struct {
        const char* url;
        bool file;
    } names[] = {{"bilder/hus.png", true}, {"hus.png", false},
                 {"fifo.png", false},      {"bilder", false},
                 {"saknas.png", false},    {"http://example.org/hus.png", false}};
    for (const auto& n : names)
        QVERIFY2(HtmlView::localFile(QUrl(QString::fromLatin1(n.url)), page).isEmpty() != n.file,
                 n.url);
}

void HtmlReaderTest::aFileThatCannotBeReadIsReported() {
    FormFixture f;
    f.writeFile("sida.htm", "<p>sida</p>\n");
    loadUtf8(f, "sida.htm");
    f.trigger("HTML1");
    std::filesystem::remove(f.path("sida.htm"));
    passRedLine(f);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("HTML-fil: ")));
    QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("sida.htm")));
    QVERIFY(viewer(f)->toPlainText().contains(QStringLiteral("sida"))); // the old page stays
    QVERIFY(f.shown("IpHtmlPanel1"));
}

void HtmlReaderTest::twoWindowsDoNotWriteOverEachOther() {
    FormFixture a;
    ScriptedDialogs bDialogs;
    TForm1 b(bDialogs); // a second window on the same program folder
    b.haltHook = [] {};
    b.show();
    b.FormActivate();
    auto typeInto = [](TForm1& w, const char* text) {
        w.SynEdit2()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.SynEdit2(), QString::fromLatin1(text));
    };
    auto pass = [](TForm1& w) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w.component<QWidget>(QStringLiteral("EditUppdat")), &enter);
    };
    const std::string mirror = "VokaboTrans2Qvaolett.htm";

    a.trigger("HTML1");
    typeInto(*a.form, "A text");
    pass(*a.form);
    QCOMPARE(a.readFile(mirror), std::string("A text\n"));

    // B shows A's page, but its red line asks before writing over it.
    b.action(QStringLiteral("HTML1"))->trigger();
    typeInto(b, "B text");
    pass(b);
    QCOMPARE(bDialogs.messages.size(), 1);
    QVERIFY(bDialogs.messages[0].contains(QStringLiteral("annat fönster")));
    QCOMPARE(a.readFile(mirror), std::string("A text\n")); // "Avbryt"

    typeInto(*a.form, "!");
    pass(*a.form); // A's own file, as A wrote it
    QVERIFY(a.dialogs.messages.isEmpty());
    QCOMPARE(a.readFile(mirror), std::string("A text!\n"));

    typeInto(b, "!");
    bDialogs.messageAnswers.push_back(0); // "Skriv över"
    pass(b);
    QCOMPARE(bDialogs.messages.size(), 2);
    QCOMPARE(a.readFile(mirror), std::string("B text!\n"));

    typeInto(*a.form, "?");
    pass(*a.form);
    QCOMPARE(a.dialogs.messages.size(), 1); // now A asks
    QCOMPARE(a.readFile(mirror), std::string("B text!\n"));
}

void HtmlReaderTest::redLineSaysWhatAnsiCannotHold() {
    for (int answer : {0, 2}) {
        FormFixture f;
        f.writeFile("ansi.htm", "<p>\xE5r</p>\n");
        f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("ansi.htm").string()));
        f.trigger("GetANSI1");
        f.trigger("HTML1");
        f.box()->moveCursor(QTextCursor::End);
        f.typeText("мир");
        f.dialogs.messageAnswers.push_back(answer);
        passRedLine(f);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("\"м\" på rad 1")));
        if (answer == 0) { // "Spara i UTF-8": the file is UTF-8 from now on
            QCOMPARE(f.readFile("ansi.htm"), std::string("<p>år</p>мир\n"));
            QVERIFY(!f.form->doc.UtfilAnsi);
        } else {
            QCOMPARE(f.readFile("ansi.htm"), std::string("<p>\xE5r</p>\n"));
            QVERIFY(f.form->doc.UtfilAnsi);
        }
    }
}

QTEST_MAIN(HtmlReaderTest)
#include "html_reader_test.moc"
