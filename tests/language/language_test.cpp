/*
 * Checks the language helpers that work without an installed dictionary. One group reads language
 * names from text, turns dictionary names into Swedish names, groups and voices, and builds the
 * argument list for speech. The other leads inflected words back to base forms: firstFoundBaseForm
 * takes its candidates from a Dictionary and lets a predicate choose, while the Swedish and Greek
 * guessers and compoundSplits work from the spelling alone. Guesses may include forms that are no
 * words, so those tests mostly ask whether the right form is among them, and look at the order
 * only where it matters.
 */
#include "language/language.h"
#include "language/word_forms.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <sstream>

namespace vokabo {
namespace {

// The first line is the headwords' language, the second the translations'. A byte order mark, a CR
// and a trailing space are dropped, and a missing line gives an empty name. An empty first line
// still counts as a line, so "\nla\n" sets only the translations.
TEST(LexiconLanguages, ReadsTwoLinesAndToleratesCrAndBlanks) {
    struct Case {
        std::string text, head, trans;
    } cases[] = {
        {"sv_SE\nde_DE\n", "sv_SE", "de_DE"},
        {"sv_SE\r\nen_US\r\n", "sv_SE", "en_US"},
        {"\xEF\xBB\xBF" "fr \n", "fr", ""},
        {"", "", ""},
        {"\nla\n", "", "la"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const LexiconLanguages l = readLexiconLanguages(in);
        EXPECT_EQ(l.headwords, c.head) << c.text;
        EXPECT_EQ(l.translations, c.trans) << c.text;
    }
}

// A missing folder is no error; it gives the same empty names as an empty file.
TEST(LexiconLanguages, AFolderWithoutTheFileHasNoLanguages) {
    const LexiconLanguages l = lexiconLanguages("/nonexistent-folder");
    EXPECT_TRUE(l.headwords.empty());
    EXPECT_TRUE(l.translations.empty());
}

TEST(Speech, VoiceOfEachDictionaryNameAndAnArgumentVectorWithNoShell) {
    const std::pair<const char*, const char*> voices[] = {
        {"sv_SE", "sv"}, {"de_DE", "de"}, {"en_US", "en-us"}, {"en_GB", "en"},
        {"pt_PT", "pt"}, {"nb_NO", "nb"}, {"fr", "fr"}, {"el_GR", "el"}};
    // The region is dropped in these cases except for "en_US", which becomes "en-us", while
    // "en_GB" is plain "en".
    for (const auto& [name, voice] : voices) EXPECT_EQ(speechVoice(name), voice) << name;
    // "--" ends the options, so a text that begins with "-" is still read as text. The whole text
    // is one argument, and the ";" in it splits nothing.
    EXPECT_EQ(speechArguments("de", "-Haus; rm x"),
              (std::vector<std::string>{"-v", "de", "--", "-Haus; rm x"}));
}

TEST(SpellingLanguage, KeptNameOrSwedishAndItsSwedishName) {
    // Empty or blank text falls back to "sv_SE". From "../x" only "x" is left, so the kept name
    // cannot lead to another folder.
    for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>>{
             {"de_DE\n", "de_DE"}, {"", "sv_SE"}, {" \r\n", "sv_SE"}, {"../x", "x"}}) {
        std::istringstream in(text);
        EXPECT_EQ(readSpellingLanguage(in), name) << text;
    }
    EXPECT_EQ(swedishLanguageName("de_DE"), "Tyska");
    EXPECT_EQ(swedishLanguageName("nb_NO"), "Norska");
    // An unknown code comes back unchanged, so there is always something to show.
    EXPECT_EQ(swedishLanguageName("xx_YY"), "xx_YY");
}

// Gives the same three forms for whatever word is asked, in a fixed order, so the result depends
// only on the predicate and that order.
class FakeDictionary : public Dictionary {
public:
    bool accepts(std::string_view) const override { return true; }
    std::vector<std::string> baseForms(std::string_view) const override { return {"hu", "hus", "huse"}; }
};

TEST(SpellingLanguage, DictionariesGroupedByLanguageMainVariantFirst) {
    const std::vector<std::string> names = {"de_AT", "de_CH", "de_DE", "en_AU", "en_GB", "en_US",
                                            "es_AR", "es_ES", "fr",    "fr_BE", "fr_FR", "la_XX",
                                            "sv_FI", "sv_SE", "el_GR", "tr_TR", "de_DE"};
    std::string got;
    for (const DictionaryGroup& g : groupDictionaries(names)) {
        got += g.language + ":";
        for (const std::string& v : g.variants) got += " " + v;
        got += "\n";
    }
    // The groups follow their Swedish names, and "de_DE", given twice, is listed once. After the
    // main variant the order is not that of the codes: "de_CH" comes before "de_AT".
    EXPECT_EQ(got, "Engelska: en_US en_AU en_GB\n"
                   "Franska: fr_FR fr fr_BE\n"
                   "Grekiska: el_GR\n"
                   "Latin: la_XX\n"
                   "Spanska: es_ES es_AR\n"
                   "Svenska: sv_SE sv_FI\n"
                   "Turkiska: tr_TR\n"
                   "Tyska: de_DE de_CH de_AT\n");
    // A name without a region gives an empty string, and an unknown region gives its own code.
    const std::pair<const char*, const char*> regions[] = {
        {"de_AT", "Österrike"}, {"en_GB", "Storbritannien"}, {"es_AR", "Argentina"}, {"fr", ""}, {"xx_QQ", "QQ"}};
    for (const auto& [name, region] : regions) EXPECT_EQ(swedishRegionName(name), region) << name;
}

TEST(BaseForms, TheFirstFoundInTheDictionarysOrderWins) {
    FakeDictionary d;
    auto found = [](const std::string& w) { return w == "hus" || w == "huse"; };
    // "hu" comes first but is not found; "hus" and "huse" both are, and "hus" wins by coming
    // earlier.
    EXPECT_EQ(firstFoundBaseForm(&d, "husen", found), "hus");
    EXPECT_EQ(firstFoundBaseForm(&d, "husen", [](const std::string&) { return false; }), "");
    // A null dictionary is allowed and gives the same empty result as no match.
    EXPECT_EQ(firstFoundBaseForm(nullptr, "husen", found), "");
    EXPECT_EQ(baseFormRemark("husen", "hus"), "husen \xE2\x86\x92 hus");
}

} // namespace
} // namespace vokabo

