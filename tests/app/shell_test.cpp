// The main window as a user meets it: start-up, activation, closing.
#include <QClipboard>
#include <QFrame>
#include <QListWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "document/ui/document_ui.h"
#include "app/window_icon.h"
#include "form_fixture.h"

using namespace vokabo;

// Drives the whole main window through a FormFixture and checks what a user would see: sizes,
// captions, menu states, lexicon labels, key handling and the question on closing. Each test that
// needs a window builds a fixture of its own, so edits and settings made in one test do not reach
// the next. Qt Test runs the private slots in the order declared here and calls closing once for
// each row of closing_data. A failed QVERIFY or QCOMPARE returns from the function it stands in,
// so later lines may rely on what earlier ones checked.
class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    void idleWindowAfterStartUp();
    void hiddenPartsComeAtTheirFirstUse();
    void menusCarryTheirNamesAndStates();
    void separatorFollowsTheTillbFolder();
    void activationRunsTheLexiconHooks();
    void closing_data();
    void closing();
    void outputBoxHooksChangeOrSwallowKeys();
    void errorsInHandlersReachTheErrorBox();
    void windowIconHasEverySize();
};

// The start makes no dear hidden part: a start that made them would be as
// slow as before. A look-up by name, a font change or the feature's own use
// makes them, in their place.
void ShellTest::hiddenPartsComeAtTheirFirstUse() {
    const QStringList parts = {QStringLiteral("EditMusT001"), QStringLiteral("EditMusT128"),
                               QStringLiteral("EditPCmd1"), QStringLiteral("EditPSp1"),
                               QStringLiteral("PanelBild"), QStringLiteral("PanelBild2"),
                               QStringLiteral("MemoVarning"), QStringLiteral("EditUppdat"),
                               QStringLiteral("IpHtmlPanel1"), QStringLiteral("LabelPBrN1"),
                               QStringLiteral("PanelBrows2"), QStringLiteral("ListBoxWebLista"),
                               QStringLiteral("EditStav"), QStringLiteral("MemoStav"),
                               QStringLiteral("LabelPSam1"), QStringLiteral("EditTx1"),
                               QStringLiteral("EditPSamList1"), QStringLiteral("LabelSINFO1"),
                               QStringLiteral("MemoPH1"), QStringLiteral("EditPMix1"),
                               QStringLiteral("MemoPB21"), QStringLiteral("EditPK1"),
                               QStringLiteral("MemoWW"), QStringLiteral("FindDialog2"),
                               QStringLiteral("ButtonPExit2"), QStringLiteral("LabelPA1"),
                               QStringLiteral("CheckBoxByHex1"), QStringLiteral("MemoBruks1"),
                               QStringLiteral("MemoHProg"), QStringLiteral("ProgressBar1"),
                               QStringLiteral("EditPLex1"), QStringLiteral("ListBoxP2Lex1"),
                               QStringLiteral("LabelPTab1"), QStringLiteral("SynEditTrans"),
                               QStringLiteral("Edit2a"), QStringLiteral("EditPIni4"),
                               QStringLiteral("EditMusT0000"), QStringLiteral("EditTBTang"),
                               QStringLiteral("SynEditKinteck"), QStringLiteral("MemoArab"),
                               QStringLiteral("PanelTB1Val"), QStringLiteral("LabelPTang221"),
                               QStringLiteral("SynEdit6"), QStringLiteral("EditFras2"),
                               QStringLiteral("LabelPermFras"),
                               QStringLiteral("PanelLex1"), QStringLiteral("EditCom1")};
    {
        // As in the default data, Lexicon 1's character table runs at every start.
        FormFixture f({.prepare = [](const std::filesystem::path& dir) {
            // copy_file neither makes folders nor overwrites a file, so lex/sven must already
            // exist in the fixture's folder when prepare runs, and must hold no teckx.tab.
            std::filesystem::copy_file(std::filesystem::path(VOKABO_SOURCE_DIR) / "tests/fixtures/lexutf/sven/teckx.tab",
                                       dir / "lex/sven/teckx.tab");
        }});
        f.activate();
        // findChild only sees widgets that exist already and makes none, so this loop must come
        // before the first f.get, which would bring the parts into being.
        for (const QString& name : parts) QVERIFY2(!f.form->findChild<QWidget*>(name), qPrintable(name));
        // This single look-up by name is enough for the whole list: the next loop finds every
        // part, not just EditMusT001.
        QLineEdit* cell = f.get<QLineEdit>(QStringLiteral("EditMusT001"));
        for (const QString& name : parts) QVERIFY2(f.form->findChild<QWidget*>(name), qPrintable(name));
        QCOMPARE(cell->parentWidget(), f.get(QStringLiteral("PanelMus")));
        // Being made is not being shown: the cell stays invisible until the menu command opens its
        // panel.
        QVERIFY(!cell->isVisible());
        f.trigger("Musskrift");
        QVERIFY(cell->isVisible());
    }
    {
        FormFixture f;
        // A new window starts without the parts again, so here the menu command itself has to lead
        // to their being made and shown.
        f.trigger("Insortering1");
        QVERIFY(f.shown("LabelPSam1"));
        QVERIFY(f.shown("EditPSam1"));
    }
    {
        FormFixture f;
        f.trigger("Find2");
        QVERIFY(f.shown("LabelSINFO1"));
        // The label sits centred in its panel: 8 + 362 + 8 gives the width 378, and 4 + 66 + 4 the
        // height 74. A part made late must get the same place as one made at the start.
        QCOMPARE(f.get("LabelSINFO1")->geometry(), QRect(8, 4, 362, 66));
        QCOMPARE(f.get("PanelSINFO")->size(), QSize(378, 74));
    }
}

