// The on-screen boards as a user drives them: a keyboard chosen from the
// menu, keys clicked, the typing box, levels, the two-byte board with its
// groups, page list and Wubi input, and the bias controls with the block list.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "fifo_release.h"
#include "form_fixture.h"
#include "input/ui/char_input.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/widget_colours.h"

using namespace vokabo;

namespace {

QString keyName(int k) { return QStringLiteral("EditTBTangT%1").arg(k, 3, 10, QChar('0')); }

void typeInto(QLineEdit* box, const QString& text) {
    for (QChar c : text) QTest::keyClicks(box, QString(c));
}

// A key as an X11 keyboard sends it, to whatever has the focus: a
// modifier's own press carries the state from before it.
void press(Qt::Key key, const QString& text, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, text, m);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, text, m);
}
void typeCapital(QChar c) {
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Shift, QString(), Qt::NoModifier);
    press(Qt::Key(c.unicode()), QString(c), Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_Shift, QString(), Qt::ShiftModifier);
}
void typeToFocus(const QString& text) {
    for (QChar c : text) {
        if (c.isUpper()) typeCapital(c);
        else press(Qt::Key(c.toUpper().unicode()), QString(c));
    }
}

const char* kChinese = "Tangentbordsnamn: Kinesiska prov\n"
                       ",192 xx一 一丁\n"
                       ",193 xx不 不也\n"
                       ".192001 一  yī one\n"
                       ".192002 丁  dīng man\n"
                       ".193001 不  bù not\n";

// A group on the first page and one on the second (codes 192 and 64).
const char* kKorean = "Tangentbordsnamn: Koreanska prov\n"
                      ",192 ko가 ga\n"
                      ",064 ko므 meu\n"
                      ".192001 가  ga\n"
                      ".064001 므  meu\n"
                      ".064002 믁  meuk\n";

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void phoneticRussianFromTheMenu();
    void cyrillicBiasWithoutATable();
    void levelsAndKeysThatWriteNothing();
    void closingTheBoard();
    void twoByteGroupsAndCharacters();
    void cancelledGroupWritesNothing();
    void pointerOverTheKeysMovesNoFocus();
    void arabicViewKeepsWhatIsTyped();
    void biasBoxTakesHexInEitherCase();
    void wubiCandidatesOnTheDigitKeys();
    void ipaPlainLettersAndMarks();
    void groupOnALaterPage();
    void twoByteBottomRowAndDigitsInALookUp();
    void biasStepsAndTheBlockList();
    void keysGrowWithTheWindowsFont();
    void brokenBoardTablesLeaveTheWindowUsable();
    void partsMadeAfterAFontChangeStandAsIfMadeBefore_data();
    void partsMadeAfterAFontChangeStandAsIfMadeBefore();
};

void KeyboardTest::phoneticRussianFromTheMenu() {
    FormFixture f;
    f.trigger("Enbytesbord1");
    QVERIFY(f.shown("PanelTB1Val"));
    QCOMPARE(f.get<QLineEdit>("EditTB110")->text(), QStringLiteral("Ryska fonetiskt"));
    QCOMPARE(f.get<QLineEdit>("EditTB2300")->text(), QStringLiteral("2300")); // no table: grey
    QCOMPARE(colours::background(f.get("EditTB2300")), QColor(128, 128, 128));
    f.click("EditTB110");
    QVERIFY(!f.shown("PanelTB1Val"));
    QVERIFY(f.shown("PanelTBTang1"));
    QCOMPARE(f.labelText("LabelTBTang45"), QStringLiteral("Ryska fonetiskt"));
    QCOMPARE(f.get<QLineEdit>(keyName(22))->text(), QStringLiteral("п")); // under P
    QCOMPARE(f.box()->y(), 260);
    f.click(keyName(22));
    f.click(keyName(16)); // R
    QCOMPARE(f.text(), QStringLiteral("пр"));
    f.box()->clear();
    typeInto(f.get<QLineEdit>("EditTBTang"), QStringLiteral("privet"));
    QCOMPARE(f.text(), QStringLiteral("привет"));
    QCOMPARE(f.get<QLineEdit>("EditTBTang")->text(), QString());
    // Unmapped characters go to the Output box as typed.
    typeInto(f.get<QLineEdit>("EditTBTang"), QStringLiteral(", ."));
    QCOMPARE(f.text(), QStringLiteral("привет, ."));
    // Shift shows the capitals.
    f.click("EditTBTangShift");
    QCOMPARE(f.get<QLineEdit>(keyName(22))->text(), QStringLiteral("П"));
    QCOMPARE(colours::background(f.get("EditTBTangShift")), QColor(255, 0, 0));
}

