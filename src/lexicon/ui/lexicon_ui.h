// The lexicon feature's part of the window: the result panel and look-up
// boxes driven by the look-up core, the comment box, the lexicon labels, the
// two lexicon panels with their list, the character-table question, the
// Lexicon 2 switch and the settings file. It owns the look-up's state
// (LookupState: look-up mode, the typed range, MarkSokOk ...); other features
// read it through lookupState() and the narrow calls below. Its key step is
// in lookup_key_step.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <memory>

#include "app/feature.h"
#include "lexicon/lexicon_choice.h"
#include "lexicon/lookup.h"
#include "lexicon/lookup_keys.h"
#include "lexicon/lookup_state.h"

class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vokabo {

class TForm1;
class QtOutputEditor;
class DictionarySource;
class LookupKeyStep;

// A colour of the program (0xBBGGRR or a system colour) for Qt.
QColor toQColor(Colour c);

class LexiconUi : public QObject, public Feature {
    Q_OBJECT
public:
    explicit LexiconUi(TForm1& form);
    ~LexiconUi() override;

    // Feature
    void startUp() override;
    void activate(bool first) override;
    void hideTransient() override;
    void outputLaidOut(const QRect& box) override;

    LookupState st;
    ResultView view;
    const LookupState& lookupState() const { return st; }
    Lookup& lookup() { return *lookup_; }
    // The installed dictionaries (base forms, spelling), opened on demand, once.
    DictionarySource& dictionaries() { return *dictionaries_; }
    LookupInput& input() { return *input_; }

