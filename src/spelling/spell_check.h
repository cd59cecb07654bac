// Spelling and prediction over the text typed into the Output box. The
// words typed since the last word end are collected in SpellingState; a
// finished word is checked against the spelling list, and the beginning of
// a word is completed from the prediction list. The whole-text check marks
// every word of a text that the list does not know.
#pragma once

#include "language/language.h"
#include "spelling/spelling_lists.h"

#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

struct SpellingState {
    bool StavPa = false; // spelling is on
    bool PrePa = false;  // prediction is on
    std::string StavOrd; // characters typed since the last word end (UTF-8)
    std::string PreOrd;  // the same, for prediction
    bool StavX = false;  // a letter of the word came from a Swedish letter key
    std::string StavFel; // the last misspelled word of two or more characters
};

// The word as the lists hold it: separators, quotes and brackets cut from
// both ends (the separators of TrimSkiljetecken and more).
std::string spellingWord(std::string_view raw);

// A word of a text: its bytes [start, end), separators already cut off.
struct WordSpan {
    size_t start = 0, end = 0;
};

// The words of a text: parted by spaces, tabs, line ends, ",", ":" and ";",
// and the end of the text; words without a letter are left out.
std::vector<WordSpan> wordSpans(std::string_view text);

// Whether a word is spelled right: the list knows it, or the dictionary of
// the spelling language accepts it. The dictionary is asked only for words
// the list lacks, once per distinct word; either may be absent.
class SpellingJudge {
public:
    SpellingJudge(const SpellingList* list, std::shared_ptr<const Dictionary> dict)
        : list_(list), dict_(std::move(dict)) {}
    bool knows(std::string_view word);
    bool hasDictionary() const { return dict_ != nullptr; }

private:
    const SpellingList* list_;
    std::shared_ptr<const Dictionary> dict_;
    std::unordered_map<std::string, bool, StringHash, std::equal_to<>> asked_;
};

// "Sök stavfel": the words of the text that the list does not know, in
// text order. One pass over the text.
std::vector<WordSpan> misspelledWords(std::string_view text, const SpellingList& list);
// The same, with the dictionary's word too.
std::vector<WordSpan> misspelledWords(std::string_view text, SpellingJudge& judge);

// What one typed character does to the collected words.
struct FeedResult {
    bool wordEnded = false; // a separator ended the word: check it
    std::string word;       // the word that ended (StavOrd before it was emptied)
    bool grew = false;      // a character was added: predict
};

// A typed character: Backspace takes the last character back, a space, ",",
// ".", a line end or Tab ends the word, Escape does nothing, anything else is
// added to both words.
FeedResult feedCharacter(SpellingState& s, char32_t c);
// The caret left the word (a click, an arrow, an edit made elsewhere).
void resetWords(SpellingState& s);

// Live spelling of a finished word (KollaStavning).
struct LiveVerdict {
    bool misspelled = false;
    std::string word;   // the word as checked (trimmed)
    bool addX = false;  // " X" goes in after the word
};
LiveVerdict KollaStavning(SpellingState& s, std::string_view rawWord, const SpellingList& list);
LiveVerdict KollaStavning(SpellingState& s, std::string_view rawWord, SpellingJudge& judge);

// The completions offered for what was typed (VisaForslag); nullopt when the
// list has no line for it, and the boxes keep what they show.
std::optional<Completions> VisaForslag(const SpellingState& s, const PredictionList& list);

} // namespace vokabo
