// The handlers of the maintenance tools: opening each tool, filling its
// panel, the dispatcher "Kör" and the runs, which hand the work to the core.
#include "lextools/ui/lextools_ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/tform1.h"
#include "lexicon/lookup.h"
#include "lexicon/ui/lexicon_ui.h"
#include "lextools/check_lookup.h"
#include "lextools/count_check.h"
#include "lextools/insertion.h"
#include "lextools/reversal.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <unordered_map>

namespace vokabo {

namespace {

// ButtonPSam4Click puts this prompt back after each run; the tools set their own when they open
// the panel.
const QString kHuvudPrompt =
    QStringLiteral("Skriv in namnet på den mapp där huvudlexikonet finns eller Bläddra");
const QString kSourceLexPrompt =
    QStringLiteral("Skriv in namnet på den mapp där utgångslexikonet finns eller Bläddra");

// A label does not grow with its text by itself when it is placed without a layout, so a longer
// prompt would be cut without the resizing.
void setLabel(QLabel* l, const QString& text) {
    l->setText(text);
    l->adjustSize();
}

} // namespace

// Brings the shared panel to its starting state: only the first field is offered, with the
// separator fields if the tool uses them. The rest is hidden here and comes back through
// EditPSam1Change and EditPSam3Change as the fields are filled in.
void LexToolsUi::prepareSamPanel(const QString& title, const QString& prompt1, bool separators) {
    // "Kör" sets UtfLex from this tick, so every tool starts from the state in
    // force; a tool that hides the tick then leaves a UTF-8 lexicon as it is.
    checkUtfList_->setChecked(f_.lex.UtfLex);
    for (QWidget* w : std::initializer_list<QWidget*>{labelPSam10_, labelSep_[0], labelSep_[1],
                                                      labelSep_[2], editSep_[0], editSep_[1],
                                                      editSep_[2]})
        w->setVisible(separators);
    setLabel(labelPSam1_, prompt1);
    setLabel(labelPSam4_, title);
    labelPSam4_->show();
    edit5_->hide(); // it lies where the panel opens
    for (QWidget* w : std::initializer_list<QWidget*>{labelPSam2_, editPSam2_, buttonPSam2_,
                                                      labelPSam3_, editPSam3_, buttonPSam3_,
                                                      buttonPSam4_})
        w->hide();
    panelSam_->show();
    panelSam_->raise();
}

// SamMod is what ties the shared panel to a tool: the field handlers and runTool choose by it. The
// status text is only prepared here; Insortering shows it when the run begins.
void LexToolsUi::Insortering1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->hide();
    checkUtfList_->show();
    SamMod = 'i';
    prepareSamPanel(QStringLiteral("Insortering i lexikon"),
                    QStringLiteral("Ange namn på filen med insorteringslistan"), true);
    setLabel(labelPSam3_, QStringLiteral("Skriv namnet på mappen med det lexikon du vill lägga i"
                                         " eller Bläddra"));
    edit3_->setText(QStringLiteral("Insortering pågår"));
}

// The status line is shown as soon as the panel opens, since the run itself does not show it. The
// UTF-8 tick is hidden but still read by "Kör", with the value prepareSamPanel gave it.
void LexToolsUi::Lexomv1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->hide();
    checkUtfList_->hide();
    SamMod = 'o';
    prepareSamPanel(QStringLiteral("Omvändning av lexikon"), kSourceLexPrompt, false);
    setLabel(labelPSam3_, QStringLiteral("Skriv in namnet på den mapp där du vill ha det omvända "
                                         "lexikonet eller Bläddra"));
    edit3_->setText(QStringLiteral("Lexikonomvändning pågår"));
    edit3_->show();
    edit3_->raise();
}

// Needs no target folder, so the third label gets no text; the lines go to the Output box.
void LexToolsUi::LexList1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->show();
    checkUtf8_->show();
    SamMod = 'l';
    prepareSamPanel(QStringLiteral("Lexikon till lista"), kSourceLexPrompt, true);
    edit3_->setText(QStringLiteral("Lexikon till lista pågår"));
    edit3_->show();
    edit3_->raise();
}