namespace vokabo {
namespace {

bool guesses(const char* word, const char* base) {
    const std::vector<std::string> g = swedishFormGuesses(word);
    return std::find(g.begin(), g.end(), base) != g.end();
}

TEST(SwedishForms, EndingsAndVowelChangesLeadBackToTheBaseForm) {
    const std::pair<const char*, const char*> found[] = {
        {"lärde", "lära"},       {"glada", "glad"},      {"cyklade", "cykla"},
        {"flickorna", "flicka"}, {"vackra", "vacker"},   {"bodde", "bo"},
        {"sprang", "springa"},   {"sprungit", "springa"}, {"drack", "dricka"},
        {"slet", "slita"},       {"bjöd", "bjuda"},      {"böcker", "bok"},
        {"fötter", "fot"},       {"större", "stor"},     {"längre", "lång"},
        {"yngst", "ung"},        {"snabbast", "snabb"},  {"klarat", "klara"},
        {"sitter", "sitta"},     {"talar", "tala"},      {"bor", "bo"},
        {"vänner", "vän"},       {"kullen", "kulle"},    {"slitits", "slita"},
        {"öppnas", "öppna"}};
    for (const auto& [word, base] : found) EXPECT_TRUE(guesses(word, base)) << word << " → " << base;
    // Two-letter words get no guesses. "på" is three bytes in UTF-8, as many as "bor", which does
    // lead to "bo".
    for (const char* w : {"", "ab", "på"}) EXPECT_TRUE(swedishFormGuesses(w).empty()) << w;
    // Taking "its" off and adding "a" turns "slitits" into "slita"; the same step on "skits" would
    // leave "sk" and give "ska".
    EXPECT_FALSE(guesses("skits", "ska")) << "a stem has a vowel";
    EXPECT_FALSE(guesses("hus", "hus")) << "the word itself is no guess";
    // A double consonant is made single before the vowel is tried as it stands.
    const std::vector<std::string> g = swedishFormGuesses("böcker");
    // "böcker" without "er" is "böck", which with the vowel turned back gives "bok" or "bock".
    // Were "bok" missing, find would give end() and the check would fail.
    EXPECT_LT(std::find(g.begin(), g.end(), "bok"), std::find(g.begin(), g.end(), "bock"));
}

TEST(GreekForms, EndingsLeadBackToTheHeadwordsEnding) {
    const auto has = [](const char* word, const char* base) {
        const std::vector<std::string> g = greekFormGuesses(word);
        return std::find(g.begin(), g.end(), base) != g.end();
    };
    // One ending can need several guesses: the final "α" leads to "βιβλίο" in one case and to
    // "μεγάλος" in another. The accent may move as well, as from "σκυλιά" to "σκυλί".
    const std::pair<const char*, const char*> found[] = {
        {"σπίτια", "σπίτι"},     {"σκυλιά", "σκυλί"},       {"παιδιά", "παιδί"},
        {"μεγάλα", "μεγάλος"},  {"μεγάλη", "μεγάλος"},    {"άνθρωποι", "άνθρωπος"},
        {"φίλους", "φίλος"},    {"βιβλία", "βιβλίο"},      {"γυναίκες", "γυναίκα"},
        {"τέχνες", "τέχνη"},    {"πατέρες", "πατέρας"},    {"τρέχουν", "τρέχω"},
        {"τρέχεις", "τρέχω"},   {"τρέχουμε", "τρέχω"},    {"αγαπάς", "αγαπώ"},
        {"μπορείς", "μπορώ"},   {"έρχεται", "έρχομαι"},
    };
    for (const auto& [word, base] : found) EXPECT_TRUE(has(word, base)) << word << " → " << base;
    for (const char* w : {"", "να"}) EXPECT_TRUE(greekFormGuesses(w).empty()) << w;
    EXPECT_FALSE(has("σπίτι", "σπίτι")) << "the word itself is no guess";
}

TEST(SwedishForms, CompoundsPartLongestLastPartFirstWithLinkingLetters) {
    const std::vector<CompoundSplit> s = compoundSplits("köksbordet");
    // Ten letters with at least three on each side leave the cuts after letters 3 to 7, which
    // makes five. The ASSERT guards the indexing below.
    ASSERT_EQ(s.size(), 5u); // kök|sbordet ... köksbor|det
    EXPECT_EQ(s[0].last, "sbordet");
    EXPECT_EQ(s[1].last, "bordet");
    // The first part as written comes before the one with its linking "s" taken off.
    EXPECT_EQ(s[1].first[0], "köks");
    EXPECT_EQ(s[1].first[1], "kök");
    // The link may replace a vowel ("kvinno", "gatu"), drop one ("skol", "pojk") or add one
    // ("fiske"); each has to lead back to the headword.
    const std::pair<const char*, const char*> links[] = {
        {"kvinnoklinik", "kvinna"}, {"gatuhörn", "gata"}, {"skolgård", "skola"},
        {"pojkvän", "pojke"},       {"fiskebåt", "fisk"}};
    for (const auto& [word, first] : links) {
        bool has = false;
        for (const CompoundSplit& c : compoundSplits(word))
            has = has || std::find(c.first.begin(), c.first.end(), first) != c.first.end();
        EXPECT_TRUE(has) << word << " → " << first;
    }
    EXPECT_TRUE(compoundSplits("husen").empty()) << "each part has three letters at least";
}

} // namespace
} // namespace vokabo
