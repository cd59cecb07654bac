// The look-up as a user meets it: typing after two commas, digits, paging,
// selections, the lexicon panels and the settings file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextDocument>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTest>
#include <sys/stat.h>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "form_fixture.h"
#include "input/ui/char_input.h"
#include "lexicon/ui/lexicon_ui.h"

using namespace vokabo;

namespace {

// A program folder whose lexicons are the test copies, not data/lex.
FormFixture::Options withTestLexicons(std::function<void(const std::filesystem::path&)> more = {}) {
    // The prepare step runs before the form starts up, so the form already reads the changed
    // folder. The function more is captured by value because the options outlive this call.
    FormFixture::Options o;
    o.prepare = [more](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        // The folder is emptied first because a recursive copy without an overwrite option fails
        // on a file that already exists.
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lex", dir / "lex",
                 fs::copy_options::recursive);
        // This runs after the copy so that a test can replace or remove single lexicon files. The
        // check is needed because calling an empty std::function throws.
        if (more) more(dir);
    };
    return o;
}

// Returns the texts of the alternative boxes in use, in order. isHidden looks at the box's own
// flag, so a box counts even when a parent widget is not on screen.
QStringList boxes(const FormFixture& f) {
    QStringList r;
    for (int k = 1; k <= 3; ++k)
        if (!f.form->lexicon().EditPAlt(k)->isHidden()) r << f.form->lexicon().EditPAlt(k)->text();
    return r;
}

QColor textColour(QWidget* w) { return w->palette().color(QPalette::Text); }

// What a real keyboard sends: Ctrl chords carry control characters as text.
void chord(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m, const QString& text) {
    // Both events are sent synchronously, so the handlers for press and release have run when this
    // returns.
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
void ctrl(FormFixture& f, char letter) {
    // The letter must be a lower-case one from a to z: 'c' gives Key_C and the text character 3,
    // which is what Ctrl+C carries.
    chord(f.box(), Qt::Key(Qt::Key_A + (letter - 'a')), Qt::ControlModifier,
          QString(QChar(letter - 'a' + 1)));
}

} // namespace

class LexiconUiTest : public QObject {
    Q_OBJECT
private slots:
    void commasAndWordShowTheEntry();
    void digitReplacesAndShowsBackTranslations();
    void pagingWithFourAndZero();
    void selectionLooksUpInLexicon2();
    void lexiconListOpensAnotherPair();
    void longLexiconListScrolls();
    void lexicon2SwitchTellsItsState();
    void settingsFileMovesWindowAndOpensLexicon();
    void wideAlternativeWidensThePanel();
    void utf8LexiconKeepsItsCodeFromStartUp();
    void swedishToRussianOffersTheBoardAndKeepsTheSwedishLookUp();
    void unreadableLetterFileShowsTheErrorBox();
    void pipesInPlaceOfSettingsAndTableAreErrorsAtOnce();
    void browseOkAndTheCharacterTableQuestion();
    void panelsMadeAfterAFontChangeMatchThoseMadeBefore();
    void shortcutKeysNeverReachTheLookUp();
    void changesElsewhereMoveOrEndTheTypedRange_data();
    void changesElsewhereMoveOrEndTheTypedRange();
};

