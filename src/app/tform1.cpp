#include "app/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "app/font_panel.h"
#include "app/help_panel.h"
#include "app/hidden_panels.h"
#include "document/ui/byte_tools_ui.h"
#include "document/ui/document_ui.h"
#include "document/ui/word_wrap_ui.h"
#include "lexicon/ui/lexicon_ui.h"
#include "lextools/ui/lextools_ui.h"
#include "media/ui/media_ui.h"
#include "input/ui/char_input.h"
#include "input/ui/code_conversion_ui.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/physical_keys_ui.h"
#include "mousegrid/ui/mouse_grid_ui.h"
#include "web/ui/web_ui.h"
#include "spelling/ui/spelling_ui.h"
#include "lexicon/ui/translation_ui.h"
#include "lexicon/ui/word_lists_ui.h"
#include "language/ui/speech_ui.h"

namespace vokabo {

namespace {

// The window's face is Courier New. Where it is not installed, the fonts'
// configuration maps it to the metric-compatible Liberation Mono, which the
// program depends on: asking for that one by name gives the same face and
// spares Qt a sorted fallback list of every installed font for each weight
// the window uses (some 6 million instructions each at start).
QString windowFamily() {
    const QString courier = QStringLiteral("Courier New");
    return QFontDatabase::hasFamily(courier) ? courier : QStringLiteral("Liberation Mono");
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vokabo 2026-12-14"));
    QFont f(windowFamily());
    f.setPixelSize(13);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::Monospace);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setGeometry(238, 259, 1364, 746); // design place; start-up moves it

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client_);
    buildIdleWindow();
    buildMainMenu();
    buildPopupMenu();

    synEdit2_->keys().add(KeyStage::Welcome, &welcomeStep_);
    synEdit2_->addChangeHook([this] { SynEdit2Change(); });

    // Each feature builds its own panels and widgets and connects its own
    // handlers; one line each, in the order start-up and activation call them.
    lexicon_ = registerFeature(std::make_unique<LexiconUi>(*this));
    registerFeature(std::make_unique<PendingPanels>(*this));
    fontPanel_ = registerFeature(std::make_unique<FontPanel>(*this));
    document_ = registerFeature(std::make_unique<DocumentUi>(*this));
    lexTools_ = registerFeature(std::make_unique<LexToolsUi>(*this, *lexicon_));
    registerFeature(std::make_unique<ByteToolsUi>(*this));
    registerFeature(std::make_unique<WordWrapUi>(*this));
    registerFeature(std::make_unique<HelpPanel>(*this));
    media_ = registerFeature(std::make_unique<MediaUi>(*this, *lexicon_));
    CharInput& chars = *registerFeature(std::make_unique<CharInput>(*this));
    MouseGridUi& grid = *registerFeature(std::make_unique<MouseGridUi>(*this, chars));
    KeyboardUi& keyboard = *registerFeature(std::make_unique<KeyboardUi>(*this, chars, grid));
    PhysicalKeysUi& keys = *registerFeature(std::make_unique<PhysicalKeysUi>(*this, keyboard));
    registerFeature(std::make_unique<CodeConversionUi>(*this, keys, keyboard, grid));
    web_ = registerFeature(std::make_unique<WebUi>(*this, *lexicon_, *media_));
    registerFeature(std::make_unique<SpellingUi>(*this, *lexicon_));
    registerFeature(std::make_unique<TranslationUi>(*this, *lexicon_));
    registerFeature(std::make_unique<WordListsUi>(*this, *lexicon_));
    registerFeature(std::make_unique<SpeechUi>(*this, *lexicon_));

    onAction(QStringLiteral("Exit1"), [this] { Exit1Click(); });
    runGuarded([this] { FormCreate(); });
}

