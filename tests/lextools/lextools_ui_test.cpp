// The maintenance tools as a user meets them: the menu "Lexikonhant", the
// tool panel and its dispatcher, the status line, the Output box.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "form_fixture.h"
#include "lexicon/ui/lexicon_ui.h"
#include "lextools/tool_common.h"
#include "lextools/ui/lextools_ui.h"

using namespace vokabo;

namespace {

// Three U+00FF letters in UTF-8. Appended to a dot and the file's letter, as in ".k" + kEnd, they
// make the closing entry that stands after the real headwords in the letter files compared below.
const std::string kEnd = "\xC3\xBF\xC3\xBF\xC3\xBF";

// Looks the tools up by object name and type among the form's children; findChild gives null when
// nothing matches both.
LexToolsUi* tools(FormFixture& f) {
    return f.form->findChild<LexToolsUi*>(QStringLiteral("lexToolsUi"));
}

// setText emits textChanged but not textEdited, so the steps that appear after this call cannot
// depend on real key presses.
void setField(FormFixture& f, const char* name, const QString& text) {
    auto* e = f.get<QLineEdit>(QString::fromLatin1(name));
    e->setText(text);
}

} // namespace

// Qt Test runs the private slots as separate tests, and they build a FormFixture of their own, so
// no panel state or field text passes from one to the next. A failed QVERIFY or QCOMPARE leaves
// its slot at once.
class LexToolsUiTest : public QObject {
    Q_OBJECT
private slots:
    void insertionFromThePanel();
    void separatorMessageStaysInTheStatusLine();
    void aLexiconInUseIsNamedInTheStatusLine();
    void reversalTellsOutputBoxAndEdit5();
    void lexiconToListAndListReversal();
    void countCheckAndMerge();
};

// Follows one insertion from menu to files: the panel opens with the fields for this tool, reveals
// its steps as they are filled in, runs, and puts itself away.
void LexToolsUiTest::insertionFromThePanel() {
    FormFixture f;
    f.writeFile("lista.txt", "katt / cat \\ djur\nhus / house\n");
    f.trigger("Insortering1");
    QVERIFY(f.shown("PanelSam1"));
    QCOMPARE(f.labelText("LabelPSam4"), QStringLiteral("Insortering i lexikon"));
    QCOMPARE(f.labelText("LabelPSam1"), QStringLiteral("Ange namn på filen med insorteringslistan"));
    QVERIFY(!f.shown("EditPSam3"));
    QVERIFY(!f.shown("ButtonPSam4"));
    QVERIFY(!f.shown("CheckBoxPSam1"));
    QVERIFY(f.shown("CheckBoxPSam3"));

    // The list chosen with Bläddra, the folder typed: each step shows the next.
    f.dialogs.openAnswers.push_back(QString::fromStdString(f.path("lista.txt").string()));
    // The answer has to be queued before this click, because the file dialog is asked while the
    // click is being handled.
    f.click("ButtonPSam1");
    QCOMPARE(f.get<QLineEdit>("EditPSam1")->text(),
             QString::fromStdString(f.path("lista.txt").string()));
    QVERIFY(f.shown("EditPSam3"));
    QVERIFY(f.shown("LabelPSam3"));
    setField(f, "EditPSam3", QStringLiteral("lex/ny"));
    QVERIFY(f.shown("ButtonPSam4"));
    // The start button is checked before this folder is made; the folder is in place by the time
    // the run begins.
    std::filesystem::create_directories(f.path("lex/ny"));
    f.click("ButtonPSam4");

    QVERIFY(!f.shown("PanelSam1"));
    QVERIFY(!f.shown("Edit3"));
    QVERIFY(!f.shown("ProgressBar1"));
    // The run ends by taking the panel out of insertion mode: SamMod reads 'n' and LabelPSam1 no
    // longer asks for the insertion list.
    QCOMPARE(tools(f)->SamMod, 'n');
    QCOMPARE(f.labelText("LabelPSam1"),
             QStringLiteral("Skriv in namnet på den mapp där huvudlexikonet finns eller Bläddra"));
    // The new headword lands between the letter entry .k and the closing entry. The list line is
    // split over two files: "cat" goes to kalt.lex and "djur", after the backslash, to kcom.lex
    // under the same headword.
    QCOMPARE(f.readFile("lex/ny/kalt.lex"), ".k\nk\n.katt\ncat\n.k" + kEnd + "\nFilslutsindikering\n");
    QCOMPARE(f.readFile("lex/ny/kcom.lex"), ".k\nk\n.katt\ndjur\n.k" + kEnd + "\nFilslutsindikering\n");
    // The folder started out without letter files, so a backup means that kalt.lex was first
    // created and then rewritten by the insertion.
    QVERIFY(std::filesystem::exists(f.path("lex/ny/kalt.bak")));
}

