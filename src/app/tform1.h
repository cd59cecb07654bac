// The main window. TForm1 builds the idle window (result panel, look-up
// boxes, comment box, lexicon labels, Output box, menus), lets each feature
// build its own panels through its build...Ui function, owns the shared
// state, and runs start-up, activation and closing. Feature logic lives in
// the features' own classes, not here.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/output_box.h"
#include "document/document_state.h"
#include "lexicon/lexicon_state.h"
#include "textcode/textcode.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;

namespace vokabo {

class DocumentUi;
class FontPanel;

// Calls from start-up and activation into the lexicon feature; the lexicon
// UI sets them, and an unset one does nothing.
struct LexiconHooks {
    std::function<void()> ButtonPLex2Click;  // open Lexicon 1 from EditPLex1
    std::function<void()> ButtonP2Lex2Click; // open Lexicon 2 from EditP2Lex1
    std::function<void(int)> LasLexlista;    // fill the lexicon lists
    std::function<void()> LasInst;           // read the settings file
};

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    AppState app;
    LexiconState lex;
    CodeSettings code;
    DocumentState doc;
    LexiconHooks lexiconHooks;
    QFont TextFont;   // the window's font at start-up
    QFont Label1Font; // remembered for the lexicon labels

    Dialogs& dialogs() const { return dialogs_; }

    // The area under the menu bar in which all components are placed.
    QWidget* client() const { return client_; }
    // Any component or menu action by its name.
    template <class T = QWidget> T* component(const QString& name) const {
        return findChild<T*>(name);
    }
    QAction* action(const QString& name) const;
    QMenu* PopupMenu1() const { return popup_; }

    OutputBox* SynEdit2() const { return synEdit2_; }
    QPlainTextEdit* SynEdit3() const { return synEdit3_; }
    QFrame* PanelAlt1() const { return panelAlt1_; }
    QLineEdit* EditPAlt(int i) const { return editPAlt_[i - 1]; } // 1..3
    QLabel* LabelPAlt1() const { return labelPAlt1_; }
    QLabel* LabelPAlt2() const { return labelPAlt2_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label13() const { return label13_; }
    QLabel* Label14() const { return label14_; }
    QLabel* Label15() const { return label15_; }
    QLabel* Label22() const { return label22_; }
    DocumentUi& document() const { return *document_; }
    FontPanel& fontPanel() const { return *fontPanel_; }

    // Sets a label's text; a label sizes itself to it unless its
    // "fixedWidth" property is set.
    static void setLabelCaption(QLabel* label, const QString& text);

    // A hidden frame for a feature's panel, placed on the client area.
    QFrame* addPanel(const QString& name, const QRect& geometry, bool visible = false);

    // The error boundary: runs f and shows any exception in the error box.
    void runGuarded(const std::function<void()>& f);
    std::function<void()> guard(std::function<void()> f);
    void showError(const std::exception& e);
    // Connects a menu action (by name) to a handler behind the error boundary.
    void onAction(const QString& name, std::function<void()> f);

    // Start-up, activation and closing.
    void SetCaptions();
    void Uppstart();
    void FormActivate();
    void Exit1Click();
    // Ends the program at once; tests replace haltHook to watch it.
    void halt();
    std::function<void()> haltHook;
    bool halted() const { return halted_; }

    // The welcome text is removed the first time a feature writes into the box.
    void clearWelcome();
    // Output box text changes: hides transient panels, marks the document
    // changed and lays the box out.
    void SynEdit2Change();
    void layoutOutputBox();

  protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildIdleWindow();
    void buildMainMenu();
    void buildPopupMenu();
    void FormCreate();

    Dialogs& dialogs_;
    QWidget* client_ = nullptr;
    QMenu* popup_ = nullptr;
    OutputBox* synEdit2_ = nullptr;
    QPlainTextEdit* synEdit3_ = nullptr;
    QFrame* panelAlt1_ = nullptr;
    QLineEdit* editPAlt_[3] = {};
    QLabel *labelPAlt1_ = nullptr, *labelPAlt2_ = nullptr;
    QLineEdit *edit1_ = nullptr, *edit2_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label13_ = nullptr, *label14_ = nullptr;
    QLabel *label15_ = nullptr, *label22_ = nullptr;
    std::unique_ptr<DocumentUi> document_;
    std::unique_ptr<FontPanel> fontPanel_;
    bool halted_ = false;
    bool inActivate_ = false;
};

} // namespace vokabo