    // The look-up's widgets.
    QFrame* PanelAlt1() const { return panelAlt1_; }
    QLineEdit* EditPAlt(int i) const { return editPAlt_[i - 1]; } // 1..3
    QLabel* LabelPAlt1() const { return labelPAlt1_; }
    QLabel* LabelPAlt2() const { return labelPAlt2_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QPlainTextEdit* SynEdit3() const { return synEdit3_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label13() const { return label13_; }
    QLabel* Label14() const { return label14_; }
    QLabel* Label22() const { return label22_; }

    // What a lexicon tool leaves in the result boxes: the first box and the
    // headword box (UTF-8; an empty headword leaves the box as it is).
    void showToolResult(const std::string& box1, const std::string& headword);
    void clearResultBoxes();
    // Appends alternatives (the lexicon's code) after the look-up's own and
    // shows them; returns the result slot of the first.
    int appendAlternatives(const std::vector<std::string>& lines);
    // Search mode (SokBytMod): on while the Output box's find dialog is open.
    void setSearchMode(bool on) { st.SokBytMod = on; }
    // Prediction switched on (PrePa) and prediction mode (PreMod), set by the
    // spelling feature; a look-up started with ",," ends the mode.
    void setPrediction(bool prePa, bool preMod) {
        st.PrePa = prePa;
        st.PreMod = preMod;
    }
    // Completions in the result boxes, in black, so that the digits choose them.
    void showPredictions(const std::array<std::string, 3>& items, int count);
    // Empties the boxes that still show these completions; what a look-up
    // put there since stays.
    void clearPredictions(const std::array<std::string, 3>& items, int count);
    // The settings file's "Stavon" (true) and "Preon" (false).
    std::function<void(bool spelling)> settingsSwitch;

    // Copies the look-up's view into the widgets.
    void syncView();

    // Hooks of the media features: after every look-up from Edit1 that set
    // OrdUppslag (media links), and when Lexicon 1's folder holds its cover
    // picture bild.jpg.
    std::function<void()> afterLookUp;
    std::function<void(const std::string& picture)> showCoverPicture;
    // Hooks of the character input: after each choice of Lexicon 1 (its
    // folder may hold KodOmv.tab), and after its character table was run
    // ("Ja"), with the table's code block.
    std::function<void()> afterLexicon1;
    // The user chose a pair from the lexicon list (Lexicon 1's folder).
    std::function<void(const std::string& lex1Dir)> pairChosen;
    std::function<void(const CodeBlock&)> afterCharacterTable;
    // The comment box as the media links fill and hide it.
    void showComment(const std::vector<std::string>& lines);
    void setCommentBoxVisible(bool visible);

    // Handlers, named as the window's components.
    void Edit1Change();
    void EditPAltClick(int k);
    void LabelPAlt1Click();
    void LabelPAlt2Click();
    void Lex1ValClick();
    void Lex2ValClick();
    void ButtonPLex1Click();
    void ButtonPLex2Click();
    void ButtonP2Lex1Click();
    void ButtonP2Lex2Click();
    void LabelP2Lex2Click();
    // The character-table question PanelTab1 (teck.tab), in front.
    void showCharacterTableQuestion();
    void ButtonPTab1Click();
    // "Nej": the board's table does not run; a teckx.tab beside it still
    // gives the lexicon its own code, as it does in a folder without teck.tab.
    void ButtonPTab2Click();
    void Lex2offClick();
    void LasLexlista(int n);
    void LasInst();
    void SetCaptions();
    void boxMouseMove(int k);
    void panelMouseMove();
    void keepWebListInFront();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A settings file that was refused (a pipe, a device, too large) is shown
    // once, not at every activation that the error box itself brings about.
    bool settingsRefused_ = false;
    std::optional<QString> browseForLexicon(const QString& title, const std::string& dir,
                                            const QString& last);
    void buildLookupWidgets();
    void buildPanels();
    // The two lexicon panels, the character-table question and the hidden
    // boxes are frames (or nothing) until their first use, which a look-up
    // by name brings about too; then ensure* makes their parts.
    void ensureLexPanel(bool second);
    void makeLexPanel(bool second);
    void ensureTabPanel();
    void ensureHiddenEdits();
    QLineEdit* ensureRemarkLine(); // EditCom1
    void fillLexList(QListWidget* list, int rowHeight);
    void showLexPanel(bool second);
    // The path box of a lexicon panel (EditPLex1, EditP2Lex1), also while
    // the panel is not made.
    QString lexPath(bool second) const;
    void setLexPath(bool second, const QString& path);
    // The hidden boxes EditPIni2 and EditPIni4.
    void setIniText(bool second, const QString& text);
    void setLabel(QLabel* label, const LexLabel& l);
    void focusOutputBox();
    void showPathPopup(QLabel* label, bool second); // Edit2a, Edit14a
    const PathStyle& paths() const; // the window's path style

    TForm1& f_;
    std::unique_ptr<QtOutputEditor> editor_;
    std::unique_ptr<DictionarySource> dictionaries_;
    std::unique_ptr<Lookup> lookup_;
    std::unique_ptr<LookupInput> input_;
    std::unique_ptr<LookupKeyStep> keyStep_;
    QString lastBrowse1_, lastBrowse2_; // the dialogs keep their last file name
    struct LexPanel {
        QFrame* frame = nullptr;
        QLineEdit* path = nullptr; // EditPLex1, EditP2Lex1
        QLabel* hint = nullptr;    // LabelPLex3, LabelP2Lex3
        QListWidget* list = nullptr;
        QString pathText; // the path box's text while the panel is not made
    };
    LexPanel lexPanel_[2];
    // The names of the lexicon list as the first activation read them.
    std::optional<std::vector<std::string>> lexNames_;
    QFrame* panelTab1_ = nullptr;
    QLineEdit *pathPopup1_ = nullptr, *pathPopup2_ = nullptr; // Edit2a, Edit14a
    QLineEdit* iniEdit_[2] = {};                              // EditPIni2, EditPIni4
    QLineEdit* editCom1_ = nullptr;
    QPushButton* visaLex1_ = nullptr; // shown by the word lists
    QString iniText_[2];
    QFrame* panelAlt1_ = nullptr;
    QLineEdit* editPAlt_[3] = {};
    QLabel *labelPAlt1_ = nullptr, *labelPAlt2_ = nullptr;
    QLineEdit *edit1_ = nullptr, *edit2_ = nullptr;
    QPlainTextEdit* synEdit3_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label13_ = nullptr, *label14_ = nullptr;
    QLabel* label22_ = nullptr;
    bool syncing_ = false;
    unsigned lookupsSeen_ = 0;
};

} // namespace vokabo
