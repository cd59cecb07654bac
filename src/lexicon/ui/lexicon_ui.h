// The lexicon feature's part of the window: the result panel and look-up
// boxes driven by the look-up core, the comment box, the two lexicon panels
// with their list, the character-table question, the Lexicon 2 switch and the
// settings file. Built once by buildLexiconUi from TForm1's constructor; it
// sets TForm1::lexiconHooks for start-up and activation.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <memory>

#include "lexicon/lexicon_choice.h"
#include "lexicon/lookup.h"
#include "lexicon/lookup_keys.h"
#include "lexicon/lookup_state.h"

class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace vokabo {

class TForm1;
class QtOutputEditor;

// A colour of the program (0xBBGGRR or a system colour) for Qt.
QColor toQColor(Colour c);

class LexiconUi : public QObject {
    Q_OBJECT
public:
    explicit LexiconUi(TForm1& form);
    ~LexiconUi() override;

    LookupState st;
    ResultView view;
    Lookup& lookup() { return *lookup_; }
    LookupInput& input() { return *input_; }

    // Copies the look-up's view into the widgets.
    void syncView();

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
    void ButtonPTab1Click();
    void Lex2offClick();
    void LasLexlista(int n);
    void LasInst();
    void boxMouseMove(int k);
    void panelMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::optional<QString> browseForLexicon(const QString& title, const std::string& dir,
                                            const QString& last);
    void buildPanels();
    QFrame* buildLexPanel(bool second);
    void showLexPanel(QFrame* panel, QListWidget* list, QLabel* hint);
    void setLabel(QLabel* label, const LexLabel& l);
    void focusOutputBox();
    void pushShared(); // flags other features read back into the window's state
    void showPathPopup(QLabel* label, const char* popup);
    const PathStyle& paths(); // brought up to date with the window's path style

    TForm1& f_;
    std::unique_ptr<QtOutputEditor> editor_;
    std::unique_ptr<Lookup> lookup_;
    std::unique_ptr<LookupInput> input_;
    PathStyle paths_;
    QString lastBrowse1_, lastBrowse2_; // the dialogs keep their last file name
    QFrame *panelLex1_ = nullptr, *panelLex2_ = nullptr, *panelTab1_ = nullptr;
    QListWidget *list1_ = nullptr, *list2_ = nullptr;
    bool syncing_ = false;
};

void buildLexiconUi(TForm1& form);

} // namespace vokabo
