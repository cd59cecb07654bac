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

INSTANTIATE_TEST_SUITE_P(
    Views, RemoveLineEnds,
    testing::Values(JoinCase{{"a", "b", "c", "d", "e", "f"}, {"a", "bc", "de", "f"}},
                    JoinCase{{"a", "b", "c", "d", "e"}, {"a", "bc", "d", "e"}},
                    JoinCase{{"a", "b"}, {"a", "b"}}, JoinCase{{}, {}},
                    JoinCase{{"a", "b", "", "c", "d", "e", "f"}, {"a", "b", "", "cd", "e", "f"}},
                    // Long lines lose nothing.
                    JoinCase{{"x", std::string(300, 'b'), std::string(300, 'c'), "y", "z"},
                             {"x", std::string(300, 'b') + std::string(300, 'c'), "y", "z"}}));

TEST(InsertLineEnds, MakesEveryDisplayedLineALineAndKeepsEveryCharacter) {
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
    EXPECT_EQ(findForward(u"åäö 😀 ö", u"ö", 3), 7u); // after a surrogate pair
    EXPECT_FALSE(findForward(text, u"", 0));
}
