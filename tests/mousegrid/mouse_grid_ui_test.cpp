// The mouse writing panel as a user drives it: clicks in click mode, pointer
// moves alone in move mode, shift and hex display, and two-byte writing.
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form_fixture.h"
#include "input/ui/char_input.h"
#include "input/ui/widget_colours.h"
#include "mousegrid/mouse_grid.h"
#include "mousegrid/ui/mouse_grid_ui.h"

using namespace vokabo;

namespace {

QString cellName(int k) { return QStringLiteral("EditMusT%1").arg(k, 3, 10, QChar('0')); }

// The pointer moving over a widget: a move event, as the window system
// sends while the pointer crosses it.
void pointAt(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
void enter(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &e);
}
// The cell of a code in the unshifted grid (64..127 left, 192..255 right).
int cellOf(int code) { return code < 128 ? code - 63 : code - 191 + 64; }

} // namespace

class MouseGridTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheTableAndClearsTheWelcome();
    void clickModePreviewsAndClicksWrite();
    void moveModeWritesWhereThePointerTurns();
    void shiftAndHexDisplay();
    void gridLettersTakePartInALookUp();
    void codeZeroAndTwoByteWriting();
};

void MouseGridTest::opensWithTheTableAndClearsTheWelcome() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "mustecken.tab") << "065 sch\n200 +0001\n";
    }});
    QVERIFY(!f.text().isEmpty()); // the welcome text
    f.trigger("Musskrift");
    QVERIFY(f.shown("PanelMus"));
    QCOMPARE(f.text(), QString());
    // The grid was filled before the load; reopening shows the table.
    f.trigger("MenuItem8");
    QCOMPARE(f.get<QLineEdit>(cellName(2))->text(), QStringLiteral("sch"));
    QCOMPARE(f.get<QLineEdit>(cellName(1))->text(), QStringLiteral("@"));
    QCOMPARE(f.get<QLineEdit>(cellName(cellOf(200)))->text(), QStringLiteral("A"));
    QCOMPARE(f.get<QLineEdit>(cellName(cellOf(192)))->text(), QStringLiteral("À"));
    f.click("ButtonMus1");
    QVERIFY(!f.shown("PanelMus"));
}

void MouseGridTest::clickModePreviewsAndClicksWrite() {
    FormFixture f;
    f.trigger("Musskrift");
    pointAt(f.get(cellName(cellOf('x'))));
    QCOMPARE(f.get<QLineEdit>("EditMusT000a")->text(), QStringLiteral("x"));
    QCOMPARE(f.text(), QString());
    QTest::mouseClick(f.get(cellName(cellOf('x'))), Qt::LeftButton);
    QTest::mouseClick(f.get(cellName(cellOf(0xE5))), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("xå"));
    f.click("ButtonMus4");
    QCOMPARE(f.get<QPushButton>("ButtonMus4")->text(), QStringLiteral("KlickMod"));
    QTest::mouseClick(f.get(cellName(cellOf('y'))), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("xå")); // clicks do nothing in move mode
}

void MouseGridTest::moveModeWritesWhereThePointerTurns() {
    FormFixture f;
    f.trigger("Musskrift");
    f.click("ButtonMus4");
    // Right half, row 0: zone 1 is cell 65, zone 2 cell 73, zone 3 cell 81.
    for (int k : {65, 66, 74, 81}) pointAt(f.get(cellName(k)));
    QCOMPARE(f.get<QLineEdit>("EditMusT000a")->text(), QStringLiteral("Ð")); // code 208
    QCOMPARE(colours::background(f.get(cellName(74))), QColor(0, 255, 255));
    QCOMPARE(colours::background(f.get("EditMusT0000")), QColor(255, 255, 0));
    QCOMPARE(f.text(), QString());
    pointAt(f.get(cellName(73))); // back one column
    QCOMPARE(f.text(), QStringLiteral("Ð"));
    QCOMPARE(colours::background(f.get(cellName(74))), colours::window());
    // Up and down inside one column never writes.
    for (int k : {57, 58, 59, 58}) pointAt(f.get(cellName(k)));
    QCOMPARE(f.text(), QStringLiteral("Ð"));
    // Out into the left half and over the centre bar: the last one written.
    pointAt(f.get(cellName(49)));
    enter(f.get("LabelMusTh"));
    QCOMPARE(f.text(), QStringLiteral("Ðp")); // cell 49 holds code 112
    // Hovering "Stäng" cancels the gesture unwritten.
    for (int k : {57, 49}) pointAt(f.get(cellName(k)));
    enter(f.get("ButtonMus1"));
    enter(f.get("LabelMusTv"));
    QCOMPARE(f.text(), QStringLiteral("Ðp"));
}