void KeyboardTest::cyrillicBiasWithoutATable() {
    FormFixture f;
    f.form->lex.TeckBias = 848;
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(101); // the general table has no letters
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("а"));
    QCOMPARE(f.get<QLineEdit>(keyName(33))->text(), QStringLiteral("я"));
    f.click("EditTBTangShift");
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("А"));
    f.click(keyName(24)); // under the legend A: code 214
    QCOMPARE(f.text(), QString(QChar(214 + 848)));
}

void KeyboardTest::levelsAndKeysThatWriteNothing() {
    FormFixture f;
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(110);
    QLineEdit* typing = f.get<QLineEdit>("EditTBTang");
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 0, 255),
                              QColor(0, 255, 255), colours::window()};
    for (const QColor& c : colours) {
        typeInto(typing, QStringLiteral("<"));
        QCOMPARE(colours::background(f.get(keyName(35))), c);
    }
    QCOMPARE(f.get<QLineEdit>(keyName(35))->text(), QStringLiteral("0"));
    for (int k : {34, 35, 43, 44, 45}) f.click(keyName(k));
    QCOMPARE(f.text(), QString());
    // A level shows raw codes as characters, never lone bytes.
    typeInto(typing, QStringLiteral("<<<<"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QString(QChar(0x7F + 32 + 1))); // 127 + 32 + 1
    QCOMPARE(typing->text(), QString());
}

void KeyboardTest::closingTheBoard() {
    FormFixture f;
    f.form->layoutOutputBox();
    const int top = f.box()->y();
    const int height = f.box()->height();
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    QCOMPARE(f.box()->y(), 260);
    // The board holds its four rows of keys whole and ends where the box
    // starts; the box ends inside the window.
    const QRect board = f.get("PanelTBTang1")->geometry();
    QCOMPARE(board.bottom() + 1, f.box()->y());
    QVERIFY(f.get(keyName(45))->geometry().bottom() < board.height());
    QVERIFY(f.box()->geometry().bottom() < f.form->client()->height());
    f.click("ButtonTBTang2");
    QVERIFY(!f.shown("PanelTBTang1"));
    QCOMPARE(f.box()->y(), top);
    QCOMPARE(f.box()->height(), height);
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    f.trigger("Svenskt1");
    QVERIFY(!f.shown("PanelTBTang1"));
    f.click("ButtonTBTang1");
    QCOMPARE(f.get<QPushButton>("ButtonTBTang1")->text(), QStringLiteral("Öppna spec-teck"));
}

void KeyboardTest::twoByteGroupsAndCharacters() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
    }});
    f.form->clearWelcome();
    f.trigger("Tvabytesbord1");
    f.click("EditTB2100");
    QCOMPARE(f.labelText("LabelTBTang45"), QStringLiteral("Kinesiska prov"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("一"));
    QCOMPARE(colours::background(f.get(keyName(2))), QColor(0, 255, 0));
    f.click(keyName(2)); // the group
    QVERIFY(f.shown("EditTBTangAvvakt"));
    QCOMPARE(f.get<QPlainTextEdit>("SynEditKinteck")->toPlainText(),
             QStringLiteral("1 一 yī one\n2 丁 dīng man")); // a group chosen by mouse lists too
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("丁"));
    QCOMPARE(colours::background(f.get(keyName(3))), colours::window());
    QCOMPARE(f.text(), QString());
    f.click(keyName(3)); // the character
    QCOMPARE(f.text(), QStringLiteral("丁"));
    QCOMPARE(colours::background(f.get(keyName(2))), QColor(0, 255, 0));
    QVERIFY(!f.shown("EditTBTangAvvakt"));
    // Backspace in the typing box cancels a group.
    f.click(keyName(3));
    QCOMPARE(f.get<QPlainTextEdit>("SynEditKinteck")->toPlainText(), QStringLiteral("1 不 bù not"));
    QTest::keyClick(f.get("EditTBTang"), Qt::Key_Backspace);
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("不"));
    QCOMPARE(f.text(), QStringLiteral("丁"));
    // Space writes the group's own text and shows the group's page list.
    f.click(keyName(2));
    typeInto(f.get<QLineEdit>("EditTBTang"), QStringLiteral(" "));
    QCOMPARE(f.text(), QStringLiteral("丁一"));
    QVERIFY(f.shown("SynEditKinteck"));
    QCOMPARE(f.get<QPlainTextEdit>("SynEditKinteck")->toPlainText(),
             QStringLiteral("1 一 yī one\n2 丁 dīng man"));
    // The page keys step the levels.
    f.click(keyName(37));
    QCOMPARE(f.get<QLineEdit>(keyName(37))->text(), QStringLiteral("2"));
    f.click(keyName(37));
    QCOMPARE(f.get<QLineEdit>(keyName(37))->text(), QStringLiteral("1"));
    f.click(keyName(38));
    f.click(keyName(38));
    QCOMPARE(f.get<QLineEdit>(keyName(38))->text(), QStringLiteral("3"));
    f.click(keyName(36));
    QCOMPARE(featureOf<KeyboardUi>(*f.form).state().TangNiva, 0);
}

