// The companion browser and the web links as a user meets them: "Browse",
// the window-count question, link alternatives and the web list, and the
// companion program itself handing web addresses to the desktop's browser.
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "stand_in.h"
#include "web/browser_ini.h"
#include "web/ui/browser_ui.h"
#include "web/ui/web_ui.h"

using namespace vokabo;

namespace {

// Records the programs started on their own.
class RecordingRunner : public ProcessRunner {
  public:
    // With starts set to false the start is still logged but reported as failed. The log is a
    // reference to the test's own list, so the test can read it after the form has taken over the
    // runner.
    explicit RecordingRunner(QStringList& log, bool starts = true) : log_(log), starts_(starts) {}
    int start(const QString&, const QStringList&, std::function<void()>) override { return 0; }
    void stop(int) override {}
    bool startDetached(const QString& program, const QStringList& args) override {
        // One entry per start: the program and its arguments joined by single spaces, so a test
        // can compare the whole command as one string and count the starts by the list's size.
        log_ << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        return starts_;
    }

  private:
    QStringList& log_;
    bool starts_;
};

// Reads the file from disk again at each call, so a test sees what the form or the companion last
// wrote. Index 0 is the window count and index 1 the address; the window's numbers follow.
std::vector<std::string> iniLines(FormFixture& f) {
    return readBrowserIni(f.path("WebBrowser.ini").string());
}

// Pages the result boxes to the last alternatives.
void pageToTheEnd(FormFixture& f) {
    // Stops when the number shown reaches the number of alternatives. The limit of 100 clicks
    // makes a form that never gets there fail in the checks that follow instead of hanging the
    // test.
    LexiconUi& lex = f.form->lexicon();
    for (int i = 0; i < 100 && lex.lookupState().AltVisa < lex.lookupState().AltAntal; ++i)
        lex.LabelPAlt2Click();
}

const char* const kWebTxt = "\xE5=%E5\n"
                            "<\"http://ord/\"x\"\"\n"
                            ">&  Fler sidor\n";
// The heading is no row of its own: the list box shows two rows, the http link as row 0 and the
// local file as row 1.
const char* const kWebLista = "Fler sidor\n"
                              "<\"http://lista/\"x\"\"\n"
                              ">  #\"sidor/\"x\".htm\"\n";

} // namespace

class BrowserUiTest : public QObject {
    Q_OBJECT
  private slots:
    void browsingTheOutputFileShowsTheMirror();
    void settingsKeepTheirLinesAndCancelRestarts();
    void aBrowserThatCannotStartIsReported();
    void countQuestionAtStart();
    void linkAlternativesAndTheWebList();
    void theWebListStaysInFront();
    void companionHandsWebAddressesToTheDesktop();
    void companionCountsItsWindowAndCloses();
};

void BrowserUiTest::browsingTheOutputFileShowsTheMirror() {
    FormFixture f;
    QStringList started;
    // Must be in place before "Browse1" is triggered, or the form would start a real program.
    f.form->setProcessRunner(std::make_unique<RecordingRunner>(started));
    f.writeFile("sida.htm", "<p>sida</p>\n");
    const QString page = QString::fromStdString(f.path("sida.htm").string());
    // Answers for the file dialog are queued before the action that opens it: this one picks the
    // output file, the next one answers the browse dialog, which is expected to propose that same
    // file.
    f.dialogs.openAnswers.push_back(page);
    f.trigger("GetUtfil1");
    f.dialogs.openAnswers.push_back(page);
    f.trigger("Browse1");
    QCOMPARE(f.dialogs.openRequests.back().fileName, page);
    const std::string mirror = f.path("VokaboTrans2Qvaolett.htm").string();
    QCOMPARE(started, QStringList{QString::fromStdString(f.path("Tillb/webbrowser").string() + " " +
                                                         f.path("WebBrowser.ini").string())});
    // The page chosen is the output file itself, so the address written is that of the mirror and
    // not of the page.
    QCOMPARE(iniLines(f)[1], mirror);
    QCOMPARE(f.readFile("VokaboTrans2Qvaolett.htm"), std::string("<p>sida</p>\n"));
    QVERIFY(f.shown("PanelBrows2"));
    QVERIFY(f.shown("EditUppdat"));
    QVERIFY(f.form->web().state().BrowserStartad);

    // The red line keeps the mirror up to date; the disk file waits for a save.
    f.box()->moveCursor(QTextCursor::End);
    f.typeText("x");
    QVERIFY(!f.shown("PanelBrows2"));
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the mirror can be read on the next line
    // without waiting.
    QCoreApplication::sendEvent(f.get("EditUppdat"), &enter);
    QCOMPARE(f.readFile("VokaboTrans2Qvaolett.htm"), std::string("<p>sida</p>x\n"));
    QCOMPARE(f.readFile("sida.htm"), std::string("<p>sida</p>\n"));

    f.click("ButtonPB21"); // "Diskfil"
    QCOMPARE(iniLines(f)[1], page.toStdString());
    // "Diskfil" starts the program once more, now with the disk file as the address.
    QCOMPARE(started.size(), 2);
}

