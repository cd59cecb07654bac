#include "lexicon/colour_codes.h"

#include <gtest/gtest.h>

namespace vokabo {
namespace {

TEST(FargFor, LettersAndNumbers) {
    const std::pair<char, Colour> table[] = {
        {'z', 0x00FFFF}, {'Z', 0x00FFFF}, {'o', 0x00FF00}, {'k', 0xFF00FF}, {'s', 0x808000},
        {'r', 0x008080}, {'d', 0x800080}, {'x', 0x0000FF}, {'X', 0x0000FF}, {'N', 0xCACACA},
        {'n', 0xDDDDDD}, {'M', 0xFFAAAA}, {'m', 0xFFC8C8}, {'F', 0x9696FA}, {'f', 0xC8C8FA},
        {'q', kClWindow}};
    for (auto [letter, colour] : table) EXPECT_EQ(FargFor(letter, 1), colour) << letter;
    EXPECT_EQ(FargFor('k', 255), 255u); // any number but 1 is the colour itself
}

TEST(FargKodning, ReadsCodeNumberAndText) {
    struct Case {
        const char* in;
        bool coded;
        Colour bg, font;
        const char* text;
    };
    const Case cases[] = {
        {"#k house", true, 0xFF00FF, kBlack, "house"},
        {"#x word", true, 0x0000FF, kWhite, "word"},
        {"#z 65280 grass", true, 0x00FF00, kWhite, "grass"}, // a number is the colour
        {"a#N grey", true, 0xCACACA, kBlack, "grey"},        // "#" as second character
        {"##s teal", true, 0x808000, kWhite, "teal"},        // both: the second "#" counts
        {"#q plain", true, kClWindow, kBlack, "plain"},
        {"#k", true, 0xFF00FF, kBlack, ""},
        {"&#229;", false, 0, 0, ""},
        {"house", false, 0, 0, ""},
        // A letter that is no ASCII letter names no colour and goes whole:
        // the text keeps whole characters (found by fuzzing).
        {"#\xC3\xA4 hus", true, kClWindow, kBlack, "hus"},
        {"x#\xF0\x9F\x98\x80gul", true, kClWindow, kBlack, "gul"},
        {"#\xC3", true, kClWindow, kBlack, ""},
    };
    for (const auto& c : cases) {
        const ColourCode r = FargKodning(c.in);
        EXPECT_EQ(r.coded, c.coded) << c.in;
        if (!c.coded) continue;
        EXPECT_EQ(r.background, c.bg) << c.in;
        EXPECT_EQ(r.font, c.font) << c.in;
        EXPECT_EQ(r.text, c.text) << c.in;
    }
}

TEST(RichComment, EscapesAndControlCodes) {
    std::vector<std::string> lines = {"QFZ", "ab\\parcd}"};
    const std::string alts[] = {".w", "#229;#10;", "40", "word"};
    cleanRichComment(lines, alts, 4);
    EXPECT_EQ(lines[0], "QFZ    \\u229?;  Ctrl;   \\u40?  ");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2], "abcd     "); // "\par" and the closing "}" go; padded to 9
}

TEST(RichComment, TheWindowHoldsWholeCharacters) {
    // "'f6" takes the whole character before it and the line is padded to
    // its length in characters, so valid UTF-8 stays valid (found by fuzzing).
    std::vector<std::string> lines = {"QFZ", "h\xC3\xA4r\\'c5 \xCB\xAD'f6}"};
    cleanRichComment(lines, nullptr, 0);
    EXPECT_EQ(lines[2], "h\xC3\xA4r\xC3\x85 \xC3\xB6" "       "); // 13 characters
}

} // namespace
} // namespace vokabo
