/*
 * Keeps a wrapped view over the left half of the Output box in step with it, adds or removes line
 * ends through that view, and runs the find dialogs for the Output box and the comment box. A
 * change in either document goes to mirror, which repeats the edit in the other while syncing_
 * stops the echo. Mirroring rests while the view is hidden, so opening it copies the whole text
 * afresh. The line end commands read the view and write both boxes through applyToView. View, note
 * and dialogs are built on demand, so the building call must come before their pointers are used.
 */
#include "document/ui/word_wrap_ui.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/font_panel.h"
#include "app/tform1.h"
#include "document/line_ends.h"
#include "lexicon/ui/lexicon_ui.h"

namespace vokabo {

namespace {

// A cursor's selection as plain text, line ends as LF.
QString plainSelection(const QTextCursor& c) {
    // Qt marks a paragraph end as U+2029 and a soft break as U+2028. Each is swapped for one LF,
    // so the length stays the same and positions still match the document.
    QString t = c.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// Empty parts are kept: "a\n" gives "a" and "", and an empty text gives one empty line. joinLines
// therefore restores the same text.
std::vector<std::string> splitLines(const QString& text) {
    std::vector<std::string> out;
    for (const QString& l : text.split(QLatin1Char('\n'))) out.push_back(l.toStdString());
    return out;
}

QString joinLines(const std::vector<std::string>& lines) {
    QStringList q;
    q.reserve(qsizetype(lines.size()));
    for (const std::string& l : lines) q << QString::fromStdString(l);
    return q.join(QLatin1Char('\n'));
}

} // namespace

WordWrapUi::WordWrapUi(TForm1& form) : f_(form) {
    panelSInfo_ = form.addPanel(QStringLiteral("PanelSINFO"), QRect(368, 1, 378, 74));
    // The view, the note and the find dialogs come at their first use.
    form.buildWhenAsked([this] {
        ensureView();
        buildSearchNote();
        findDialog(0);
        findDialog(1);
    });

    OutputBox* box = form.SynEdit2();
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this, box](int pos, int removed, int added) {
                // This direction is connected at once, when there is no view yet, hence the null
                // test. The opposite direction is connected in ensureView.
                if (memoWW_) mirror(box->document(), memoWW_->document(), pos, removed, added);
            });

    form.onAction(QStringLiteral("WordWrap1"), [this] { WordWrap1Click(); });
    form.onAction(QStringLiteral("abortradslut1"), [this] { abortradslut1Click(); });
    form.onAction(QStringLiteral("addradslut1"), [this] { addradslut1Click(); });
    form.onAction(QStringLiteral("Find2"), [this] { Find2Click(); });
    // The editing items act on the Output box as its own keys do.
    form.onAction(QStringLiteral("Cut1"), [box] { box->cut(); });
    form.onAction(QStringLiteral("Copy1"), [box] { box->copy(); });
    form.onAction(QStringLiteral("Paste1"), [box] { box->paste(); });
    form.onAction(QStringLiteral("SelectAll1"), [box] { box->selectAll(); });
}

void WordWrapUi::ensureView() {
    if (memoWW_) return;
    memoWW_ = makeComponent<QPlainTextEdit>(f_.client(), QStringLiteral("MemoWW"), QRect(8, 4, 150, 90));
    memoWW_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoWW_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden is the closed state: mirror, outputLaidOut and the menu commands all test isHidden.
    memoWW_->hide();
    placeAtScale(f_, memoWW_);
    f_.fontPanel().fitTextBox(memoWW_);
    OutputBox* box = f_.SynEdit2();
    connect(memoWW_->document(), &QTextDocument::contentsChange, this,
            [this, box](int pos, int removed, int added) {
                mirror(memoWW_->document(), box->document(), pos, removed, added);
            });
}

QPlainTextEdit* WordWrapUi::MemoWW() {
    ensureView();
    return memoWW_;
}

// Building a dialog also fills findText_ and findStatus_ at the same index, so call this before
// touching either.
QDialog* WordWrapUi::findDialog(int index) {
    if (!find_[index])
        find_[index] = index == 0 ? buildFindDialog("FindDialog2", QStringLiteral("Sök i Utfilruta"), 0)
                                  : buildFindDialog("FindDialog3", QStringLiteral("Sök i Ordlista"), 1);
    return find_[index];
}