// As for the insertion, the first field names a list file and not a folder, and the status line
// waits for the run.
void LexToolsUi::Listomv1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->hide();
    checkUtfList_->hide();
    SamMod = 'w';
    prepareSamPanel(QStringLiteral("Listomvändning"),
                    QStringLiteral("Ange namn på filen med utgångslistan"), true);
    edit3_->setText(QStringLiteral("Listomvändning pågår"));
}

// The label is changed before the dialog opens because its text becomes the dialog's title, and it
// keeps the new text even if the user cancels. For 'w' the prompt already set is used.
void LexToolsUi::ButtonPSam1Click() {
    ensureBuilt();
    if (SamMod == 'i')
        setLabel(labelPSam1_, QStringLiteral("Öppna den fil som innehåller insorteringslistan"));
    else if (SamMod != 'w')
        setLabel(labelPSam1_,
                 QStringLiteral("Öppna filen Aalt.lex i den mapp där du har huvudlexikonet"));
    FileDialogRequest r;
    r.title = labelPSam1_->text();
    r.fileName = QStringLiteral("aalt.lex");
    r.filter = QStringLiteral("Lexikonfiler (*.lex);;Alla filer (*)");
    const auto chosen = f_.dialogs().openFile(&f_, r);
    if (!chosen) return;
    // The insertion and the list reversal read the chosen file; the others want its folder, so
    // /lex/aalt.lex becomes /lex.
    const bool fileItself = SamMod == 'i' || SamMod == 'w';
    editPSam1_->setText(fileItself ? *chosen : QFileInfo(*chosen).absolutePath());
}

// The insertion and the lexicon reversal also need a target folder, so their next step is the
// third row; the other two have all they need and get the run button at once.
void LexToolsUi::EditPSam1Change() {
    ensureBuilt();
    if (SamMod == 'i' || SamMod == 'o') {
        labelPSam3_->show();
        editPSam3_->show();
        buttonPSam3_->show();
    } else if (SamMod == 'l' || SamMod == 'w') {
        buttonPSam4_->show();
    }
}

void LexToolsUi::EditPSam3Change() {
    ensureBuilt();
    buttonPSam4_->show();
}

// A save dialog, so that a file not yet there can be named; only the folder part of the answer is
// used.
void LexToolsUi::ButtonPSam3Click() {
    ensureBuilt();
    FileDialogRequest r;
    r.title = labelPSam3_->text();
    r.fileName = QStringLiteral("aalt.lex");
    const auto chosen = f_.dialogs().saveFile(&f_, r);
    if (chosen) editPSam3_->setText(QFileInfo(*chosen).absolutePath());
}

// Closes the panel without a run. SamMod keeps its letter, which does no harm to the next tool, as
// each opening handler sets it anew.
void LexToolsUi::ButtonPSam5Click() {
    ensureBuilt();
    panelSam_->hide();
    edit3_->hide();
    bar_->hide();
}

// Runs the chosen tool. UtfLex must be set before runTool, because the insertion and the reversal
// copy it into their jobs.
void LexToolsUi::ButtonPSam4Click() {
    ensureBuilt();
    f_.clearWelcome();
    lexicon_.clearResultBoxes();
    f_.lex.UtfLex = checkUtfList_->isChecked();
    panelSam_->hide();
    bar_->show();
    bar_->raise();
    // Its destructor runs on a normal return and while an exception passes through, so SamMod goes
    // back to 'n' and the prompt is restored either way.
    struct Reset { // step 6 runs even when a tool ends with an error
        LexToolsUi* ui;
        ~Reset() {
            setLabel(ui->labelPSam1_, kHuvudPrompt);
            ui->SamMod = 'n';
            ui->labelPSam7_->hide();
            ui->panelSam_->hide();
        }
    } reset{this};
    runTool();
}

// The names called here are the members below, which fill a job from the panel and call the
// function of the same name in the namespace. 'n', the state between runs, falls through to
// default and does nothing.
void LexToolsUi::runTool() {
    switch (SamMod) {
    case 'o': case 'O': Lexikonomvandning(); break;
    case 'i': case 'I': Insortering(); break;
    case 'l': case 'L': LexikonTillLista(); break;
    case 'w': case 'W': Listomvandning(); break;
    default: break;
    }
}

