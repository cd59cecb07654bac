#include "freedict/freedict_list.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vokabo::freedict {
namespace {

TEST(FreeDict, ReadsArticlesAndIndexNumbers) {
    EXPECT_EQ(decodeNumber("A"), 0);
    EXPECT_EQ(decodeNumber("BA"), 64);
    EXPECT_EQ(decodeNumber("Sy0"), (18 * 64 + 50) * 64 + 52);
    // Numbers beyond any dictionary are no numbers, instead of overflowing.
    EXPECT_EQ(decodeNumber("BAAAAAAA"), 1LL << 42);
    EXPECT_EQ(decodeNumber("BAAAAAAAA"), 1LL << 48);
    EXPECT_EQ(decodeNumber("BAAAAAAAB"), -1);
    EXPECT_EQ(decodeNumber("////////////////"), -1);
    std::istringstream huge("w\t////////\t////////\nv\tA\t////////////\n");
    const Conversion c = convert(huge, "w\nword\n");
    EXPECT_EQ(c.articles, 2);
    EXPECT_EQ(c.skipped, 2);

    Article a = parseArticle("Europa /\xCB\x88" "e\xCB\x90r/\n1. Europa\n2. Europe, Old World\n");
    EXPECT_EQ(a.headword, "Europa");
    EXPECT_EQ(a.pronunciation, "\xCB\x88" "e\xCB\x90r");
    EXPECT_EQ(a.translations, (std::vector<std::string>{"Europa", "Europe", "Old World"}));
    EXPECT_EQ(parseArticle("hus\nhouse\n").pronunciation, "");
}

TEST(FreeDict, WritesAListInTheCodeThatLosesNothing) {
    // Three articles: one whose headword has a full stop cannot go into a list.
    const std::string dict = "hund /hund/\ndog\nt.ex.\nfor example\nb\xC3\xA5t\nboat, ship\n";
    std::istringstream index("00databaseshort\tA\tB\nhund\tA\tQ\nt.ex.\tQ\tS\nb\xC3\xA5t\ti\tQ\n");
    Conversion c = convert(index, dict);
    EXPECT_EQ(c.articles, 3);
    EXPECT_EQ(c.skipped, 1);
    EXPECT_FALSE(c.utf8); // everything fits the one-byte code
    EXPECT_EQ(c.lines, (std::vector<std::string>{"hund | dog ~ Uttal: [hund]", "b\xE5t | boat | ship"}));

    // A pronunciation outside Latin-1 makes the list UTF-8; long entries go on
    // over continuation lines.
    std::string longArticle = "ord /\xC9\x94/\n";
    for (int i = 0; i < 40; ++i) longArticle += (i ? ", " : "") + std::string("word") + std::to_string(i);
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const size_t n = longArticle.size();
    std::istringstream index2("ord\tA\t" + std::string{digits[n / 64], digits[n % 64]} + "\n");
    c = convert(index2, longArticle);
    EXPECT_TRUE(c.utf8);
    ASSERT_GE(c.lines.size(), 2u);
    EXPECT_EQ(c.lines[0].back(), '^');
    EXPECT_EQ(c.lines[1].substr(0, 3), " | ");
    for (const auto& l : c.lines) EXPECT_LE(l.size(), 250u);
    EXPECT_NE(utfCharacterTable().find("Kodtext\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\nUTF\n"), std::string::npos);
}

} // namespace
} // namespace vokabo::freedict