void BrowserUiTest::settingsKeepTheirLinesAndCancelRestarts() {
    FormFixture f;
    QStringList started;
    f.form->setProcessRunner(std::make_unique<RecordingRunner>(started));
    // Eight lines with an empty address and an empty seventh line: the checks go by position, so a
    // dropped blank line or a lost last line "sju" would show.
    f.writeFile("WebBrowser.ini", "0\n\n1\n2\n3\n4\n\nsju\n");
    f.trigger("Browse1"); // cancelled
    QCOMPARE(started.size(), 1);
    const std::vector<std::string> l = iniLines(f);
    QCOMPARE(l.size(), size_t(8));
    QCOMPARE(l[0], std::string("0"));
    QCOMPARE(l[1], std::string());
    QCOMPARE(l[6], std::string());
    QCOMPARE(l[7], std::string("sju"));
    QVERIFY(std::stoi(l[5]) > 0); // the window's width
    // A file that was empty gets the count 0 before the address.
    f.writeFile("WebBrowser.ini", "");
    // The page is never created here; the test looks only at the address that reaches the settings
    // file.
    const QString page = QString::fromStdString(f.path("sida.htm").string());
    f.dialogs.openAnswers.push_back(page);
    f.trigger("Browse1");
    QCOMPARE(iniLines(f)[0], std::string("0"));
    QCOMPARE(iniLines(f)[1], page.toStdString());
}

void BrowserUiTest::aBrowserThatCannotStartIsReported() {
    FormFixture f;
    QStringList started;
    // The runner reports failure, so one error box must appear and BrowserStartad must stay false.
    f.form->setProcessRunner(std::make_unique<RecordingRunner>(started, false));
    f.trigger("Browse1");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("kunde inte startas")));
    QVERIFY(!f.form->web().state().BrowserStartad);
}

void BrowserUiTest::countQuestionAtStart() {
    for (const bool yes : {true, false}) {
        // The question is already on screen when the fixture has been built, so the file has to be
        // written in prepare. The temporary stream closes at the end of its statement, which puts
        // the text on disk in time.
        FormFixture f({.prepare = [](const std::filesystem::path& d) {
            std::ofstream(d / "WebBrowser.ini") << "3\nhttp://a/\n1\n2\n3\n4\n";
        }});
        QVERIFY(f.shown("PanelBrN"));
        f.click(yes ? "ButtonPBrN1" : "ButtonPBrN2");
        QVERIFY(!f.shown("PanelBrN"));
        // Yes resets the count 3 to 0 and No keeps it; the address and the four numbers stay as
        // they were in both cases.
        QCOMPARE(f.readFile("WebBrowser.ini"),
                 std::string(yes ? "0" : "3") + "\nhttp://a/\n1\n2\n3\n4\n");
    }
    FormFixture none;
    QVERIFY(!none.shown("PanelBrN"));
}

