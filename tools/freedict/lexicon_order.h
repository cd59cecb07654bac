// The order of the alternatives in a lexicon made by the reversal tool. The
// reversal appends each headword's translations in the order it walks the
// source lexicon, which is alphabetical; a learner wants the plain word
// first. Each entry is ordered by:
//   1. plain words before longer compounds that contain them;
//   2. how early the headword stands among the source entry's translations
//      (hus lists дом first, bostad lists it second);
//   3. the order the reversal gave;
// and then, where a table of word frequencies is given, a clearly commoner
// alternative goes first (bok before bokförare).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vokabo::freedict {

class WordFrequency;
class EnglishLinks;

// The order that puts the plain word first: from alternatives already in
// the order of the other signals, each place goes to the first remaining
// alternative unless a later one is more plainly confirmed through English
// (a higher link, see plainEnglishLink; -1 where English cannot tell) or,
// as plainly confirmed, clearly commoner (several times the count; a word
// never seen is passed by any seen one). Counts never let an alternative
// pass one that translates back (back: the other direction's dictionary
// gives the headword for it) unless it translates back too. A later
// alternative passes only those of its own rank or a lower one (a higher
// rank is worse: a sense of a capitalised namesake never passes a plain
// one). Returns the new order as indexes.
std::vector<size_t> commonFirst(const std::vector<long>& counts,
                                const std::vector<int>& ranks = {},
                                const std::vector<int>& links = {},
                                const std::vector<bool>& back = {});

// Orders the alternatives of one entry, given for each alternative the
// position of the headword among its translations in the source lexicon
// (-1 when it has none there) and, if any, its count in the frequency table
// (empty: not ordered by that) and its link through English (empty: none).
// Returns the new order as indexes.
std::vector<size_t> reversedOrder(const std::vector<std::string>& alternatives,
                                  const std::vector<int>& sourcePositions,
                                  const std::vector<long>& counts = {},
                                  const std::vector<int>& links = {});

// Calls f(headword, alternatives) for every entry of the UTF-8 lexicon in
// folder, the letter entries and end markers passed over. Throws FileError.
void forEachLexiconEntry(
    const std::string& folder,
    const std::function<void(const std::string& head, const std::vector<std::string>& alts)>& f);

struct OrderResult {
    long entries = 0, reordered = 0;
};

// Rewrites every entry file of the UTF-8 lexicon in folder with its entries'
// alternatives in that order; source is the lexicon it was reversed from,
// frequency (if any) the table of the alternatives' language, and the English
// links (if both given) those of the headwords' and the alternatives'
// languages. Throws FileError.
OrderResult orderReversedLexicon(const std::string& folder, const std::string& source,
                                 const WordFrequency* frequency = nullptr,
                                 const EnglishLinks* headLinks = nullptr,
                                 const EnglishLinks* alternativeLinks = nullptr);

} // namespace vokabo::freedict