void MouseGridTest::shiftAndHexDisplay() {
    FormFixture f;
    f.trigger("Musskrift");
    enter(f.get("LabelMusSh"));
    QCOMPARE(colours::background(f.get("LabelMusSh")), QColor(255, 0, 0));
    QCOMPARE(colours::background(f.get("LabelMusSh2")), QColor(255, 0, 0));
    QCOMPARE(colours::background(f.get(cellName(1))), QColor(128, 0, 128));
    // Codes 128..191 show their characters, not lone bytes.
    QCOMPARE(f.get<QLineEdit>(cellName(65 + 0x29))->text(), QStringLiteral("©"));
    f.click("ButtonMus3");
    QCOMPARE(f.get<QPushButton>("ButtonMus3")->text(), QStringLiteral("Tecken"));
    QCOMPARE(f.get<QLineEdit>(cellName(11))->text(), QStringLiteral("0A"));
    QCOMPARE(f.get<QLineEdit>(cellName(65))->text(), QStringLiteral("80"));
    enter(f.get("LabelMusSh2"));
    QCOMPARE(f.get<QLineEdit>(cellName(1))->text(), QStringLiteral("40"));
    QCOMPARE(colours::background(f.get(cellName(1))), colours::window());
    f.click("ButtonMus3");
    QCOMPARE(f.get<QLineEdit>(cellName(1))->text(), QStringLiteral("@"));
}

void MouseGridTest::gridLettersTakePartInALookUp() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "mustecken.tab") << "115 sch\n";
    }});
    f.trigger("Musskrift");
    f.typeText(",,");
    for (char c : {'h', 'u', 's'}) QTest::mouseClick(f.get(cellName(cellOf(c))), Qt::LeftButton);
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("hu") + "sch");
    QCOMPARE(f.text(), QStringLiteral(",,husch"));
    // A grid digit chooses as a typed one does, and is not written besides.
    f.box()->clear();
    f.typeText(",,");
    for (char c : {'h', 'u'}) QTest::mouseClick(f.get(cellName(cellOf(c))), Qt::LeftButton);
    f.typeText("s");
    enter(f.get("LabelMusSh"));
    QTest::mouseClick(f.get(cellName('1' + 1)), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("house ")); // the replacement and its space
}

void MouseGridTest::codeZeroAndTwoByteWriting() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "mustecken.tab") << ".200065 Ж  zhe\n";
    }});
    f.trigger("Musskrift");
    enter(f.get("LabelMusSh"));
    QTest::mouseClick(f.get(cellName(1)), Qt::LeftButton); // code 0: two-byte mode on
    QVERIFY(f.form->code.TvaByteMod);
    QCOMPARE(f.text(), QString());
    enter(f.get("LabelMusSh"));
    QTest::mouseClick(f.get(cellName(cellOf(200))), Qt::LeftButton);
    QCOMPARE(f.get<QLineEdit>("EditMusT000Str")->text(), QStringLiteral("Avvaktar next"));
    QVERIFY(f.shown("EditMusT000Str"));
    QCOMPARE(f.text(), QString());
    QTest::mouseClick(f.get(cellName(cellOf('A'))), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("Ж"));
    QVERIFY(!f.shown("EditMusT000Str2"));
}

QTEST_MAIN(MouseGridTest)
#include "mouse_grid_ui_test.moc"
