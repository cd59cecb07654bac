/*
 * Gathers links between the words of a language and English words, and weighs from two such
 * collections how well a word of one language translates a word of the other. link() stores the
 * links themselves; addEntry() also keeps the order of alternatives, which the round trip in
 * plainEnglishOf() needs. Words pass through linkKey() both when stored and when looked up, so the
 * two must stay alike.
 */
#include "freedict/pivot.h"

#include "freedict/dictd_article.h"
#include "freedict/lexicon_order.h"
#include "freedict/word_frequency.h"

#include <algorithm>

namespace vokabo::freedict {

std::string pivotKey(std::string_view text) {
    std::string key;
    for (const auto& w : wordsOf(text)) {
        if (!key.empty()) key += ' ';
        key += w;
    }
    return key;
}

namespace {

// A translation as a link compares it: without its bracketed remarks
// ("table <n>", "Tabelle <fem> [comp.]", "book (volume)") and, for English,
// without the "to" of a verb ("to come" is come).
std::string linkKey(std::string_view text, bool english) {
    std::string plain;
    // One depth counts all bracket kinds, and a bracket that is never closed drops the rest of the
    // text.
    int depth = 0;
    for (char ch : text) {
        if (ch == '<' || ch == '[' || ch == '{' || ch == '(') ++depth;
        else if (depth > 0 && (ch == '>' || ch == ']' || ch == '}' || ch == ')')) --depth;
        else if (depth == 0) plain += ch;
    }
    std::string key = pivotKey(plain);
    if (key.empty()) key = pivotKey(text); // all of it in brackets
    // The space in "to " keeps a lone "to" and words such as "today" whole.
    if (english && key.rfind("to ", 0) == 0) key.erase(0, 3);
    return key;
}

} // namespace

void EnglishLinks::link(std::string_view word, std::string_view english, bool fromEnglish) {
    std::string w = linkKey(word, false), e = linkKey(english, true);
    if (w.empty() || e.empty()) return;
    // A pair is counted once however many sources repeat it, so wordsGiven_ holds the number of
    // different words an English word is given.
    if (fromEnglish) {
        auto& g = givenFor_[w];
        if (std::find(g.begin(), g.end(), e) == g.end()) {
            g.push_back(e);
            ++wordsGiven_[e];
        }
    }
    auto& v = links_[std::move(w)];
    if (std::find(v.begin(), v.end(), e) == v.end()) v.push_back(std::move(e));
}

// Only link() is fed here: intoEnglish_ and firstFromEnglish_ stay untouched, so dictionaries
// alone give no plain English word.
void EnglishLinks::addDictionary(const Dictionary& d, bool englishFirst) {
    forEachArticle(d, [&](const std::string& head, const Article& a) {
        for (const auto& s : a.senses)
            for (const auto& t : s.translations) englishFirst ? link(t, head, true) : link(head, t);
    });
}

void EnglishLinks::addEntry(const std::string& head, const std::vector<std::string>& alts,
                            bool englishFirst) {
    const std::string key = linkKey(head, englishFirst);
    if (key.empty()) return;
    // A second entry for the same word appends after the first.
    std::vector<std::string>* named = englishFirst ? nullptr : &intoEnglish_[key];
    for (std::string_view t : alts) {
        // "#x red" shows red on a colour: the word is what counts.
        if (t.size() > 3 && t[0] == '#' && t[2] == ' ') t.remove_prefix(3);
        englishFirst ? link(t, head, true) : link(head, t);
        // try_emplace keeps the first: "book" and "to book" share a key, and the entry read first
        // names its word.
        if (englishFirst) firstFromEnglish_.try_emplace(key, linkKey(t, false));
        else named->push_back(linkKey(t, true));
    }
}

void EnglishLinks::addLexicon(const std::string& folder, bool englishFirst) {
    forEachLexiconEntry(folder, [&](const std::string& head, const std::vector<std::string>& alts) {
        addEntry(head, alts, englishFirst);
    });
}

const std::vector<std::string>* EnglishLinks::englishOf(std::string_view word) const {
    const auto it = links_.find(linkKey(word, false));
    return it == links_.end() ? nullptr : &it->second;
}

// The result points into the word's list, which a later addEntry() for the same word may
// reallocate.
const std::string* EnglishLinks::plainEnglishOf(std::string_view word) const {
    const std::string key = linkKey(word, false);
    const auto it = intoEnglish_.find(key);
    if (it == intoEnglish_.end()) return nullptr;
    for (const auto& e : it->second) {
        const auto back = firstFromEnglish_.find(e);
        if (back != firstFromEnglish_.end() && back->second == key) return &e;
    }
    return nullptr;
}

// english is compared as it stands, so it must already be a link key, such as plainEnglishOf()
// returns. Once five different words are given for it, the answer is false for each of them.
bool EnglishLinks::plainlyGivenFor(std::string_view word, const std::string& english) const {
    constexpr int few = 4;
    const auto n = wordsGiven_.find(english);
    if (n == wordsGiven_.end() || n->second > few) return false;
    const auto it = givenFor_.find(linkKey(word, false));
    return it != givenFor_.end() &&
           std::find(it->second.begin(), it->second.end(), english) != it->second.end();
}

int plainEnglishLink(const EnglishLinks& first, std::string_view a, const EnglishLinks& second,
                     std::string_view b) {
    if (const std::string* plain = first.plainEnglishOf(a)) {
        const auto* english = second.englishOf(b);
        if (!english) return -1;
        // link() also puts a given word into links_, so when P has too many words for a 2, b still
        // finds it below and gets 1.
        if (second.plainlyGivenFor(b, *plain)) return 2;
        return std::find(english->begin(), english->end(), *plain) != english->end() ? 1 : 0;
    }
    // A headword without a plain English word: its sense is any of its
    // English words, and an alternative sharing one of them translates it.
    if (!first.englishOf(a) || !second.englishOf(b)) return -1;
    return sharedEnglish(first, a, second, b) > 0 ? 1 : 0;
}

int sharedEnglish(const EnglishLinks& first, std::string_view a, const EnglishLinks& second,
                  std::string_view b) {
    const auto* ea = first.englishOf(a);
    const auto* eb = second.englishOf(b);
    if (!ea || !eb) return 0;
    int n = 0;
    for (const auto& e : *ea) n += std::find(eb->begin(), eb->end(), e) != eb->end();
    return n;
}

} // namespace vokabo::freedict