// The status line keeps a tool's stop message, or its note on what found
// no place; otherwise it goes, and the progress bar with it.
void LexToolsUi::showResult(const ToolResult& r) {
    // A stop takes this branch even with an empty text. The bar is taken away only after a run
    // that went through to its end.
    if (r.stopped || !r.status.empty()) {
        edit3_->setText(QString::fromUtf8(r.status.c_str()));
        edit3_->show();
        edit3_->raise();
        if (!r.stopped) bar_->hide();
        return;
    }
    edit3_->hide();
    bar_->hide();
}

void LexToolsUi::Insortering() {
    placeBar(10, 1);
    edit3_->show();
    edit3_->raise();
    // Paints at once: the run below keeps the event loop busy, and an ordinary update would wait
    // until it was over.
    edit3_->repaint();
    InsertionJob job;
    job.listFile = fileName(editPSam1_->text());
    job.folder = fileName(editPSam3_->text());
    job.sep = f_.app.Sep;
    job.linuxMod = f_.app.LinuxMod;
    job.sep1 = editSep_[0]->text().toStdString();
    job.sep2 = editSep_[1]->text().toStdString();
    job.sep3 = editSep_[2]->text().toStdString();
    job.utfLex = f_.lex.UtfLex;
    job.bias = f_.lex.Lex1Bias;
    // The qualifier is needed: inside the class the bare name would find this member instead of
    // the core function.
    showResult(vokabo::Insortering(job, progress()));
}

void LexToolsUi::Lexikonomvandning() {
    placeBar(10, 1);
    ReversalJob job;
    job.source = fileName(editPSam1_->text());
    job.target = fileName(editPSam3_->text());
    job.sep = f_.app.Sep;
    job.linuxMod = f_.app.LinuxMod;
    job.utfLex = f_.lex.UtfLex;
    job.bias = f_.lex.Lex1Bias;
    // The lines are gathered here during the run and put in the Output box in one go afterwards.
    QStringList lines;
    const ToolResult r = vokabo::Lexikonomvandning(job, collectInto(lines), progress());
    appendOutput(lines);
    // Without a merge message the box stays hidden, as prepareSamPanel left it.
    if (!r.edit5.empty()) {
        edit5_->setText(displayText(r.edit5));
        edit5_->show();
        edit5_->raise();
    }
    // The boxes keep the last pair.
    lexicon_.showToolResult(displayText(r.editPAlt1).toStdString(),
                            displayText(r.edit2).toStdString());
    SamMod = 'n';
    showResult(r);
}

void LexToolsUi::LexikonTillLista() {
    f_.clearWelcome();
    placeBar(400, 16);
    ToListJob job;
    job.source = fileName(editPSam1_->text());
    job.sep = f_.app.Sep;
    // The fields go over as typed; the core puts its own separator in place of an empty one.
    job.sep1 = editSep_[0]->text().toStdString();
    job.sep2 = editSep_[1]->text().toStdString();
    job.sep3 = editSep_[2]->text().toStdString();
    job.withComments = checkComments_->isChecked();
    job.toUtf8 = checkUtf8_->isChecked();
    job.bias = f_.lex.Lex1Bias;
    QStringList lines;
    const ToolResult r = vokabo::LexikonTillLista(job, collectInto(lines), progress());
    appendOutput(lines);
    SamMod = 'n';
    showResult(r);
}

// A wrong separator, a missing file or one that is not text comes back as a stopped result, which
// showResult puts in the status line; no lines have then been produced.
void LexToolsUi::Listomvandning() {
    f_.clearWelcome();
    placeBar(10, 1);
    edit3_->show();
    edit3_->raise();
    ListReverseJob job;
    job.listFile = fileName(editPSam1_->text());
    job.sep1 = editSep_[0]->text().toStdString();
    job.sep2 = editSep_[1]->text().toStdString();
    job.sep3 = editSep_[2]->text().toStdString();
    QStringList lines;
    const ToolResult r = vokabo::Listomvandning(job, collectInto(lines), progress());
    appendOutput(lines);
    showResult(r);
}