void LexToolsUiTest::separatorMessageStaysInTheStatusLine() {
    FormFixture f;
    f.writeFile("lista.txt", "katt / cat\n");
    f.trigger("Insortering1");
    setField(f, "EditPSam1", QStringLiteral("lista.txt"));
    setField(f, "EditPSam3", QStringLiteral("lex/ny"));
    std::filesystem::create_directories(f.path("lex/ny"));
    // Two characters between the spaces, where insertion accepts one, so the run must stop with a
    // message.
    setField(f, "EditPSam4", QStringLiteral(" // "));
    f.click("ButtonPSam4");
    QVERIFY(f.shown("Edit3"));
    QCOMPARE(f.get<QLineEdit>("Edit3")->text(),
             QStringLiteral("Vid insortering får textskiljande tecken bara vara ett tecken plus "
                            "mellanslag."));
    QVERIFY(f.shown("ProgressBar1"));
    // The refusal comes after the letter files are created: kalt.lex has its letter entry and
    // closing lines but no .katt.
    QCOMPARE(f.readFile("lex/ny/kalt.lex"), ".k\nk\n.k" + kEnd + "\nFilslutsindikering\n");
    f.trigger("Insortering1");
    f.click("ButtonPSam5"); // Avbryt hides the panel, the status line and the bar
    QVERIFY(!f.shown("PanelSam1"));
    QVERIFY(!f.shown("Edit3"));
    QVERIFY(!f.shown("ProgressBar1"));
}

void LexToolsUiTest::aLexiconInUseIsNamedInTheStatusLine() {
    FormFixture f;
    f.writeFile("lista.txt", "katt / cat\n");
    std::filesystem::create_directories(f.path("lex/ny"));
    // Plays the other run. It must be taken before the click, and as a local it is held until the
    // test returns, so the tool meets a locked folder throughout.
    const LexiconLock otherRun(f.path("lex/ny").string());
    QVERIFY(otherRun.held());
    f.trigger("Insortering1");
    setField(f, "EditPSam1", QStringLiteral("lista.txt"));
    setField(f, "EditPSam3", QStringLiteral("lex/ny"));
    f.click("ButtonPSam4");
    QVERIFY(f.shown("Edit3"));
    const QString status = f.get<QLineEdit>("Edit3")->text();
    // The message is checked in three pieces, which leaves open how the folder's path is written
    // out around "lex/ny".
    QVERIFY2(status.startsWith(QStringLiteral("Lexikonet ")) &&
                 status.contains(QStringLiteral("lex/ny")) &&
                 status.contains(QStringLiteral("används av en annan körning")),
             qPrintable(status));
    // The lock is tried before anything is written; unlike after the separator message, not even
    // an empty letter file appears.
    QVERIFY(!std::filesystem::exists(f.path("lex/ny/kalt.lex")));
}

// Turns one entry round, hus with house and home, into two entries that both lead back to hus, and
// then repeats the run to see how pairs already present are reported.
void LexToolsUiTest::reversalTellsOutputBoxAndEdit5() {
    FormFixture f;
    f.writeFile("src/halt.lex", ".h\nh\n.hus\nhouse\nhome\n.h" + kEnd + "\nFilslutsindikering\n");
    f.trigger("Lexomv1");
    QCOMPARE(f.labelText("LabelPSam4"), QStringLiteral("Omvändning av lexikon"));
    QVERIFY(f.shown("Edit3"));
    QCOMPARE(f.get<QLineEdit>("Edit3")->text(), QStringLiteral("Lexikonomvändning pågår"));
    QVERIFY(!f.shown("LabelPSam10"));
    setField(f, "EditPSam1", QStringLiteral("src"));
    // The save dialog answers with a file name, but the field is expected to keep just the folder,
    // "dst".
    f.dialogs.saveAnswers.push_back(QString::fromStdString(f.path("dst/aalt.lex").string()));
    std::filesystem::create_directories(f.path("dst"));
    f.click("ButtonPSam3");
    QCOMPARE(f.get<QLineEdit>("EditPSam3")->text(),
             QString::fromStdString(f.path("dst").string()));
    f.click("ButtonPSam4");
    QVERIFY(f.text().contains(QStringLiteral(".hus      /house/home")));
    QVERIFY(!f.text().contains(QStringLiteral("Denna text")));
    // Edit5 shows the latest message: house is reversed first and home after it, so .home is the
    // one left standing.
    QCOMPARE(f.get<QLineEdit>("Edit5")->text(), QStringLiteral("Nytt uppslagsord .home"));
    QVERIFY(f.shown("Edit5"));
    QCOMPARE(f.form->lexicon().Edit2()->text(), QStringLiteral(".home"));
    QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QStringLiteral("hus")); // the last pair's word
    // Target order is alphabetical, not order of arrival: home comes second but goes ahead of
    // house, since m sorts before u.
    QCOMPARE(f.readFile("dst/halt.lex"),
             ".h\nh\n.home\nhus\n.house\nhus\n.h" + kEnd + "\nFilslutsindikering\n");
    QVERIFY(!f.shown("Edit3"));

    // A tool that hides the "UTF-lista" tick leaves a UTF-8 lexicon's flag alone.
    f.form->lex.UtfLex = true;
    f.trigger("Lexomv1");
    setField(f, "EditPSam1", QStringLiteral("src"));
    setField(f, "EditPSam3", QStringLiteral("dst"));
    f.click("ButtonPSam4");
    QVERIFY(f.form->lex.UtfLex);
    QCOMPARE(f.get<QLineEdit>("Edit5")->text(), QStringLiteral("Uppslagsordet och ordet fanns"));
    QCOMPARE(f.form->lexicon().EditPAlt(1)->text(), QString()); // emptied: the pair was there
}