void LexiconUiTest::commasAndWordShowTheEntry() {
    FormFixture f(withTestLexicons());
    // The start-up path is relative, unlike the paths opened from the lexicon list, which begin
    // with the program folder.
    QCOMPARE(f.form->lex.Lex1Dir, std::string("lex/sven"));
    QVERIFY(!f.form->lex.UtfLex); // one-byte lexicons without a character table
    f.typeText(",,hu");
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("hu"));
    f.typeText("s");
    QCOMPARE(boxes(f).mid(0, 2), (QStringList{"house", "home"}));
    // Blue marks the match in this one-byte lexicon; in the UTF-8 lexicon of a later test the
    // matching alternative is black.
    QCOMPARE(textColour(f.form->lexicon().EditPAlt(1)), QColor(Qt::blue)); // the headword matches
    // The comments of the extension folder svena follow its entry.
    QVERIFY(f.form->lexicon().SynEdit3()->toPlainText().startsWith(QStringLiteral("Tilläggsmappen svena")));
    QVERIFY(f.shown("EditCom1"));
    QCOMPARE(f.get<QLineEdit>("EditCom1")->text(), QStringLiteral("   ett hus, huset, hus, husen"));
    // The remark hides no comment line: the comment box starts below it.
    QVERIFY(f.form->lexicon().SynEdit3()->y() >= f.get<QLineEdit>("EditCom1")->geometry().bottom());
    // Looking up leaves the typed commas and word in the text; they are replaced only when an
    // alternative is chosen.
    QCOMPARE(f.text(), QStringLiteral(",,hus"));

    f.typeText("x");
    f.key(Qt::Key_Backspace); // takes the x back from the word too
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("hus"));
    f.typeText(" x"); // a space ends look-up mode; the next key removes the word
    QCOMPARE(f.text(), QStringLiteral(" x"));

    // The literal is split before the d because d is a hex digit and would otherwise be read as
    // part of the escape \xB6.
    f.typeText(",,r\xC3\xB6" "d"); // a colour code paints its box
    QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("red"));
    QCOMPARE(f.form->lexicon().EditPAlt(1)->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(textColour(f.form->lexicon().EditPAlt(1)), QColor(Qt::white));
}

void LexiconUiTest::digitReplacesAndShowsBackTranslations() {
    FormFixture f(withTestLexicons());
    // The digit replaces the commas and the word with the first alternative and a space, then
    // looks that alternative up in the other lexicon. The boxes now hold translations back into
    // Swedish, and LexDir has moved to Lexicon 2.
    f.typeText("Ett ,,hus1");
    QCOMPARE(f.text(), QStringLiteral("Ett house "));
    QCOMPARE(boxes(f), (QStringList{"hus", "bostad", "k\u00e5k"}));
    QCOMPARE(f.form->lex.LexDir, f.form->lex.Lex2Dir);
    QVERIFY(f.form->lexicon().PanelAlt1()->palette().color(QPalette::Window) == QColor(0, 0, 255));
    // A digit typed directly after a replacement still refers to the word just inserted: "house "
    // goes and the second box, "bostad", takes its place.
    f.typeText("2");
    QCOMPARE(f.text(), QStringLiteral("Ett bostad "));
}

void LexiconUiTest::pagingWithFourAndZero() {
    FormFixture f(withTestLexicons());
    f.typeText(",,bra");
    QCOMPARE(boxes(f), (QStringList{"good", "well", "fine"}));
    QVERIFY(f.shown("LabelPAlt2"));
    // 4 moves the three boxes on by one alternative, not by a whole page, and 0 moves them back by
    // one. Each arrow label is shown only while there is something more in its direction.
    f.typeText("4");
    QCOMPARE(boxes(f), (QStringList{"well", "fine", "nice"}));
    QVERIFY(f.shown("LabelPAlt1"));
    f.typeText("4");
    QVERIFY(!f.shown("LabelPAlt2"));
    f.typeText("0");
    QCOMPARE(boxes(f), (QStringList{"well", "fine", "nice"}));
    // Clicking the label does the same as typing 0.
    QTest::mouseClick(f.get("LabelPAlt1"), Qt::LeftButton);
    QCOMPARE(boxes(f), (QStringList{"good", "well", "fine"}));
    QVERIFY(!f.shown("LabelPAlt1"));
    // The digit picks from the boxes as they stand now, so 3 means "fine" here, though it would
    // have meant "nice" one step further on. Nothing of the earlier paging digits is left in the
    // text.
    f.typeText("3");
    QCOMPARE(f.text(), QStringLiteral("fine "));
}

