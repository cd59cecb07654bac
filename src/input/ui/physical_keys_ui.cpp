#include "input/ui/physical_keys_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/components.h"
#include "app/feature_of.h"
#include "app/font_fit.h"
#include "app/font_panel.h"
#include "app/qt_text.h"
#include "app/tform1.h"
#include "input/ui/char_input.h"
#include "input/ui/keyboard_ui.h"
#include "input/ui/widget_colours.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

bool isEnter(const QString& t) { return t == QStringLiteral("\r"); }

} // namespace

PhysicalKeysUi::PhysicalKeysUi(TForm1& form, KeyboardUi& keyboard) : f_(form), keyboard_(keyboard) {
    // The phrase-code box, the phrase list and the mark come with the first
    // phrase key (ensureBuilt).
    f_.buildWhenAsked([this] { ensureBuilt(); });
    f_.SynEdit2()->keys().add(KeyStage::PhysicalKeys, &step_);
    qApp->installEventFilter(this);
}

void PhysicalKeysUi::ensureBuilt() {
    if (fras2_) return;
    fras2_ = makeComponent<QLineEdit>(f_.client(), QStringLiteral("EditFras2"), QRect(304, 80, 160, 24));
    colours::setBackground(fras2_, QColor(255, 255, 0));
    fras2_->hide();
    synEdit6_ = makeComponent<QPlainTextEdit>(f_.client(), QStringLiteral("SynEdit6"),
                                              QRect(819, 10, 150, 150));
    synEdit6_->setReadOnly(true);
    synEdit6_->setFocusPolicy(Qt::NoFocus); // a display: the keys stay where they were
    synEdit6_->setLineWrapMode(QPlainTextEdit::NoWrap);
    synEdit6_->viewport()->installEventFilter(this);
    synEdit6_->hide();
    permMark_ = makeComponent<QLabel>(f_.client(), QStringLiteral("LabelPermFras"), QRect(856, 10, 16, 119));
    permMark_->setProperty("fixedWidth", true);
    colours::setBackground(permMark_, QColor(255, 0, 0));
    permMark_->hide();
    for (QWidget* w : {static_cast<QWidget*>(fras2_), static_cast<QWidget*>(synEdit6_),
                       static_cast<QWidget*>(permMark_)})
        placeAtScale(f_, w);
    f_.fontPanel().fitTextBox(synEdit6_); // the font chosen for the text boxes
}

QLineEdit* PhysicalKeysUi::EditFras2() {
    ensureBuilt();
    return fras2_;
}

QPlainTextEdit* PhysicalKeysUi::SynEdit6() {
    ensureBuilt();
    return synEdit6_;
}

PhysicalKeysUi::~PhysicalKeysUi() { qApp->removeEventFilter(this); }

void PhysicalKeysUi::startUp() {
    st = PhysicalKeyState{};
}

int PhysicalKeysUi::reservedWidth() const {
    return synEdit6_ && synEdit6_->isVisible() ? synEdit6_->width() : 0;
}

// ---- The Output box's keys

KeyStep::Verdict PhysicalKeysUi::Step::keyDown(OutputKey& k) {
    ui.FormKeyDown(k.key, k.shift);
    return Pass;
}

KeyStep::Verdict PhysicalKeysUi::Step::keyPress(OutputKey& k) {
    if (k.key == 0) return Pass; // typed from an on-screen key or the grid
    if (ui.FormKeyPress(k.text, true)) return Consume;
    return ui.phraseKey(k);
}

void PhysicalKeysUi::Step::keyUp(const OutputKey& k) { ui.FormKeyUp(k.key, k.shift); }

