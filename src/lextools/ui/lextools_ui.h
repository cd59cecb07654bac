// The lexicon maintenance tools' part of the window: the shared tool panel
// PanelSam1 with its dispatcher "Kör" (insertion, reversal, lexicon to list,
// list reversal), the text check panel, the list merge panel, the word count,
// the status line Edit3, the merge message box Edit5 and the progress bar.
// The frames are made with the window; what they hold, the status line, the
// message box and the bar when a tool is first chosen. The work is done by
// the core tools.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "app/feature.h"
#include "lextools/tool_common.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vokabo {

class TForm1;
class LexiconUi;

// Bytes as the Output box shows them: UTF-8 sequences as they stand, any
// other byte as the Latin-1 character of that code.
QString displayText(std::string_view bytes);

class LexToolsUi : public QObject, public Feature {
    Q_OBJECT
public:
    LexToolsUi(TForm1& form, LexiconUi& lexicon);

    char SamMod = 'n'; // the tool PanelSam1 serves: i, o, l, w, or n for none

    // Menu "Lexikonhant".
    void Insortering1Click();
    void Lexomv1Click();
    void LexList1Click();
    void Listomv1Click();
    void Rknaord1Click();
    void Textkontroll1Click();
    void SamList1Click();

    // PanelSam1.
    void ButtonPSam1Click();
    void ButtonPSam3Click();
    void EditPSam1Change();
    void EditPSam3Change();
    void ButtonPSam4Click(); // "Kör"
    void ButtonPSam5Click(); // "Avbryt"

    // PanelTxtKontr and PanelSamList.
    void ButtonTx2Click();
    void ButtonTx3Click();
    void ButtonPSamList1Click();
    void ButtonPSamList2Click();
    void ButtonPSamList4Click();

private:
    void ensureBuilt(); // the panels' contents, once
    void buildSamPanel();
    void buildCheckPanel();
    void buildMergePanel();
    void buildStatus();
    void prepareSamPanel(const QString& title, const QString& prompt1, bool separators);
    void switchLexicon2Off();
    void runTool(); // the dispatcher's step 5
    void Insortering();
    void Lexikonomvandning();
    void LexikonTillLista();
    void Listomvandning();
    void showResult(const ToolResult& r);
    void placeBar(int left, int top);
    void fitStatusLine(); // the status line as wide as its message, inside the window
    ProgressFn progress();
    // File names typed or chosen by the user, in the one-byte form files have.
    std::string fileName(const QString& utf8) const;
    // Appends lines to the Output box as one edit.
    void appendOutput(const QStringList& lines);
    LineSink collectInto(QStringList& lines);

    TForm1& f_;
    LexiconUi& lexicon_; // the result boxes and the Lexicon 2 switch
    bool built_ = false;
    QFrame *panelSam_ = nullptr, *panelTx_ = nullptr, *panelList_ = nullptr;
    QLineEdit *edit3_ = nullptr, *edit5_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel *labelPSam1_ = nullptr, *labelPSam3_ = nullptr, *labelPSam4_ = nullptr;
    QLabel *labelPSam7_ = nullptr, *labelPSam10_ = nullptr;
    QLabel* labelSep_[3] = {};
    QLineEdit *editPSam1_ = nullptr, *editPSam2_ = nullptr, *editPSam3_ = nullptr;
    QLineEdit* editSep_[3] = {}; // EditPSam4..6
    QLabel* labelPSam2_ = nullptr;
    QPushButton *buttonPSam1_ = nullptr, *buttonPSam2_ = nullptr, *buttonPSam3_ = nullptr;
    QPushButton *buttonPSam4_ = nullptr, *buttonPSam5_ = nullptr;
    QCheckBox *checkComments_ = nullptr, *checkUtf8_ = nullptr, *checkUtfList_ = nullptr;
    QLineEdit *editTx1_ = nullptr;
    QCheckBox *checkTx1_ = nullptr, *checkTx2_ = nullptr;
    QString tx9Folder_; // OpenDialog9's initial folder
    QLineEdit *editList1_ = nullptr, *editList2_ = nullptr, *editListSep_ = nullptr,
              *editListWidth_ = nullptr;
    QLabel* labelPSamList7_ = nullptr;
};


} // namespace vokabo
