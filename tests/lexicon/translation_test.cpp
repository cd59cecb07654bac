#include "lexicon/translation.h"
#include "lexicon/word_lists.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vokabo {
namespace {

TranslationAnswer fakeLexicon(const std::string& w, const std::string&) {
    static const std::map<std::string, std::string> words = {
        {"hus", "house"}, {"är", "is"}, {"stort", "big"}, {"ön", "the island"}};
    auto it = words.find(w);
    if (it == words.end()) return {false, "nearest"};
    return {true, it->second};
}

TEST(Translation, EveryWordLineByLine) {
    struct Case {
        const char* text;
        const char* translated;
        std::vector<std::string> unknown;
    } cases[] = {
        // The last word of a line is translated, words are lower-cased as
        // UTF-8 and trimmed before the look-up; a capital and the marks
        // around a word stay.
        {"Hus ÄR stort.\nBil är hus", "House Is big.\nBil is house\n", {"bil"}},
        {"ÖN, hus;stort\r\n\nhus:", "The island, house; big\n\nhouse:\n", {}},
        {"Åsa är.", "Åsa is.\n", {"åsa"}},
        {"\"Hus!\" (stort) «ön» „hus“ är? hus... . /", "\"House!\" (big) «the island» „house“ is? house...\n", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const TranslationStep s = translateLines(c.text, 0, 5, fakeLexicon);
        EXPECT_EQ(s.text, c.translated) << c.text;
        EXPECT_EQ(s.unknown, c.unknown) << c.text;
        EXPECT_TRUE(s.done);
    }
}

TEST(Translation, FiveLinesAStepAndOnWhereItStopped) {
    const std::string text = "hus\nhus\nhus\nhus\nhus\när\nstort";
    TranslationStep s = translateLines(text, 0, 5, fakeLexicon);
    EXPECT_EQ(s.text, "house\nhouse\nhouse\nhouse\nhouse\n");
    EXPECT_FALSE(s.done);
    s = translateLines(text, s.next, 5, fakeLexicon);
    EXPECT_EQ(s.text, "is\nbig\n");
    EXPECT_TRUE(s.done);
}

std::vector<std::string> search(const std::string& list, const std::string& word, char32_t key) {
    std::istringstream in(list);
    return ListSok(in, word, searchFor(key));
}

TEST(WordLists, LinesWithTheWordAndWhatFollows) {
    const std::string list =
        "hus i staden#\nmed tr\xC3\xA4""dg\xC3\xA5rd\nrad a\nrad b\n!\n\n"
        "ett hus till och en l\xC3\xA5ng rad\nsista\n"
        "<b>husbil\n";
    // 9: the line must begin with the word; a line that begins with "<" is
    // read from after its first ">".
    EXPECT_EQ(search(list, "hus", '9'),
              (std::vector<std::string>{".hus i staden#", "med trädgård", "rad a", "rad b",
                                        "================================", "", "__________________",
                                        ".husbil", "================================",
                                        "__________________"}));
    // 8: anywhere in the line; up to four lines after it.
    const auto any = search(list, "en l\xC3\xA5ng", '8');
    ASSERT_GE(any.size(), 3u);
    EXPECT_EQ(any[0], ".ett hus till och en lång rad");
    EXPECT_EQ(any[1], "sista");
    // (: the two lines before a match too.
    const auto context = search(list, "sista", '(');
    ASSERT_GE(context.size(), 3u);
    EXPECT_EQ(context[1], "ett hus till och en lång rad");
    EXPECT_EQ(context[2], ".sista");
}

TEST(WordLists, ContinuationAtTheEndOfTheFileStops) {
    EXPECT_EQ(search("hus#", "hus", '9'),
              (std::vector<std::string>{".hus#", "================================",
                                        "__________________"}));
    EXPECT_TRUE(search("bil\n", "hus", '8').empty());
}

TEST(WordLists, OneByteListsAreShownInUtf8) {
    std::istringstream in("h\xE4st\n");
    EXPECT_EQ(ListSok(in, "häst", searchFor('9')).front(), ".häst");
    // Bytes below 0xC0 in a one-byte line are their Latin-1 letters, never
    // stray UTF-8 bytes (found by fuzzing).
    std::istringstream latin("h\xE4st \xA3 5\xB0 \xBD\n");
    EXPECT_EQ(ListSok(latin, "häst", searchFor('9')).front(), ".häst £ 5° ½");
    std::istringstream leads("h\xC3\xA4st \xC0\x80 \xF6\xBA\x87\xA2\n");
    EXPECT_EQ(ListSok(leads, "häst", searchFor('9')).front(),
              ".häst \xC3\x80\xC2\x80 \xC3\xB6\xC2\xBA\xC2\x87\xC2\xA2");
}

} // namespace
} // namespace vokabo