void LexiconUiTest::selectionLooksUpInLexicon2() {
    FormFixture f(withTestLexicons());
    f.form->clearWelcome();
    f.box()->setPlainText(QStringLiteral("I see a house here"));
    // The end is exclusive: "house" takes positions 9 to 13, so the selection runs from 9 to 14.
    f.box()->setSelection(9, 14); // positions from 1
    // The look-up happens on the mouse release. Only the release is sent, since a press would
    // place the caret and drop the selection.
    QTest::mouseRelease(f.box()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("house"));
    QCOMPARE(boxes(f), (QStringList{"hus", "bostad", "k\u00e5k"}));
    QCOMPARE(f.box()->toPlainText(), QStringLiteral("I see a house here"));

    f.trigger("Lex2off"); // switched off, a selection looks nothing up
    f.box()->setSelection(1, 2);
    QTest::mouseRelease(f.box()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    // The old word still standing here shows that no look-up took place; otherwise the newly
    // selected "I" would have replaced it.
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("house"));
}

void LexiconUiTest::lexiconListOpensAnotherPair() {
    FormFixture f(withTestLexicons());
    QTest::mouseClick(f.get("Label2"), Qt::LeftButton);
    QVERIFY(f.shown("PanelLex1"));
    auto* list = f.get<QListWidget>("ListBoxPLex1");
    QCOMPARE(list->count(), 3);
    // Items count from 0, so this is the second pair; choosing it makes the English lexicon number
    // 1 and the Swedish one number 2.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Engelska-Svenska"));
    QCOMPARE(f.get("PanelLex1")->height(), list->height() + 130);
    // A list widget receives its clicks in the viewport, and visualItemRect is given in viewport
    // coordinates, so the click must go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QVERIFY(!f.shown("PanelLex1"));
    const std::string prog = f.form->app.ProgDir;
    QCOMPARE(f.form->lex.Lex1Dir, prog + "/lex/ensv");
    QCOMPARE(f.form->lex.Lex2Dir, prog + "/lex/sven");
    QCOMPARE(f.labelText("Label2"), QString::fromStdString(prog + "/lex/ensv"));
    f.typeText(",,dog");
    QCOMPARE(boxes(f).first(), QStringLiteral("hund"));

    // OK with a folder that holds no lexicon: a red label, nothing found.
    f.get<QLineEdit>("EditPLex1")->setText(QStringLiteral("lex/none"));
    f.click("ButtonPLex2");
    QCOMPARE(f.get("Label2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void LexiconUiTest::longLexiconListScrolls() {
    // Forty more pairs: the list boxes stop growing and scroll instead, and
    // the panel stays within the window.
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        // Opened for appending so that the three pairs of the test list stay in front, which makes
        // 43 in all.
        std::ofstream tab(dir / "lex/lexlista.tab", std::ios::app);
        for (int i = 1; i <= 40; ++i) tab << "Par " << i << "\"lex/ensv/aalt.lex\"lex/sven/aalt.lex\"\n";
    }));
    for (const char* name : {"ListBoxPLex1", "ListBoxP2Lex1"}) {
        auto* list = f.get<QListWidget>(name);
        QCOMPARE(list->count(), 43);
        // The height stops at twelve rows of 20 plus 5, that is 245, which gives a panel of 375.
        QCOMPARE(list->height(), 5 + 12 * 20);
    }
    QTest::mouseClick(f.get("Label2"), Qt::LeftButton);
    auto* list = f.get<QListWidget>("ListBoxPLex1");
    QCOMPARE(f.get("PanelLex1")->height(), list->height() + 130);
    QVERIFY(f.get("PanelLex1")->height() <= f.form->height());
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    // The last row has to be scrolled into view first, because the rectangle of a row out of view
    // lies outside the viewport and a click at its centre would miss it.
    list->scrollToItem(list->item(42));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(42)).center());
    QCOMPARE(f.form->lex.Lex1Dir, f.form->app.ProgDir + "/lex/ensv");
}

