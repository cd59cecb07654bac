// Small dictionaries and lists for the tests of the lexicon builder's word
// order: a dictionary of given articles, and what a built list gives a word.
#pragma once

#include "freedict/pair_lists.h"
#include "lextools/word_list.h"

#include <sstream>
#include <string>
#include <vector>

namespace vokabo::freedict::testing {

using Strings = std::vector<std::string>;

// A dictionary of the articles, each indexed by its first word.
inline Dictionary dictionary(const std::string& name, const std::vector<std::string>& articles) {
    Dictionary d;
    d.name = name;
    for (const auto& a : articles) {
        const auto at = static_cast<long long>(d.text.size());
        d.index.push_back({a.substr(0, a.find_first_of(" \n")), at, static_cast<long long>(a.size())});
        d.text += a;
    }
    return d;
}

// The first translations of headword in the list, as the insertion reads them.
inline Strings translationsOf(const std::vector<std::string>& lines, const std::string& headword) {
    std::string text;
    for (const auto& l : lines) (text += l) += '\n';
    std::istringstream in(text);
    const ListSeps s;
    ListReader reader(in, ListSeparators{s.translation, s.comment, s.continuation, true});
    ListEntry e;
    while (reader.next(e))
        if (e.headword == headword) return e.translations;
    return {};
}

} // namespace vokabo::freedict::testing