KeyStep::Verdict PhysicalKeysUi::phraseKey(OutputKey& k) {
    if (!st.AltFras || !printable(k.text)) return KeyStep::Pass;
    if (k.text == QStringLiteral(":")) {
        // The colon makes the mode permanent and types nothing.
        st.FrasPerm = true;
        setPermanentMark(true);
        return KeyStep::Consume;
    }
    if (k.key < 21 || k.key > 127) return KeyStep::Pass;
    const QString phrase = utf8(LookupOrdFras(f_.lex.OrdFrasFil, static_cast<char>(k.key)));
    if (!st.FrasPerm) st.AltFras = false;
    if (phrase.toUcs4().size() == 1) {
        k.text = phrase; // one character goes in as the typed one
        return KeyStep::Pass;
    }
    // A longer phrase is an edit of its own: a pending look-up range that it
    // would grow ends, so that a later replacement removes only what was typed.
    f_.clearWelcome();
    if (!phrase.isEmpty()) f_.SynEdit2()->replaceSelection(phrase);
    f_.SynEdit2()->ensureCursorVisible();
    return KeyStep::Consume;
}

// ---- The window's other controls

bool PhysicalKeysUi::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonDblClick && synEdit6_ && watched == synEdit6_->viewport()) {
        f_.runGuarded([this] { SynEdit6DblClick(); });
        return true;
    }
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    bool used = false;
    f_.runGuarded([&] { used = windowKey(watched, e); });
    return used;
}

bool PhysicalKeysUi::windowKey(QObject* watched, QEvent* e) {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    // The Output box's keys pass its own step; an event passed on to a
    // parent was seen at the control that had the focus.
    OutputBox* box = f_.SynEdit2();
    if (w->window() != &f_ || w == box || box->isAncestorOf(w) || !w->hasFocus()) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    const OutputKey k = outputKeyOf(*ke);
    if (e->type() == QEvent::KeyRelease) {
        FormKeyUp(k.key, k.shift);
        return false;
    }
    FormKeyDown(k.key, k.shift);
    // Text typed while Alt alone is held is an Alt number, not text.
    if (k.shift == ssAlt && !ke->text().isEmpty()) return true;
    if (k.text.isEmpty()) return false;
    if (w == fras2_) return FormKeyPress(k.text, false);
    if (st.FrasKodMod && printable(k.text)) {
        // The phrase-code box is active: what is typed goes into it.
        FormKeyPress(k.text, false);
        EditFras2()->insert(k.text);
        return true;
    }
    return FormKeyPress(k.text, false);
}

// ---- The handlers

void PhysicalKeysUi::FormKeyDown(int key, ShiftState shift) {
    // The press of Shift itself, with Alt held, counts as Alt alone.
    const bool altAlone = (key == pk::Shift ? shift & ~ssShift : shift) == ssAlt;
    if (altAlone) {
        st.FrasPerm = false;
        setPermanentMark(false);
        AltKeyDown(key);
    }
    st.SenastTangent = senastTangent(key, shift & ssShift);
    // The character a key types reaches the look-up, spelling and prediction
    // once, as typed text through the Output box's key steps.
    // The physical Shift shifts the on-screen board while it is held; it
    // undoes only a shift it made, not one clicked on the board's own key.
    KeyboardState& board = keyboard_.st;
    if (shift & ssShift) {
        if (!board.TangShift) shiftedByKey_ = true;
        board.TangShift = true;
        redrawBoard();
    } else if (shiftedByKey_) {
        board.TangShift = false;
        shiftedByKey_ = false;
        redrawBoard();
    }
}

void PhysicalKeysUi::AltKeyDown(int key) {
    collectAltKey(st, key);
    if (key == pk::Period) {
        st.FrasKodMod = true;
        ensureBuilt();
        fras2_->show();
        fras2_->raise();
        fras2_->setFocus();
    }
    if (key == pk::Shift)
        showPhraseList(fras2_ && fras2_->isVisible() ? f_.lex.OrdFras2Fil : f_.lex.OrdFrasFil);
}

