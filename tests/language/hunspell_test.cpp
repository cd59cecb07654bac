// The Hunspell adapter over the real dictionaries that the set-up installs.
#include "language/hunspell/hunspell_dictionary.h"
#include "language/word_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vokabo {
namespace {

// The comparison is byte by byte, so capitals and the UTF-8 spelling must match.
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// GoogleTest builds the fixture anew for each test, so `source` carries no opened dictionary from
// one test to the next.
class HunspellReal : public ::testing::Test {
protected:
    HunspellSource source{{"/usr/share/hunspell"}};
};

TEST_F(HunspellReal, SwedishBaseFormsOfInflectedWords) {
    auto sv = source.open("sv_SE");
    // open gives null for a missing dictionary, so the ASSERT ends the test before `sv` is used.
    ASSERT_TRUE(sv);
    const std::pair<const char*, const char*> cases[] = {
        {"husen", "hus"}, {"gick", "gå"}, {"hundarna", "hund"}, {"bilarna", "bil"}};
    // Membership is tested, not the full list, because a word may have more base forms than the
    // one named here.
    for (const auto& [word, base] : cases) EXPECT_TRUE(has(sv->baseForms(word), base)) << word;
    EXPECT_FALSE(has(sv->baseForms("hus"), "hus")) << "the word itself is no base form";
}

TEST_F(HunspellReal, CompoundsAndInflectionsPassAndAMisspellingDoesNot) {
    auto sv = source.open("sv_SE");
    auto de = source.open("de_DE");
    ASSERT_TRUE(sv && de);
    for (const char* w : {"köksbordet", "fotoalbum", "webbläsare", "markeras", "Hundarna"})
        EXPECT_TRUE(sv->accepts(w)) << w;
    // The empty string must be refused just like the two misspellings.
    for (const char* w : {"stavfle", "hsuen", ""}) EXPECT_FALSE(sv->accepts(w)) << w;
    EXPECT_TRUE(de->accepts("Haus"));
    EXPECT_TRUE(de->accepts("Häuser"));
    EXPECT_FALSE(de->accepts("Hauss"));
    EXPECT_TRUE(has(de->baseForms("Häuser"), "Haus"));
}

TEST_F(HunspellReal, SwedishBaseFormsThatTheDictionaryGivesAsAnalysisOnly) {
    auto sv = source.open("sv_SE");
    ASSERT_TRUE(sv);
    // "gjort" has two analyses; the stems and the analyses both count, once.
    const auto gjort = sv->baseForms("gjort");
    EXPECT_TRUE(has(gjort, "gjord"));
    EXPECT_EQ(std::count(gjort.begin(), gjort.end(), "gjord"), 1);
    // A compound the dictionary puts together: the whole's base form, not
    // its first part's.
    EXPECT_EQ(sv->baseForms("bilhund"), std::vector<std::string>{});
    // The literals are split because a hex escape takes in every hex digit that follows it: "\xB6"
    // with "f" directly after it would be read as one longer escape.
    EXPECT_EQ(sv->baseForms("sn\xC3\xB6" "fl\xC3\xA4" "ckar"),
              std::vector<std::string>{"sn\xC3\xB6" "fl\xC3\xA4" "cka"});
    // baseForms gives nothing for "bilhund", yet compoundParts still finds both its parts.
    EXPECT_EQ(sv->compoundParts("bilhund"), (std::vector<std::string>{"bil", "hund"}));
}

TEST_F(HunspellReal, PartsThatBeginAndEndSwedishCompounds) {
    auto sv = source.open("sv_SE");
    ASSERT_TRUE(sv);
    for (const char* first : {"köks", "snö", "fiske", "järnvägs", "natt"})
        EXPECT_TRUE(beginsSwedishCompounds(*sv, first)) << first;
    // "kök" is refused although "köks" passes above: only the form with the linking s begins
    // compounds.
    for (const char* first : {"var", "som", "kök", "till", "inte"})
        EXPECT_FALSE(beginsSwedishCompounds(*sv, first)) << first;
    for (const char* last : {"bordet", "fönstret", "fläckar", "båt"})
        EXPECT_TRUE(endsSwedishCompounds(*sv, last)) << last;
    for (const char* last : {"era", "fann", "apade"})
        EXPECT_FALSE(endsSwedishCompounds(*sv, last)) << last;
}

TEST_F(HunspellReal, OneByteDictionariesGetAndGiveUtf8) {
    auto nb = source.open("nb_NO"); // ISO8859-1
    auto el = source.open("el_GR"); // ISO8859-7
    ASSERT_TRUE(nb && el);
    EXPECT_TRUE(nb->accepts("båten"));
    // Comparing with a UTF-8 literal also checks the way back, from the dictionary's one-byte
    // coding to the caller.
    EXPECT_TRUE(has(nb->baseForms("båten"), "båt"));
    EXPECT_TRUE(el->accepts("σπίτι"));
    // A letter the coding lacks is no word of the language, not a crash.
    EXPECT_FALSE(nb->accepts("дом"));
    EXPECT_TRUE(nb->baseForms("дом").empty());
}

TEST_F(HunspellReal, ALanguageWithoutADictionaryOrAPathAsNameOpensNothing) {
    // "../hunspell/sv_SE" leads back into the very folder that is searched, so it is the form of
    // the name, not a missing file, that has to make open refuse it.
    for (const char* name : {"la", "fi_FI", "ja_JP", "../hunspell/sv_SE", "", "sv_SE/"})
        EXPECT_EQ(source.open(name), nullptr) << name;
    EXPECT_TRUE(source.has("de_DE"));
    EXPECT_FALSE(source.has("la"));
    // Equal pointers show that the second call gives the object that the first one opened.
    EXPECT_EQ(source.open("sv_SE"), source.open("sv_SE")) << "opened once";
    const auto names = source.installed();
    EXPECT_TRUE(has(names, "sv_SE") && has(names, "de_DE"));
    EXPECT_FALSE(has(names, "la"));
}

} // namespace
} // namespace vokabo