void KeyboardTest::cancelledGroupWritesNothing() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
    }});
    f.form->clearWelcome();
    f.trigger("Tvabytesbord1");
    f.click("EditTB2100");
    // The same group chosen again after Backspace, in plain text and in a look-up.
    for (const QString& before : {QString(), QStringLiteral(",,")}) {
        f.box()->setPlainText(before);
        f.box()->moveCursor(QTextCursor::End);
        f.click(keyName(2));
        QTest::keyClick(f.get("EditTBTang"), Qt::Key_Backspace);
        f.click(keyName(2));
        QCOMPARE(f.text(), before);
        QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("丁"));
        f.click(keyName(3));
        QCOMPARE(f.text(), before + QStringLiteral("丁"));
    }
    // The group 一 right after its own character 一: the group opens again.
    f.box()->clear();
    f.click(keyName(2));
    f.click(keyName(2));
    QCOMPARE(f.text(), QStringLiteral("一"));
    f.click(keyName(2));
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("丁"));
    f.click(keyName(3));
    QCOMPARE(f.text(), QStringLiteral("一丁"));
}

void KeyboardTest::pointerOverTheKeysMovesNoFocus() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
    }});
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(2100);
    // The pointer passing over the keys shows what they write; the box being
    // typed into keeps the focus.
    QLineEdit* edit1 = f.get<QLineEdit>("Edit1");
    QTest::mouseClick(edit1, Qt::LeftButton);
    QVERIFY(edit1->hasFocus());
    QTest::mouseMove(f.get(keyName(3)));
    QCOMPARE(f.get<QLineEdit>("EditMusT000a")->text(), QStringLiteral("不")); // a group
    QVERIFY(edit1->hasFocus());
}

void KeyboardTest::arabicViewKeepsWhatIsTyped() {
    FormFixture f;
    f.form->clearWelcome();
    f.trigger("Enbytesbord1");
    f.click("EditTB140");
    auto* memo = f.get<QPlainTextEdit>("MemoArab");
    QVERIFY(f.shown("MemoArab"));
    QCOMPARE(memo->geometry(), f.box()->geometry());
    typeInto(f.get<QLineEdit>("EditTBTang"), QStringLiteral("hgsghl"));
    const QString salaam = f.text();
    QCOMPARE(salaam.size(), 6);
    QCOMPARE(memo->toPlainText(), salaam);
    // Special typing off, a click into the text, then Latin words: they go
    // into the Output box, and the view shows them.
    f.click("ButtonTBTang1");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.box()));
    typeToFocus(QStringLiteral(" mitt namn"));
    QCOMPARE(f.text().size(), salaam.size() + 10);
    QVERIFY(f.text().contains(QStringLiteral(" mitt namn")));
    QCOMPARE(memo->toPlainText(), f.text());
    // The next board key adds to the text; nothing typed vanishes.
    const QString typed = f.text();
    f.click(keyName(2));
    QCOMPARE(f.text().size(), typed.size() + 1);
    QCOMPARE(memo->toPlainText(), f.text());
    // The view is right-aligned: its line ends at the right edge.
    const QTextLine line = memo->document()->firstBlock().layout()->lineAt(0);
    QVERIFY(line.naturalTextRect().right() > line.width() - 20);
    // Every other board takes the view away with its toggle.
    for (const char* other : {"EditTB130", "EditTB160", "EditTB170", "EditTB180"}) {
        f.trigger("Enbytesbord1");
        f.click("EditTB140");
        QVERIFY(f.shown("MemoArab"));
        f.trigger("Enbytesbord1");
        f.click(other);
        QVERIFY2(!f.shown("MemoArab"), other);
        QVERIFY2(!f.shown("EditTBTangT000Str2"), other);
    }
}

