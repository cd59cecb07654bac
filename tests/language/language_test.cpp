/*
 * Checks the small text rules around languages without a real dictionary or speech program: how a
 * lexicon's two languages are read, which voice and arguments speech gets, how the kept spelling
 * language is read back, and which base form a lookup settles on. The readers take streams, so
 * literal strings serve as files. A fake dictionary with a fixed answer makes the order of the
 * base forms known.
 */
#include "language/language.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vokabo {
namespace {

// Line one is the headwords' language and line two the translations'. A byte order mark, CR and
// trailing blanks are dropped, but an empty first line still counts as a line, so "\nla\n" names
// only the translations' language.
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

TEST(LexiconLanguages, AFolderWithoutTheFileHasNoLanguages) {
    const LexiconLanguages l = lexiconLanguages("/nonexistent-folder");
    EXPECT_TRUE(l.headwords.empty());
    EXPECT_TRUE(l.translations.empty());
}

TEST(Speech, VoiceOfEachDictionaryNameAndAnArgumentVectorWithNoShell) {
    const std::pair<const char*, const char*> voices[] = {
        {"sv_SE", "sv"}, {"de_DE", "de"}, {"en_US", "en-us"}, {"en_GB", "en"},
        {"pt_PT", "pt"}, {"nb_NO", "nb"}, {"fr", "fr"}, {"el_GR", "el"}};
    for (const auto& [name, voice] : voices) EXPECT_EQ(speechVoice(name), voice) << name;
    // "--" ends the options, so a word that begins with "-" is spoken and not read as one. The
    // text stays a single argument, semicolon and all.
    EXPECT_EQ(speechArguments("de", "-Haus; rm x"),
              (std::vector<std::string>{"-v", "de", "--", "-Haus; rm x"}));
}

TEST(SpellingLanguage, KeptNameOrSwedishAndItsSwedishName) {
    // Blank or empty text falls back to sv_SE, and of a path only the last part is kept: "../x"
    // gives "x".
    for (const auto& [text, name] : std::vector<std::pair<std::string, std::string>>{
             {"de_DE\n", "de_DE"}, {"", "sv_SE"}, {" \r\n", "sv_SE"}, {"../x", "x"}}) {
        std::istringstream in(text);
        EXPECT_EQ(readSpellingLanguage(in), name) << text;
    }
    EXPECT_EQ(swedishLanguageName("de_DE"), "Tyska");
    EXPECT_EQ(swedishLanguageName("nb_NO"), "Norska");
    // A name with no known Swedish name comes back unchanged.
    EXPECT_EQ(swedishLanguageName("xx_YY"), "xx_YY");
}

// Gives the same three forms for whatever word is asked, so the result depends only on their order
// and on the caller's test: "hu" is not found, "hus" is taken, and "huse" is never needed.
class FakeDictionary : public Dictionary {
public:
    bool accepts(std::string_view) const override { return true; }
    std::vector<std::string> baseForms(std::string_view) const override { return {"hu", "hus", "huse"}; }
};

TEST(BaseForms, TheFirstFoundInTheDictionarysOrderWins) {
    FakeDictionary d;
    auto found = [](const std::string& w) { return w == "hus" || w == "huse"; };
    EXPECT_EQ(firstFoundBaseForm(&d, "husen", found), "hus");
    EXPECT_EQ(firstFoundBaseForm(&d, "husen", [](const std::string&) { return false; }), "");
    // A null dictionary is allowed and gives no base form.
    EXPECT_EQ(firstFoundBaseForm(nullptr, "husen", found), "");
    EXPECT_EQ(baseFormRemark("husen", "hus"), "husen \xE2\x86\x92 hus");
}

} // namespace
} // namespace vokabo
