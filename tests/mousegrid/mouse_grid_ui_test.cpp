// The mouse writing panel as a user drives it: clicks in click mode, pointer
// moves alone in move mode, shift and hex display, and two-byte writing.
#include <QEnterEvent>
#include <QImage>
#include <sstream>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/feature_of.h"
#include "app/font_panel.h"
#include "input/ui/keyboard_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "media/ui/media_ui.h"
#include "media/ui/picture_panel.h"
#include "form_fixture.h"
#include "mousegrid/char_names.h"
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
void enter(QWidget* w, QPointF at = QPointF(1, 1)) {
    QEnterEvent e(at, at, w->mapToGlobal(at));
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
    void namesTheCharacterUnderThePointer();
    void shiftOnlyByAMoveOntoSh();
    void glyphsGrowWithTheWindowsFont();
    void aPictureStandsBelowTheGrid();
    void anotherTableRefillsTheOpenGrid();
};

// A board chosen while the grid is open, and closed again: the cells show,
// each time, the characters a click writes.
void MouseGridTest::anotherTableRefillsTheOpenGrid() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "musteck110.tab") << "065 \xd1\x8f\n";
    }});
    f.trigger("Musskrift");
    QCOMPARE(f.get<QLineEdit>(cellName(2))->text(), QStringLiteral("A"));
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(110);
    QCOMPARE(f.get<QLineEdit>(cellName(2))->text(), QStringLiteral("я"));
    QTest::mouseClick(f.get(cellName(2)), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("я"));
    featureOf<KeyboardUi>(*f.form).chooseKeyboard(0);
    QCOMPARE(f.get<QLineEdit>(cellName(2))->text(), QStringLiteral("A"));
    QTest::mouseClick(f.get(cellName(2)), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("яA"));
}

void MouseGridTest::opensWithTheTableAndClearsTheWelcome() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::ofstream(d / "Tillb" / "mustecken.tab") << "065 sch\n200 +0001\n";
    }});
    QVERIFY(!f.text().isEmpty()); // the welcome text
    f.trigger("Musskrift");
    QVERIFY(f.shown("PanelMus"));
    QCOMPARE(f.text(), QString());
    // The first opening shows the table it writes from.
    QCOMPARE(f.get<QLineEdit>(cellName(2))->text(), QStringLiteral("sch"));
    QTest::mouseClick(f.get(cellName(2)), Qt::LeftButton);
    QCOMPARE(f.text(), QStringLiteral("sch"));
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

void MouseGridTest::namesTheCharacterUnderThePointer() {
    FormFixture f({.prepare = [](const std::filesystem::path& d) {
        std::istringstream data("0061;LATIN SMALL LETTER A;Ll;0;L;;;;;N;;;0041;;0041\n"
                                "0430;CYRILLIC SMALL LETTER A;Ll;0;L;;;;;N;;;0410;;0410\n");
        std::ofstream(d / "Tillb" / kCharNamesFile) << writeCharNames(data);
        std::ofstream(d / "Tillb" / "mustecken.tab") << "098 а\n";
    }});
    f.trigger("Musskrift");
    f.trigger("Musskrift"); // the table as loaded
    auto* name = f.get<QLabel>("LabelMusNamn");
    QVERIFY(f.shown("LabelMusNamn"));
    pointAt(f.get(cellName(cellOf('a'))));
    QCOMPARE(name->text(), QStringLiteral("U+0061 LATIN SMALL LETTER A"));
    pointAt(f.get(cellName(cellOf('b'))));
    QCOMPARE(f.get<QLineEdit>(cellName(cellOf('b')))->text(), QStringLiteral("а")); // looks like a
    QCOMPARE(name->text(), QStringLiteral("U+0430 CYRILLIC SMALL LETTER A"));
    pointAt(f.get(cellName(cellOf('c'))));
    QCOMPARE(name->text(), QStringLiteral("U+0063")); // not in this names file
    // In move mode too, and in hex display the character is named, not its code.
    f.click("ButtonMus4");
    f.click("ButtonMus3");
    pointAt(f.get(cellName(cellOf('a'))));
    QCOMPARE(f.get<QLineEdit>(cellName(cellOf('a')))->text(), QStringLiteral("61"));
    QCOMPARE(name->text(), QStringLiteral("U+0061 LATIN SMALL LETTER A"));
    QVERIFY(f.dialogs.errors.isEmpty());
    // A board opened below the grid keeps its top row: the grid ends at its cells.
    KeyboardUi& keyboard = featureOf<KeyboardUi>(*f.form);
    keyboard.chooseKeyboard(110);
    QVERIFY(f.shown("PanelTBTang1"));
    QVERIFY(f.get("PanelMus")->geometry().bottom() < f.get("PanelTBTang1")->y());
    QVERIFY(!f.shown("LabelMusNamn"));
    f.click("ButtonTBTang2"); // "Stäng tangentb."
    QVERIFY(!f.shown("PanelTBTang1"));
    QVERIFY(f.shown("LabelMusNamn"));
    QCOMPARE(f.get("PanelMus")->height(), 156);
}