void KeyboardTest::biasBoxTakesHexInEitherCase() {
    for (const QString& typed : {QStringLiteral("2F0"), QStringLiteral("2f0")}) {
        FormFixture f;
        f.form->clearWelcome();
        featureOf<KeyboardUi>(*f.form).chooseKeyboard(190);
        QLineEdit* bias = f.get<QLineEdit>("EditTBTangBias");
        QTest::mouseClick(bias, Qt::LeftButton);
        bias->selectAll();
        typeToFocus(typed + QStringLiteral("x")); // x is no hex digit
        QCOMPARE(bias->text(), typed);
        QVERIFY(bias->hasFocus());
        QCOMPARE(f.text(), QString());
        QCOMPARE(featureOf<CharInput>(*f.form).st.TangbordBias, 0x2F0);
        press(Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QString(QChar(0x2F0 + 32)));
    }
}

void KeyboardTest::groupOnALaterPage() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2200.tab") << kKorean;
    }});
    f.form->clearWelcome();
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(2200);
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("가"));
    f.click(keyName(37)); // X: page 2, from code 64
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("므"));
    f.click(keyName(2)); // the group opens its characters on the first page
    QCOMPARE(featureOf<KeyboardUi>(*f.form).state().TangNiva, 0);
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("믁"));
    QCOMPARE(f.get<QPlainTextEdit>("SynEditKinteck")->toPlainText(),
             QStringLiteral("1 므 meu\n2 믁 meuk"));
    f.click(keyName(3));
    QCOMPARE(f.text(), QStringLiteral("믁"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("가")); // the groups again
}

void KeyboardTest::ipaPlainLettersAndMarks() {
    FormFixture f;
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(180);
    QLineEdit* typing = f.get<QLineEdit>("EditTBTang");
    // A small plain letter is an IPA symbol itself; a digit still presses its key.
    typeInto(typing, QStringLiteral("ba"));
    QCOMPARE(f.text(), QStringLiteral("ba"));
    QVERIFY(typing->hasFocus());
    // A single comma leaves the focus in the Output box, where a second one
    // begins a look-up.
    typeInto(typing, QStringLiteral(","));
    QVERIFY(f.box()->hasFocus());
    const std::pair<int, QString> marks[] = {{12, QStringLiteral("ˈ")}, {32, QStringLiteral("ˌ")},
                                             {42, QStringLiteral("ː")}};
    for (const auto& [key, mark] : marks) {
        f.box()->clear();
        f.click(keyName(key));
        QCOMPARE(f.text(), mark);
    }
    f.box()->clear();
    typeInto(typing, QStringLiteral("t1"));
    QCOMPARE(f.text(), QStringLiteral("tɪ"));
}

void KeyboardTest::twoByteBottomRowAndDigitsInALookUp() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        namespace fs = std::filesystem;
        fs::remove_all(d / "lex");
        fs::copy(fs::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lex", d / "lex", fs::copy_options::recursive);
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
    }});
    // The bottom row shows the page keys only, not the one-byte board's letters.
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(110);
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(2100);
    for (int key = 36; key <= 42; ++key)
        QCOMPARE(f.get<QLineEdit>(keyName(key))->text(), key <= 38 ? QStringLiteral("0") : QString());
    f.typeText("Ett ,,hus");
    QLineEdit* typing = f.get<QLineEdit>("EditTBTang");
    typeInto(typing, QStringLiteral("1"));
    QCOMPARE(f.text(), QStringLiteral("Ett house "));
    // Outside a look-up the digit opens its group again.
    typeInto(typing, QStringLiteral("1"));
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("丁"));
}