void WordWrapUi::buildSearchNote() {
    if (searchNote_) return;
    // What the search does, in words that fit the panel at any font size.
    auto* l = makeComponent<QLabel>(panelSInfo_, QStringLiteral("LabelSINFO1"), QRect(8, 4, 362, 66),
                                    QStringLiteral("Sökningen skiljer på stora och små bokstäver. "
                                                   "\"Sök nästa\" söker framåt och \"Sök bakåt\" bakåt; "
                                                   "vid textens slut fortsätter den från andra änden."));
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    // Bold of its own; the face and size follow the window's font. Its height
    // is that of its lines at the design font, as the panel's other places
    // are: a window with another font places it at its scale.
    const bool designFont = f_.scale.sx == 1 && f_.scale.sy == 1;
    QFont bold = designFont ? QFont() : f_.TextFont;
    bold.setBold(true);
    l->setFont(bold);
    // 66 is the least height. A text that needs 90 gives a label of 90 and a panel of 98, with 4
    // above and 4 below.
    const int h = std::max(66, l->heightForWidth(362));
    if (!designFont) {
        // The measuring font fixed face and size as well. A fresh font with only bold set lets the
        // label inherit the rest from its parent.
        QFont own;
        own.setBold(true);
        l->setFont(own);
    }
    l->resize(362, h);
    if (designFont) {
        panelSInfo_->resize(378, h + 8);
    } else {
        placeAtScale(f_, l);
        // 74 is the panel's design height from the constructor, 66 + 8. Only a taller note resizes
        // the panel, and the design position is worked back from where it stands now.
        if (h + 8 != 74) {
            const QRect design = f_.scale.unscaled(panelSInfo_->geometry());
            placeFitted(panelSInfo_, f_.scale.rect(QRect(design.topLeft(), QSize(378, h + 8))), f_.scale);
        }
    }
    searchNote_ = l;
}

QDialog* WordWrapUi::buildFindDialog(const char* name, const QString& title, int index) {
    auto* d = new QDialog(&f_);
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowTitle(title);
    // Not modal, so the text can be edited while the dialog is up.
    d->setModal(false);
    d->resize(360, 96);
    findText_[index] = makeComponent<QLineEdit>(d, QStringLiteral("FindText"), QRect(8, 8, 344, 26));
    auto* next = makeComponent<QPushButton>(d, QStringLiteral("FindNext"), QRect(8, 40, 110, 28),
                                            QStringLiteral("Sök nästa"));
    next->setDefault(true);
    auto* back = makeComponent<QPushButton>(d, QStringLiteral("FindBack"), QRect(126, 40, 110, 28),
                                            QStringLiteral("Sök bakåt"));
    auto* close = makeComponent<QPushButton>(d, QStringLiteral("FindClose"), QRect(244, 40, 90, 28),
                                             QStringLiteral("Stäng"));
    connect(back, &QPushButton::clicked, this, f_.guard([this, index] { findNext(index, true); }));
    findStatus_[index] = makeComponent<QLabel>(d, QStringLiteral("FindStatus"), QRect(8, 72, 344, 20));
    connect(next, &QPushButton::clicked, this, f_.guard([this, index] { findNext(index); }));
    connect(close, &QPushButton::clicked, d, &QDialog::reject);
    // Only the Output box search changes things outside its dialog, so only this dialog needs work
    // done when it finishes.
    if (index == 0) connect(d, &QDialog::finished, this, f_.guard([this] { FindDialog2Close(); }));
    return d;
}

void WordWrapUi::outputLaidOut(const QRect& box) {
    // A closed view can be skipped because WordWrap1Click sets the geometry again on opening.
    if (!memoWW_ || memoWW_->isHidden()) return;
    memoWW_->setGeometry(box.x(), box.y(), box.width() / 2, box.height());
}

