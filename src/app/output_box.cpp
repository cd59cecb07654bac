#include "app/output_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

namespace vokabo {

namespace {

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
    gutter_->hide();
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this,
            [this](const QRect& r, int dy) { updateGutter(r, dy); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        for (auto& h : changeHooks_)
            if (!guarded(h)) break;
    });
    updateGutterWidth();
}

template <class F> bool OutputBox::guarded(F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        if (errorSink_) errorSink_(e);
        return false;
    }
}

void OutputBox::keyPressEvent(QKeyEvent* e) {
    VirtualKey v = translateKey(*e);
    int key = v.Key;
    for (auto& h : keyDownHooks_) {
        if (!guarded([&] { h(key, v.Shift); })) return;
        if (key == 0 && v.Key != 0) return; // swallowed
    }
    QString ch = e->text();
    if (!ch.isEmpty()) {
        const QString typed = ch;
        bool handled = false;
        for (auto& h : keyPressHooks_) {
            if (!guarded([&] { h(ch, handled); })) return;
            if (handled) return;
        }
        if (ch != typed) {
            if (ch.isEmpty()) return;
            if (ch.size() == 1 && ch.at(0).unicode() < 0x20) {
                // A control character the hooks put in its place acts as that key.
                int k = ch == "\r"   ? Qt::Key_Return
                        : ch == "\b" ? Qt::Key_Backspace
                        : ch == "\t" ? Qt::Key_Tab
                                     : Qt::Key_unknown;
                QKeyEvent replaced(QEvent::KeyPress, k, Qt::NoModifier, ch);
                QPlainTextEdit::keyPressEvent(&replaced);
            } else {
                textCursor().insertText(ch);
                ensureCursorVisible();
            }
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void OutputBox::keyReleaseEvent(QKeyEvent* e) {
    VirtualKey v = translateKey(*e);
    int key = v.Key;
    for (auto& h : keyUpHooks_) {
        if (!guarded([&] { h(key, v.Shift); })) return;
        if (key == 0 && v.Key != 0) return;
    }
    QPlainTextEdit::keyReleaseEvent(e);
}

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
int OutputBox::SelEnd() const {
    return textCursor().selectionEnd() + 1;
}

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

void OutputBox::setCaretXY(int x, int y) {
    QTextBlock b = document()->findBlockByNumber(std::max(0, y - 1));
    if (!b.isValid()) b = document()->lastBlock();
    QTextCursor c(b);
    c.setPosition(b.position() + std::clamp(x - 1, 0, b.length() - 1));
    setTextCursor(c);
}

QStringList OutputBox::Lines() const {
    const QString text = toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void OutputBox::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
}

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

void OutputBox::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    QRect cr = contentsRect();
    gutter_->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void OutputBox::paintGutter(QPaintEvent* e) {
    QPainter p(gutter_);
    p.fillRect(e->rect(), QColor(0xEE, 0xEE, 0xEE));
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    p.setPen(Qt::darkGray);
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