void BrowserUiTest::linkAlternativesAndTheWebList() {
    FormFixture f;
    QStringList started;
    f.form->setProcessRunner(std::make_unique<RecordingRunner>(started));
    f.writeFile("lex/sven/web/web.txt", kWebTxt);
    f.writeFile("lex/sven/web/weblista.txt", kWebLista);
    LexiconUi& lex = f.form->lexicon();
    // Setting the text runs the look-up, so both web files have to be written before this line.
    lex.Edit1()->setText(QStringLiteral("år"));
    pageToTheEnd(f);
    QCOMPARE(lex.EditPAlt(2)->text(), QStringLiteral("<\"http://ord/\"x\"\""));
    QCOMPARE(lex.EditPAlt(3)->text(), QStringLiteral(">&  Fler sidor"));
    QTest::mouseClick(lex.EditPAlt(2), Qt::LeftButton);
    QCOMPARE(iniLines(f)[1], std::string("http://ord/%E5r"));
    QCOMPARE(lex.Edit1()->text(), QStringLiteral("år")); // a link replaces nothing

    QTest::mouseClick(lex.EditPAlt(3), Qt::LeftButton);
    auto* list = f.get<QListWidget>("ListBoxWebLista");
    QVERIFY(f.shown("ListBoxWebLista"));
    QCOMPARE(list->count(), 2);
    f.form->web().browser().ListBoxWebListaClick(1); // a local file
    // The local path is taken from lex/sven, not from the web folder that holds the list, and å
    // stays a plain letter instead of a percent code.
    QCOMPARE(iniLines(f)[1], f.path("lex/sven/sidor/år.htm").lexically_normal().string());
    QVERIFY(!f.shown("ListBoxWebLista"));

    // Every way out of the list closes it, and the list then lets the window be.
    const std::vector<std::function<void()>> closers = {
        [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center()); },
        [&] { QTest::keyClick(lex.Edit1(), Qt::Key_Escape); },
        [&] { QTest::mouseClick(lex.Edit1(), Qt::LeftButton); },
    };
    // The list is opened anew for each closer, since the one before has closed it.
    for (const auto& close : closers) {
        QTest::mouseClick(lex.EditPAlt(3), Qt::LeftButton);
        QVERIFY(f.shown("ListBoxWebLista"));
        close();
        QVERIFY(!f.shown("ListBoxWebLista"));
    }
    // This list has no line that maps å, so the letter is written as its UTF-8 bytes, %C3%A5.
    // Escape and the click in the edit box came later and left the address alone.
    QCOMPARE(QString::fromStdString(iniLines(f)[1]), QStringLiteral("http://lista/%C3%A5r")); // the first closer chose a link

    // A look-up where no web.txt is found leaves no link of the last one behind.
    std::filesystem::remove(f.path("lex/sven/web/web.txt"));
    lex.Edit1()->setText(QStringLiteral("hus"));
    QVERIFY(f.form->web().state().web.records.empty());
    // The three starts are the link in the result box, the local file and the first closer.
    // Opening the list or leaving it without a choice starts nothing.
    QCOMPARE(started.size(), 3);
}

