// The physical keyboard as a user drives it under X11: Alt numbers, the
// phrase of a key, the phrase-code box, the physical Shift on the boards,
// Enter in the typing box, the code conversion and a lexicon's character
// table. Modifier keys are sent as X11 sends them: their own press and
// release carry the state from before the event.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "app/feature_of.h"
#include "form_fixture.h"
#include "input/ui/char_input.h"
#include "input/ui/code_conversion_ui.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/physical_keys_ui.h"
#include "lexicon/ui/lexicon_ui.h"

using namespace vokabo;

namespace {

// One key event as the window system sends it (QTest would add presses and
// releases of the modifiers).
void send(QWidget* w, QTest::KeyAction a, Qt::Key k, Qt::KeyboardModifiers m, const QString& text = {}) {
    QKeyEvent e(a == QTest::Press ? QEvent::KeyPress : QEvent::KeyRelease, k, m, text);
    QApplication::sendEvent(w, &e);
}

// Alt held while the keys are typed, as X11 reports it; the keys' text is
// what an X11 editor would type.
void withAlt(QWidget* w, const std::vector<std::pair<Qt::Key, QString>>& keys) {
    send(w, QTest::Press, Qt::Key_Alt, Qt::NoModifier);
    for (const auto& [k, text] : keys) {
        send(w, QTest::Press, k, Qt::AltModifier, text);
        send(w, QTest::Release, k, Qt::AltModifier, text);
    }
    send(w, QTest::Release, Qt::Key_Alt, Qt::AltModifier);
}

// Pass digits only: digitValue() turns the character 2 into Key_0 + 2, which is Key_2, but returns
// -1 for a character that is no digit.
void altDigits(QWidget* w, const QString& digits) {
    std::vector<std::pair<Qt::Key, QString>> keys;
    for (QChar c : digits) keys.emplace_back(Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
    withAlt(w, keys);
}

// Both lists are also compared in full with what SynEdit6 shows, so the file and the expected text
// share one constant. In kFras2 the block named @@@ is the one an empty code finds.
const char* kFras = "A Alpha\nB B\n";
const char* kFras2 = ".hej\nHej!\n\nVi ses\n.x\nX\n.back\nHej !\n##cback2\n.@@@\nTom\n";

// Each temporary stream closes its file at the end of its statement, so the contents are complete
// when prepare returns. Tillb must already exist, since a stream creates no directory. more runs
// last and so can add or replace files. It is captured by value because prepare is called after
// withFiles() has returned, and it is tested first because calling an empty std::function throws.
FormFixture::Options withFiles(std::function<void(const std::filesystem::path&)> more = {}) {
    FormFixture::Options o;
    o.prepare = [more](const std::filesystem::path& dir) {
        std::ofstream(dir / "Tillb" / "OrdFras.tab") << kFras;
        std::ofstream(dir / "Tillb" / "OrdFras2.tab") << kFras2;
        if (more) more(dir);
    };
    return o;
}

} // namespace

// Qt Test runs each private slot as a test, except that altNumbers_data() supplies the rows for
// altNumbers(). Each test builds a FormFixture of its own, so text, armed modes and open boards
// are set up anew by the test that needs them.
class PhysicalKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void altNumbers_data();
    void altNumbers();
    void altNumberInAnotherControl();
    void phraseOfAKey();
    void phraseDuringALookUp();
    void lettersCollectedOnce();
    void phraseCodeBox();
    void permanentPhraseCodeBox();
    void physicalShiftOnTheBoard();
    void enterInTheTypingBox();
    void codeConversion();
    void codeConversionInALookUp();
    void codeConversionOfALexicon();
    void characterTableOpensItsKeyboard();
};

void PhysicalKeysTest::altNumbers_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("written");
    QTest::newRow("character") << "233" << "é";
    QTest::newRow("reference") << "0233" << "&#233;";
    QTest::newRow("two digits") << "65" << "";
    QTest::newRow("digits as text") << "123" << "123";
    QTest::newRow("too large") << "65000" << "65000";
}

void PhysicalKeysTest::altNumbers() {
    QFETCH(QString, digits);
    QFETCH(QString, written);
    FormFixture f;
    f.typeText(QStringLiteral("x"));
    altDigits(f.box(), digits);
    QCOMPARE(f.text(), "x" + written);
    // Nothing is left for the next Alt number.
    altDigits(f.box(), QStringLiteral("246"));
    // Digits left from the first number would join these: 233 and 246 would be read as 233246
    // instead of giving ö. Numbers that wrote nothing must be dropped too, as in the row for 65.
    QCOMPARE(f.text(), "x" + written + "ö");
}

