// The words of a language's prediction list and their ranks: the words of a
// word list, each spelling of a word once, ordered by how common the word is
// (its share of the FreeDict articles that use it, plus its share of the
// pieces of plain text counted), then shortest first, then the word that
// begins the most others (a base word before a rare one), then in order of
// their small letters. The commonest words are kept, up to a limit.
#pragma once

#include "freedict/word_frequency.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo::spelldata {

struct RankedWord {
    std::string word, key; // key: the word in small letters
    unsigned rank = 0;     // 1 for the commonest
};

// The ranked words, sorted by key (then word): the order the list is written
// and read in. Words without a letter and words with spaces are left out.
std::vector<RankedWord> rankWords(std::vector<std::string> words,
                                  const std::vector<const freedict::WordFrequency*>& counts,
                                  size_t limit);

// The running text of an HTML page, its paragraphs, list items, headings and
// cells parted by lines of a lone "%" (the pieces WordFrequency::addText
// counts): tags removed, character references decoded.
std::string htmlPieces(std::string_view html);

} // namespace vokabo::spelldata
