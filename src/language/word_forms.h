// Where a lexicon may hold a Swedish word that is neither a headword nor
// found through the dictionary's base forms: the forms that the regular
// endings and the vowel changes of Swedish inflection lead back to, and the
// parts of a compound.
#pragma once

#include "language/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// Guessed base forms of a Swedish word (UTF-8, lower case), most likely
// first, without the word itself. The endings are taken off ("lärde" →
// "lära", "glada" → "glad"), and a strong verb's or an umlaut form's vowel is
// turned back ("sprang" → "springa", "sprungit" → "springa", "större" →
// "stor"). Many guesses are no words: the caller keeps those that the
// dictionary accepts and the lexicon holds.
std::vector<std::string> swedishFormGuesses(std::string_view word);

// Guessed base forms of a Greek word (UTF-8, lower case), most likely first,
// without the word itself: the regular endings of nouns, adjectives and
// present-tense verbs turned back to the headword's ("σπίτια" → "σπίτι",
// "σκυλιά" → "σκυλί", "μεγάλα" → "μεγάλος", "τρέχουν" → "τρέχω"). Greek's
// Hunspell dictionary lists each form as a word of its own and gives no base
// forms; as for Swedish, the caller keeps the guesses the lexicon holds.
std::vector<std::string> greekFormGuesses(std::string_view word);

// The ways to part a word into a first part and a last part, each of at
// least three letters, the longest last part first. The first part comes
// with the forms it may stand for without its linking letter ("köks" →
// "köks", "kök"; "kvinno" → "kvinno", "kvinna"; "skol" → "skol", "skola").
struct CompoundSplit {
    std::vector<std::string> first; // forms of the first part, to try in order
    std::string last;
};
std::vector<CompoundSplit> compoundSplits(std::string_view word);

// The dictionary lets the first part, as written with its linking letter,
// begin compounds ("köks", "snö", "fiske"), which a word that merely happens
// to begin a longer one does not ("var" of "vardagen", "som" of "somras").
bool beginsSwedishCompounds(const Dictionary& dict, std::string_view first);

// The dictionary lets the last part, as written, end compounds ("bordet",
// "fläckar"), which a word that merely happens to end a longer one does not
// ("era" of "parkera", "fann" of "återfann").
bool endsSwedishCompounds(const Dictionary& dict, std::string_view last);

} // namespace vokabo