void ShellTest::idleWindowAfterStartUp() {
    FormFixture f;
    QCOMPARE(f.form->size(), QSize(950, 600));
    QCOMPARE(f.form->pos(), QPoint(50, 20));
    QCOMPARE(f.box()->geometry().topLeft(), QPoint(0, 129));
    // Laid out at once: the window's width less 5 px, down to the bottom.
    QCOMPARE(f.box()->width(), 945);
    // QRect::bottom() is top + height - 1, so the last row of the client area is height() - 1 and
    // the box leaves two rows free below it.
    QCOMPARE(f.box()->geometry().bottom(), f.form->client()->height() - 3);
    QCOMPARE(f.form->app.UtfilHojd, 320);

    const QStringList lines = f.box()->Lines();
    // The count is checked first because the indexes below would be out of range on a shorter
    // list.
    QCOMPARE(lines.size(), 28);
    QVERIFY(lines[0].startsWith(QStringLiteral("Överföring av")));
    QVERIFY(lines[3] == QStringLiteral("Utfilruta"));
    QVERIFY(lines[4].startsWith(
        QStringLiteral("Denna text försvinner när du börjar skriva eller när du ")));
    QVERIFY(!f.form->doc.UtfilChanged);
    QVERIFY(!f.form->doc.WelcomeCleared);
    // The welcome text fits and has no scroll bar; a longer text gets one.
    QVERIFY(!f.box()->verticalScrollBar()->isVisible());
    // The scroll bar appears only once the layout has caught up with the new text, so the check
    // after this polls while events are handled instead of looking once.
    f.box()->setLines(QStringList(200, QStringLiteral("rad")));
    QTRY_VERIFY(f.box()->verticalScrollBar()->isVisible());

    // The texts are UTF-8 bytes and are converted with fromUtf8 when compared; the Swedish letters
    // would not survive a Latin-1 reading.
    const std::pair<const char*, const char*> captions[] = {
        // Start-up opens the default lexicons, whose folders the labels then show.
        {"Label1", "Lex1:"},
        {"Label2", "lex/sven"},
        {"Label13", "Lex2:"},
        {"Label14", "lex/ensv"},
        {"Label15", "VokaboTrans2Qvaolett.htm"},
        {"Label22", ""},
        {"LabelPAlt1", "Återgå"},
        {"LabelPAlt2", "Fler Alternativ"},
    };
    for (auto [name, text] : captions)
        QCOMPARE(f.labelText(name), QString::fromUtf8(text));
    QCOMPARE(f.get<QLineEdit>("Edit1")->text(), QStringLiteral("Inordruta"));
    QCOMPARE(f.get<QLineEdit>("Edit2")->text(), QStringLiteral("Uppslagsord"));
    QCOMPARE(f.get<QPlainTextEdit>("SynEdit3")->toPlainText(), QStringLiteral("Kommentarer"));
    QCOMPARE(f.get("PanelAlt1")->geometry(), QRect(1, 0, 215, 102));
    QCOMPARE(f.get("Label2")->width(), 300); // fixed at the first activation

    // Only visibility counts here. Several of these names, such as MemoWW and PanelBild, also
    // stand in the list of parts that the start does not make.
    for (const char* name : {"PanelLex1", "PanelLex2", "PanelTab1", "PanelExit", "PanelFont",
                             "PanelBruks", "PanelTBTang1", "PanelMus", "PanelSam1", "PanelHack",
                             "MemoWW", "PanelBild", "IpHtmlPanel1", "EditUppdat", "ProgressBar1"})
        QVERIFY2(!f.shown(name), name);
    // A hidden panel has its final geometry already, including the top edge one pixel above its
    // parent.
    QCOMPARE(f.get("PanelFont")->geometry(), QRect(576, -1, 345, 304));
}