void LexiconUiTest::lexicon2SwitchTellsItsState() {
    FormFixture f(withTestLexicons());
    QAction* sw = f.form->action(QStringLiteral("Lex2off"));
    // The text names what the next click will do, not the present state: "Stäng" is shown while
    // Lexicon 2 is on.
    QCOMPARE(sw->text(), QStringLiteral("Stäng Lexikon2"));
    sw->trigger();
    QCOMPARE(sw->text(), QStringLiteral("Öppna Lexikon2"));
    QVERIFY(!f.shown("Label14"));
    QVERIFY(!f.form->lex.Lex2Aktiv);
    // The third pair of the list has no Lexicon 2: it operates the switch.
    f.form->lexicon().LasLexlista(3);
    QCOMPARE(sw->text(), QStringLiteral("Stäng Lexikon2"));
    QVERIFY(f.shown("Label14"));
}

void LexiconUiTest::settingsFileMovesWindowAndOpensLexicon() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        std::ofstream(dir / "Tillb/vokabo.ini") << "Form1.Left\n10\nLex1\nlex/ensv\nForm1.Top\nx\n";
    }));
    QCOMPARE(f.form->pos().x(), 10);
    QCOMPARE(f.form->pos().y(), 20);
    QCOMPARE(f.form->lex.Lex1Dir, std::string("lex/ensv"));
    QCOMPARE(f.form->lex.Lex2Dir, std::string("lex/ensv"));
    // The panel made after the settings were read shows the path they set.
    QCOMPARE(f.get<QLineEdit>("EditPLex1")->text(), QStringLiteral("lex/ensv/aalt.lex"));
    f.form->move(300, 300);
    f.form->FormActivate(); // every activation reads the file again
    QCOMPARE(f.form->pos().x(), 10);
}

void LexiconUiTest::wideAlternativeWidensThePanel() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        std::ofstream(dir / "lex/sven/lalt.lex")
            << ".l\nl\n.lang\nett mycket l\xC3\xA5ngt alternativ h\xC3\xA4r\n.l\xC3\xBF\xC3\xBF\xC3\xBF\nF\n";
    }));
    // Words are looked up in the file of their first letter, so the lalt.lex written above
    // supplies this one.
    f.typeText(",,lang");
    QTest::mouseMove(f.form->lexicon().EditPAlt(1), QPoint(5, 5));
    // The Enter event is sent directly, so the widening does not depend on the window system
    // reporting the mouse.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.form->lexicon().EditPAlt(1), &enter);
    QCOMPARE(f.form->lexicon().PanelAlt1()->width(), 680);
    QCOMPARE(f.form->lexicon().EditPAlt(1)->width(), 650);
    // A mouse move over the panel itself, outside the boxes, brings back the normal widths. The
    // second box is checked as well because the width applies to more than the box that was
    // entered.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 100), QPointF(3, 100), Qt::NoButton, {}, {});
    QCoreApplication::sendEvent(f.form->lexicon().PanelAlt1(), &move);
    QCOMPARE(f.form->lexicon().PanelAlt1()->width(), 253);
    QCOMPARE(f.form->lexicon().EditPAlt(2)->width(), 220);
}

void LexiconUiTest::utf8LexiconKeepsItsCodeFromStartUp() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        // The one-byte test lexicons have already been copied here; they must go before the UTF-8
        // set is copied to the same place.
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf", dir / "lex",
                 fs::copy_options::recursive);
    }));
    // A folder with teckx.tab and no teck.tab has its table applied without a question, so the
    // code is known before the first key.
    QVERIFY(f.form->lex.UtfLex); // the table teckx.tab of lex/sven says UTF
    f.typeText(QStringLiteral(",,år"));
    QCOMPARE(boxes(f).first(), QStringLiteral("year"));
    QCOMPARE(f.get<QLineEdit>("Edit2")->text(), QStringLiteral(".år"));
    QCOMPARE(textColour(f.form->lexicon().EditPAlt(1)), QColor(Qt::black));
    QCOMPARE(f.get<QLineEdit>("EditCom1")->text(), QStringLiteral("   ett år, året, år, åren"));
    f.typeText("7"); // the headword found replaces the word
    QCOMPARE(f.text(), QStringLiteral("år "));
}

