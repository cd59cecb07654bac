// The byte tools as a user drives them: menu items, panels, dialogs, and the
// files and Output box text that result.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "document/hex_text.h"
#include "form_fixture.h"

using namespace vokabo;

namespace {

// The byte value steps by 37 modulo 256. Since 37 is odd, 256 bytes in a row hold every value
// once, zero bytes and line-end bytes included, so nothing that treats the data as text survives a
// comparison. The data starts 0B 30, which the hex picture test relies on, and a shorter result is
// always the beginning of a longer one.
std::string binary(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char((i * 37 + 11) & 0xFF);
    return s;
}

// fromStdString reads its input as UTF-8, so a name such as "häst.bin" comes through whole where
// the path's narrow string is UTF-8.
QString str(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

} // namespace

// Qt Test runs each private slot as a test of its own. Every one builds its own FormFixture, so no
// files, panels or queued dialog answers pass from one test to the next. Within a test, the answer
// to a file dialog is queued before the trigger or click that opens that dialog.
class ByteToolsUiTest : public QObject {
    Q_OBJECT
  private slots:
    void byToHexThenHexToByGivesTheSameFile();
    void hexToByRefusesOtherTextWithTheAlert();
    void copyBlockAppendsTheBlockAndRefusesBadNumbers();
    void pasteBlockWritesACopyAndRefusesItsSource();
    void filMixWithThePresetFields();
    void hackerPictureShowsEditsAndSaves();
};

void ByteToolsUiTest::byToHexThenHexToByGivesTheSameFile() {
    FormFixture f;
    f.writeFile("häst.bin", binary(1000));
    f.dialogs.openAnswers.push_back(str(f.path("häst.bin")));
    f.trigger("ByToHex2");
    QVERIFY(f.shown("PanelByHex"));
    QCOMPARE(f.dialogs.openRequests.back().title, QStringLiteral("Bytes till Hex"));
    f.click("ButtonPByHex1");
    QVERIFY(!f.shown("PanelByHex"));
    QVERIFY(f.box()->gutterVisible());
    const QStringList lines = f.box()->Lines();
    QCOMPARE(lines.size(), 32); // 1000 bytes: 31 full lines and a filled last one
    for (const QString& l : lines) QCOMPARE(l.size(), 97);
    f.dialogs.saveAnswers.push_back(str(f.path("tillbaka.bin")));
    f.trigger("HexToBy2");
    // The fill of the last line must not come back as data: the file ends at byte 1000, not at 32
    // * 32 = 1024.
    QCOMPARE(f.readFile("tillbaka.bin"), binary(1000));
    QVERIFY(f.dialogs.errors.isEmpty());
    QVERIFY(f.shown("PanelAlert"));
    QCOMPARE(f.labelText("LabelPA1"), QStringLiteral("HexToBy har skrivit 1000 byte till \"%1\".")
                                          .arg(str(f.path("tillbaka.bin"))));
}

void ByteToolsUiTest::hexToByRefusesOtherTextWithTheAlert() {
    FormFixture f;
    f.typeText("hej");
    f.key(Qt::Key_Return);
    // The hex text is sound but starts on the second line, below "hej", so the refusal has to name
    // the first line.
    f.box()->appendLine(QString::fromStdString(hexText("abc", {})));
    f.trigger("HexToBy2");
    QVERIFY(f.dialogs.saveRequests.empty()); // refused before a file is asked for
    QVERIFY(f.shown("PanelAlert"));
    QCOMPARE(f.labelText("LabelPA3"), QStringLiteral("Fel på första raden"));
    QVERIFY(f.labelText("LabelPA1").startsWith(QStringLiteral("Åtgärden avbryts!")));
    // Typing in the Output box takes the alert away, so the next one seen must come from the next
    // command.
    f.typeText("x");
    QVERIFY(!f.shown("PanelAlert"));

    // Odd digits further down are refused too, naming the line.
    f.box()->setLines({QString::fromStdString(hexText(binary(40), {})).replace(98, 2, "ZZ")});
    f.trigger("HexToBy2");
    QCOMPARE(f.labelText("LabelPA3"), QStringLiteral("Fel på rad 2"));
}

void ByteToolsUiTest::copyBlockAppendsTheBlockAndRefusesBadNumbers() {
    FormFixture f;
    // 5000 bytes are two blocks of 2048 and a last one of 904, hence 3 blocks.
    f.writeFile("stor.bin", binary(5000));
    f.dialogs.openAnswers.push_back(str(f.path("stor.bin")));
    f.trigger("Klippblock1");
    QVERIFY(f.shown("PanelKlipp"));
    QCOMPARE(f.labelText("LabelPK1"), QStringLiteral("Filen består av 3 block."));
    QCOMPARE(f.labelText("LabelPK2"), QStringLiteral("Ange nummer på det block du vill kopiera"));
    auto* edit = f.get<QLineEdit>("EditPK1");
    // One past the last block, one before the first, and a word. Each leaves the panel open with
    // the valid range in place of the prompt, so a new number can be typed at once.
    for (const char* bad : {"4", "0", "två"}) {
        edit->setText(QString::fromLatin1(bad));
        f.click("ButtonPK1");
        QVERIFY(f.shown("PanelKlipp"));
        QCOMPARE(f.labelText("LabelPK2"), QStringLiteral("Ange ett blocknummer från 1 till 3."));
    }
    edit->setText("2");
    f.click("ButtonPK1");
    QVERIFY(!f.shown("PanelKlipp"));
    const QStringList lines = f.box()->Lines();
    // One block of 2048 bytes at 32 bytes a line gives 64 lines.
    QCOMPARE(lines.size(), 64);
    QCOMPARE(QString::fromStdString(readHexText(f.text().toStdString()).bytes.substr(0, 4)),
             QString::fromStdString(binary(5000).substr(2048, 4)));
    // Blocks count from 1, so block 2 starts at (2 - 1) * 2048.
    QCOMPARE(readHexText(f.text().toStdString()).bytes, binary(5000).substr(2048, 2048));

    // A missing file is told in the panel itself, not in the error box, and the button then only
    // closes the panel.
    f.dialogs.openAnswers.push_back(str(f.path("saknas.bin")));
    f.trigger("Klippblock1");
    QCOMPARE(f.labelText("LabelPK1"), QStringLiteral("Filen finns inte"));
    f.click("ButtonPK1");
    QVERIFY(!f.shown("PanelKlipp"));
    QVERIFY(f.dialogs.errors.isEmpty());
}

void ByteToolsUiTest::pasteBlockWritesACopyAndRefusesItsSource() {
    FormFixture f;
    const std::string base = binary(3000), block(2048, 'E');
    f.writeFile("bas.bin", base);
    f.box()->setLines({QString::fromStdString(hexText(block, {}))});
    f.dialogs.openAnswers.push_back(str(f.path("bas.bin")));
    f.trigger("Klistrablock1");
    QCOMPARE(f.dialogs.openRequests.back().title, QStringLiteral("Klistra i filen"));
    QCOMPARE(f.labelText("LabelPK2"), QStringLiteral("Ange nummer på det block du vill byta ut"));
    f.get<QLineEdit>("EditPK1")->setText("2");
    f.dialogs.saveAnswers.push_back(str(f.path("ny.bin")));
    f.click("ButtonPK1");
    QCOMPARE(f.dialogs.saveRequests.back().title, QStringLiteral("Resultatfil"));
    // Block 2 of the source holds just 952 bytes, but the pasted block is written whole, so the
    // file grows from 3000 to 2048 + 2048 = 4096 bytes.
    QCOMPARE(f.readFile("ny.bin"), base.substr(0, 2048) + block);
    QCOMPARE(f.labelText("LabelPA1"), QStringLiteral("Klistra block har skrivit 4096 byte till \"%1\".")
                                          .arg(str(f.path("ny.bin"))));
    QCOMPARE(f.labelText("LabelPA2"), QStringLiteral("Block 2 är de 2048 byte som Utfilrutan visar; "
                                                     "resten är desamma som i \"%1\".")
                                          .arg(str(f.path("bas.bin"))));

    // The result may not be the file being read: refused, the file intact.
    f.dialogs.openAnswers.push_back(str(f.path("bas.bin")));
    f.trigger("Klistrablock1");
    f.dialogs.saveAnswers.push_back(str(f.path("bas.bin")));
    f.click("ButtonPK1");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.front().contains(QStringLiteral("samma fil")));
    QCOMPARE(f.readFile("bas.bin"), base);
}