void KeyboardTest::wubiCandidatesOnTheDigitKeys() {
    QTemporaryDir elsewhere;
    const std::string fifo = elsewhere.filePath(QStringLiteral("fifo")).toStdString();
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    test::FifoRelease release({fifo});
    FormFixture f({.prepare = [&](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
        std::filesystem::create_directories(d / "lex" / "sven" / "wubi");
        std::ofstream(d / "lex" / "sven" / "wubi" / "aalt.wub")
            << ".a\n工\n.aa\n式\n工工\n.aaaa\n工\n";
        std::filesystem::create_symlink(fifo, d / "lex" / "sven" / "wubi" / "calt.wub");
    }});
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(2100);
    QVERIFY(f.shown("ButtonTBTang3"));
    f.click("ButtonTBTang3");
    QCOMPARE(f.get<QPushButton>("ButtonTBTang3")->text(), QStringLiteral("Stäng wubi"));
    QCOMPARE(f.get<QLineEdit>(keyName(35 + 2))->text(), QStringLiteral("经")); // X
    QLineEdit* typing = f.get<QLineEdit>("EditTBTang");
    QCOMPARE(typing->width(), 85);
    // Another board ends Wubi: the typing box is small again, the button says so.
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    QCOMPARE(typing->width(), 17);
    QCOMPARE(f.get<QPushButton>("ButtonTBTang3")->text(), QStringLiteral("Öppna wubi"));
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(2100);
    f.click("ButtonTBTang3");
    QCOMPARE(typing->width(), 85);
    typeInto(typing, QStringLiteral("aA"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QStringLiteral("式"));
    QCOMPARE(f.get<QLineEdit>(keyName(3))->text(), QStringLiteral("工工"));
    // A longer code's candidate shows the rest of its code and writes itself only.
    QCOMPARE(f.get<QLineEdit>(keyName(4))->text(), QStringLiteral("工 aa"));
    // The key shows it whole, from the character on.
    QLineEdit* longer = f.get<QLineEdit>(keyName(4));
    QCOMPARE(longer->cursorPosition(), 0);
    QVERIFY(QFontMetrics(longer->font()).horizontalAdvance(longer->text()) <= KeyboardUi::keyTextRoom(longer));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->font(), f.get<QLineEdit>(keyName(13))->font()); // one character keeps the keys' font
    typeInto(typing, QStringLiteral("3"));
    QCOMPARE(f.text(), QStringLiteral("工"));
    f.box()->clear();
    typeInto(typing, QStringLiteral("aa2"));
    QCOMPARE(f.text(), QStringLiteral("工工"));
    QCOMPARE(typing->text(), QString());
    QVERIFY(typing->hasFocus()); // the next code goes to the typing box, not the text
    // A letter without a file is reported; the others stay usable.
    typeInto(typing, QStringLiteral("b"));
    QCOMPARE(f.dialogs.errors.size(), 1);
    typing->clear();
    typeInto(typing, QStringLiteral("c")); // a pipe in its place is told at once
    QCOMPARE(f.dialogs.errors.size(), 2);
    QVERIFY(f.dialogs.errors[1].contains(QStringLiteral("calt.wub")));
    typing->clear();
    typeInto(typing, QStringLiteral("a1"));
    QCOMPARE(f.text(), QStringLiteral("工工工"));
    // Without a code before it a digit is text, never a candidate left on
    // the keys; so are a space and a sign.
    typeInto(typing, QStringLiteral("12 ,"));
    QCOMPARE(f.text(), QStringLiteral("工工工12 ,"));
    QCOMPARE(f.dialogs.errors.size(), 2);
    // Only letters a-z make a code: a Swedish letter, or a pasted code that
    // starts with a sign, is text and names no Wubi file.
    typing->setFocus();
    press(Qt::Key_Odiaeresis, QStringLiteral("ö"));
    typing->insert(QStringLiteral("/a"));
    QCOMPARE(f.text(), QStringLiteral("工工工12 ,ö/a"));
    QCOMPARE(f.dialogs.errors.size(), 2);
    f.click("ButtonTBTang3");
    QCOMPARE(typing->width(), 17);
}

