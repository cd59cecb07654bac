// Key events become the virtual key codes and shift states handlers expect.
#include <QKeyEvent>
#include <QTest>

#include "app/key_translate.h"

using namespace vokabo;

// Feeds hand-made QKeyEvents to translateKey and checks the two halves of its result: the virtual
// key code and the shift state. The table test covers plain and modified keys, where code and
// modifiers are given together. The other test covers the modifier keys themselves, whose events
// report the state from before they took effect.
class KeyTranslateTest : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void aModifierCountsAfterItsOwnEvent();
};

void KeyTranslateTest::codes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("letter") << int(Qt::Key_H) << 0 << int('H') << 0;
    QTest::newRow("shifted letter") << int(Qt::Key_H) << shift << int('H') << int(ssShift);
    QTest::newRow("digit") << int(Qt::Key_4) << 0 << int('4') << 0;
    // The code names the key, not the character: "!" with Shift goes back to the digit key 1.
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << shift << int('1') << int(ssShift);
    // Keypad digits count from 0x60, so 7 gives 0x67 and 1 gives 0x61, apart from the upper row,
    // where 4 is simply '4'. The keypad flag itself leaves no trace in the shift state.
    QTest::newRow("keypad digit") << int(Qt::Key_7) << keypad << 0x67 << 0;
    QTest::newRow("alt keypad digit") << int(Qt::Key_1) << (keypad | alt) << 0x61 << int(ssAlt);
    // Function keys count from 0x70 for F1, hence 0x71.
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 0x71 << 0;
    QTest::newRow("ctrl s") << int(Qt::Key_S) << ctrl << int('S') << int(ssCtrl);
    QTest::newRow("back") << int(Qt::Key_Backspace) << 0 << 8 << 0;
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 13 << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32 << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 0xBC << 0;
    // On a Swedish keyboard the semicolon is the shifted comma key, so both rows expect 0xBC.
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << shift << 0xBC << int(ssShift);
    QTest::newRow("period") << int(Qt::Key_Period) << 0 << 0xBE << 0;
    // The Swedish letters have no letter codes of their own; they get those of the keys they sit
    // on.
    QTest::newRow("ö") << int(Qt::Key_Odiaeresis) << 0 << 0xC0 << 0;
    QTest::newRow("å") << int(Qt::Key_Aring) << 0 << 0xDD << 0;
    QTest::newRow("ä") << int(Qt::Key_Adiaeresis) << 0 << 0xDE << 0;
    QTest::newRow("less than") << int(Qt::Key_Less) << 0 << 0xE2 << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 0x25 << 0;
    // A key without a translation gives 0 instead of a stray code.
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0 << 0 << 0;
}

void KeyTranslateTest::codes() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, shift);
    // The event carries no text, so the result can come from key and modifiers alone.
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
    VirtualKey v = translateKey(e);
    QCOMPARE(v.Key, code);
    QCOMPARE(int(v.Shift), shift);
}

void KeyTranslateTest::aModifierCountsAfterItsOwnEvent() {
    // X11 gives a modifier's own press and release the state from before it.
    struct Case {
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers before;
        // The state once the event has taken effect. Releasing Shift with Alt and Shift reported
        // leaves ssAlt; pressing Shift with Alt reported gives both.
        unsigned after;
    } cases[] = {
        {QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, ssAlt},
        {QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, 0},
        {QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier, ssAlt | ssShift},
        {QEvent::KeyRelease, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier, ssAlt},
        {QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, ssCtrl},
        {QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 0},
        {QEvent::KeyRelease, Qt::Key_2, Qt::AltModifier, ssAlt},
    };
    // The last row is the counter-check: releasing an ordinary key, 2, must leave the reported Alt
    // untouched.
    for (const Case& c : cases) {
        QKeyEvent e(c.type, c.key, c.before);
        QCOMPARE(translateKey(e).Shift, c.after);
    }
}

QTEST_MAIN(KeyTranslateTest)
#include "key_translate_test.moc"
