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
    // Takes the links of a built lexicon folder (alternatives already in the
    // order a learner wants): englishFirst when its headwords are English.
    // The two lexicons between the language and English name a word's plain
    // English word: its first alternative whose own first alternative is the
    // word again (flicka: patch, girl; patch gives lapp first, girl gives
    // flicka, so girl). The dictionaries' first senses are too often a rare
    // one to serve (czas gives "tense" before "time"). Throws FileError.
    void addLexicon(const std::string& folder, bool englishFirst);
    // One entry of such a lexicon.
    void addEntry(const std::string& head, const std::vector<std::string>& alts, bool englishFirst);
    // fromEnglish: the word is given as a translation of the English word
    // (an English to X source), not only the other way round.
    void link(std::string_view word, std::string_view english, bool fromEnglish = false);
    bool empty() const { return links_.empty(); }
    // The English words a word of the language translates to or from.
    const std::vector<std::string>* englishOf(std::string_view word) const;
    // The plain English word of a word, or null when no source named one.
    const std::string* plainEnglishOf(std::string_view word) const;
    // Whether an English to X source gives the word for english as one of
    // few words: one that gives a dozen (give → abhalten, angeben, eingeben,
    // geben ...) does not tell the plain one.
    bool plainlyGivenFor(std::string_view word, const std::string& english) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> links_;
    std::unordered_map<std::string, std::vector<std::string>> intoEnglish_; // in order
    std::unordered_map<std::string, std::string> firstFromEnglish_;
    std::unordered_map<std::string, std::vector<std::string>> givenFor_;
    std::unordered_map<std::string, int> wordsGiven_; // by English word
};

// The key both sides compare: the words of a text, lower-cased and without
// stress marks, joined by single spaces.
std::string pivotKey(std::string_view text);

// How many English words translate both a and b (a from the first
// language's links, b from the second's).
int sharedEnglish(const EnglishLinks& first, std::string_view a, const EnglishLinks& second,
                  std::string_view b);

// How plainly English makes b a translation of a, from the plain English
// word P of a and the English words of b: 2 when an English to X source
// gives b for P among few words (red → κόκκινος), 1 when b translates into
// P otherwise (κόκκινο → red), 0 when P is not among b's English words
// (bok → book, haya → beech). When a has no plain English word (a word of
// the other language, or buss, whose "friend" gives vän): 1 when a and b
// share an English word, 0 when not. -1 when English cannot tell: b (or a
// without a plain word) has no English words at all.
int plainEnglishLink(const EnglishLinks& first, std::string_view a, const EnglishLinks& second,
                     std::string_view b);

} // namespace vokabo::freedict
