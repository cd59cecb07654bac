/*
 * Puts registered steps and hooks around a plain text editor's events and draws line numbers in a
 * strip at its left. Keys meet the dispatcher's steps before the editor, and a step can consume a
 * key or change its text; mouse and enter events reach the editor first and the hooks after. For
 * changes, contentsChange notes what kind each was, and the textChanged that follows decides from
 * those notes whether the change hooks run. Steps and hooks run inside guarded(), so one that
 * throws ends the handling of that event.
 */
#include "app/output_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

namespace vokabo {

namespace {

// Only a surface: the box does the painting, because the block geometry it needs is protected in
// QPlainTextEdit. The box is also the parent, so box_ outlives the gutter.
class Gutter : public QWidget {
  public:
    explicit Gutter(OutputBox* box) : QWidget(box), box_(box) {}
    QSize sizeHint() const override { return {box_->gutterWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent* e) override { box_->paintGutter(e); }

  private:
    OutputBox* box_;
};

ShiftState shiftOf(Qt::KeyboardModifiers m) {
    ShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

} // namespace

OutputBox::OutputBox(QWidget* parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Until the box is first shown its viewport has no size, so a text set
    // before (the welcome text) would count as too long for it and get a
    // scroll bar, which the first layout at the real size takes away again,
    // laying the whole text out once more. The bar comes when shown.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gutter_->hide();
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this,
            [this](const QRect& r, int dy) { updateGutter(r, dy); });
    // Drawing marks reports as many characters removed as added, say 5 and 5; typing a letter
    // reports 0 and 1. The connection belongs to the present document, so one set later with
    // setDocument() would not be watched.
    connect(document(), &QTextDocument::contentsChange, this, [this](int pos, int removed, int added) {
        (void)pos;
        if (formatting_ > 0 && removed == added) ++formatOnlyChanges_;
        else textChanges_ = true;
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // A single real edit among the marks is enough to run the hooks. The count also covers a
        // textChanged that arrives after formatOnly() has returned.
        const bool marksOnly = (formatting_ > 0 || formatOnlyChanges_ > 0) && !textChanges_;
        // Cleared before the hooks run, so that a hook which edits the text starts its own round
        // of notes.
        formatOnlyChanges_ = 0;
        textChanges_ = false;
        if (marksOnly) return;
        for (auto& h : changeHooks_)
            if (!guarded(h)) break;
    });
    updateGutterWidth();
}

// Returns false when f threw, which tells the caller to stop. Only std::exception is caught;
// anything else passes through.
template <class F> bool OutputBox::guarded(F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        if (errorSink_) errorSink_(e);
        return false;
    }
}

// Two rounds of steps: keyDown for each key, then keyPress for keys that carry text. Text left
// unchanged goes to the editor with the original event; changed text goes through insertTyped().
void OutputBox::keyPressEvent(QKeyEvent* e) {
    OutputKey k = outputKeyOf(*e);
    bool consumed = false;
    if (!guarded([&] { consumed = keys_.keyDown(k); }) || consumed) return;
    if (k.text.isEmpty()) {
        // An Alt chord types nothing (it belongs to the menus and the
        // physical-key handling); Ctrl chords, arrows and Delete are the
        // editor's own commands.
        const auto m = e->modifiers();
        // Alt+F with the text "f" is passed on to the parent; Ctrl+Alt, or an Alt chord without
        // text, goes to the editor.
        if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e->text().isEmpty()) {
            e->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const QString typed = k.text;
    if (!guarded([&] { consumed = keys_.keyPress(k); }) || consumed) return;
    if (k.text == typed) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    insertTyped(k.text);
}

// No key was pressed, so the keyDown and keyUp steps are left out. A longer text passes the
// keyPress steps as one press, not letter by letter.
void OutputBox::typeText(const QString& text) {
    if (text.isEmpty()) return;
    OutputKey k{0, 0, text};
    bool consumed = false;
    if (!guarded([&] { consumed = keys_.keyPress(k); }) || consumed) return;
    insertTyped(k.text);
}

void OutputBox::insertTyped(const QString& text) {
    if (text.size() == 1 && text.at(0).unicode() < 0x20) {
        // A control character a step put in place of the key acts as that key.
        const int k = text == "\r"   ? Qt::Key_Return
                      : text == "\b" ? Qt::Key_Backspace
                      : text == "\t" ? Qt::Key_Tab
                                     : Qt::Key_unknown;
        // Given to the base class directly, so the steps do not run a second time.
        QKeyEvent replaced(QEvent::KeyPress, k, Qt::NoModifier, text);
        QPlainTextEdit::keyPressEvent(&replaced);
        return;
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}

void OutputBox::keyReleaseEvent(QKeyEvent* e) {
    const OutputKey k = outputKeyOf(*e);
    if (!guarded([&] { keys_.keyUp(k); })) return;
    QPlainTextEdit::keyReleaseEvent(e);
}

// The editor goes first, so the hooks find the caret already moved by the click.
void OutputBox::mousePressEvent(QMouseEvent* e) {
    QPlainTextEdit::mousePressEvent(e);
    for (auto& h : mouseDownHooks_)
        if (!guarded([&] { h(e->button(), shiftOf(e->modifiers()), e->position().toPoint()); }))
            return;
}

void OutputBox::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    for (auto& h : mouseUpHooks_)
        if (!guarded([&] { h(e->button(), shiftOf(e->modifiers()), e->position().toPoint()); }))
            return;
}

void OutputBox::enterEvent(QEnterEvent* e) {
    QPlainTextEdit::enterEvent(e);
    for (auto& h : mouseEnterHooks_)
        if (!guarded(h)) return;
}

int OutputBox::SelStart() const {
    return textCursor().selectionStart() + 1;
}
// caretPos() returns this too: with a selection it is the selection's end, even when the caret
// stands at its start.
int OutputBox::SelEnd() const {
    return textCursor().selectionEnd() + 1;
}

// characterCount() includes the final paragraph separator: "abc" counts 4, so last is 3, and
// setSelection(2, 99) selects "bc". The caret lands at selEnd.
void OutputBox::setSelection(int selStart, int selEnd) {
    QTextCursor c = textCursor();
    const int last = document()->characterCount() - 1;
    c.setPosition(std::clamp(selStart - 1, 0, last));
    c.setPosition(std::clamp(selEnd - 1, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString OutputBox::SelText() const {
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

// An empty text just deletes the selection. textCursor() is a copy, so it is set back to place the
// caret after the new text.
void OutputBox::replaceSelection(const QString& text) {
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

int OutputBox::CaretX() const {
    return textCursor().positionInBlock() + 1;
}
int OutputBox::CaretY() const {
    return textCursor().blockNumber() + 1;
}

// Out-of-range values go to the nearest place. A block's length includes its separator: in "abc"
// (length 4), x = 10 puts the caret after the c.
void OutputBox::setCaretXY(int x, int y) {
    QTextBlock b = document()->findBlockByNumber(std::max(0, y - 1));
    if (!b.isValid()) b = document()->lastBlock();
    QTextCursor c(b);
    c.setPosition(b.position() + std::clamp(x - 1, 0, b.length() - 1));
    setTextCursor(c);
}

QStringList OutputBox::Lines() const {
    const QString text = toPlainText();
    // Splitting an empty text would give one empty line.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

// setPlainText() also clears the undo history.
void OutputBox::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
}

// Uses a cursor of its own, so the user's caret stays put unless it is at the very end, where it
// moves along.
void OutputBox::appendLine(const QString& line) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) c.insertText(QStringLiteral("\n"));
    c.insertText(line);
}

void OutputBox::setGutterVisible(bool on) {
    gutterVisible_ = on;
    gutter_->setVisible(on);
    updateGutterWidth();
}

int OutputBox::gutterWidth() const {
    if (!gutterVisible_) return 0;
    int digits = QString::number(std::max(1, blockCount())).size();
    // Room for at least three digits keeps the text from shifting below 1000 lines. With digits 8
    // pixels wide, 40 lines give 6 + 8 * 3 = 30 and 1200 lines give 38.
    return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void OutputBox::updateGutterWidth() {
    setViewportMargins(gutterWidth(), 0, 0, 0);
    QRect cr = contentsRect();
    gutter_->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void OutputBox::updateGutter(const QRect& rect, int dy) {
    if (!gutterVisible_) return;
    if (dy)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    if (rect.contains(viewport()->rect())) updateGutterWidth();
}

// The margin keeps its width, but the gutter must follow the new height.
void OutputBox::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    QRect cr = contentsRect();
    gutter_->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void OutputBox::showEvent(QShowEvent* e) {
    QPlainTextEdit::showEvent(e);
    // Only the first showing sets the policy, so one chosen later survives hiding and showing.
    if (shownOnce_) return;
    shownOnce_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void OutputBox::paintGutter(QPaintEvent* e) {
    QPainter p(gutter_);
    p.fillRect(e->rect(), QColor(0xEE, 0xEE, 0xEE));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    p.setPen(Qt::darkGray);
    // Starts at the first visible block and stops below the area to repaint, so the cost does not
    // grow with the length of the text.
    while (block.isValid() && top <= e->rect().bottom()) {
        if (block.isVisible() && bottom >= e->rect().top())
            p.drawText(0, top, gutter_->width() - 3, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

} // namespace vokabo
