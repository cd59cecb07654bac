// "Översätt", the word lists from look-up mode and the lexicon view, as a
// user meets them, over the UTF-8 test lexicons.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <sys/stat.h>

#include "app/feature_of.h"
#include "fifo_release.h"
#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "lexicon/ui/translation_ui.h"

using namespace vokabo;

namespace {

// The form gets a fresh copy of the UTF-8 lexicons plus two small word lists. Everything is
// written under dir, so the fixtures in the source tree stay as they are.
FormFixture::Options withUtfLexicons() {
    FormFixture::Options o;
    o.prepare = [](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        // The old folder must go first: fs::copy without an overwrite option throws when a file
        // already exists, and leftover files would mix with the copied ones.
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf", dir / "lex",
                 fs::copy_options::recursive);
        fs::create_directories(dir / "lex/sven/lista");
        // One line begins with "hus" and another only contains it, so the two kinds of search
        // differ. The single line of the second list shows when a search has moved on to that
        // list.
        std::ofstream(dir / "lex/sven/lista/lista.txt") << "hus och hem\n!\n\nbil\nett hus\n";
        std::ofstream(dir / "lex/sven/lista/listaa.txt") << "husbil\n";
    };
    return o;
}

QString comments(FormFixture& f) { return f.form->lexicon().SynEdit3()->toPlainText(); }

} // namespace

class TranslationUiTest : public QObject {
    Q_OBJECT
  private slots:
    void translatesFiveLinesAPress() {
        FormFixture f(withUtfLexicons());
        f.box()->setPlainText(QStringLiteral("Hello house.\nhorse, home zzz\n\n\n\n\nhouse"));
        f.trigger("Translate1");
        QVERIFY(f.shown("PanelTrans1"));
        auto& t = featureOf<TranslationUi>(*f.form);
        f.click("ButtonPTrans2");
        QCOMPARE(t.SynEditTrans()->toPlainText(), QStringLiteral("Hej hus.\nhäst, hem zzz\n\n\n\n"));
        QCOMPARE(t.TransOkand(), 1);
        QCOMPARE(f.labelText("LabelTransOkand"), QStringLiteral("Okända ord: 1"));
        // The next press goes on where the last one stopped.
        f.click("ButtonPTrans2");
        // The two lines left, an empty one and "house", are added after the first result instead
        // of replacing it.
        QCOMPARE(t.SynEditTrans()->toPlainText(), QStringLiteral("Hej hus.\nhäst, hem zzz\n\n\n\n\nhus\n"));
        f.click("ButtonPTrans1");
        QVERIFY(!f.shown("PanelTrans1"));
    }

    void wordListKeysSearchTheLists() {
        FormFixture f(withUtfLexicons());
        f.typeText(",,hus9");
        QVERIFY(comments(f).startsWith(QStringLiteral(".hus och hem\n====")));
        QVERIFY(!comments(f).contains(QStringLiteral("ett hus")));
        f.typeText("8"); // anywhere in a line
        QVERIFY(comments(f).contains(QStringLiteral(".ett hus")));
        f.typeText("8"); // the same key again: the next list
        QVERIFY(comments(f).startsWith(QStringLiteral(".husbil")));
        f.typeText("0"); // the whole list, with "Sök i Ordlista"
        // 0 shows the list the last search reached, here the second, as it stands: no dot before
        // the line, unlike the match ".husbil".
        QCOMPARE(comments(f), QStringLiteral("husbil"));
        QVERIFY(f.shown("ButtonFindList"));
        // Its search opens on the word looked up.
        f.click("ButtonFindList");
        auto* find = f.form->findChild<QDialog*>(QStringLiteral("FindDialog3"));
        QVERIFY(find && find->isVisible());
        QCOMPARE(find->findChild<QLineEdit*>(QStringLiteral("FindText"))->text(), QStringLiteral("hus"));
        find->reject();
        f.typeText(" x");
        QVERIFY(!f.shown("ButtonFindList"));
    }

    void missingListIsSaid() {
        FormFixture f(withUtfLexicons());
        // The folder goes after the form is built, so its absence is met at the key press and told
        // in the comment box.
        std::filesystem::remove_all(f.path("lex/sven/lista"));
        f.typeText(",,hus9");
        QVERIFY(comments(f).contains(QStringLiteral("finns inte")));
    }

    void aListThatIsAPipeIsToldAtOnce() {
        QTemporaryDir elsewhere;
        const std::string fifo = elsewhere.filePath(QStringLiteral("fifo")).toStdString();
        QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
        test::FifoRelease release({fifo});
        FormFixture f(withUtfLexicons());
        std::filesystem::remove(f.path("lex/sven/lista/lista.txt"));
        // Opening a pipe for reading normally waits for a writer, so a plain open here would hang
        // the form. The check must also judge what the link points to, not the link itself.
        std::filesystem::create_symlink(fifo, f.path("lex/sven/lista/lista.txt"));
        f.typeText(",,hus9");
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("lista.txt")));
        QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("ingen vanlig fil")));
    }

    void lexiconViewShowsTheLetterFile() {
        FormFixture f(withUtfLexicons());
        f.typeText(",,hus");
        QVERIFY(f.shown("VisaLex1"));
        f.click("VisaLex1");
        // The button's text names the view that the next click brings, not the one shown.
        QCOMPARE(f.get<QPushButton>("VisaLex1")->text(), QStringLiteral("Visa kommentar"));
        QVERIFY(comments(f).contains(QStringLiteral(".hus\n")));
        // The view starts at the entry found.
        auto* box = f.get<QPlainTextEdit>("SynEdit3");
        // A point just inside the top left corner gives the first visible line, so this checks the
        // scrolling, not only the cursor.
        QCOMPARE(box->cursorForPosition(QPoint(2, 2)).block().text(), QStringLiteral(".hus"));
        f.click("VisaLex1");
        QCOMPARE(f.get<QPushButton>("VisaLex1")->text(), QStringLiteral("Visa lexikon"));
        f.typeText(" ");
        QVERIFY(!f.shown("VisaLex1"));
    }
};

QTEST_MAIN(TranslationUiTest)
#include "translation_ui_test.moc"