void KeyboardTest::biasStepsAndTheBlockList() {
    FormFixture f;
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(190);
    QVERIFY(f.shown("EditTBTangBias"));
    QCOMPARE(f.get<QLineEdit>("EditTBTangBias")->text(), QStringLiteral("0040"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QString(QChar(0x40 + 32)));
    f.click("ButtonTBNext");
    QCOMPARE(f.get<QLineEdit>("EditTBTangBias")->text(), QStringLiteral("0080"));
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QString(QChar(0x80 + 32)));
    f.click("ButtonTBPrev");
    f.click("ButtonTBPrev");
    f.click("ButtonTBPrev");
    QCOMPARE(featureOf<CharInput>(*f.form).st.TangbordBias, 0);
    // A typed start and Enter.
    QLineEdit* bias = f.get<QLineEdit>("EditTBTangBias");
    bias->setText(QStringLiteral("400"));
    QTest::keyClick(bias, Qt::Key_Return);
    QCOMPARE(f.get<QLineEdit>(keyName(2))->text(), QString(QChar(0x400 + 32)));
    // The block list: a line moves the bias there; a double-click folds it.
    auto* list = f.get<QPlainTextEdit>("SynEditKinteck");
    QVERIFY(f.shown("SynEditKinteck"));
    QCOMPARE(list->document()->blockCount(), 28);
    featureOf<KeyboardUi>(*f.form).blockListClick(5); // "600 Arabiskt"
    QCOMPARE(featureOf<CharInput>(*f.form).st.TangbordBias, 0x600);
    // Qt gives a double-click's first release as a click: the fold takes
    // that pick back.
    const int open = list->width();
    featureOf<KeyboardUi>(*f.form).blockListClick(2); // "530 Armeniskt"
    featureOf<KeyboardUi>(*f.form).blockListDblClick();
    QCOMPARE(list->width(), 2);
    QCOMPARE(featureOf<CharInput>(*f.form).st.TangbordBias, 0x600);
    // A click on the folded strip opens the list again and picks nothing.
    featureOf<KeyboardUi>(*f.form).blockListClick(0);
    QCOMPARE(list->width(), open);
    QCOMPARE(featureOf<CharInput>(*f.form).st.TangbordBias, 0x600);
    // The list belongs to the Unicode board: another board, or closing the
    // board, takes it away, and the Output box takes its width back.
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    QVERIFY(!f.shown("SynEditKinteck"));
    QCOMPARE(f.box()->width(), f.form->width() - 5);
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(190);
    QVERIFY(f.shown("SynEditKinteck"));
    f.click("ButtonTBTang2");
    QVERIFY(!f.shown("SynEditKinteck"));
}

void KeyboardTest::keysGrowWithTheWindowsFont() {
    FormFixture f;
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    QLineEdit* key = f.get<QLineEdit>(keyName(2));
    const int design = QFontInfo(key->font()).pixelSize();
    FontPanel& p = f.form->fontPanel();
    p.EditPF(2)->setText(QStringLiteral("24"));
    f.click("ButtonPF2");
    QVERIFY2(QFontInfo(key->font()).pixelSize() >= design * 3 / 2,
             qPrintable(QStringLiteral("%1 px at the design font, %2 px at 24 pt")
                            .arg(design).arg(QFontInfo(key->font()).pixelSize())));
}

// A board table that is a pipe or a device: the window comes up at once with
// a message naming the file, its choice is greyed, and the other boards work.
void KeyboardTest::brokenBoardTablesLeaveTheWindowUsable() {
    QTemporaryDir elsewhere;
    const std::string fifo = elsewhere.filePath(QStringLiteral("fifo")).toStdString();
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    test::FifoRelease release({fifo});
    FormFixture f({.prepare = [&](const std::filesystem::path& d) {
        std::filesystem::remove(d / "Tillb" / "musteck110.tab");
        std::filesystem::create_symlink(fifo, d / "Tillb" / "musteck110.tab");
        std::filesystem::remove(d / "Tillb" / "musteck120.tab");
        std::filesystem::create_symlink("/dev/zero", d / "Tillb" / "musteck120.tab");
    }});
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("musteck110.tab")));
    QVERIFY(f.dialogs.errors[0].contains(QStringLiteral("ingen vanlig fil")));
    for (const char* name : {"EditTB110", "EditTB120"})
        QCOMPARE(f.get<QLineEdit>(name)->palette().color(QPalette::Base), QColor(128, 128, 128));
    QVERIFY(!f.get<QLineEdit>("EditTB130")->text().isEmpty());

    // As a click on the choice chooses it: behind the window's error boundary.
    f.form->runGuarded([&] { featureOf<KeyboardUi>(*f.form).chooseKeyboard(120); });
    QCOMPARE(f.dialogs.errors.size(), 2);
    QVERIFY(f.dialogs.errors[1].contains(QStringLiteral("musteck120.tab")));
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(130);
    QCOMPARE(f.dialogs.errors.size(), 2);
}

using Opening = std::function<void(FormFixture&)>;
Q_DECLARE_METATYPE(Opening)