void WordWrapUi::mirror(QTextDocument* from, QTextDocument* to, int pos, int removed, int added) {
    // The insert below raises contentsChange in the other document, whose handler calls mirror the
    // opposite way. syncing_ ends that call here; without it the edit would bounce back.
    if (syncing_ || memoWW_->isHidden()) return;
    syncing_ = true;
    // Clears the guard on each way out, the early return included. A guard left set would stop all
    // later mirroring.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{syncing_};
    // A change that replaces the whole text reports the closing paragraph
    // mark as well; positions are clamped to the text.
    const int fromEnd = from->characterCount() - 1, toEnd = to->characterCount() - 1;
    // The source already holds the change while the target still has the old text, so added is
    // measured against the source and removed against the target. Typing "r" into "cat" to make
    // "cart" gives pos 2, removed 0, added 1. If "abc" is reported as 4 added at 0, the clamp
    // makes it 3.
    pos = std::clamp(pos, 0, std::min(fromEnd, toEnd));
    removed = std::clamp(removed, 0, toEnd - pos);
    added = std::clamp(added, 0, fromEnd - pos);
    QTextCursor src(from), dst(to);
    src.setPosition(pos);
    src.setPosition(pos + added, QTextCursor::KeepAnchor);
    dst.setPosition(pos);
    dst.setPosition(pos + removed, QTextCursor::KeepAnchor);
    const QString text = plainSelection(src);
    // A change of formats alone (the highlighter) leaves the text as it is.
    if (removed == added && plainSelection(dst) == text) return;
    // The Output box's change handling focuses the box; typing in the view goes on there.
    const bool viewFocused = memoWW_->hasFocus();
    // Inserting over a selection replaces it, so a pure deletion is the same call with an empty
    // text.
    dst.insertText(text);
    if (to->characterCount() != from->characterCount()) {
        // Out of step for any reason: one whole copy puts it right.
        QTextCursor all(to);
        all.select(QTextCursor::Document);
        all.insertText(from->toPlainText());
    }
    if (viewFocused) memoWW_->setFocus();
}

void WordWrapUi::WordWrap1Click() {
    ensureView();
    // The state to switch to, not the present one: a hidden view is about to open.
    const bool open = memoWW_->isHidden();
    f_.action(QStringLiteral("WordWrap1"))
        ->setText(open ? QStringLiteral("Stäng WordWrap") : QStringLiteral("Oppna WordWrap"));
    f_.action(QStringLiteral("abortradslut1"))->setEnabled(open);
    f_.action(QStringLiteral("addradslut1"))->setEnabled(open);
    if (!open) {
        memoWW_->hide();
        return;
    }
    OutputBox* box = f_.SynEdit2();
    memoWW_->setFont(box->font());
    memoWW_->setGeometry(box->x(), box->y(), box->width() / 2, box->height());
    {
        syncing_ = true;
        // Edits made while the view was hidden were not mirrored, so it starts from a full copy.
        // It must come before show, as mirror relies on both texts being alike.
        memoWW_->setPlainText(box->toPlainText());
        syncing_ = false;
    }
    memoWW_->show();
    memoWW_->raise();
}

// Replaces a box's whole text as one undoable edit and keeps its caret.
void WordWrapUi::replaceWhole(QPlainTextEdit* box, const QString& text) {
    const int caret = box->textCursor().position();
    // setPlainText would clear the undo history; inserting over a full selection keeps it.
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    all.insertText(text);
    QTextCursor c = box->textCursor();
    // The new text may be shorter: a caret at 50 goes to 30 when only 30 characters are left.
    c.setPosition(std::min(caret, box->document()->characterCount() - 1));
    box->setTextCursor(c);
}

// The view takes the new text, then the Output box takes it once.
void WordWrapUi::applyToView(const QString& text) {
    // An unchanged text would otherwise add an undo step that does nothing.
    if (text == memoWW_->toPlainText()) return;
    // Without the guard this edit would be mirrored to the Output box, which would then be changed
    // a second time below.
    syncing_ = true;
    replaceWhole(memoWW_, text);
    syncing_ = false;
    replaceWhole(f_.SynEdit2(), text); // raises the Output box's change handling once
}

void WordWrapUi::abortradslut1Click() {
    if (!memoWW_ || memoWW_->isHidden()) return;
    applyToView(joinLines(RadslutBort(splitLines(memoWW_->toPlainText()))));
}

void WordWrapUi::addradslut1Click() {
    if (!memoWW_ || memoWW_->isHidden()) return;
    // The displayed lines of each line of the view, as the view wraps them now.
    std::vector<std::vector<std::string>> view;
    QAbstractTextDocumentLayout* layout = memoWW_->document()->documentLayout();
    for (QTextBlock b = memoWW_->document()->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b); // lays the block out if it is not yet
        std::vector<std::string> pieces;
        const QString text = b.text();
        QTextLayout* tl = b.layout();
        // A block without laid out lines goes in whole, so its text is not lost.
        if (!tl || tl->lineCount() == 0) {
            pieces.push_back(text.toStdString());
        } else {
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                // Each piece runs to the start of the next displayed line, so the pieces together
                // give back the whole line, spaces at the wrap included. "ab cd" with lines
                // starting at 0 and 3 gives "ab " and "cd".
                const int end = i + 1 < tl->lineCount() ? tl->lineAt(i + 1).textStart() : text.size();
                pieces.push_back(text.mid(line.textStart(), end - line.textStart()).toStdString());
            }
        }
        view.push_back(std::move(pieces));
    }
    applyToView(joinLines(RadslutIn(view)));
}

