/*
 * Links a language's words to English and counts how many English words two such words share.
 * Dictionaries of either direction feed link, which stores both sides as pivotKey forms, so
 * englishOf finds a word whatever its case or punctuation. sharedEnglish sees only what has been
 * linked before it is called.
 */
#include "freedict/pivot.h"

#include "freedict/dictd_article.h"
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

void EnglishLinks::link(std::string_view word, std::string_view english) {
    std::string w = pivotKey(word), e = pivotKey(english);
    // The key is already lower-cased, so "To come" matches too; a lone "to" stays.
    if (e.rfind("to ", 0) == 0) e.erase(0, 3); // "to come" is the verb come
    if (w.empty() || e.empty()) return;
    auto& v = links_[std::move(w)];
    // English words are kept once each, so {chair, seat} against {chair, stool} gives
    // sharedEnglish 1.
    if (std::find(v.begin(), v.end(), e) == v.end()) v.push_back(std::move(e));
}

void EnglishLinks::addDictionary(const Dictionary& d, bool englishFirst) {
    forEachArticle(d, [&](const std::string& head, const Article& a) {
        for (const auto& s : a.senses)
            for (const auto& t : s.translations) englishFirst ? link(t, head) : link(head, t);
    });
}

const std::vector<std::string>* EnglishLinks::englishOf(std::string_view word) const {
    const auto it = links_.find(pivotKey(word));
    return it == links_.end() ? nullptr : &it->second;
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