void PhysicalKeysTest::altNumberInAnotherControl() {
    FormFixture f;
    f.typeText(QStringLiteral("x"));
    auto* edit1 = f.form->lexicon().Edit1();
    edit1->setFocus();
    const QString before = edit1->text();
    altDigits(edit1, QStringLiteral("233"));
    QCOMPARE(edit1->text(), before); // the digits are not typed there
    QCOMPARE(f.text(), QStringLiteral("xé"));
}

void PhysicalKeysTest::phraseOfAKey() {
    FormFixture f(withFiles());
    QWidget* box = f.box();
    // Alt with < arms the phrase mode; the next key is looked up in OrdFras.tab and replaced by
    // its phrase. The lookup goes by key, so a small a finds the line for A.
    withAlt(box, {{Qt::Key_Less, QStringLiteral("<")}});
    f.typeText(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("Alpha"));
    f.typeText(QStringLiteral("a")); // one phrase, then the mode ends
    QCOMPARE(f.text(), QStringLiteral("Alphaa"));
    withAlt(box, {{Qt::Key_Less, QStringLiteral("<")}});
    f.typeText(QStringLiteral("z")); // no line for Z: the letter goes
    QCOMPARE(f.text(), QStringLiteral("Alphaa"));

    // Permanent: ":" while armed; keys that type nothing leave the text alone.
    withAlt(box, {{Qt::Key_Less, QStringLiteral("<")}});
    // The colon is taken as a command and does not reach the text. From here a and b each give
    // their phrase without arming again, which appends Alpha and B.
    send(box, QTest::Press, Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"));
    send(box, QTest::Release, Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"));
    QVERIFY(f.shown("LabelPermFras"));
    f.typeText(QStringLiteral("ab"));
    QCOMPARE(f.text(), QStringLiteral("AlphaaAlphaB"));
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Home}) f.key(k);
    QCOMPARE(f.text(), QStringLiteral("AlphaaAlphaB"));
    // Position 0 shows that Home still moved the caret although a phrase was awaited. End then
    // takes it back so that the last letter is appended.
    QCOMPARE(f.box()->textCursor().position(), 0);
    f.key(Qt::Key_End);
    // A key with Alt alone ends the permanence.
    withAlt(box, {{Qt::Key_X, QStringLiteral("x")}});
    QVERIFY(!f.shown("LabelPermFras"));
    f.typeText(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("AlphaaAlphaBa"));
}

void PhysicalKeysTest::phraseDuringALookUp() {
    FormFixture f(withFiles());
    f.typeText(QStringLiteral("hej ,,"));
    withAlt(f.box(), {{Qt::Key_Less, QStringLiteral("<")}});
    f.typeText(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("hej ,,Alpha"));
    // The phrase ended the look-up: the digit is a digit, and no replacement
    // eats into the phrase.
    QVERIFY(!f.form->lexicon().lookupState().OrdMod);
    f.typeText(QStringLiteral("1"));
    QCOMPARE(f.text(), QStringLiteral("hej ,,Alpha1"));
}

void PhysicalKeysTest::lettersCollectedOnce() {
    FormFixture f;
    f.typeText(QStringLiteral("e-post ,,bröd"));
    const LookupState& st = f.form->lexicon().lookupState();
    QVERIFY(st.OrdMod);
    QCOMPARE(f.form->lexicon().Edit1()->text(), QStringLiteral("bröd"));
    // The length covers the two commas and the four letters of bröd, 2 + 4 = 6; letters collected
    // twice would make it longer. The start is the position of the first comma, counted from 0:
    // e-post and its space fill positions 0 to 6.
    QCOMPARE(st.OrdLangd, 6);
    QCOMPARE(st.OrdStart, 7);
}