// Svenska-Ryska, with the tables the data build writes: choosing it offers
// the Russian board, and whether the user takes it or not, the Swedish words
// (UTF-8, with å) are looked up as before.
void LexiconUiTest::swedishToRussianOffersTheBoardAndKeepsTheSwedishLookUp() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        fs::remove_all(dir / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf", dir / "lex",
                 fs::copy_options::recursive);
        fs::copy(dir / "lex/sven", dir / "lex/svru", fs::copy_options::recursive);
        fs::copy(dir / "lex/ensv", dir / "lex/rusv", fs::copy_options::recursive);
        fs::copy(dir / "lex/sven/teckx.tab", dir / "lex/rusv/teckx.tab");
        std::ofstream(dir / "lex/lexlista.tab", std::ios::app)
            << "Svenska-Ryska\"lex/svru/aalt.lex\"lex/rusv/aalt.lex\"\n"
               "Ryska-Svenska\"lex/rusv/aalt.lex\"lex/svru/aalt.lex\"\n";
        const std::string script = std::string(VOKABO_SOURCE_DIR) + "/scripts/build-teck-tables.sh";
        const std::string cmd = "VOKABO_DATA_OUT='" + dir.string() + "' bash '" + script + "' 2>/dev/null";
        QCOMPARE(std::system(cmd.c_str()), 0);
        QVERIFY(fs::exists(dir / "lex/svru/teck.tab"));
    }));
    LexiconUi& lexicon = f.form->lexicon();
    const CharInput& chars = featureOf<CharInput>(*f.form);
    for (const bool takeTheBoard : {false, true}) {
        f.form->lex.UtfLex = false; // as a one-byte lexicon's table left it
        lexicon.LasLexlista(4); // Svenska-Ryska
        QCOMPARE(f.form->lex.Lex1Dir, (f.dir / "lex/svru").string());
        QVERIFY(f.shown("PanelTab1"));
        f.click(takeTheBoard ? "ButtonPTab1" : "ButtonPTab2");
        QVERIFY(!f.shown("PanelTab1"));
        QCOMPARE(f.shown("PanelTBTang1"), takeTheBoard);
        QCOMPARE(chars.st.TangbordNr, takeTheBoard ? 110 : 0);
        QVERIFY(f.form->lex.UtfLex);
        QCOMPARE(f.form->lex.Lex1Bias, 0);
        f.box()->setFocus();
        f.box()->clear();
        f.typeText(QStringLiteral(",,år"));
        QCOMPARE(boxes(f).first(), QStringLiteral("year"));
        f.typeText("1");
        QCOMPARE(f.text(), QStringLiteral("year "));
    }
}

void LexiconUiTest::unreadableLetterFileShowsTheErrorBox() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        // mkfifo fails if the name exists, so the ordinary file is removed first.
        std::filesystem::remove(dir / "lex/sven/kalt.lex");
        ::mkfifo((dir / "lex/sven/kalt.lex").c_str(), 0600);
    }));
    // The letter k makes the look-up open kalt.lex, which is now a pipe. The reader refuses it,
    // and the error reaches the dialog while the key is still being handled.
    f.typeText(",,k");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.first().contains(QStringLiteral("kalt.lex")));
    QCOMPARE(f.text(), QStringLiteral(",,")); // the failed handler typed nothing
    f.typeText(" x"); // the program goes on
    QCOMPARE(f.text(), QStringLiteral(" x"));
}

