/*
 * Draws the listed words of the Output box in the misspelling style. The setters store the words
 * and then redraw inside the box's formatOnly, attaching to the document the first time there is
 * something to draw. highlightBlock leaves a state on each block it marks, and the next live
 * change uses it to find the blocks whose old marks must go.
 */
#include "spelling/ui/spelling_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>

#include "app/output_box.h"
#include "spelling/spell_check.h"

namespace vokabo {

namespace {
constexpr int kMarked = 1; // block state: the block shows a mark
}

// The cast picks the constructor that takes a parent: the box owns the highlighter, but document()
// stays null until attach.
SpellingHighlighter::SpellingHighlighter(OutputBox& box)
    : QSyntaxHighlighter(static_cast<QObject*>(&box)), box_(box) {
    style_.setForeground(QColor(0xC0, 0, 0));
    style_.setFontWeight(QFont::Bold);
    style_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    style_.setUnderlineColor(Qt::red);
}

void SpellingHighlighter::attach() {
    // Drawn at once, so that no drawing is left for later outside formatOnly.
    setDocument(box_.document());
    rehighlight();
}

void SpellingHighlighter::setLiveKeywords(Words words) {
    if (words == words_) return;
    words_ = std::move(words);
    box_.formatOnly([this] {
        if (!document()) {
            if (!words_.empty()) attach();
            return;
        }
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            // A block with an old mark is redrawn even when it lacks the new words, or the mark
            // would stay. The text test below also hits parts of longer words, which costs only a
            // needless redraw.
            bool redo = b.userState() == kMarked;
            for (const std::string& w : words_) {
                if (redo) break;
                redo = b.text().contains(QString::fromStdString(w));
            }
            if (redo) rehighlightBlock(b);
        }
    });
}

void SpellingHighlighter::setAllKeywords(Words words) {
    words_ = std::move(words);
    box_.formatOnly([this] {
        if (!document()) attach();
        else rehighlight();
    });
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    // Cleared before the early return, so a block that has lost its words also loses the marked
    // state.
    setCurrentBlockState(0);
    if (words_.empty() || text.isEmpty()) return;
    const std::string utf8 = text.toStdString();
    size_t bytePos = 0;
    int charPos = 0; // UTF-16 position of bytePos
    // setFormat counts UTF-16 units while the spans count bytes. In "å hus" the word starts at
    // byte 3 but at position 2; a four-byte character counts as two units. It only moves forward,
    // so the spans must come in rising order.
    auto advance = [&](size_t to) {
        while (bytePos < to) {
            const unsigned char c = static_cast<unsigned char>(utf8[bytePos]);
            const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            charPos += len == 4 ? 2 : 1;
            bytePos += len;
        }
    };
    bool marked = false;
    for (const WordSpan& w : wordSpans(utf8)) {
        if (!words_.count(utf8.substr(w.start, w.end - w.start))) continue;
        advance(w.start);
        const int from = charPos;
        advance(w.end);
        setFormat(from, charPos - from, style_);
        marked = true;
    }
    if (marked) setCurrentBlockState(kMarked);
}

} // namespace vokabo