void ShellTest::menusCarryTheirNamesAndStates() {
    FormFixture f;
    // Captions are compared exactly, down to the two spaces before Ctrl-S, and the enabled flags
    // hold for a window in which nothing has been typed or opened yet.
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } items[] = {
        {"Nytt1", "Nytt", true},
        {"GetFilt1", "Hämta filtrerad Utfil", false},
        {"Spara1", "Spara Utfil  Ctrl-S", false},
        {"Exit1", "Exit", true},
        {"Byt1", "Byt ut i Utfilruta", false},
        {"Lex2off", "Stäng Lexikon2", true},
        {"Font1", "Font", true},
        {"Bildbort1", "Dölj bild", false},
        {"Insortering1", "Insortering", true},
        {"InsortStav1", "Insortering i stavningsordlista", false},
        {"Speech1", "Spelled speech", true},
        {"Kodomv1", "Öppna kodomvandling", true}, // Tillb holds a KodOmv.tab
        {"FilMix", "FilMix", true},
        {"MenuItem6", "Rensa", true},
        {"MenuItem7", "New Item6", true},
    };
    for (const auto& it : items) {
        QAction* a = f.form->action(it.name);
        // Stops on an unknown name, which the message then shows, before the null pointer would be
        // used below.
        QVERIFY2(a, it.name);
        QCOMPARE(a->text(), QString::fromUtf8(it.caption));
        QCOMPARE(a->isEnabled(), it.enabled);
    }
    // Joining the titles lets one comparison cover their number, order and spelling.
    QStringList tops;
    for (QAction* a : f.form->menuBar()->actions())
        tops << a->text();
    QCOMPARE(tops.join('|'),
             QStringLiteral("Arkiv|Redigera|Lexikonval|Options|Lexikonhant|Bruksanv|"
                            "Musskrift|Tangentbord|Spelled speech|Internet|"
                            "Teck/Stav|Översätt|ByToHex"));
}

void ShellTest::separatorFollowsTheTillbFolder() {
    {
        FormFixture f;
        // With the data copied the separator is a slash, and it goes into the paths built at the
        // start, such as the default lexicon's.
        QCOMPARE(f.form->app.Sep, std::string("/"));
        QVERIFY(f.form->app.LinuxMod);
        QCOMPARE(f.form->app.TillbDir, f.dir.string() + "/Tillb");
        QCOMPARE(f.form->lex.OrdFras2Fil, f.dir.string() + "/Tillb/OrdFras2.tab");
        QCOMPARE(f.get<QLineEdit>("EditPLex1")->text(), QStringLiteral("lex/sven/aalt.lex"));
    }
    {
        // Without the copied data the program falls back to the backslash, which shows in the
        // default path of the second lexicon.
        FormFixture f({.copyData = false});
        QCOMPARE(f.form->app.Sep, std::string("\\"));
        QVERIFY(!f.form->app.LinuxMod);
        QCOMPARE(f.get<QLineEdit>("EditP2Lex1")->text(), QStringLiteral("lex\\ensv\\aalt.lex"));
    }
}

void ShellTest::activationRunsTheLexiconHooks() {
    // Activation is held back so that the test can take hold of the list box first and then start
    // the first activation itself.
    FormFixture f({.prepare =
                       [](const std::filesystem::path& d) {
                           std::filesystem::create_directories(d / "lex");
                           // The temporary stream closes at the semicolon, so the whole text is on
                           // disk before anything reads it. Three lines are written but only the
                           // last is an entry: the list box later holds one row.
                           std::ofstream(d / "lex" / "lexlista.tab")
                               << "Lexikonlista\nLista\nSvenska\"lex/sven/aalt.lex\"xxx\"\n";
                       },
                   .activate = false});
    auto* list = f.get<QListWidget>("ListBoxPLex1");
    f.activate();
    QCOMPARE(f.form->lex.LexlistaFil, (f.dir / "lex" / "lexlista.tab").string());
    QCOMPARE(list->count(), 1);
    // Regaining the focus reads the settings again, but not the lexicon list.
    std::ofstream(f.dir / "lex" / "lexlista.tab", std::ios::app)
        << "Engelska\"lex/ensv/aalt.lex\"xxx\"\n";
    // The settings file holds a name on one line and its value on the next; 77 becomes the
    // window's y position.
    f.writeFile("Tillb/vokabo.ini", "Form1.Top\n77\n");
    // The file now has two entries, so a list read again would count 2. The count staying at 1
    // while y changes to 77 tells the two kinds of activation apart.
    f.form->FormActivate();
    QCOMPARE(list->count(), 1);
    QCOMPARE(f.form->y(), 77);
    QVERIFY(!f.form->app.FirstActivate);
}