void LexToolsUiTest::lexiconToListAndListReversal() {
    FormFixture f;
    // \xE4 is a single-byte ä, so this lexicon is not UTF-8; the Output box must still show "häst"
    // properly decoded.
    f.writeFile("src/halt.lex", ".h\nh\n.h\xE4st\nhorse\n.h" + kEnd + "\nFilslutsindikering\n");
    f.writeFile("src/hcom.lex", ".h\nh\n.h\xE4st\ndjur\n.h" + kEnd + "\nFilslutsindikering\n");
    f.trigger("LexList1");
    QVERIFY(f.shown("CheckBoxPSam1"));
    QVERIFY(f.shown("LabelPSam10"));
    setField(f, "EditPSam1", QStringLiteral("src"));
    QVERIFY(f.shown("ButtonPSam4"));
    f.get<QCheckBox>("CheckBoxPSam1")->setChecked(true);
    f.get<QCheckBox>("CheckBoxPSam2")->setChecked(true);
    f.click("ButtonPSam4");
    // One list line is put together from two files, the translation from halt.lex and the comment
    // from hcom.lex.
    QVERIFY(f.text().contains(QStringLiteral(".häst / horse \\ djur")));

    f.writeFile("lista.txt", "hus / house / home \\ building\n");
    f.trigger("Listomv1");
    QCOMPARE(f.labelText("LabelPSam1"), QStringLiteral("Ange namn på filen med utgångslistan"));
    setField(f, "EditPSam1", QStringLiteral("lista.txt"));
    f.click("ButtonPSam4");
    // Each translation becomes a line of its own leading to hus, and the comment "building" adds
    // no line after them. endsWith leaves room for earlier text in the box.
    QVERIFY(f.text().endsWith(QStringLiteral("house / hus\nhome / hus")));
}

void LexToolsUiTest::countCheckAndMerge() {
    FormFixture f;
    f.trigger("Rknaord1");
    QVERIFY(f.text().contains(QStringLiteral("Summa  Uppslagsord")));
    QVERIFY(f.text().contains(QStringLiteral("h  Uppslagsord")));

    // Of these words just xyzzy is reported, once although it occurs twice; hus, ab and x2 stay
    // out. The exact comparison below also shows that the count tool's output has left the box.
    f.writeFile("text.txt", "hus xyzzy, xyzzy. ab x2\n");
    f.trigger("Textkontroll1");
    QVERIFY(f.shown("PanelTxtKontr"));
    setField(f, "EditTx1", QStringLiteral("text.txt"));
    f.get<QCheckBox>("CheckBoxTx1")->setChecked(true);
    f.click("ButtonTx2");
    QVERIFY(!f.shown("PanelTxtKontr"));
    QCOMPARE(f.text(), QStringLiteral("xyzzy"));

    f.trigger("SamList1");
    // Started with neither file named, the tool answers with a label.
    f.click("ButtonPSamList4");
    QVERIFY(f.shown("LabelPSamList7"));
    f.writeFile("a.txt", "hus\nbil\n");
    f.writeFile("b.txt", "house\ncar\nextra\n");
    setField(f, "EditPSamList1", QStringLiteral("a.txt"));
    setField(f, "EditPSamList2", QStringLiteral("b.txt"));
    f.click("ButtonPSamList4");
    QVERIFY(!f.shown("PanelSamList"));
    // The files are paired line by line: hus with house, bil with car. The third line, "extra",
    // has no partner and must not follow as a last line.
    QVERIFY(f.text().endsWith(QStringLiteral("hus") + QString(38, QLatin1Char(' ')) +
                              QStringLiteral(" /house\nbil") + QString(38, QLatin1Char(' ')) +
                              QStringLiteral(" /car")));
}

// Supplies main with an application object, which widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LexToolsUiTest)
#include "lextools_ui_test.moc"