void PhysicalKeysTest::phraseCodeBox() {
    FormFixture f(withFiles());
    auto* fras = f.get<QLineEdit>("EditFras2");
    f.typeText(QStringLiteral("> "));
    withAlt(f.box(), {{Qt::Key_Period, QStringLiteral(".")}});
    QVERIFY(f.shown("EditFras2"));
    QVERIFY(fras->hasFocus());
    QTest::keyClicks(fras, QStringLiteral("hej"));
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("> Hej!\n\nVi ses"));
    QVERIFY(!f.shown("EditFras2"));
    QVERIFY(f.box()->hasFocus());

    withAlt(f.box(), {{Qt::Key_Period, QStringLiteral(".")}});
    QTest::keyClicks(fras, QStringLiteral("back"));
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("> Hej!\n\nVi sesHej !\n"));
    // The block ends with ##cback2, so the caret has moved back over the newline and the
    // exclamation mark. What is typed next lands before the mark.
    f.typeText(QStringLiteral("du"));
    QCOMPARE(f.text(), QStringLiteral("> Hej!\n\nVi sesHej du!\n"));

    // An empty code; an unknown code is written as typed.
    f.box()->clear();
    withAlt(f.box(), {{Qt::Key_Period, QStringLiteral(".")}});
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("Tom"));
    withAlt(f.box(), {{Qt::Key_Period, QStringLiteral(".")}});
    QTest::keyClicks(fras, QStringLiteral("okand"));
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("Tomokand"));

    // Alt and Shift show the phrase list of the box that is open.
    withAlt(f.box(), {{Qt::Key_Shift, QString()}});
    auto* list = f.get<QPlainTextEdit>("SynEdit6");
    QVERIFY(f.shown("SynEdit6"));
    QCOMPARE(list->toPlainText(), QString::fromUtf8(kFras));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton);
    QVERIFY(!f.shown("SynEdit6"));
}

void PhysicalKeysTest::permanentPhraseCodeBox() {
    FormFixture f(withFiles());
    auto* fras = f.get<QLineEdit>("EditFras2");
    auto* list = f.get<QPlainTextEdit>("SynEdit6");
    withAlt(f.box(), {{Qt::Key_Period, QStringLiteral(".")}});
    QTest::keyClicks(fras, QStringLiteral(":x"));
    // The colon makes the code box permanent and is dropped from the code, leaving x. It also
    // brings up the list at the right edge, and the Output box has to make room for it.
    QCOMPARE(fras->text(), QStringLiteral("x"));
    QVERIFY(f.shown("SynEdit6"));
    QCOMPARE(list->toPlainText(), QString::fromUtf8(kFras2));
    QCOMPARE(list->x() + list->width(), f.form->client()->width());
    const int besideList = f.box()->width();
    QVERIFY(f.box()->x() + besideList <= list->x());
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("X"));
    QVERIFY(f.shown("EditFras2")); // open for the next code
    QCOMPARE(fras->text(), QString());
    // A key typed in the Output box goes to the open code box.
    f.typeText(QStringLiteral("x"));
    QCOMPARE(fras->text(), QStringLiteral("x"));
    QCOMPARE(f.text(), QStringLiteral("X"));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton);
    QVERIFY(!f.shown("SynEdit6"));
    QVERIFY(f.box()->width() > besideList);
    // The x typed through the Output box is still in the code box, so Return writes a second X.
    // Hiding the list ended the permanence, so the code box now closes after this code.
    QTest::keyClick(fras, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("XX"));
    QVERIFY(!f.shown("EditFras2"));
}