void ShellTest::closing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("appended"); // a change made without keys
    QTest::addColumn<bool>("asks");
    // The question needs both a cleared welcome text and enough change: three typed characters are
    // too few, eleven are enough, and eleven appended under the welcome text do not count. The
    // rows do not fix where between 3 and 11 the limit lies.
    QTest::newRow("unchanged") << QString() << QString() << false;
    QTest::newRow("three characters") << "abc" << QString() << false;
    QTest::newRow("welcome text still there") << QString() << "hello world" << false;
    QTest::newRow("changed text") << "hello world" << QString() << true;
}

void ShellTest::closing() {
    // The names and types fetched must match the columns added in closing_data.
    QFETCH(QString, typed);
    QFETCH(QString, appended);
    QFETCH(bool, asks);
    FormFixture f;
    f.typeText(typed); // the first key replaces the welcome text
    // The guard matters: appending an empty string could add a line of its own and change the rows
    // that only type.
    if (!appended.isEmpty()) f.box()->appendLine(appended);
    const QString before = f.text();
    const bool closed = f.form->close();
    QCOMPARE(f.shown("PanelExit"), asks);
    if (!asks) {
        // Leaving without a question may show in either of two ways: close() accepts, or the
        // fixture counts one halt.
        QVERIFY(closed || f.halts == 1);
        return;
    }
    QVERIFY(!closed);
    QCOMPARE(f.halts, 0);
    // Cancelling must leave everything as it was: the panel goes, the text is the same and no halt
    // is counted, so the question can come up again.
    f.click("ButtonPExit3"); // "Avbryt"
    QVERIFY(!f.shown("PanelExit"));
    QCOMPARE(f.text(), before);
    QCOMPARE(f.halts, 0);
    // The menu command leads to the same panel as closing the window.
    f.trigger("Exit1");
    QVERIFY(f.shown("PanelExit"));
    // Refusing to save ends the program exactly once and also clears the changed flag, so the text
    // no longer counts as unsaved.
    f.click("ButtonPExit2"); // "Nej"
    QCOMPARE(f.halts, 1);
    QVERIFY(!f.form->doc.UtfilChanged);
}