// ------------------------------------------------------------ smaller tools

void LexToolsUi::Rknaord1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->hide();
    CountJob job;
    job.folder = f_.lex.Lex1Dir;
    job.sep = f_.app.Sep;
    job.linuxMod = f_.app.LinuxMod;
    job.bias = f_.code.Bias;
    QStringList lines;
    RaknaOrd(job, collectInto(lines));
    f_.clearWelcome();
    appendOutput(lines);
}

// Starts from the current document's file name and remembers its folder as the place where the
// file dialog opens.
void LexToolsUi::Textkontroll1Click() {
    ensureBuilt();
    switchLexicon2Off();
    checkComments_->hide();
    editTx1_->setText(QString::fromStdString(f_.doc.UtfilNamn));
    panelTx_->show();
    panelTx_->raise();
    tx9Folder_ = QFileInfo(editTx1_->text()).path();
}

void LexToolsUi::ButtonTx3Click() {
    ensureBuilt();
    FileDialogRequest r;
    r.title = QStringLiteral("Textkontroll");
    r.folder = tx9Folder_;
    if (const auto chosen = f_.dialogs().openFile(&f_, r)) editTx1_->setText(*chosen);
    // Also done after a cancelled dialog, so a path typed by hand decides where the next dialog
    // opens.
    tx9Folder_ = QFileInfo(editTx1_->text()).path();
}

void LexToolsUi::ButtonTx2Click() {
    ensureBuilt();
    panelTx_->hide();
    std::string name = editTx1_->text().toUtf8().toStdString();
    // The limit counts UTF-8 bytes and not characters, so an å takes two of the 250.
    if (name.size() > 250) name.resize(250);
    CheckJob job;
    job.file = nameOnDisk(name, f_.code.Bias);
    job.once = checkTx1_->isChecked();
    job.toUtf8 = checkTx2_->isChecked();
    job.bias = f_.code.Bias;
    const LookupFn lookup = checkLookup(f_.lex, f_.code, f_.app);
    QStringList lines;
    f_.clearWelcome();
    // The callback lets the core empty the output editor during the run. The lines found are still
    // held in the list then and are appended afterwards, so the clearing does not remove them.
    TextKontroll(job, lookup, collectInto(lines), [this] { f_.SynEdit2()->clear(); });
    appendOutput(lines);
}

// Hides the notice that ButtonPSamList4Click shows for a name that is too short, so that an old
// one does not greet the user.
void LexToolsUi::SamList1Click() {
    ensureBuilt();
    labelPSamList7_->hide();
    panelList_->show();
    panelList_->raise();
}

void LexToolsUi::ButtonPSamList1Click() {
    ensureBuilt();
    labelPSamList7_->hide();
    FileDialogRequest r;
    r.title = QStringLiteral("Filen med första listan");
    if (const auto chosen = f_.dialogs().openFile(&f_, r)) editList1_->setText(*chosen);
}

void LexToolsUi::ButtonPSamList2Click() {
    ensureBuilt();
    labelPSamList7_->hide();
    FileDialogRequest r;
    r.title = QStringLiteral("Filen med andra listan");
    if (const auto chosen = f_.dialogs().openFile(&f_, r)) editList2_->setText(*chosen);
}

void LexToolsUi::ButtonPSamList4Click() {
    ensureBuilt();
    // Both names must have at least five characters: "a.txt" passes, "a.tx" does not. On refusal
    // the panel stays open with the notice, so that the names can be corrected.
    if (editList1_->text().size() <= 4 || editList2_->text().size() <= 4) {
        labelPSamList7_->show();
        return;
    }
    panelList_->hide();
    MergeJob job;
    job.file1 = fileName(editList1_->text());
    job.file2 = fileName(editList2_->text());
    // Handed over as text; no number is checked or converted here.
    job.width = editListWidth_->text().toStdString();
    job.sep = editListSep_->text().toUtf8().toStdString();
    QStringList lines;
    ListSammanlaggning(job, collectInto(lines));
    f_.clearWelcome();
    appendOutput(lines);
}

} // namespace vokabo
