#include "input/keyboard.h"
#include "input/wubi.h"

#include <gtest/gtest.h>

namespace vokabo {
namespace {

TEST(Keyboard, PagingGivesTheBaseOfEachLevel) {
    KeyboardState s;
    // Indexed by level, so the first two zeros are levels 0 and 1.
    const int bases[] = {0, 0, 63, 127, 191};
    for (int level : {1, 2, 3, 4, 0}) { // back to 0 last: no base is left over
        s.TangNiva = level;
        UpdateKeyPaging(s, 110);
        EXPECT_EQ(s.TangSidBas, bases[level]) << level;
    }
    EXPECT_EQ(s.TangShiftOffs, 32);
    s.TangShift = true;
    UpdateKeyPaging(s, 110);
    EXPECT_EQ(s.TangShiftOffs, 0);
    // Shift is still on from above, yet the offset is 32 again: on this two-byte board shift does
    // not take it away.
    UpdateKeyPaging(s, 2100);
    EXPECT_EQ(s.TangShiftOffs, 32);
}

TEST(Keyboard, TypingBoxPressesTheKeyAtTheSamePlace) {
    struct Case {
        const char* t;
        bool twoByte;
        bool mapped;
        int key;
        bool raise;
    };
    // Both signs on one physical key press the same board key, so "1" and "!" give 2. Mapped with
    // key 0 means that the character is taken but presses nothing, as "$" does. Not mapped means
    // that it presses no key and is left as text. The two-byte board maps fewer letters: "c" is a
    // key there, "m" is not.
    const Case cases[] = {
        {"1", false, true, 2, false},  {"!", false, true, 2, false},  {"+", false, true, 12, false},
        {"?", false, true, 12, false}, {"¤", false, true, 5, false},  {"$", false, true, 0, false},
        {"q", false, true, 13, false}, {"P", false, true, 22, false}, {"å", false, true, 23, false},
        {"a", false, true, 24, false}, {"l", false, true, 32, false}, {"Ö", false, true, 33, false},
        {"ä", false, true, 34, false}, {"z", false, true, 36, false}, {"M", false, true, 42, false},
        {"m", true, false, 0, false},  {"c", true, true, 38, false},  {"<", false, true, 0, true},
        {"<", true, false, 0, false},  {" ", true, true, 0, false},   {" ", false, false, 0, false},
        {",", false, false, 0, false}, {".", false, false, 0, false}, {"é", false, false, 0, false},
    };
    for (const Case& c : cases) {
        const TypedKey k = typingBoxKey(c.t, c.twoByte);
        EXPECT_EQ(k.mapped, c.mapped) << c.t << " " << c.twoByte;
        EXPECT_EQ(k.key, c.key) << c.t << " " << c.twoByte;
        EXPECT_EQ(k.raiseLevel, c.raise) << c.t;
    }
}

// From key 2 on, each row has eleven keys, 50 apart, and the rows are 30 apart. Key 34 is 32
// places after key 2, which is two full rows and ten keys, so y is 60.
TEST(Keyboard, KeysStandInFourRowsUnderTheirLegends) {
    EXPECT_EQ(keyPlace(1).x, 1);
    EXPECT_EQ(keyPlace(2).x, 50);
    EXPECT_EQ(keyPlace(12).x, 550);
    EXPECT_EQ(keyPlace(13).y, 30);
    EXPECT_EQ(keyPlace(34).y, 60);
    EXPECT_EQ(keyPlace(45).x, 550);
    EXPECT_EQ(keyLegend(13), "Q");
    EXPECT_EQ(keyLegend(35), ">");
    EXPECT_EQ(keyLegend(42), "M");
    EXPECT_EQ(keyLegend(43), "");
}

TEST(Keyboard, GroupLabels) {
    // The first two characters are skipped and the label ends at the next blank. With nothing
    // after those two, they are the label themselves.
    EXPECT_EQ(groupLabel("xy一 一丁七"), "一");
    EXPECT_EQ(groupLabel("  가"), "가");
    EXPECT_EQ(groupLabel("ab"), "ab");
}

// The slots offered for a code, each candidate followed by the rest of its
// code, as "中,中国lg,".
std::string wubiSlots(const std::vector<std::string>& lines, std::string_view kod,
                      std::array<std::string, 10>& k, std::array<std::string, 10>& rest) {
    wubiCandidates(lines, kod, k, rest);
    std::string out;
    for (size_t i = 0; i < k.size() && !k[i].empty(); ++i) out += k[i] + rest[i] + ",";
    return out;
}

TEST(Wubi, CandidatesOfTheTypedCodeAndOfLongerCodesBeginningWithIt) {
    const std::vector<std::string> lines = {".a", "工", "戈", ".aa", "式", "工工", ".aaa", "工",
                                            ".ab", "节", ".b", "了"};
    std::array<std::string, 10> k, rest;
    const auto slots = [&](std::string_view kod) { return wubiSlots(lines, kod, k, rest); };
    // The code's own candidates, then those of longer codes with the rest of
    // their code; never a candidate of a code that does not begin with it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {".aa", "式,工工,工a,"},
        {".a", "工,戈,式a,工工a,节b,"}, // 工 once, as the code's own
        {".aab", ""},  // between .aaa and .ab: no code begins with it
        {".aaab", ""}, // past a shorter code that it begins with
        {".ab", "节,"},
        {".zz", ""},
        {".", "工a,戈a,式aa,工工aa,节ab,了b,"},
    };
    for (const auto& [kod, want] : cases) EXPECT_EQ(slots(kod), want) << kod;
    wubiCandidates({".a"}, ".a", k); // ends without candidates
    EXPECT_EQ(k[0], "");
    std::vector<std::string> many = {".a"};
    for (int i = 0; i < 12; ++i) many.push_back(std::to_string(i));
    many.push_back(".ab");
    many.push_back("x");
    wubiCandidates(many, ".a", k, rest);
    EXPECT_EQ(k[9], "9"); // ten slots, the code's own first
    EXPECT_EQ(rest[9], "");
}

TEST(Wubi, LongerCodesOfferTheMostCommonFirst) {
    // A file with frequencies after a tab: the code's own candidates stay
    // first, the longer codes' follow by frequency, ties in file order, each
    // candidate once at its most common code. Lines without a frequency (a
    // file written before they were kept) count as 0.
    const std::vector<std::string> lines = {
        ".kh", "中\t563", ".khaa", "\xF0\xA7\x9D\xA3\t0", ".khk", "中\t2720",
        ".khlg", "中国\t1220", ".kht", "路\t755", ".khtk", "路\t755", "踩", ".khu", "足\t216", "蹦\t1220",
        ".ki", "叶\t9"};
    std::array<std::string, 10> k, rest;
    const auto slots = [&](std::string_view kod) { return wubiSlots(lines, kod, k, rest); };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {".kh", "中,中国lg,蹦u,路t,足u,\xF0\xA7\x9D\xA3" "aa,踩tk,"},
        {".kht", "路,踩k,"},
        {".k", "中hk,中国hlg,蹦hu,路ht,足hu,叶i,\xF0\xA7\x9D\xA3" "haa,踩htk,"},
    };
    for (const auto& [kod, want] : cases) EXPECT_EQ(slots(kod), want) << kod;
    // Ten slots: the most common of many longer candidates.
    std::vector<std::string> many = {".a", "工\t1"};
    for (int i = 0; i < 30; ++i) {
        many.push_back(".a" + std::string(1, char('a' + i / 26)) + std::string(1, char('a' + i % 26)));
        many.push_back(std::to_string(i) + "\t" + std::to_string(i));
    }
    wubiCandidates(many, ".a", k, rest);
    EXPECT_EQ(k[0], "工");
    EXPECT_EQ(k[1], "29");
    EXPECT_EQ(rest[1], "bd");
    EXPECT_EQ(k[9], "21");
}