namespace {

// A step that records what it sees and acts on a few keys.
struct RecordingStep : KeyStep {
    // In log(log) and name(std::move(name)) the outer name is the member and the inner one the
    // parameter. The log is kept by reference, so steps sharing one list record their calls
    // interleaved, in the order they ran.
    RecordingStep(QStringList& log, QString name) : log(log), name(std::move(name)) {}
    Verdict keyDown(OutputKey& k) override {
        log << name + ":down:" + QString::number(k.key);
        return k.key == vk::F1 + 1 ? Consume : Pass; // F2 never reaches the editor
    }
    Verdict keyPress(OutputKey& k) override {
        // Logged before the text is changed, so the entry shows what this step received: the first
        // step logs "x", the next one "ks".
        log << name + ":press:" + k.text;
        if (k.text == "x") k.text = QStringLiteral("ks");
        // Tested after the replacement. Consume stops both later steps and the editor, so a "q" is
        // logged by the first step alone.
        return k.text == "q" ? Consume : Pass;
    }
    void keyUp(const OutputKey& k) override { log << name + ":up:" + QString::number(k.key); }
    QStringList& log;
    QString name;
};

// What a real keyboard sends: Ctrl chords carry control characters as text.
void chord(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    // sendEvent delivers at once and returns when the event has been handled, so the events may
    // live on the stack and the caller can check the result straight away.
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

} // namespace

void ShellTest::outputBoxHooksChangeOrSwallowKeys() {
    FormFixture f;
    // Empties the box, so that the text compared below consists of typed keys only.
    f.trigger("MenuItem6");
    QStringList log;
    // Registered out of order: the stages decide the order in which they run.
    RecordingStep late(log, QStringLiteral("conv")), early(log, QStringLiteral("phys"));
    // The steps are handed over by address and must stay alive for as long as keys are sent.
    f.box()->keys().add(KeyStage::CodeConversion, &late);
    f.box()->keys().add(KeyStage::PhysicalKeys, &early);
    // "a" and "b" pass, "x" becomes "ks" and "q" is swallowed, which gives "aksb". Key codes are
    // those of the key, not the character: "a" is logged as 65, the code of capital A.
    f.typeText("axqb");
    QCOMPARE(f.text(), QStringLiteral("aksb"));
    QCOMPARE(log.mid(0, 6), (QStringList{"phys:down:65", "conv:down:65", "phys:press:a",
                                         "conv:press:a", "phys:up:65", "conv:up:65"}));
    QVERIFY(log.contains("conv:press:ks")); // a later step sees the changed text
    QVERIFY(!log.contains("conv:press:q")); // nor a consumed key

    // Chords, arrows and Delete are no typed text: editor commands act as
    // they do in any editor.
    log.clear();
    f.box()->selectAll();
    // F2 is consumed on key down; the selection must survive it for the copy that follows.
    f.key(Qt::Key_F2);
    QCOMPARE(f.box()->SelText(), QStringLiteral("aksb"));
    chord(f.box(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("aksb"));
    // Drops the selection and puts the cursor at its end, so the paste adds to "aksb" instead of
    // replacing it.
    f.key(Qt::Key_Right);
    chord(f.box(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    chord(f.box(), Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    // At the end of the text Delete has nothing to remove, and its control character must not be
    // inserted. Together with the paste the result is "aksbaksb".
    chord(f.box(), Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCOMPARE(f.text(), QStringLiteral("aksbaksb"));
    for (const QString& l : log) QVERIFY2(!l.contains(":press:"), qPrintable(l));
    // AltGr, reported as Ctrl+Alt, types its character.
    chord(f.box(), Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    QCOMPARE(f.text(), QStringLiteral("aksbaksb@"));
    QVERIFY(log.contains("phys:press:@"));

    // Positions count from 1 and the end is exclusive: in "aksbaksb@" 2 to 4 covers the second and
    // third characters, "ks".
    f.box()->setSelection(2, 4);
    QCOMPARE(f.box()->SelText(), QStringLiteral("ks"));
    // A replacement made by the program does not pass through the key steps, so "x" stays "x" here
    // and does not become "ks". One undo takes the whole replacement back.
    f.box()->replaceSelection(QStringLiteral("x"));
    QCOMPARE(f.text(), QStringLiteral("axbaksb@"));
    f.box()->undo();
    QCOMPARE(f.text(), QStringLiteral("aksbaksb@"));
}

void ShellTest::errorsInHandlersReachTheErrorBox() {
    FormFixture f;
    // Only keyPress is overridden, so the key down passes through KeyStep's own version and the
    // throw comes before the character is inserted.
    struct Throwing : KeyStep {
        Verdict keyPress(OutputKey&) override {
            throw std::runtime_error("Unable to open file \"x\"");
        }
    } throwing;
    f.box()->keys().add(KeyStage::Spelling, &throwing);
    f.trigger("MenuItem6");
    f.typeText("a");
    // The box gets the text of what() unchanged, and one failing key gives exactly one entry.
    QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("Unable to open file \"x\"")});
    QCOMPARE(f.text(), QString()); // the event ended, the program goes on
    // Menu handlers run on another path than key steps, and their exceptions must end in the same
    // list: one entry more makes two.
    f.form->onAction(QStringLiteral("CmdLinje1"), [] { throw std::runtime_error("boom"); });
    f.trigger("CmdLinje1");
    QCOMPARE(f.dialogs.errors.size(), 2);
}

// Makes the main function, which sets up a QApplication and runs the slots. The definition below
// it still counts, since the class already declares it.
QTEST_MAIN(ShellTest)
// The window's icon comes from pictures, which Qt reads without its SVG
// module: an icon read from the SVG alone was empty.
void ShellTest::windowIconHasEverySize() {
    const QIcon icon = windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 24, 32, 48, 64}) {
        const QPixmap p = icon.pixmap(QSize(size, size));
        // QIcon may return a smaller pixmap than asked for but does not scale a picture up, so
        // this fails if no picture reaches the size.
        QCOMPARE(p.size(), QSize(size, size));
        // An icon can be non-null and still draw nothing, so one pixel is looked at in the middle
        // near the top: (8, 2) at size 16, (32, 8) at size 64.
        QVERIFY(p.toImage().pixelColor(size / 2, size / 8).alpha() > 0);
    }
}

#include "shell_test.moc"