void WordWrapUi::Find2Click() {
    // Remembered before the switch below, so that FindDialog2Close knows whether to turn it on
    // again.
    lex2WasOn_ = f_.lex.Lex2Sok;
    if (lex2WasOn_) f_.lexicon().Lex2offClick();
    f_.lexicon().setSearchMode(true);
    buildSearchNote();
    panelSInfo_->show();
    panelSInfo_->raise();
    findDialog(0);
    findStatus_[0]->clear();
    showFindDialog(0);
}

// The dialog asks for the keys itself: a desktop without a window manager,
// or one that keeps the focus, would leave them in the Output box.
void WordWrapUi::showFindDialog(int index) {
    find_[index]->show();
    find_[index]->raise();
    find_[index]->activateWindow();
    findText_[index]->setFocus();
    findText_[index]->selectAll();
}

void WordWrapUi::FindDialog2Close() {
    panelSInfo_->hide();
    f_.lexicon().setSearchMode(false);
    // The same call switches both ways, so it is made only if the search is still off. The
    // exchange clears the memory, so a second close does not switch again.
    if (std::exchange(lex2WasOn_, false) && !f_.lex.Lex2Sok) f_.lexicon().Lex2offClick();
}

// Opening this search leaves the note panel and the search mode alone, unlike Find2Click.
void WordWrapUi::ButtonFindListClick() {
    findDialog(1);
    findStatus_[1]->clear();
    showFindDialog(1);
}

void WordWrapUi::findNext(int dialog, bool backward) {
    QPlainTextEdit* target = dialog == 0 ? static_cast<QPlainTextEdit*>(f_.SynEdit2())
                                         : f_.lexicon().SynEdit3();
    if (dialog == 1)
        if (auto* stav = f_.findChild<QWidget*>(QStringLiteral("MemoStav"))) stav->hide();
    const QString what = findText_[dialog]->text();
    if (what.isEmpty()) return;
    const QString text = target->toPlainText();
    const QTextCursor cur = target->textCursor();
    qsizetype at = -1;
    bool wrapped = false;
    if (backward) {
        // With a hit selected at 10 the search starts at 9, so the same hit is not found again. At
        // the start of the text this is -1, which lastIndexOf would take as the last character, so
        // that case goes to the wrapped search.
        const int before = cur.selectionStart() - 1;
        if (before >= 0) at = text.lastIndexOf(what, before);
        if (at < 0) {
            at = text.lastIndexOf(what);
            wrapped = true;
        }
    } else {
        // The views copy nothing and point into text and what, which both live until the method
        // ends.
        const auto view = [](const QString& s) {
            return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size()));
        };
        // Starts after the selection, so a hit at 10 to 13 is followed by a search from 13. Only
        // when that fails is the text searched again from 0, which may find the same hit.
        auto found = findForward(view(text), view(what), std::size_t(cur.selectionEnd()));
        if (!found) {
            found = findForward(view(text), view(what), 0);
            wrapped = true;
        }
        if (found) at = qsizetype(*found);
    }
    if (at < 0) {
        findStatus_[dialog]->setText(QStringLiteral("\"%1\" finns inte i texten.").arg(what));
        return;
    }
    findStatus_[dialog]->setText(!wrapped ? QString()
                                 : backward ? QStringLiteral("Sökningen fortsatte från slutet.")
                                            : QStringLiteral("Sökningen fortsatte från början."));
    QTextCursor c(target->document());
    // String index and cursor position both count UTF-16 units, with one for a line end, so the
    // index serves as it is. The hit is left selected, and the next search in either direction
    // starts from it.
    c.setPosition(int(at));
    c.setPosition(int(at) + what.size(), QTextCursor::KeepAnchor);
    target->setTextCursor(c);
    target->setFocus();
}

} // namespace vokabo
