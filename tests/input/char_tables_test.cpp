/*
 * Feeds small character tables to the reader as text and checks which table entries change, then
 * resolves two-byte pairs through the dot lines of a loaded table. Plain lines fill TeckenTab,
 * comma lines fill TeckenVisTab and TeckenSidTab, and lines that begin with a dot are searched
 * later by LookupTwoByteCode. FillTwoBytePage runs that look-up for a whole page of codes. The
 * tests share no state: each starts from a fresh CharTables, which also serves as the picture of
 * an unchanged table.
 */
#include "input/char_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

#include "../app/fifo_release.h"
#include "../lextools/temp_folder.h"
#include "textcode/files.h"

namespace vokabo {
namespace {

// The bias is added to the hex number of a "+" entry. With the default 64 (0x40), +0001 becomes
// U+0041, "A".
CharTables load(const std::string& text, long bias = 64) {
    CharTables t;
    std::istringstream in(text);
    readCharTable(in, t, bias);
    return t;
}

// Entries start as single raw bytes, not as UTF-8: number 192 is the lone byte C0. Text for the
// screen therefore has to be converted first, as displayText does.
TEST(CharTables, ResetTablesHoldTheirOwnBytes) {
    CharTables t;
    EXPECT_EQ(t.TeckenTab[65], "A");
    EXPECT_EQ(t.TeckenTab[192], "\xC0");
    EXPECT_EQ(t.TeckenVisTab[200], "\xC8");
    EXPECT_EQ(t.TeckenSidTab[1], "\x01");
}

struct OneByteCase {
    const char* line;
    int index;
    const char* want; // nullptr: the line is no entry
};

TEST(CharTables, OneByteLines) {
    // A "+" takes exactly four hex digits and the rest stays text, so +0001x gives "Ax". 0xD7C0 +
    // 0x40 is 0xD800, the first surrogate, which has no UTF-8 form. The blank after the number is
    // what makes a line an entry: "192 " empties number 192, while "192" changes nothing.
    const OneByteCase cases[] = {
        {"192 Ж", 192, "Ж"},
        {"192", 192, nullptr},                   // three characters only
        {"192 ", 192, ""},                       // an empty entry
        {" 65 x", 65, "x"},                      // leading blank
        {"065 y", 65, "y"},
        {"256 z", 0, nullptr},                   // out of range: no table changes
        {"19x z", 19, nullptr},
        {"193 +0001", 193, "A"},                 // U+0001 + 64
        {"193 +0001x", 193, "Ax"},
        {"193 +00G1", 193, "+00G1"},             // a bad digit keeps the text
        {"193 +D7C0", 193, ""},                  // lands on a surrogate: nothing
        {"010 ab\r", 10, "ab"},                  // CR LF line end
    };
    for (const OneByteCase& c : cases) {
        SCOPED_TRACE(c.line);
        const CharTables t = load(std::string(c.line) + "\n");
        if (c.want) {
            EXPECT_EQ(t.TeckenTab[c.index], c.want);
        } else {
            // The whole table is compared, so a refused line that wrote to some other number is
            // caught too.
            EXPECT_EQ(t.TeckenTab, CharTables().TeckenTab);
        }
    }
}

TEST(CharTables, CommaEntriesGoToBothDisplayTables) {
    // In the first line the two characters before the "+" are shown as blanks, and 0x41 + 0x40
    // gives U+0081. Without a "+" the text is kept whole, its first two characters included. The
    // third line has a letter in its number and is skipped.
    const CharTables t = load(",200 ab+0041\n,201 xyHello\n,2x1 qq\n");
    EXPECT_EQ(t.TeckenVisTab[200], "  \xC2\x81"); // two spaces and U+0081
    EXPECT_EQ(t.TeckenSidTab[200], t.TeckenVisTab[200]);
    EXPECT_EQ(t.TeckenVisTab[201], "xyHello");
    EXPECT_TRUE(t.hexForm);
    EXPECT_EQ(t.TeckenTab, CharTables().TeckenTab);
}

TEST(CharTables, NameLinesAndTheLastEntryWins) {
    const CharTables t = load("Tangentbordsnamn: Ryska\n065 a\n065 b\nTangentbordsnamn: X\n");
    EXPECT_EQ(t.TeckenTab[65], "b");
    // The last name line counts even when it is too short: it empties the name and does not leave
    // "Ryska" standing.
    EXPECT_EQ(t.TangbordNamn, ""); // 19 characters: too short for a name
    EXPECT_EQ(load("Tangentbordsnamn: Ryska\n").TangbordNamn, "Ryska");
    EXPECT_FALSE(load("065 a\n").hexForm);
}

TEST(CharTables, ChoiceNameIsTheFirstKeywordLine) {
    struct Case {
        const char* text;
        std::optional<std::string> want;
    };
    // This reader stops at the first name line, where readCharTable goes by the last. The keyword
    // must begin its line, so the "#" line names nothing. An empty text gives nullopt and a text
    // without a name gives "", which lets a caller tell the two apart.
    const Case cases[] = {
        {"Tangentbordsnamn: Grekiska\nTangentbordsnamn: X\n", "Grekiska"},
        {"Tangentbordsnamn: ab\n", "ab"}, // 20 characters still name it here
        {"065 a\n# Tangentbordsnamn: X\n", ""},
        {"065 a\n", ""},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(keyboardChoiceName(in), c.want) << c.text;
    }
}

// Three places for the general table come first, then the files for the keyboard's number. Number
// 101 has none of its own and gets only the first three.
TEST(CharTables, CandidatesEndWithTheKeyboardsOwnFile) {
    const auto c110 = charTableCandidates(110, "p", "p/Tillb", "p/lex/ry", "/");
    EXPECT_EQ(c110, (std::vector<std::string>{"p/mustecken.tab", "p/Tillb/mustecken.tab",
                                              "p/lex/ry/mustecken.tab", "p/Tillb/musteck1.tab",
                                              "p/Tillb/musteck110.tab"}));
    EXPECT_EQ(charTableCandidates(130, "p", "t", "l", "/").at(3), "t/musteck11.tab");
    EXPECT_EQ(charTableCandidates(2200, "p", "t", "l", "/").back(), "t/musteck2200.tab");
    EXPECT_EQ(charTableCandidates(101, "p", "t", "l", "/").size(), 3u);
}

// Resolves the pair (first, second) with the table's dot lines.
TwoByteState resolve(const CharTables& t, std::string pair, bool twoByte = true, int bias = 0) {
    // The state is set as it stands once both bytes are chosen: the first in TvaByteBuf, the
    // second as a number in MusValKod, and the raw pair in TvaByteRes. The pair must hold at least
    // two bytes.
    TwoByteState st;
    st.TvaByteBuf = pair.substr(0, 1);
    // Where char is signed, a byte such as 0xE4 would turn negative without the cast.
    st.MusValKod = static_cast<unsigned char>(pair[1]);
    st.TvaByteRes = pair;
    CodeSettings code;
    code.Bias = bias;
    code.TvaByteMod = twoByte;
    LookupTwoByteCode(st, {t, true, code, 64, false});
    return st;
}

TEST(CharTables, DotEntriesInTheirThreeForms) {
    struct Case {
        const char* name;
        const char* table;
        std::string pair;
        const char* res;
        const char* vis;
        bool klar;
    };
    // Form A gives both bytes raw, B the second as three decimal digits, C both that way: 197 is
    // 0xC5 and 065 is 0x41. Two blanks begin a comment, which TvaByteVis keeps and TvaByteRes
    // drops. The literals are split after \xC5 because a hex escape would otherwise swallow the
    // digits that follow. Without a match the pair itself becomes the code, so C5 41 gives U+C541.
    const Case cases[] = {
        {"A", ".\xC5\x41 Zx\n", "\xC5\x41", "Zx", "Zx", false},
        {"A with a comment", ".\xC5\x41 Z  comment\n", "\xC5\x41", "Z ", "Z  comment", false},
        {"B without a comment", ".\xC5" "065 Z\n", "\xC5\x41", "", "Z", true},
        {"B with a comment", ".\xC5" "065 Z  c\n", "\xC5\x41", "Z", "Z  c", true},
        {"B with a + entry", ".\xC5" "065 +0041\n", "\xC5\x41", "\xC2\x81", "+0041", true},
        {"C", ".197065 Q  c\n", "\xC5\x41", "Q", "Q  c", true},
        {"C of another group", ".198065 Q  c\n", "\xC5\x41", "\xEC\x95\x81", "", false},
        {"first match wins", ".197065 Q  c\n.197065 R  c\n", "\xC5\x41", "Q", "Q  c", true},
        {"past the converted line", ".äää\n", "\xE4\xE4", "\xEE\x93\xA4", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoByteState st = resolve(load(c.table), c.pair);
        EXPECT_EQ(st.TvaByteRes, c.res);
        EXPECT_EQ(st.TvaByteVis, c.vis);
        EXPECT_EQ(st.TvaByteKlar, c.klar);
    }
}

TEST(CharTables, UnmatchedPairsConvertByTheirCode) {
    const CharTables none;
    EXPECT_EQ(resolve(none, "\xD0\x41").TvaByteRes, "\xED\x81\x81"); // U+D041
    // Both bytes are plain ASCII, "N" and "-", and stay two characters. The same pair becomes one
    // character below, once AllaByteMod is on.
    EXPECT_EQ(resolve(none, "\x4E\x2D").TvaByteRes, "N-");
    EXPECT_EQ(resolve(none, "\xD8\x01").TvaByteRes, ""); // a surrogate writes nothing
    TwoByteState st;
    st.TvaByteRes = "\x4E\x2D";
    CodeSettings all;
    all.TvaByteMod = all.AllaByteMod = true;
    LookupTwoByteCode(st, {none, false, all, 64, true});
    EXPECT_EQ(st.TvaByteRes, "\xE4\xB8\xAD"); // U+4E2D through the grid's all-bytes mode
}

TEST(CharTables, PageFillResolvesCodesOneTo63) {
    // 197 is 0xC5, the group set in TvaByteBuf below. The 198 line belongs to another group and
    // must not show up on its page.
    CharTables t = load(".197001 a  x\n.197063 b  y\n.198001 c  z\n");
    TwoByteState st;
    st.TvaByteBuf = "\xC5";
    st.MusValKod = 9;
    CodeSettings code;
    code.TvaByteMod = true;
    EXPECT_TRUE(FillTwoBytePage(st, t, true, code, 64, false).empty()); // shift off
    st.ShiftMod = true;
    const auto page = FillTwoBytePage(st, t, true, code, 64, false);
    // Code n stands at place n - 1, so 63 is the last, at place 62.
    ASSERT_EQ(page.size(), 63u);
    EXPECT_EQ(page[0], "a");
    EXPECT_EQ(page[62], "b");
    EXPECT_EQ(t.TeckenSidTab[63], "b");
    // The look-ups for the page work through this same state, so the fill must put back the code
    // and the group's byte when it is done.
    EXPECT_EQ(st.MusValKod, 9);
    EXPECT_EQ(st.TvaByteRes, "\xC5");
    // The entries of the page resolve their codes; the group chosen is still
    // waiting for its character, so the next click may not write the group.
    EXPECT_FALSE(st.TvaByteKlar);
}

// The first four give one to four bytes. A surrogate, a number past 0x10FFFF and a negative one
// give an empty string, so no broken UTF-8 gets into a text.
TEST(CharTables, CodePointsOutsideTheCodeSpaceAreEmpty) {
    EXPECT_EQ(CodePointToUtf8(0x41), "A");
    EXPECT_EQ(CodePointToUtf8(0x416), "Ж");
    EXPECT_EQ(CodePointToUtf8(0x4E2D), "中");
    EXPECT_EQ(CodePointToUtf8(0x1F600), "\xF0\x9F\x98\x80");
    EXPECT_EQ(CodePointToUtf8(0xD800), "");
    EXPECT_EQ(CodePointToUtf8(0x110000), "");
    EXPECT_EQ(CodePointToUtf8(-1), "");
}

TEST(CharTables, DisplayTextNeverHoldsALoneByte) {
    // 0xC0 + 848 is 1040, U+0410, the Cyrillic capital A.
    EXPECT_EQ(displayText("\xC0", 848), "А");      // from 0xC0 the bias applies
    EXPECT_EQ(displayText("\xA9", 848), "©");      // below it the byte's own character
    EXPECT_EQ(displayText("Ж", 848), "Ж");         // UTF-8 passes
    EXPECT_EQ(displayText("a\x85z", 0), "a\xC2\x85z");
}

// A board table that is a pipe, a device or larger than its limit is refused
// at once, instead of holding the window up or filling the memory.
TEST(CharTables, BrokenTableFilesAreRefused) {
    testing::TempFolder dir;
    const std::string fifo = dir.str() + "/musteck110.tab";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::FifoRelease release({fifo});
    const std::string big = dir.write("big.tab", "");
    // Makes the file one byte too large without writing its contents here.
    std::filesystem::resize_file(big, kCharacterTableMax + 1);
    for (const std::string& p : {fifo, std::string("/dev/zero"), big}) {
        CharTables t;
        EXPECT_THROW(readCharTable(p, t, 64), FileError) << p;
    }
    // An ordinary file goes through the same overload, which shows that the refusals above come
    // from the kind and size of the file.
    CharTables t;
    readCharTable(dir.write("ok.tab", "065 b\n"), t, 64);
    EXPECT_EQ(t.TeckenTab[65], "b");
}

} // namespace
} // namespace vokabo
