/*
 * Keeps a read-only right-to-left copy of the Output box's text on top of the box. The box's
 * document leads: its change signal drives mirror(), which repeats the edit in the copy, and its
 * caret signal drives followCaret(). Both return at once while the view is hidden, so show() has
 * to copy the whole text when the view comes up. A click on the view goes back to the box through
 * eventFilter(), which uses the clicked position unchanged because both texts match.
 */
#include "input/ui/arabic_memo.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/output_box.h"
#include "app/tform1.h"

namespace vokabo {

ArabicMemo::ArabicMemo(TForm1& form) : QObject(form.client()), form_(form), box_(*form.SynEdit2()) {
    // The view comes when the Arabic board first shows it.
    form.buildWhenAsked([this] { ensureBuilt(); });
    connect(box_.document(), &QTextDocument::contentsChange, this,
            [this](int pos, int removed, int added) { mirror(pos, removed, added); });
    connect(&box_, &QPlainTextEdit::cursorPositionChanged, this, [this] { followCaret(); });
}

void ArabicMemo::ensureBuilt() {
    if (memo_) return;
    memo_ = makeComponent<QPlainTextEdit>(form_.client(), QStringLiteral("MemoArab"), QRect(0, 129, 950, 320));
    memo_->setLayoutDirection(Qt::RightToLeft);
    memo_->setReadOnly(true);
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QTextOption rtl(Qt::AlignRight | Qt::AlignAbsolute);
    rtl.setTextDirection(Qt::RightToLeft);
    memo_->document()->setDefaultTextOption(rtl);
    memo_->viewport()->installEventFilter(this);
    // Hidden from the start, so that isShown() is false and the first show() copies the text.
    memo_->hide();
    placeAtScale(form_, memo_);
}

void ArabicMemo::show() {
    ensureBuilt();
    memo_->setGeometry(box_.geometry());
    memo_->setFont(box_.font()); // the font chosen for the text
    // While shown it follows every change; a board redrawn per key copies nothing.
    if (!isShown()) copyAll();
    // Must follow the isShown() test above, which would otherwise skip the copy; followCaret()
    // comes last because it does nothing while the view is hidden.
    memo_->show();
    memo_->raise();
    followCaret();
}

void ArabicMemo::hide() {
    if (memo_) memo_->hide();
}

// isHidden() rather than isVisible(), which is also false while a parent is hidden: mirroring goes
// on then and no change is missed.
bool ArabicMemo::isShown() const { return memo_ && !memo_->isHidden(); }

void ArabicMemo::follow(const QRect& box) {
    if (isShown()) memo_->setGeometry(box);
}

void ArabicMemo::copyAll() {
    const QString text = box_.toPlainText();
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
}

void ArabicMemo::mirror(int pos, int removed, int added) {
    if (!isShown()) return;
    QTextDocument* from = box_.document();
    QTextDocument* to = memo_->document();
    // A change of the whole text reports the closing paragraph mark too.
    const int fromEnd = from->characterCount() - 1, toEnd = to->characterCount() - 1;
    // If "abc" becomes "hello" and the report is 4 removed and 6 added, toEnd is 3 and fromEnd 5,
    // so the counts are cut to 3 and 5 and both cursors stay within their documents.
    pos = std::clamp(pos, 0, std::min(fromEnd, toEnd));
    removed = std::clamp(removed, 0, toEnd - pos);
    added = std::clamp(added, 0, fromEnd - pos);
    QTextCursor src(from), dst(to);
    src.setPosition(pos);
    src.setPosition(pos + added, QTextCursor::KeepAnchor);
    dst.setPosition(pos);
    dst.setPosition(pos + removed, QTextCursor::KeepAnchor);
    QString text = src.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    dst.insertText(text);
    // Should the two ever part, the view takes the box's text whole.
    if (to->characterCount() != from->characterCount()) copyAll();
    followCaret();
}

void ArabicMemo::followCaret() {
    if (!isShown()) return;
    QTextCursor c(memo_->document());
    c.setPosition(std::min(box_.textCursor().position(), memo_->document()->characterCount() - 1));
    memo_->setTextCursor(c);
    memo_->ensureCursorVisible();
}

bool ArabicMemo::eventFilter(QObject* watched, QEvent* e) {
    if (!memo_ || watched != memo_->viewport()) return false;
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
    // The click goes to the box: the caret where the text was clicked.
    const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
    const int pos = memo_->cursorForPosition(at).position();
    QTextCursor c = box_.textCursor();
    // The limit keeps the caret inside the box's text even if the view were longer.
    c.setPosition(std::min(pos, box_.document()->characterCount() - 1));
    box_.setTextCursor(c);
    box_.setFocus(Qt::MouseFocusReason);
    return true;
}

} // namespace vokabo