// features_ is emptied first, so that a change or resize arriving during the teardown finds no
// feature to call.
TForm1::~TForm1() {
    // Features go before the widgets they watch, the last made first: a
    // feature may hold a reference to one made before it.
    features_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

template <class F> F* TForm1::registerFeature(std::unique_ptr<F> f) {
    F* raw = f.get();
    features_.push_back(raw);
    owned_.push_back(std::move(f));
    return raw;
}

KeyStep::Verdict TForm1::WelcomeStep::keyPress(OutputKey&) {
    form.clearWelcome();
    return Pass;
}

bool TForm1::buildPending() const {
    if (pending_.empty()) return false;
    // A build may ask for components by name itself.
    std::vector<std::function<void()>> parts;
    parts.swap(pending_);
    for (const std::function<void()>& build : parts) build();
    return true;
}

QAction* TForm1::action(const QString& name) const {
    // The features connect some hundred items at start: one walk over the
    // window's objects indexes the actions there are, a name not in it
    // (an action made since) is looked for again.
    if (!actionsIndexed_) {
        actionsIndexed_ = true;
        for (QAction* a : findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !actionIndex_.contains(a->objectName()))
                actionIndex_.insert(a->objectName(), a);
    }
    if (const auto it = actionIndex_.constFind(name); it != actionIndex_.constEnd() && *it) return *it;
    for (QAction* a : findChildren<QAction*>(name))
        if (a->objectName() == name) {
            actionIndex_.insert(name, a);
            return a;
        }
    return nullptr;
}

QFrame* TForm1::addPanel(const QString& name, const QRect& geometry, bool visible) {
    auto* p = new QFrame(client_);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setGeometry(geometry);
    p->setVisible(visible);
    keepInsideParent(p);
    return p;
}

void TForm1::showError(const std::exception& e) {
    dialogs_.errorBox(this, QString::fromUtf8(e.what()));
}

// Catches std::exception and what derives from it; anything else that is thrown passes through.
void TForm1::runGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        showError(e);
    }
}

std::function<void()> TForm1::guard(std::function<void()> f) {
    return [this, f = std::move(f)] { runGuarded(f); };
}

void TForm1::onAction(const QString& name, std::function<void()> f) {
    QAction* a = action(name);
    if (!a) {
        qWarning("No menu item %s", qPrintable(name));
        return;
    }
    connect(a, &QAction::triggered, this, guard(std::move(f)));
}

void TForm1::setLabelCaption(QLabel* label, const QString& text) {
    label->setText(text);
    // An unset property reads as false, so a label resizes by default. Its width is at least 8
    // pixels: a size hint of 3 gives 8.
    if (label->property("fixedWidth").toBool()) return;
    label->resize(std::max(label->sizeHint().width(), 8), label->height());
}

void TForm1::clearWelcome() {
    // Without this test a later call would erase what the user has written.
    if (doc.WelcomeCleared) return;
    synEdit2_->clear();
    doc.WelcomeCleared = true;
}

void TForm1::halt() {
    // Set before anything else, so that a close event from here on is accepted without a question
    // and a resize no longer lays out the box. exit() below returns to its caller; the event loop
    // ends afterwards.
    halted_ = true;
    if (haltHook) {
        haltHook();
        return;
    }
    hide();
    QCoreApplication::exit(0);
}

void TForm1::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The event also comes when the window loses activation, hence isActiveWindow(). A dialog
    // opened during FormActivate() can hand activation back and bring the event again; inActivate_
    // stops that nesting.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !inActivate_) {
        inActivate_ = true;
        runGuarded([this] { FormActivate(); });
        inActivate_ = false;
    }
}

// The Output box follows the window when the user resizes it.
void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isVisible() && !halted_) layoutOutputBox();
}

// The box fills its room from the first paint on: a resize before the window
// was shown did not lay it out.
void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!halted_) layoutOutputBox();
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (halted_ || !doc.UtfilChanged) {
        e->accept();
        return;
    }
    // The window stays open for now, and the menu action decides how to go on, so both ways out
    // treat unsaved text alike.
    e->ignore();
    doc.ExitAction = ExitQuit;
    action(QStringLiteral("Exit1"))->trigger();
}

} // namespace vokabo
