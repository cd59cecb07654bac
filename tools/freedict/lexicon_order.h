// The order of the alternatives in a lexicon made by the reversal tool. The
// reversal appends each headword's translations in the order it walks the
// source lexicon, which is alphabetical; a learner wants the plain word
// first. Each entry is ordered by:
//   1. plain words before longer compounds that contain them;
//   2. how early the headword stands among the source entry's translations
//      (hus lists дом first, bostad lists it second);
//   3. the order the reversal gave.
#pragma once

#include <string>
#include <vector>

namespace vokabo::freedict {

// Orders the alternatives of one entry, given for each alternative the
// position of the headword among its translations in the source lexicon
// (-1 when it has none there). Returns the new order as indexes.
std::vector<size_t> reversedOrder(const std::vector<std::string>& alternatives,
                                  const std::vector<int>& sourcePositions);

struct OrderResult {
    long entries = 0, reordered = 0;
};

// Rewrites every entry file of the UTF-8 lexicon in folder with its entries'
// alternatives in that order; source is the lexicon it was reversed from.
// Throws FileError.
OrderResult orderReversedLexicon(const std::string& folder, const std::string& source);

} // namespace vokabo::freedict
