// The keyword highlighter of the Output box: words of the keyword list are
// shown in the misspelling style. Words are found as the whole-text check
// finds them.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <string>
#include <unordered_set>

namespace vokabo {

class OutputBox;

class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    // It draws on the box's document from the first marks on.
    explicit SpellingHighlighter(OutputBox& box);

    using Words = std::unordered_set<std::string>;
    const Words& keywords() const { return words_; }
    // The list of one live misspelling (and "X"): only the lines that showed
    // a mark or hold the word are drawn again.
    void setLiveKeywords(Words words);
    // Every misspelling of the text at once: the whole text is drawn again.
    void setAllKeywords(Words words);
    void clearKeywords() { setLiveKeywords({}); }

  protected:
    void highlightBlock(const QString& text) override;

  private:
    void attach();

    OutputBox& box_;
    Words words_;
    QTextCharFormat style_;
};

} // namespace vokabo