// The open list stays in front of the remark line and of the result panel,
// which widens under the pointer, so that every line of it can be read and clicked.
void BrowserUiTest::theWebListStaysInFront() {
    FormFixture f({.prepare = [](const std::filesystem::path& dir) { // lexicons whose hus has a remark
        // The old tree goes first, because a recursive copy without an overwrite option fails on a
        // file that already exists.
        std::filesystem::remove_all(dir / "lex");
        std::filesystem::copy(std::filesystem::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lex", dir / "lex",
                              std::filesystem::copy_options::recursive);
    }});
    QStringList started;
    f.form->setProcessRunner(std::make_unique<RecordingRunner>(started));
    f.writeFile("lex/sven/web/web.txt", kWebTxt);
    f.writeFile("lex/sven/web/weblista.txt", kWebLista);
    LexiconUi& lex = f.form->lexicon();
    lex.Edit1()->setText(QStringLiteral("hus"));
    QVERIFY(f.shown("EditCom1")); // "ett hus, huset, hus, husen"
    pageToTheEnd(f);
    QCOMPARE(lex.EditPAlt(3)->text(), QStringLiteral(">&  Fler sidor"));
    auto* list = f.get<QListWidget>("ListBoxWebLista");
    // Asks which widget is topmost at the list's centre, just inside its top right corner and at
    // the centre of the remark line. The list or a child of it, such as its viewport, counts as in
    // front.
    const auto inFront = [&] {
        for (const QPoint at : {list->geometry().center(), list->geometry().topRight() + QPoint(-4, 4),
                                f.get("EditCom1")->geometry().center()}) {
            // The remark line's centre may lie outside the list, and then says nothing about which
            // is in front.
            if (!list->geometry().contains(at)) continue;
            QWidget* top = f.form->client()->childAt(at);
            if (top != list && !list->isAncestorOf(top)) return false;
        }
        return true;
    };
    QTest::mouseMove(lex.EditPAlt(3));
    QTest::mouseClick(lex.EditPAlt(3), Qt::LeftButton);
    QVERIFY(f.shown("ListBoxWebLista"));
    QVERIFY(inFront());
    // Moves the pointer near the right edge of another result box while the list is open, so that
    // the panel's widening is tested against it.
    QTest::mouseMove(lex.EditPAlt(1), QPoint(lex.EditPAlt(1)->width() - 5, 5));
    QVERIFY(inFront());
}

void BrowserUiTest::companionHandsWebAddressesToTheDesktop() {
    // The shipped example: the Swedish lexicon's Wiktionary link, through
    // the real companion program, to a stand-in for xdg-open.
    FormFixture f;
    StandIn xdgOpen(f.dir, "xdg-open");
    // Puts the real program where the form looks for its companion. No recording runner is set in
    // this test, so the program really runs.
    std::filesystem::copy_file(WEBBROWSER_PROGRAM, f.path("Tillb/webbrowser"));
    LexiconUi& lex = f.form->lexicon();
    lex.Edit1()->setText(QStringLiteral("hus"));
    pageToTheEnd(f);
    QLineEdit* link = nullptr;
    // Searches by text, since the box that holds the link depends on how the alternatives fall on
    // the last page.
    for (int k = 1; k <= 3; ++k)
        if (lex.EditPAlt(k)->text().contains(QStringLiteral("wiktionary"))) link = lex.EditPAlt(k);
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(xdgOpen.log(), std::string("[https://sv.wiktionary.org/wiki/hus]\n"),
                              10000);
    QVERIFY(f.dialogs.errors.isEmpty());
}

void BrowserUiTest::companionCountsItsWindowAndCloses() {
    QTemporaryDir dir;
    const std::string ini = (dir.path() + QStringLiteral("/WebBrowser.ini")).toStdString();
    const QString page = dir.path() + QStringLiteral("/sida.htm");
    std::ofstream(page.toStdString()) << "<p>sida</p>\n";
    std::ofstream(ini) << "-2\n" << page.toStdString() << "\n10\n10\n300\n400\n";
    QProcess browser;
    browser.start(QStringLiteral(WEBBROWSER_PROGRAM), {QString::fromStdString(ini)});
    QVERIFY(browser.waitForStarted());
    // A "-2" left from the last close counts as no window.
    QTRY_COMPARE_WITH_TIMEOUT(readBrowserIni(ini).at(0), std::string("1"), 10000);
    // Written while the program runs, "-2" tells it to close. The wait for "1" above has to come
    // first, or the program could take this for the old value it finds at its start.
    std::ofstream(ini) << "-2\n" << page.toStdString() << "\n10\n10\n300\n400\n";
    QVERIFY(browser.waitForFinished(10000));
    QCOMPARE(browser.exitCode(), 0);
    QCOMPARE(readBrowserIni(ini).at(0), std::string("-2"));
}

// Supplies main, which runs the private slots as tests. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(BrowserUiTest)
#include "browser_ui_test.moc"