void MouseGridTest::shiftOnlyByAMoveOntoSh() {
    FormFixture f;
    f.trigger("Musskrift");
    f.click("ButtonMus4");
    const bool& shift = featureOf<CharInput>(*f.form).two.ShiftMod;
    QWidget* sh = f.get("LabelMusSh");
    QWidget* sh2 = f.get("LabelMusSh2");
    // Crossing the centre sideways, along the top row: over the bar, past Sh.
    pointAt(f.get(cellName(57)));
    enter(f.get("LabelMusTv"));
    enter(sh, QPointF(0, 7));
    QVERIFY(!shift);
    enter(f.get("LabelMusTh"));
    pointAt(f.get(cellName(65)));
    QVERIFY(!shift);
    // Moving up from the centre box onto Sh toggles it, and down onto Sh2.
    pointAt(f.get("EditMusT0000"));
    enter(sh, QPointF(10, 14));
    QVERIFY(shift);
    QCOMPARE(colours::background(sh), QColor(255, 0, 0));
    pointAt(f.get("EditMusT0000"));
    enter(sh2, QPointF(10, 0));
    QVERIFY(!shift);
    // Sideways into Sh2 from the right half's bottom row: no toggle.
    pointAt(f.get(cellName(72)));
    enter(sh2, QPointF(20, 4));
    QVERIFY(!shift);
}

void MouseGridTest::glyphsGrowWithTheWindowsFont() {
    FormFixture f;
    f.trigger("Musskrift");
    QCOMPARE(f.get(cellName(2))->font().pixelSize(), 11);
    FontPanel& p = f.form->fontPanel();
    f.trigger("Font1");
    p.EditPF(2)->setText(QStringLiteral("22"));
    f.click("ButtonPF2");
    const double scale = std::min(f.form->scale.sx, f.form->scale.sy);
    QVERIFY(scale > 1.5);
    for (const char* name : {"EditMusT002", "EditMusT128", "EditMusT000a"})
        QCOMPARE(f.get(name)->font().pixelSize(), qRound(11 * scale));
    // The glyph fits its grown cell.
    QLineEdit* cell = f.get<QLineEdit>(cellName(cellOf('W')));
    QVERIFY(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->width());
    QVERIFY(cell->fontMetrics().height() <= cell->height() + 2);
}

void MouseGridTest::aPictureStandsBelowTheGrid() {
    FormFixture f({.prepare = [](const std::filesystem::path& dir) { // lexicons whose hus has a remark
        std::filesystem::remove_all(dir / "lex");
        std::filesystem::copy(std::filesystem::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lex", dir / "lex",
                              std::filesystem::copy_options::recursive);
    }});
    std::filesystem::create_directories(f.path("lex/sven/bild"));
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(QString::fromStdString(f.path("lex/sven/bild/hus.jpg").string()), "JPG"));
    f.trigger("Musskrift");
    f.form->lexicon().Edit1()->setText(QStringLiteral("hus"));
    QVERIFY(f.shown("PanelBild"));
    // The look-up's remark line lies under the grid, not over its top row.
    QVERIFY(f.shown("EditCom1"));
    QWidget* client = f.get("PanelMus")->parentWidget();
    const QPoint topRow = f.get(cellName(57))->mapTo(client, QPoint(8, 8));
    QCOMPARE(client->childAt(topRow), f.get(cellName(57)));
    const QRect grid = f.get("PanelMus")->geometry();
    QVERIFY(!f.get("PanelBild")->geometry().intersects(grid));
    QCOMPARE(f.get("PanelBild")->y(), grid.bottom() + 1);
    // Enlarged, too; with the grid closed the picture is at the top again.
    f.form->media().pictures().ImagePBild1Click();
    QVERIFY(!f.get("PanelBild")->geometry().intersects(grid));
    f.click("ButtonMus1");
    f.form->media().pictures().ImagePBild1DblClick();
    QCOMPARE(f.get("PanelBild")->geometry(), QRect(576, 0, 180, 120));
}

QTEST_MAIN(MouseGridTest)
#include "mouse_grid_ui_test.moc"