bool PhysicalKeysUi::FormKeyPress(const QString& typed, bool inOutput) {
    QLineEdit* typing = keyboard_.EditTBTang();
    if (!inOutput && typing && typing->hasFocus() && isEnter(typed)) {
        f_.SynEdit2()->typeText(QStringLiteral("\r"));
        return true;
    }
    if (!st.FrasKodMod) return false;
    ensureBuilt();
    if (fras2_->text() == QStringLiteral(":")) {
        // ":" and then a key: the box stays open and the list stands at the edge.
        fras2_->clear();
        st.FrasPerm = true;
        listAtEdge_ = true;
        showPhraseList(f_.lex.OrdFras2Fil);
    }
    fras2_->show();
    fras2_->raise();
    fras2_->setFocus();
    if (isEnter(typed)) {
        InsertFras2Phrase();
        return true;
    }
    if (inOutput && printable(typed)) {
        fras2_->insert(typed);
        return true;
    }
    return false;
}

void PhysicalKeysUi::FormKeyUp(int key, ShiftState shift) {
    KeyboardState& board = keyboard_.st;
    if (shiftedByKey_ && !(shift & ssShift)) {
        board.TangShift = false;
        shiftedByKey_ = false;
        redrawBoard();
    }
    (void)key;
    if (shift == ssAlt) return;
    const std::string text = altNumberText(st.AltTecken);
    st.AltTecken.clear();
    insertIntoOutput(utf8(text));
}

void PhysicalKeysUi::InsertFras2Phrase() {
    ensureBuilt();
    OutputBox* box = f_.SynEdit2();
    const PhraseBlock b = readPhraseBlock(f_.lex.OrdFras2Fil, fras2_->text().toStdString());
    if (!b.text.empty()) {
        f_.clearWelcome();
        box->replaceSelection(utf8(b.text));
        if (b.back > 0) {
            QTextCursor c = box->textCursor();
            c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, b.back);
            box->setTextCursor(c);
        }
        box->ensureCursorVisible();
    }
    if (!st.FrasPerm) {
        box->setFocus();
        st.FrasKodMod = false;
        fras2_->hide();
    }
    fras2_->clear();
}

void PhysicalKeysUi::SynEdit6DblClick() {
    st.FrasPerm = false;
    setPermanentMark(false);
    if (synEdit6_) synEdit6_->hide();
    listAtEdge_ = false;
    f_.layoutOutputBox();
}

// ---- Helpers

void PhysicalKeysUi::insertIntoOutput(const QString& text) {
    if (text.isEmpty()) return;
    OutputBox* box = f_.SynEdit2();
    if (text.toUcs4().size() == 1) {
        box->typeText(text); // one character goes the way of a typed one
        return;
    }
    f_.clearWelcome();
    box->replaceSelection(text);
    box->ensureCursorVisible();
}

void PhysicalKeysUi::showPhraseList(const std::string& file) {
    ensureBuilt();
    const std::string name = nameOnDisk(file);
    const std::string text =
        fileExists(name) ? readSmallFile(bytePath(name), kCharacterTableMax) : std::string();
    if (synEdit6_->toPlainText() != utf8(text)) synEdit6_->setPlainText(utf8(text));
    const int right = f_.client()->width();
    if (listAtEdge_)
        synEdit6_->setGeometry(right - synEdit6_->width(), synEdit6_->y(), synEdit6_->width(),
                               std::max(f_.scale.y(150), f_.height() - 100));
    else if (synEdit6_->x() + synEdit6_->width() > right)
        synEdit6_->move(std::max(0, right - synEdit6_->width()), synEdit6_->y()); // inside a narrow window
    synEdit6_->show();
    synEdit6_->raise();
    f_.layoutOutputBox();
}

void PhysicalKeysUi::setPermanentMark(bool on) {
    if (!on && !permMark_) return; // every Alt chord takes it away
    ensureBuilt();
    permMark_->setVisible(on);
    if (on) permMark_->raise();
}

void PhysicalKeysUi::redrawBoard() {
    const int nr = featureOf<CharInput>(f_).st.TangbordNr;
    if (nr > 99) keyboard_.redrawKeepingFocus(); // the capital goes where the focus was
}

} // namespace vokabo