void PhysicalKeysTest::physicalShiftOnTheBoard() {
    FormFixture f;
    f.trigger("Enbytesbord1");
    f.click("EditTB110");
    auto* typing = f.get<QLineEdit>("EditTBTang");
    QVERIFY(typing->hasFocus());
    auto* p = f.get<QLineEdit>("EditTBTangT022");
    QCOMPARE(p->text(), QStringLiteral("п"));
    send(typing, QTest::Press, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(p->text(), QStringLiteral("П"));
    send(typing, QTest::Release, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(p->text(), QStringLiteral("п"));
    // A shift clicked on the board's own key stays while keys are typed.
    QTest::mouseClick(f.get("EditTBTangShift"), Qt::LeftButton);
    QCOMPARE(p->text(), QStringLiteral("П"));
    // keyClick() sends P and R without the Shift modifier, so the capitals come from the board's
    // own shift, which these key presses and releases must not reset.
    QTest::keyClick(typing, Qt::Key_P);
    QTest::keyClick(typing, Qt::Key_R);
    QCOMPARE(p->text(), QStringLiteral("П"));
    QVERIFY(featureOf<KeyboardUi>(*f.form).st.TangShift);
    QCOMPARE(f.text().right(2), QStringLiteral("ПР"));
}

void PhysicalKeysTest::enterInTheTypingBox() {
    FormFixture f;
    f.typeText(QStringLiteral("a"));
    f.trigger("Enbytesbord1");
    f.click("EditTB110");
    auto* typing = f.get<QLineEdit>("EditTBTang");
    QTest::keyClick(typing, Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("a\n"));
}

void PhysicalKeysTest::codeConversion() {
    FormFixture f;
    // The menu caption names what a click would do: Öppna means that the conversion is off, Stäng
    // that it is on. The tests read the state from it.
    QAction* item = f.form->action(QStringLiteral("Kodomv1"));
    QVERIFY(item->isEnabled()); // the Greek table of Tillb
    QCOMPARE(item->text(), QStringLiteral("Öppna kodomvandling"));
    f.typeText(QStringLiteral("alfa "));
    QCOMPARE(f.text(), QStringLiteral("alfa "));
    f.trigger("Kodomv1");
    QCOMPARE(item->text(), QStringLiteral("Stäng kodomvandling"));
    f.typeText(QStringLiteral("alfa qå"));
    // Shift is sent as a press and a release of its own around F, which gives the capital Φ. The å
    // after it must give the same small ά as before, so no shift may be left over.
    send(f.box(), QTest::Press, Qt::Key_Shift, Qt::NoModifier);
    send(f.box(), QTest::Press, Qt::Key_F, Qt::ShiftModifier, QStringLiteral("F"));
    send(f.box(), QTest::Release, Qt::Key_F, Qt::ShiftModifier, QStringLiteral("F"));
    send(f.box(), QTest::Release, Qt::Key_Shift, Qt::ShiftModifier);
    f.typeText(QStringLiteral("å"));
    QCOMPARE(f.text(), QStringLiteral("alfa αλφα ώάΦά"));
    // Keys that type nothing convert nothing.
    f.box()->selectAll();
    // The whole text is selected, so a letter typed by Ctrl+C would replace all of it. End drops
    // the selection, and the last End leaves the caret behind the text for the next insertion.
    QTest::keyClick(f.box(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.box(), Qt::Key_End);
    QTest::keyClick(f.box(), Qt::Key_Left);
    QTest::keyClick(f.box(), Qt::Key_End);
    QCOMPARE(f.text(), QStringLiteral("alfa αλφα ώάΦά"));
    // The on-screen boards type what they show.
    f.box()->typeText(QStringLiteral("a"));
    // typeText() on the box inserts its text unconverted even while the conversion is on;
    // f.typeText() goes through the conversion.
    QCOMPARE(f.text(), QStringLiteral("alfa αλφα ώάΦάa"));
    f.trigger("Kodomv1");
    QCOMPARE(item->text(), QStringLiteral("Öppna kodomvandling"));
    f.typeText(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("alfa αλφα ώάΦάaa"));
}

void PhysicalKeysTest::codeConversionInALookUp() {
    FormFixture f(withFiles([](const std::filesystem::path& dir) {
        std::ofstream(dir / "Tillb" / "KodOmv.tab") << "Prov\nOn\n3\n4\n5\n6\n7\n8\n9\n 97  ps\n229  ω\n";
    }));
    QCOMPARE(f.form->action(QStringLiteral("Kodomv1"))->text(), QStringLiteral("Stäng kodomvandling"));
    f.typeText(QStringLiteral("på ,,ba"));
    // This table lists just 97 and 229, so p and b stay as typed, å becomes ω and a becomes ps.
    // The look-up must collect what stands in the text, bps, and not the keys: two commas plus
    // three letters make 5, though four characters were typed.
    QCOMPARE(f.text(), QStringLiteral("pω ,,bps"));
    const LookupState& st = f.form->lexicon().lookupState();
    QCOMPARE(f.form->lexicon().Edit1()->text(), QStringLiteral("bps"));
    QCOMPARE(st.OrdLangd, 5);
}

void PhysicalKeysTest::codeConversionOfALexicon() {
    FormFixture f(withFiles([](const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir / "lex" / "grsv");
        std::ofstream(dir / "lex" / "grsv" / "aalt.lex") << "a / a\n";
        std::ofstream(dir / "lex" / "grsv" / "KodOmv.tab") << "Eget\nOn\n\n\n\n\n\n\n\n 98  B!\n";
        std::ofstream(dir / "Tillb" / "vokabo.ini") << "Lex1\nlex/grsv\n";
    }));
    // The lexicon's table overlays Tillb's and switches the conversion on.
    QCOMPARE(f.form->action(QStringLiteral("Kodomv1"))->text(), QStringLiteral("Stäng kodomvandling"));
    f.typeText(QStringLiteral("ab"));
    // The lexicon's own table has no entry for a, which keeps α from Tillb's table, while b takes
    // the lexicon's text of two characters.
    QCOMPARE(f.text(), QStringLiteral("αB!"));
    // The settings file's Lexicon 1 at a later activation leaves the
    // conversion as the user switched it.
    f.trigger("Kodomv1");
    f.form->FormActivate();
    f.typeText(QStringLiteral("a"));
    QCOMPARE(f.text(), QStringLiteral("αB!a"));
}

void PhysicalKeysTest::characterTableOpensItsKeyboard() {
    // The board number is written as the line after these fourteen. The lambda below captures
    // block by reference, so block must be declared before the fixture that runs it.
    const std::string block = "Tabell\nKodtext\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\nUTF\n-\n";
    FormFixture f(withFiles([&](const std::filesystem::path& dir) {
        for (const char* d : {"rusv", "elsv", "nollsv", "felsv"}) {
            std::filesystem::create_directories(dir / "lex" / d);
            std::ofstream(dir / "lex" / d / "aalt.lex") << "a / a\n";
        }
        std::ofstream(dir / "lex" / "rusv" / "teck.tab") << block << "110\n";
        std::ofstream(dir / "lex" / "elsv" / "teckx.tab") << block << "130\n";
        std::ofstream(dir / "lex" / "nollsv" / "teck.tab") << block << "0\n";
        std::ofstream(dir / "lex" / "felsv" / "teck.tab") << block << "ett\n";
        std::ofstream(dir / "lex" / "lexlista.tab")
            << "Lexikonlista\nLista\nRyska-Svenska\"lex/rusv/aalt.lex\"lex/sven/aalt.lex\"\n"
               "Grekiska-Svenska\"lex/elsv/aalt.lex\"lex/sven/aalt.lex\"\n"
               "Noll\"lex/nollsv/aalt.lex\"xxx\"\nFel\"lex/felsv/aalt.lex\"xxx\"\n";
    }));
    LexiconUi& lexicon = f.form->lexicon();
    CharInput& chars = featureOf<CharInput>(*f.form);
    // LasLexlista() takes the entry's position in lexlista.tab, counted from 1 after the two
    // heading lines: 1 is rusv, 2 elsv, 3 nollsv and 4 felsv. With a teck.tab PanelTab1 asks
    // first, and the board waits until ButtonPTab1 is clicked.
    lexicon.LasLexlista(1);
    QVERIFY(f.shown("PanelTab1"));
    QVERIFY(!f.shown("PanelTBTang1"));
    f.click("ButtonPTab1");
    QVERIFY(!f.shown("PanelTab1"));
    QVERIFY(f.shown("PanelTBTang1"));
    QCOMPARE(chars.st.TangbordNr, 110);
    QCOMPARE(f.labelText("LabelTBTang45"), QStringLiteral("Ryska fonetiskt"));
    QVERIFY(f.form->lex.UtfLex);

    lexicon.LasLexlista(3); // "0" closes the board
    f.click("ButtonPTab1");
    QVERIFY(!f.shown("PanelTBTang1"));
    QCOMPARE(chars.st.TangbordNr, 0);

    // Entry 3 has just closed the board, so the panel seen below was opened by this table.
    lexicon.LasLexlista(2); // teckx.tab runs at once
    QVERIFY(!f.shown("PanelTab1"));
    QVERIFY(f.shown("PanelTBTang1"));
    QCOMPARE(chars.st.TangbordNr, 130);

    lexicon.LasLexlista(4);
    f.click("ButtonPTab1");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("ett")));
    // A board line that is no number gives one error message quoting it, and the board already
    // open, 130, stays.
    QCOMPARE(chars.st.TangbordNr, 130);

    lexicon.LasLexlista(1); // "Nej" leaves the board as it is
    f.click("ButtonPTab2");
    QCOMPARE(chars.st.TangbordNr, 130);
}

// QTEST_MAIN supplies a main() that runs the test slots. The class is defined in a .cpp file, so
// its moc output has to be included after it.
QTEST_MAIN(PhysicalKeysTest)
#include "physical_keys_ui_test.moc"
