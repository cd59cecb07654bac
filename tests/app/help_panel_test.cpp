// The help texts of "Bruksanv": each item shows its own Swedish file, each
// file names every item of the menu it explains, and a missing file goes to
// the error box instead of leaving an empty panel.
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

#include "app/help_panel.h"
#include "fifo_release.h"
#include "form_fixture.h"
#include "textcode/files.h"

using namespace vokabo;

// Opens the help items of the menu in a real window and compares the panel MemoBruks1 with the
// files under "Bruks". The good path goes through kHelpTexts, which pairs a menu item with its
// file; the failing paths spoil files in the fixture's own copy and expect one error and a hidden
// panel. One test needs no program data and reads the texts straight from the source tree.
class HelpPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void everyItemShowsItsOwnText();
    void everyTextExplainsEveryItemOfItsMenu_data();
    void everyTextExplainsEveryItemOfItsMenu();
    void missingFileGoesToTheErrorBox();
    void aPipeOrAHugeTextIsToldAtOnce();
    void doubleClickClosesAndLeavesTheOutputBox();
};

void HelpPanelTest::everyItemShowsItsOwnText() {
    FormFixture f;
    auto* memo = f.get<QPlainTextEdit>("MemoBruks1");
    QStringList seen;
    for (const HelpText& h : kHelpTexts) {
        f.trigger(QString::fromLatin1(h.item));
        QVERIFY(f.shown("PanelBruks"));
        const QString text = memo->toPlainText();
        // A length above 200 characters keeps an empty or stub file from passing, since the
        // comparison below would accept one that is equally short in both places.
        QVERIFY2(text.size() > 200, h.file);
        // The edit box hands its text back with bare line feeds, so the carriage returns of a CR
        // LF file are taken out before comparing.
        QCOMPARE(text, QString::fromUtf8(f.readFile(std::string("Bruks/") + h.file)).remove(QLatin1Char('\r')));
        QVERIFY2(!seen.contains(text), h.file); // a second text replaces the first
        seen << text;
    }
    QVERIFY(f.dialogs.errors.isEmpty());
}

void HelpPanelTest::everyTextExplainsEveryItemOfItsMenu_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("menus");
    // A row names the menus without their "Menu" suffix, which the test adds. Oversatt1 stands in
    // two rows, so a new item there must be named both here and in Ordlist.txt.
    QTest::newRow("bruks") << "bruks.txt"
                           << QStringList{"Arkiv1", "Redigera1", "Lexikonval1", "Options1", "Bruksanv1",
                                          "Musskrift", "Oversatt1"};
    QTest::newRow("lexik") << "lexik.txt" << QStringList{"Lexikonhant1"};
    QTest::newRow("bytohex") << "bytohex.txt" << QStringList{"ByToHex1"};
    QTest::newRow("tbord") << "tbord.txt" << QStringList{"Tangentbord1"};
    QTest::newRow("internet") << "internet.txt" << QStringList{"Internet"};
    QTest::newRow("stav") << "stav.txt" << QStringList{"Tecken"};
    QTest::newRow("spsp") << "spsp.txt" << QStringList{"Spelled"};
    QTest::newRow("Ordlist") << "Ordlist.txt" << QStringList{"Oversatt1"};
}

void HelpPanelTest::everyTextExplainsEveryItemOfItsMenu() {
    QFETCH(QString, file);
    QFETCH(QStringList, menus);
    const QString text = QString::fromUtf8(
        vokabo::readFile(std::filesystem::path(VOKABO_SOURCE_DIR) / "data" / "Bruks" / file.toStdString()));
    // The menus exist without any data files, so the copy of data/ is left out; the text above
    // comes from the source tree.
    FormFixture f({.copyData = false});
    for (const QString& m : menus) {
        auto* menu = f.form->findChild<QMenu*>(m + QStringLiteral("Menu"));
        QVERIFY2(menu, qPrintable(m));
        // The item's text must stand between double quotes in the help file, so a mere mention
        // inside a longer phrase does not count. Renaming a menu item therefore means editing its
        // help text too.
        for (QAction* a : menu->actions())
            QVERIFY2(text.contains(QLatin1Char('"') + a->text() + QLatin1Char('"')),
                     qPrintable(file + QStringLiteral(" does not name ") + a->text()));
    }
}

void HelpPanelTest::missingFileGoesToTheErrorBox() {
    FormFixture f;
    std::filesystem::remove(f.path("Bruks/stav.txt"));
    f.trigger("Stav1");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.front().contains(QStringLiteral("stav.txt")));
    QVERIFY(!f.shown("PanelBruks"));
}

void HelpPanelTest::aPipeOrAHugeTextIsToldAtOnce() {
    QTemporaryDir elsewhere;
    const std::string fifo = elsewhere.filePath(QStringLiteral("fifo")).toStdString();
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    // Declared before the fixture, so it is destroyed after it: the helper thread goes on
    // releasing the pipe until the window is gone, and the folder holding the pipe goes last.
    test::FifoRelease release({fifo});
    FormFixture f;
    std::filesystem::remove(f.path("Bruks/bruks.txt"));
    std::filesystem::create_symlink(fifo, f.path("Bruks/bruks.txt"));
    // Five lines of 1 MB each.
    std::string line(1 << 20, 'a');
    // The line feed replaces the last letter, so a line is exactly 1,048,576 bytes and the file
    // 5,242,880.
    line.back() = '\n';
    std::ofstream(f.path("Bruks/stav.txt")) << line << line << line << line << line;
    const std::pair<const char*, QString> cases[] = {
        {"Bruks1", QStringLiteral("bruks.txt")},
        {"Stav1", QStringLiteral("stav.txt")},
    };
    for (const auto& [item, file] : cases) {
        // Emptied so that the count of one below belongs to this case alone.
        f.dialogs.errors.clear();
        f.trigger(QString::fromLatin1(item));
        QCOMPARE(f.dialogs.errors.size(), 1);
        QVERIFY(f.dialogs.errors.front().contains(file));
        QVERIFY(!f.shown("PanelBruks"));
    }
}

void HelpPanelTest::doubleClickClosesAndLeavesTheOutputBox() {
    FormFixture f;
    const QString before = f.text();
    f.trigger("Bruks1");
    auto* memo = f.get<QPlainTextEdit>("MemoBruks1");
    // A scroll area gets its mouse events through its viewport; the click must be sent there, not
    // to the memo itself.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    QVERIFY(!f.shown("PanelBruks"));
    QCOMPARE(f.text(), before);
}

QTEST_MAIN(HelpPanelTest)
#include "help_panel_test.moc"
