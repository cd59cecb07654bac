// Word-by-word translation of a text through a lexicon ("Översätt"): each
// word is looked up and replaced by its first alternative when the lexicon
// has it as a headword (or one of its base forms); other words are written
// as they stand and counted. Lines stay lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// What the look-up of one word gives: whether the lexicon has the word as
// a headword, and its first alternative as the first result box shows it.
struct TranslationAnswer {
    bool exact = false;
    std::string first; // UTF-8
};
struct FoundForm;
// The answer of a look-up that ended exact or not, at found (a base form or
// a compound's last part, whose first part's translation then leads), the
// first result box showing first.
TranslationAnswer translationAnswer(bool exact, const FoundForm& found, const std::string& first);
// The word lower-cased, and as the text writes it (a name keeps its capital).
using TranslationLookup =
    std::function<TranslationAnswer(const std::string& word, const std::string& asWritten)>;

struct TranslationStep {
    std::string text;                 // the translated lines, each ended by LF
    std::vector<std::string> unknown; // words without a translation, in order
    size_t next = 0;                  // byte position where the next step starts
    bool done = false;                // the whole text is translated
};

// Translates up to maxLines lines of the text from byte position pos. Words
// are parted by spaces, tabs, ",", ":" and ";"; a line end ends a word and
// the line. A word is looked up lower-cased, without the separators, quotes,
// "?", "!", guillemets and brackets around it, which stay around its
// translation; a capitalised word's translation gets a capital. A word
// without a translation is written as it stands.
TranslationStep translateLines(std::string_view text, size_t pos, int maxLines,
                               const TranslationLookup& lookup);

} // namespace vokabo