void LexiconUiTest::pipesInPlaceOfSettingsAndTableAreErrorsAtOnce() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        for (const char* name : {"Tillb/vokabo.ini", "lex/sven/teckx.tab"}) {
            // The folder may not exist yet, while removing a file that is missing is no error, so
            // the same steps serve both names.
            std::filesystem::create_directories((dir / name).parent_path());
            std::filesystem::remove(dir / name);
            ::mkfifo((dir / name).c_str(), 0600); // teckx.tab alone runs when opened
        }
    }));
    // One error for each file, both raised during start-up; the first does not keep the second
    // file from being read.
    QCOMPARE(f.dialogs.errors.size(), 2);
    QVERIFY(f.dialogs.errors.join(' ').contains(QStringLiteral("teckx.tab")));
    QVERIFY(f.dialogs.errors.join(' ').contains(QStringLiteral("vokabo.ini")));
    f.form->FormActivate(); // the refused settings file is not shown again
    QCOMPARE(f.dialogs.errors.size(), 2);
    f.typeText(",,hus"); // the window goes on
    QCOMPARE(boxes(f).first(), QStringLiteral("house"));
}

void LexiconUiTest::browseOkAndTheCharacterTableQuestion() {
    FormFixture f(withTestLexicons([](const std::filesystem::path& dir) {
        std::ofstream(dir / "lex/sven/teck.tab")
            << "Kodtext\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n.204\n";
    }));
    // Start-up opened lex/sven, whose teck.tab asks first; "Nej" leaves the code.
    QVERIFY(f.shown("PanelTab1"));
    f.click("ButtonPTab2");
    QVERIFY(!f.shown("PanelTab1"));
    QCOMPARE(f.form->lex.Lex1Bias, 0);
    QTest::mouseClick(f.get("Label2"), Qt::LeftButton);
    const QString aalt = QString::fromStdString((f.dir / "lex/ensv/aalt.lex").string());
    // Only one answer is queued, so the first click on the browse button gets this file and the
    // second one gets a cancelled dialog.
    f.dialogs.openAnswers.push_back(aalt);
    f.click("ButtonPLex1");
    QCOMPARE(f.get<QLineEdit>("EditPLex1")->text(), aalt);
    QCOMPARE(f.form->lex.Lex1Dir, (f.dir / "lex/ensv").string());
    QCOMPARE(f.get("Label2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    f.click("ButtonPLex1"); // cancelled: the dialog's last file name stays
    QCOMPARE(f.get<QLineEdit>("EditPLex1")->text(), aalt);
    f.click("ButtonPLex3");
    QVERIFY(!f.shown("PanelLex1"));

    // Lexicon 2 from a folder whose name has Swedish letters: the folder on disk.
    std::filesystem::copy(f.dir / "lex/sven", f.dir / "lex/sv\u00f6rd");
    f.dialogs.openAnswers.push_back(
        QString::fromStdString((f.dir / "lex/sv\u00f6rd/aalt.lex").string()));
    f.click("ButtonP2Lex1");
    QCOMPARE(f.form->lex.Lex2Dir, (f.dir / "lex/sv\u00f6rd").string());
    // The stored name must work as a path on disk, not just look right in the label.
    QVERIFY(std::filesystem::is_directory(f.form->lex.Lex2Dir));

    // The long folder shows in the pop-up box while the mouse is over the label.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.get("Label2"), &enter);
    QVERIFY(f.shown("Edit2a"));
    QCOMPARE(f.get<QLineEdit>("Edit2a")->text(), f.labelText("Label2"));

    f.get<QLineEdit>("EditPLex1")->setText(QStringLiteral("lex/sven"));
    f.click("ButtonPLex2");
    QVERIFY(f.shown("PanelTab1"));
    // Opening the folder only raises the question; the bias stays 0 until it is answered with
    // "Ja".
    QCOMPARE(f.form->lex.Lex1Bias, 0);
    f.click("ButtonPTab1"); // "Ja" applies the code line
    QVERIFY(!f.shown("PanelTab1"));
    // The code .204 gives both lexicons the bias 848, and its leading dot sets PunktLex.
    QCOMPARE(f.form->lex.Lex1Bias, 848);
    QCOMPARE(f.form->lex.Lex2Bias, 848);
    QVERIFY(f.form->lex.PunktLex);
}

// The lexicon panels, the character-table question, the translation, the
// look-up's remark line and "Sök i Ordlista" are made at their first use.
// Made after a font change (22 pt bold), they stand, read and fill as those
// the start made and the font change laid out, the comment box starts below
// the remark, and the next font change (12 pt) lays out both alike.
void LexiconUiTest::panelsMadeAfterAFontChangeMatchThoseMadeBefore() {
    const char* const parts[] = {"PanelLex1", "PanelLex2", "PanelTab1", "PanelTrans1",
                                 "EditCom1",  "SynEdit3",  "ButtonFindList"};
    auto picture = [&](FormFixture& f) {
        QStringList r;
        for (const char* name : parts) {
            auto* p = f.form->findChild<QWidget*>(QString::fromLatin1(name));
            QList<QWidget*> all{p};
            if (p->metaObject() == &QFrame::staticMetaObject) all += p->findChildren<QWidget*>();
            for (QWidget* w : all) {
                const QFontInfo fi(w->font());
                QString line = QStringLiteral("%1 %2,%3 %4x%5 %6 %7pt%8")
                                   .arg(w->objectName()).arg(w->x()).arg(w->y()).arg(w->width())
                                   .arg(w->height()).arg(w->isVisible()).arg(fi.pointSize())
                                   .arg(fi.bold() ? " bold" : "");
                if (auto* l = qobject_cast<QLabel*>(w)) line += " " + l->text();
                if (auto* e = qobject_cast<QLineEdit*>(w)) line += " " + e->text();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) line += " " + b->text();
                if (auto* list = qobject_cast<QListWidget*>(w)) line += QStringLiteral(" %1 rows").arg(list->count());
                r << line;
            }
        }
        return r;
    };
    auto setFont = [](FormFixture& f, const char* size, const char* style) {
        FontPanel& font = f.form->fontPanel();
        font.EditPF(2)->setText(QString::fromLatin1(size));
        font.EditPF(4)->setText(QString::fromLatin1(style));
        f.click("ButtonPF2");
    };
    auto pictures = [&](bool madeFirst) {
        FormFixture::Options o = withTestLexicons();
        o.activate = false;
        FormFixture f(o);
        if (madeFirst) f.form->buildPending(); // as the start made them before
        f.activate();
        setFont(f, "22", "fsBold");
        if (!madeFirst)
            for (const char* name : {"PanelLex1", "PanelLex2", "PanelTab1", "PanelTrans1", "EditCom1", "ButtonFindList"})
                if (f.form->findChild<QWidget*>(QString::fromLatin1(name))) qFatal("%s made too early", name);
        f.trigger("Lex1Val");
        f.trigger("Lex2Val");
        f.trigger("Translate1");
        f.form->lexicon().showCharacterTableQuestion(); // as the picture panel brings it back
        f.form->lexicon().Edit1()->setText(QStringLiteral("hus")); // a remark over the comment box
        f.get("ButtonFindList");
        const QStringList first = picture(f);
        setFont(f, "12", "");
        return first + picture(f);
    };
    const QStringList before = pictures(true);
    const QStringList after = pictures(false);
    QVERIFY(before.size() > 80);
    QVERIFY(before.filter(QStringLiteral("ListBoxPLex1")).first().endsWith(QStringLiteral(" 3 rows")));
    QVERIFY(before.filter(QStringLiteral("LabelPTab1")).first().contains(QStringLiteral("pt bold")));
    QVERIFY(before.filter(QStringLiteral("EditCom1")).first().contains(QStringLiteral(" 1 16pt")));
    QCOMPARE(after, before);
}

void LexiconUiTest::shortcutKeysNeverReachTheLookUp() {
    FormFixture f(withTestLexicons());
    f.trigger("MenuItem6");
    f.typeText("Ett ,,katt");
    // These chords arrive as the characters 3 and 1. Taken for typed letters they would change the
    // word or end the look-up.
    for (char c : {'c', 'a'}) ctrl(f, c); // copy with nothing selected, select all
    // Select all has marked the whole text. End drops that selection and puts the caret back after
    // the word, where the digit 1 is expected.
    f.key(Qt::Key_End);
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("katt"));
    f.typeText("1");
    QCOMPARE(f.text(), QStringLiteral("Ett cat "));

    // After a look-up by selection, cut and copy act on the selection.
    f.box()->clear();
    f.typeText("a cat b");
    QCOMPARE(f.text(), QStringLiteral("a cat b"));
    f.box()->setSelection(3, 6);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCOMPARE(f.box()->SelText(), QStringLiteral("cat"));
    QApplication::sendEvent(f.box()->viewport(), &up); // the selection is looked up
    QCOMPARE(f.box()->SelText(), QStringLiteral("cat"));
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("cat"));
    // Emptied so that "cat" can only come from the copy below and not from an earlier test.
    QApplication::clipboard()->clear();
    f.box()->setSelection(3, 6);
    ctrl(f, 'c');
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cat"));
    // The look-up by selection is still waiting for a digit here, and the chord must pass it by
    // and reach the editor as an ordinary cut.
    ctrl(f, 'x');
    QCOMPARE(f.text(), QStringLiteral("a  b"));
    ctrl(f, 'z');
    QCOMPARE(f.text(), QStringLiteral("a cat b"));
}

