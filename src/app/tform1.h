// The main window. TForm1 builds the Output box and the menus, makes each
// feature (which builds its own panels and widgets), owns the state that
// several features share (AppState, LexiconState, CodeSettings,
// DocumentState), and runs start-up, activation, closing and the Output box's
// change handling by calling its features through the Feature interface. It
// names no feature's widgets.
#pragma once

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/feature.h"
#include "app/font_fit.h"
#include "app/output_box.h"
#include "app/process_runner.h"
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
class LexiconUi;
class LexToolsUi;
class MediaUi;
class WebUi;
class PendingPanels;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    AppState app;
    LexiconState lex;
    CodeSettings code;
    DocumentState doc;
    QFont TextFont; // the window's font at start-up
    WindowScale scale; // design pixels to pixels at the window's font (font_fit.h)

    Dialogs& dialogs() const { return dialogs_; }
    // Every external program is run through it; tests may put their own.
    ProcessRunner& processes() const { return *processes_; }
    void setProcessRunner(std::unique_ptr<ProcessRunner> r) { processes_ = std::move(r); }

    // The area under the menu bar in which all components are placed.
    QWidget* client() const { return client_; }
    // Any component or menu action by its name. A component of a part not
    // built yet (buildWhenAsked) is built first.
    template <class T = QWidget> T* component(const QString& name) const {
        if (T* w = findChild<T*>(name)) return w;
        return buildPending() ? findChild<T*>(name) : nullptr;
    }
    // A hidden part of a feature that the window's start does not build: the
    // feature builds it when it first needs it, and `build` runs (once, if
    // the feature has not built it yet) when a look-up by name finds nothing.
    void buildWhenAsked(std::function<void()> build) { pending_.push_back(std::move(build)); }
    // Builds every part not built yet; false when there was none.
    bool buildPending() const;
    QAction* action(const QString& name) const;
    QMenu* PopupMenu1() const { return popup_; }

    OutputBox* SynEdit2() const { return synEdit2_; }
    DocumentUi& document() const { return *document_; }
    FontPanel& fontPanel() const { return *fontPanel_; }
    LexiconUi& lexicon() const { return *lexicon_; }
    LexToolsUi& lexTools() const { return *lexTools_; }
    MediaUi& media() const { return *media_; }
    WebUi& web() const { return *web_; }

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
    // Connects menu actions (by name) to member functions of a feature.
    template <class F>
    void onActions(F* feature, std::initializer_list<std::pair<const char*, void (F::*)()>> items) {
        for (const auto& [name, handler] : items)
            onAction(QString::fromLatin1(name), [feature, h = handler] { (feature->*h)(); });
    }

    // Start-up, activation and closing.
    void Uppstart();
    void FormActivate();
    void fitToScreen();
    void Exit1Click();
    // Ends the program at once; tests replace haltHook to watch it.
    void halt();
    std::function<void()> haltHook;
    bool halted() const { return halted_; }

    // Features in the order they were registered (one line each in the
    // constructor); start-up, activation and change handling call them in it.
    const std::vector<Feature*>& features() const { return features_; }

    // The welcome text is removed the first time a feature writes into the box.
    void clearWelcome();
    // Output box text changes: hides transient panels, marks the document
    // changed and lays the box out.
    void SynEdit2Change();
    void layoutOutputBox();
    // The room from the Output box's top to the window's bottom.
    int outputRoom() const;
    // The height the other features take below the box, and the part of it
    // that lies between the box and this feature's band.
    int reservedByOthers(const Feature& self) const;
    int reservedAbove(const Feature& self) const;
    // Hides every feature's transient panels.
    void hideTransient();

  protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildIdleWindow();
    void buildMainMenu();
    void buildPopupMenu();
    void FormCreate();

    template <class F> F* registerFeature(std::unique_ptr<F> f);

    // The first typed character removes the welcome text.
    struct WelcomeStep : KeyStep {
        explicit WelcomeStep(TForm1& f) : form(f) {}
        Verdict keyPress(OutputKey& k) override;
        TForm1& form;
    };

    Dialogs& dialogs_;
    std::unique_ptr<ProcessRunner> processes_ = makeQtProcessRunner();
    WelcomeStep welcomeStep_{*this};
    QWidget* client_ = nullptr;
    QMenu* popup_ = nullptr;
    OutputBox* synEdit2_ = nullptr;
    std::vector<std::unique_ptr<Feature>> owned_;
    std::vector<Feature*> features_;
    LexiconUi* lexicon_ = nullptr;
    DocumentUi* document_ = nullptr;
    FontPanel* fontPanel_ = nullptr;
    LexToolsUi* lexTools_ = nullptr;
    MediaUi* media_ = nullptr;
    WebUi* web_ = nullptr;
    bool halted_ = false;
    bool inActivate_ = false;
    mutable std::vector<std::function<void()>> pending_;
    mutable bool actionsIndexed_ = false;
    mutable QHash<QString, QPointer<QAction>> actionIndex_; // the first action of each name
};

} // namespace vokabo
