// The languages the program writes and reads: a dictionary gives a word's
// base forms and says whether it is spelled right; speech says a word aloud.
// The core sees them only through these interfaces; the Hunspell adapter
// (vokabo_hunspell) and espeak-ng through the process seam fill them in.
#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// One language's dictionary. Words are UTF-8.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    // The dictionary accepts the word as spelled (compounds and inflections too).
    virtual bool accepts(std::string_view word) const = 0;
    // The word's base forms, in the dictionary's order, without the word itself.
    virtual std::vector<std::string> baseForms(std::string_view word) const = 0;
    // The parts, as written, of a compound the dictionary puts together from
    // its words ("snöfläckar" → "snö", "fläckar"); empty for any other word.
    virtual std::vector<std::string> compoundParts(std::string_view) const { return {}; }
};

// The installed dictionaries, by name ("sv_SE", "de_DE").
class DictionarySource {
public:
    virtual ~DictionarySource() = default;
    // nullptr when the language has no dictionary. Opened once, then shared.
    virtual std::shared_ptr<const Dictionary> open(const std::string& name) = 0;
    virtual std::vector<std::string> installed() const = 0;
    // The language has a dictionary, without opening it.
    virtual bool has(const std::string& name) const = 0;
};

// sprak.txt of a lexicon folder: the languages of its headwords and of its
// translations, as dictionary names. Either may be empty.
struct LexiconLanguages {
    std::string headwords, translations;
};
LexiconLanguages readLexiconLanguages(std::istream& in);
// An absent or unreadable sprak.txt gives no languages.
LexiconLanguages lexiconLanguages(const std::string& folder);

// The first base form of the word for which found() holds, as the look-up
// and the translation try them; empty when none does.
template <class Found>
std::string firstFoundBaseForm(const Dictionary* dict, std::string_view word, Found found) {
    if (!dict) return {};
    for (const std::string& b : dict->baseForms(word))
        if (found(b)) return b;
    return {};
}

// The remark shown when a base form was used: "husen → hus".
std::string baseFormRemark(std::string_view word, std::string_view base);

// The Swedish name of a dictionary's language ("de_DE" → "Tyska"); the
// name itself when the language is not one of the program's.
std::string swedishLanguageName(std::string_view dictionaryName);
// The Swedish name of a dictionary's country ("es_AR" → "Argentina");
// empty for a name without one ("fr"), the code itself for an unknown one.
std::string swedishRegionName(std::string_view dictionaryName);

// The dictionaries of one language, as the spelling-language menu offers
// them: the main variant first (de_DE, en_US, sv_SE), then the others by
// their country's Swedish name, a name without a country first.
struct DictionaryGroup {
    std::string language; // the Swedish name of the language
    std::vector<std::string> variants;
};
// The installed dictionaries, each once, grouped by language and ordered by
// the languages' Swedish names.
std::vector<DictionaryGroup> groupDictionaries(const std::vector<std::string>& names);

// The spelling language kept in its file: a dictionary name, else sv_SE.
std::string readSpellingLanguage(std::istream& in);

// The espeak-ng voice of a dictionary name: "sv_SE" → "sv", "en_US" →
// "en-us", "pt_PT" → "pt", "nb_NO" → "nb".
std::string speechVoice(std::string_view dictionaryName);
// The argument vector of espeak-ng saying the word with the voice.
std::vector<std::string> speechArguments(std::string_view voice, std::string_view word);

} // namespace vokabo
