// English as a bridge between two languages. FreeDict has far more
// dictionaries between English and each language than between Swedish and
// it; a translation that both sides give for the same English word is the
// plain sense (silla → chair → stol), while a rare sense (haya, "beech" for
// bok) seldom shares an English word with the headword.
#pragma once

#include "freedict/pair_lists.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vokabo::freedict {

class EnglishLinks {
public:
    // Takes the links of one dictionary between English and the language:
    // englishFirst when English is its headwords' language.
    void addDictionary(const Dictionary& d, bool englishFirst);
    void link(std::string_view word, std::string_view english);
    bool empty() const { return links_.empty(); }
    // The English words a word of the language translates to or from.
    const std::vector<std::string>* englishOf(std::string_view word) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> links_;
};

// The key both sides compare: the words of a text, lower-cased and without
// stress marks, joined by single spaces.
std::string pivotKey(std::string_view text);

// How many English words translate both a and b (a from the first
// language's links, b from the second's).
int sharedEnglish(const EnglishLinks& first, std::string_view a, const EnglishLinks& second,
                  std::string_view b);

} // namespace vokabo::freedict