void KeyboardTest::partsMadeAfterAFontChangeStandAsIfMadeBefore_data() {
    QTest::addColumn<Opening>("open");
    QTest::addColumn<int>("size"); // 0: the design font, on a screen narrower than the window
    auto board = [](int nr) {
        return Opening([nr](FormFixture& f) { featureOf<KeyboardUi>(*f.form).chooseKeyboard(nr); });
    };
    const std::pair<const char*, Opening> rows[] = {
        {"one-byte board", board(110)},
        {"Arabic board and its view", board(140)},
        {"Unicode board and its block list", board(190)},
        {"two-byte board", board(2100)},
        {"board choices", [](FormFixture& f) {
             f.trigger("Enbytesbord1");
             f.trigger("Tvabytesbord1");
         }},
        {"mouse grid over a board", [](FormFixture& f) {
             featureOf<KeyboardUi>(*f.form).chooseKeyboard(110);
             f.trigger("Musskrift");
         }},
        // Alt and Shift show the phrase list; Alt, the key left of Z and ":"
        // make the phrase of a key permanent, which its mark shows.
        {"phrase list and its mark", [](FormFixture& f) {
             auto send = [&f](QEvent::Type t, Qt::Key k, Qt::KeyboardModifiers m, const QString& text = {}) {
                 QKeyEvent e(t, k, m, text);
                 QApplication::sendEvent(f.box(), &e);
             };
             for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Less}) {
                 send(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
                 send(QEvent::KeyPress, k, Qt::AltModifier);
                 send(QEvent::KeyRelease, k, Qt::AltModifier);
                 send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
             }
             send(QEvent::KeyPress, Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"));
             send(QEvent::KeyRelease, Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"));
         }},
    };
    for (const auto& [name, open] : rows)
        for (int size : {0, 22})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(name),
                                                                  size ? QStringLiteral("22 pt") : QStringLiteral("the design font"))))
                << open << size;
}

// What the boards, the grid and the phrase keys show, first made after a
// font change or after the window was fitted to a narrow screen, stands as it
// would had the window's start made it.
void KeyboardTest::partsMadeAfterAFontChangeStandAsIfMadeBefore() {
    QFETCH(Opening, open);
    QFETCH(int, size);
    auto chooseFont = [size](FormFixture& f) {
        if (size == 0) return;
        FontPanel& p = f.form->fontPanel();
        p.EditPF(2)->setText(QString::number(size));
        p.EditPF(4)->setText(QStringLiteral("fsBold"));
        f.click("ButtonPF2");
    };
    struct Seen {
        QRect place;
        bool shown;
        QString font;
    };
    auto seen = [](FormFixture& f) {
        QCoreApplication::sendPostedEvents();
        std::map<QString, Seen> all;
        for (QWidget* w : f.form->client()->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const QFontInfo fi(w->font());
            all[w->objectName()] = {QRect(w->mapTo(f.form->client(), QPoint()), w->size()), w->isVisible(),
                                    QStringLiteral("%1 %2 px%3").arg(fi.family()).arg(fi.pixelSize())
                                        .arg(fi.bold() ? " bold" : "")};
        }
        return all;
    };
    FormFixture::Options tables{.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck2100.tab") << kChinese;
    }};
    FormFixture after(tables);
    tables.activate = false;
    FormFixture before(tables);
    before.form->buildPending(); // every part made at start, before the window fits the screen
    before.activate();
    for (FormFixture* f : {&before, &after}) {
        chooseFont(*f);
        open(*f);
    }
    const auto made = seen(before), late = seen(after);
    QStringList faults;
    int shown = 0;
    for (const auto& [name, b] : made) {
        const auto it = late.find(name);
        if (it == late.end()) continue;
        const Seen& a = it->second;
        shown += b.shown;
        if (b.place != a.place || b.shown != a.shown || b.font != a.font)
            faults << QStringLiteral("%1: %2,%3 %4x%5 %6 %7, made later %8,%9 %10x%11 %12 %13")
                          .arg(name).arg(b.place.x()).arg(b.place.y()).arg(b.place.width()).arg(b.place.height())
                          .arg(b.shown ? "shown" : "hidden", b.font)
                          .arg(a.place.x()).arg(a.place.y()).arg(a.place.width()).arg(a.place.height())
                          .arg(a.shown ? "shown" : "hidden", a.font);
    }
    QVERIFY(shown > 10);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_ui_test.moc"
