/*
 * Shows the program's help texts in one read-only panel over the window. Each menu item in
 * kHelpTexts is tied to a file, which showHelp reads, puts into the view and then measures, so
 * that fitToWindow can size panel and view to the longest line and the room there is. The view is
 * built at the first use, and memo_ is null until then. outputLaidOut fits an open panel again,
 * and a double click in the text hides it.
 */
#include "app/help_panel.h"

#include <QEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QtMath>

#include "app/components.h"
#include "app/font_fit.h"
#include "app/tform1.h"
#include "textcode/files.h"

namespace vokabo {

const HelpText kHelpTexts[12] = {
    {"Bruks1", "bruks.txt"},      {"Lexhant1", "lexik.txt"},  {"HProg1", "hprog.txt"},
    {"Internet1", "internet.txt"}, {"Ordlist1", "Ordlist.txt"}, {"FrasMod1", "frasmod.txt"},
    {"Tbordbruk1", "tbord.txt"},  {"ByToHexbruk1", "bytohex.txt"}, {"Proganv1", "proganv.txt"},
    {"Kines1", "kines.txt"},      {"Stav1", "stav.txt"},      {"Speech1", "spsp.txt"},
};

namespace {

// Both are in design pixels, the view's inside the panel. fitToWindow starts from them each time,
// so earlier fits do not add up.
const QRect kPanelDesign(2, 100, 650, 400);
const QRect kMemoDesign(1, 1, 645, 390);

} // namespace

HelpPanel::HelpPanel(TForm1& form) : f_(form) {
    panel_ = form.addPanel(QStringLiteral("PanelBruks"), kPanelDesign);
    // Its view comes with the first help text.
    form.buildWhenAsked([this] { ensureBuilt(); });
    for (const HelpText& h : kHelpTexts) {
        const QString file = QString::fromLatin1(h.file);
        form.onAction(QString::fromLatin1(h.item), [this, file] { showHelp(file); });
    }
}

void HelpPanel::ensureBuilt() {
    if (memo_) return;
    buildAtScale(f_, panel_, [this] {
        memo_ = makeComponent<QPlainTextEdit>(panel_, QStringLiteral("MemoBruks1"), kMemoDesign);
        memo_->setReadOnly(true);
        // The texts are written with their own line breaks: a line is never
        // broken again, and the panel is made wide enough for the longest.
        memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo_->setPlainText(QStringLiteral("MemoBruks1"));
        // Mouse events in a scroll area go to its viewport, so a filter on the view itself would
        // miss the double click.
        memo_->viewport()->installEventFilter(this);
    });
}

QPlainTextEdit* HelpPanel::MemoBruks1() {
    ensureBuilt();
    return memo_;
}

void HelpPanel::showHelp(const QString& file) {
    ensureBuilt();
    panel_->show();
    panel_->raise();
    memo_->clear();
    // The program folder's own help, whatever separator the folder layout chose.
    const std::string path = f_.app.ProgDir + "/Bruks/" + file.toStdString();
    std::string text;
    try {
        text = readSmallFile(bytePath(path), kHelpTextMax);
    } catch (...) {
        // Without this a failed read would leave an empty panel open; the error still goes on to
        // the caller.
        panel_->hide();
        throw;
    }
    QString t = QString::fromUtf8(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo_->setPlainText(t);
    // The stored width is tied to the font alone, so a new text in the same font must clear it.
    textWidthFont_.reset();
    fitToWindow();
}

int HelpPanel::textWidth() {
    if (textWidthFont_ != memo_->font()) {
        const QFontMetrics fm(memo_->font());
        textWidth_ = 0;
        for (QTextBlock b = memo_->document()->begin(); b.isValid(); b = b.next())
            textWidth_ = std::max(textWidth_, fm.horizontalAdvance(b.text()));
        textWidthFont_ = memo_->font();
    }
    return textWidth_;
}

// As wide as the longest line needs, never narrower than its design, and
// within the window; as high as its design, down to the window's bottom.
void HelpPanel::fitToWindow() {
    const WindowScale& s = f_.scale;
    QRect panel = s.rect(kPanelDesign);
    QRect memo = s.rect(kMemoDesign);
    // What the panel has beyond the view, 650 - 645 = 5 at scale 1, is kept at every width.
    const int chrome = panel.width() - memo.width();
    const int need = textWidth() + 2 * qCeil(memo_->document()->documentMargin()) + 2 * memo_->frameWidth() +
                     memo_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo_) +
                     memo_->cursorWidth() + 1;
    const int room = f_.client()->width() - panel.x() - 2 - chrome;
    // In a client 800 wide at scale 1, room is 800 - 2 - 2 - 5 = 791: a need of 900 gives 791, a
    // need of 500 the design's 645. However small the room, a third of the design width, 215,
    // remains.
    memo.setWidth(std::max(std::min(std::max(memo.width(), need), room), memo.width() / 3));
    panel.setWidth(memo.width() + chrome);
    // bottom() is the last row inside, 499 by design. With a client 450 high, `over` is 51 and the
    // panel becomes 349 high, which leaves one row free below it.
    const int over = panel.bottom() + 2 - f_.client()->height();
    // If a third of the height or less would remain, the panel keeps its full height and runs past
    // the bottom.
    if (over > 0 && panel.height() - over > panel.height() / 3) {
        panel.setHeight(panel.height() - over);
        memo.setHeight(memo.height() - over);
    }
    placeFitted(panel_, panel, s);
    placeFitted(memo_, memo, s);
}

void HelpPanel::outputLaidOut(const QRect&) {
    // A hidden panel can wait, as showHelp fits it when it opens.
    if (memo_ && !panel_->isHidden()) fitToWindow();
}

bool HelpPanel::eventFilter(QObject* watched, QEvent* e) {
    if (memo_ && watched == memo_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        panel_->hide();
        return true;
    }
    return false;
}

} // namespace vokabo