void ByteToolsUiTest::filMixWithThePresetFields() {
    FormFixture f;
    // The example files of a new program folder: lines 3 and 4 of prov.txt
    // give way to the first two lines of prov1.txt, as the help says.
    f.trigger("FilMix");
    f.click("ButtonPMix3");
    QVERIFY(f.dialogs.errors.isEmpty());
    const std::string mixed = f.readFile("xprov.txt");
    QCOMPARE(mixed.size(), f.readFile("prov.txt").size());
    QVERIFY(mixed.find("prov.txt, rad 3") == std::string::npos);
    QVERIFY(mixed.find("prov1.txt, rad 2: hamnar i xprov.txt") == 150);
    QVERIFY(mixed.find("prov.txt, rad 5") == 200);

    const std::string a = binary(300), b = "0123456789" + std::string(200, 'b');
    f.writeFile("prov.txt", a);
    f.writeFile("prov1.txt", b);
    f.trigger("FilMix");
    QVERIFY(f.shown("PanelMix"));
    QCOMPARE(f.get<QLineEdit>("EditPMix6")->text(), QStringLiteral("xprov.txt"));
    f.click("ButtonPMix3");
    QVERIFY(!f.shown("PanelMix"));
    // Positions count from 0, and the part taken from the second file starts at 1, so its leading
    // "0" is left out: 100 + 100 + 100 bytes.
    QCOMPARE(f.readFile("xprov.txt"), a.substr(0, 100) + b.substr(1, 100) + a.substr(200));
    // The report says what was written where; it goes when the text changes.
    QVERIFY(f.shown("PanelAlert"));
    QCOMPARE(f.labelText("LabelPA1"), QStringLiteral("FilMix har skrivit 300 byte till \"%1\".")
                                          .arg(str(std::filesystem::absolute(f.path("xprov.txt")))));
    QCOMPARE(f.labelText("LabelPA3"), QStringLiteral("Byte 100-199 är byte 1-100 ur \"prov1.txt\"."));
    // LabelPA3 also carries refusals such as "Fel på rad 2". In a report it must have the same
    // colour as the line above it.
    QCOMPARE(f.get("LabelPA3")->palette().color(QPalette::WindowText),
             f.get("LabelPA1")->palette().color(QPalette::WindowText));
    f.typeText("x");
    QVERIFY(!f.shown("PanelAlert"));

    f.dialogs.openAnswers.push_back(str(f.path("data/a.bin")));
    f.writeFile("data/a.bin", "a");
    f.trigger("FilMix");
    f.click("ButtonPMix1");
    // The proposed result name is the chosen file's name with an "x" before it, in the same
    // folder, just as prov.txt gives xprov.txt.
    QCOMPARE(f.get<QLineEdit>("EditPMix6")->text(), str(f.path("data/xa.bin")));
}