TEST(Wubi, ShortCodesAndFileNames) {
    EXPECT_EQ(wubiShortCode('g'), "一");
    EXPECT_EQ(wubiShortCode('R'), "的");
    EXPECT_EQ(wubiShortCode('z'), "");
    // The first letter is made small and put before "alt.wub".
    EXPECT_EQ(wubiFileName(wubiLetter("Aa")), "aalt.wub");
}

TEST(Wubi, OnlyLettersMakeACode) {
    // One digit may end a code, but not stand alone, come first or be followed by another.
    // Capitals are refused, so a typed code has to be made small before this check.
    for (const char* code : {"a", "wqvb", "aa1", "z0"}) EXPECT_TRUE(isWubiCode(code)) << code;
    for (const char* code : {"", "/", "/a", ".a", "a/", "a.b", "1", "a12", "1a", "\xC3\xB6", "a\xC3\xB6", "A", " a"})
        EXPECT_FALSE(isWubiCode(code)) << code;
}

TEST(Wubi, PageListOfAGroup) {
    // The last line is of group 192 too but stands after one of 193, so it is not listed. A table
    // must keep the lines of a group together.
    const std::vector<std::string> dot = {".191001 x", ".192001 一  yī one", ".192002 丁  dīng",
                                          ".193001 七", ".192003 不  late"};
    const auto low = listTwoBytePage(dot, 192, false, 0);
    ASSERT_EQ(low.size(), 2u); // the group ends at the first line of another
    EXPECT_EQ(low[0], "1 一 yī one");
    EXPECT_EQ(low[1], "2 丁 dīng");
    EXPECT_TRUE(listTwoBytePage(dot, 192, true, 0).empty());
    EXPECT_EQ(pageListLabel(33), '!');
    EXPECT_EQ(pageListLabel(36), ' ');
}

} // namespace
} // namespace vokabo
