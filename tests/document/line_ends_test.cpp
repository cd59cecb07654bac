/*
 * Checks the line functions on plain strings, with no form involved. RadslutBort joins lines in
 * pairs, and lineJoint tells what goes between two joined lines. RadslutIn goes the other way and
 * makes each displayed row a line, while findForward searches from a given position.
 */
#include <gtest/gtest.h>

#include "document/line_ends.h"

using namespace vokabo;
using Lines = std::vector<std::string>;

struct JoinCase {
    Lines in, out;
};

class RemoveLineEnds : public testing::TestWithParam<JoinCase> {};

TEST_P(RemoveLineEnds, JoinsPairsOfFilledLines) {
    EXPECT_EQ(RadslutBort(GetParam().in), GetParam().out);
}

// The first and last lines of the text stay alone, and so do empty ones. Between them pairs are
// taken from the top: of a to e, b and c join, but d stays, since e is the last.
INSTANTIATE_TEST_SUITE_P(
    Views, RemoveLineEnds,
    testing::Values(JoinCase{{"a", "b", "c", "d", "e", "f"}, {"a", "b c", "d e", "f"}},
                    JoinCase{{"a", "b", "c", "d", "e"}, {"a", "b c", "d", "e"}},
                    JoinCase{{"a", "b"}, {"a", "b"}}, JoinCase{{}, {}},
                    JoinCase{{"a", "b", "", "c", "d", "e", "f"}, {"a", "b", "", "c d", "e", "f"}},
                    JoinCase{{"Det", "var", "han", "hus", "."}, {"Det", "var han", "hus", "."}},
                    JoinCase{{"一", "我们", "是", "学生", "。"}, {"一", "我们是", "学生", "。"}},
                    // Long lines lose nothing.
                    JoinCase{{"x", std::string(300, 'b'), std::string(300, 'c'), "y", "z"},
                             {"x", std::string(300, 'b') + " " + std::string(300, 'c'), "y",
                              "z"}}));

TEST(RemoveLineEnds, KeepsWordsApartAndRunsOnWhereTheScriptDoes) {
    const struct {
        // A space, except after a hyphen, beside an existing space, or where either side is in a
        // script written without spaces, such as Chinese or Thai. Korean does get one.
        const char *first, *second, *joint;
    } cases[] = {
        {"han", "hus", " "},       {"slut.", "Nästa", " "}, {"Привет", "мир", " "},
        {"γεια", "σου", " "},      {"سلام", "دوست", " "},  {"שלום", "עולם", " "},
        {"안녕", "하세요", " "},   {"år", "2023", " "},    {"sam-", "manhang", ""},
        {"han ", "hus", ""},       {"han", " hus", ""},    {"我们", "是", ""},
        {"天气", "good", ""},      {"very", "好", ""},     {"です。", "今日", ""},
        {"ภาษา", "ไทย", ""},       {"ｶﾀｶﾅ", "です", ""},  {"𠀀", "x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineJoint(c.first, c.second), c.joint) << c.first << "|" << c.second;
}

TEST(InsertLineEnds, MakesEveryDisplayedLineALineAndKeepsEveryCharacter) {
    // The inner lists are the displayed rows of one line each; a line with no rows still gives an
    // empty line.
    const std::vector<Lines> view{{"en lång ", "rad som ", "bryts"}, {}, {"kort"}};
    const Lines out = RadslutIn(view);
    EXPECT_EQ(out, (Lines{"en lång ", "rad som ", "bryts", "", "kort"}));
}

TEST(FindForward, StartsAtTheCaretInCharacterUnits) {
    const std::u16string text = u"hus och hus";
    EXPECT_EQ(findForward(text, u"hus", 0), 0u);
    EXPECT_EQ(findForward(text, u"hus", 1), 8u);
    EXPECT_EQ(findForward(u"hus", u"hus", 0), 0u);
    EXPECT_FALSE(findForward(text, u"Hus", 0));
    EXPECT_FALSE(findForward(text, u"hus", 9));
    // The emoji takes units 4 and 5, which puts the last ö at 7; the one at 2 lies before the
    // start.
    EXPECT_EQ(findForward(u"åäö 😀 ö", u"ö", 3), 7u); // after a surrogate pair
    EXPECT_FALSE(findForward(text, u"", 0));
}