void ByteToolsUiTest::hackerPictureShowsEditsAndSaves() {
    FormFixture f;
    const std::string bytes = binary(1000);
    f.writeFile("bild.bin", bytes);
    f.dialogs.openAnswers.push_back(str(f.path("bild.bin")));
    f.trigger("Hack1");
    QVERIFY(f.shown("PanelHack"));
    auto* hex = f.get<QPlainTextEdit>("MemoPH1");
    auto* saveAs = f.get<QPushButton>("ButtonPH3");
    QCOMPARE(hex->document()->blockCount(), 25);
    QVERIFY(hex->toPlainText().startsWith(QStringLiteral("000000  0B 30")));
    QVERIFY(saveAs->isEnabled());
    // The two boxes scroll together, from either one.
    f.get<QLineEdit>("EditPH2")->setText("60");
    f.click("ButtonPH5");
    QScrollBar* hexBar = hex->verticalScrollBar();
    QScrollBar* charBar = f.get<QPlainTextEdit>("MemoPH2")->verticalScrollBar();
    // Without this much room to scroll, the steps below could stop at the end of the range and
    // prove nothing.
    QVERIFY(hexBar->maximum() >= 10 && charBar->maximum() >= 10);
    for (auto [from, to] : {std::pair{hexBar, charBar}, std::pair{charBar, hexBar}}) {
        from->setValue(4);
        QCOMPARE(to->value(), 4);
        // A scroll bar sits in a container widget inside its scroll area, so the grandparent is
        // the text box that takes the key.
        QTest::keyClick(from->parentWidget()->parentWidget(), Qt::Key_PageDown);
        QVERIFY(from->value() > 4);
        QCOMPARE(to->value(), from->value());
        from->setValue(0);
        QCOMPARE(to->value(), 0);
    }
    f.get<QLineEdit>("EditPH2")->setText("25");
    f.click("ButtonPH5");
    f.get<QLineEdit>("EditPH1")->setText("2");
    // Once the range fields differ from what is shown, saving is off until the picture has been
    // read again with ButtonPH5.
    QVERIFY(!saveAs->isEnabled());
    f.click("ButtonPH5");
    QVERIFY(hex->toPlainText().startsWith(QStringLiteral("000002 ")));
    QVERIFY(saveAs->isEnabled());

    QString edited = hex->toPlainText();
    // Six digits of row number and two spaces come first, so the first byte's digits are at
    // position 8.
    edited.replace(8, 2, QStringLiteral("FF"));
    hex->setPlainText(edited);
    f.dialogs.saveAnswers.push_back(str(f.path("bild2.bin")));
    f.click("ButtonPH3");
    std::string expect = bytes;
    // Rows hold 16 bytes and the picture starts at row 2, so its first byte is byte 32 of the
    // file. The bytes outside the rows shown must be saved too.
    expect[32] = char(0xFF);
    QCOMPARE(f.readFile("bild2.bin"), expect);
    // The saved file becomes the one shown, which is why saving to bild2.bin again is refused
    // below.
    QCOMPARE(f.labelText("LabelPH2"), str(f.path("bild2.bin")));

    // Saving onto the file shown is refused and leaves it whole.
    f.dialogs.saveAnswers.push_back(str(f.path("bild2.bin")));
    f.click("ButtonPH3");
    QCOMPARE(f.readFile("bild2.bin"), expect);
    QCOMPARE(f.dialogs.errors.size(), 1);

    // A range beyond the file and a range that is no number go to the error box.
    f.get<QLineEdit>("EditPH1")->setText("100");
    f.get<QLineEdit>("EditPH2")->setText("200");
    f.click("ButtonPH5");
    // 1000 bytes make 63 rows, so row 100 is past the end. The count includes the refused save
    // above. The old picture is cleared and saving turned off, so stale rows cannot be written.
    QCOMPARE(f.dialogs.errors.size(), 2);
    QVERIFY(hex->toPlainText().isEmpty());
    QVERIFY(!saveAs->isEnabled());
    f.get<QLineEdit>("EditPH1")->setText("x");
    f.click("ButtonPH5");
    QCOMPARE(f.dialogs.errors.size(), 3);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ByteToolsUiTest)
#include "byte_tools_ui_test.moc"