// Each row changes the text or caret while ",,hus" is being looked up, then types 1. If the typed
// range is still valid it is replaced by "house "; if the change ended it, the 1 is an ordinary
// character. Only the first row keeps the range, moved three places by "Nu ".
void LexiconUiTest::changesElsewhereMoveOrEndTheTypedRange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected"); // after the change and the digit 1
    QTest::newRow("text before the commas") << "before" << "Nu Ett house ";
    QTest::newRow("paste at the word") << "paste" << "Ett ,,husX1";
    QTest::newRow("undo") << "undo" << "Ett 1";
    QTest::newRow("caret moved away") << "caret" << "1Ett ,,hus";
    QTest::newRow("commas deleted") << "delete" << "Ett hus1";
    QTest::newRow("text check writes the box") << "check" << "";
}

void LexiconUiTest::changesElsewhereMoveOrEndTheTypedRange() {
    QFETCH(QString, change);
    QFETCH(QString, expected);
    FormFixture f(withTestLexicons());
    f.trigger("MenuItem6");
    f.typeText("Ett ");
    // Cleared so that the undo row takes back ",,hus" and stops there, instead of undoing "Ett "
    // as well.
    f.box()->document()->clearUndoRedoStacks();
    f.typeText(",,hus");
    if (change == "before") {
        // A new cursor on the document starts at position 0 and is separate from the box's own
        // caret, which is pushed along with the text behind the insertion.
        QTextCursor c(f.box()->document());
        c.insertText(QStringLiteral("Nu "));
    } else if (change == "paste") {
        QApplication::clipboard()->setText(QStringLiteral("X"));
        ctrl(f, 'v');
    } else if (change == "undo") {
        ctrl(f, 'z');
    } else if (change == "caret") {
        f.key(Qt::Key_Home);
    } else if (change == "delete") {
        // In "Ett ,,hus" the commas are characters 5 and 6, and the end 7 is exclusive, so just
        // the two commas are removed.
        f.box()->setSelection(5, 7);
        f.box()->replaceSelection(QString());
        f.key(Qt::Key_End);
    } else if (change == "check") {
        // The text check writes its report over the box; typing at its end
        // afterwards must not replace the report's first characters.
        f.writeFile("text.txt", "hus zzqx\n");
        f.trigger("Textkontroll1");
        f.get<QLineEdit>("EditTx1")->setText(QString::fromStdString(f.path("text.txt").string()));
        f.click("ButtonTx2");
        f.box()->moveCursor(QTextCursor::End);
        // The length and wording of the report are known only now, so this row sets its expected
        // text here, before anything is typed.
        expected = f.text() + "ok1";
        f.typeText("ok");
    }
    f.typeText("1");
    QCOMPARE(f.text(), expected);
}

// Supplies main with the QApplication that the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(LexiconUiTest)
#include "lexicon_ui_test.moc"
