// Alt numbers, the phrase tables, the last key and the code conversion table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "input/char_tables.h"
#include "input/code_conversion.h"
#include "input/physical_keys.h"

using namespace vokabo;

// Fewer than three digits write nothing, a leading zero gives the HTML reference, and 123 and
// 65000 come back as their own digits. Characters are written in UTF-8: 64999 is U+FDE7, the bytes
// EF B7 A7. 99999999999 does not fit in 32 bits and gives nothing.
TEST(AltNumber, WhatTheDigitsWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"233", "é"},         {"0233", "&#233;"}, {"65", ""},   {"123", "123"},
        {"65000", "65000"},   {"64999", "\xEF\xB7\xA7"}, {"129", "\xC2\x81"},
        {"9", ""},            {"0", ""},          {"", ""},     {"1a3", ""},
        {"99999999999", ""},  {"55296", ""}, // a surrogate is no character
        {"ab", ""}, // keypad digits give the codes 0x61.. ('a'..)
    };
    for (auto [digits, text] : cases) EXPECT_EQ(altNumberText(digits), text) << digits;
}

TEST(AltNumber, KeysCollectedWhileAltIsHeld) {
    PhysicalKeyState s;
    for (int key : std::initializer_list<int>{pk::Alt, '2', pk::Shift, '3', '3'}) collectAltKey(s, key);
    EXPECT_EQ(s.AltTecken, "233");
    EXPECT_FALSE(s.AltFras);
    collectAltKey(s, pk::LessKey);
    EXPECT_TRUE(s.AltFras);
    EXPECT_EQ(s.AltTecken, "233");
    collectAltKey(s, '1'); // any other key disarms the phrase mode
    EXPECT_FALSE(s.AltFras);
}

// Shift picks the capital of a letter key: A is code 65 and gives 97 without Shift, 65 with it.
// The keys 221, 222 and 192 give å, ä and ö, whose capitals lie 32 lower, so 229 becomes 197.
TEST(LastKey, LatinOneFormOfTheKey) {
    struct Case {
        int key;
        bool shift;
        int code;
    } cases[] = {{'A', false, 'a'}, {'A', true, 'A'}, {'Q', false, 'q'}, {'Q', true, 'Q'},
                 {'1', false, '1'}, {'1', true, '1'}, {221, false, 229}, {221, true, 197},
                 {222, false, 228}, {222, true, 196}, {192, false, 246}, {192, true, 214},
                 {190, false, 190}};
    for (const Case& c : cases) EXPECT_EQ(senastTangent(c.key, c.shift), c.code) << c.key << c.shift;
}

// A line with a key but no phrase is passed over, so A gives Alpha from the second line. One space
// separates key and phrase; a second one belongs to the phrase, as with B. In the line for tom the
// first space is the key and the second the separator.
TEST(PhraseTables, OnePhrasePerKey) {
    std::istringstream in("A\nA Alpha\nB  Beta med mellanslag\nA Annan\n1 måndag\n  tom\n");
    EXPECT_EQ(LookupOrdFras(in, 'A'), "Alpha");
    // clear() must come before seekg(): a search that has read past the end leaves failbit set,
    // and seekg() does nothing on a failed stream.
    in.clear(), in.seekg(0);
    EXPECT_EQ(LookupOrdFras(in, 'B'), " Beta med mellanslag");
    in.clear(), in.seekg(0);
    EXPECT_EQ(LookupOrdFras(in, '1'), "måndag");
    in.clear(), in.seekg(0);
    EXPECT_EQ(LookupOrdFras(in, 'C'), "");
    in.clear(), in.seekg(0);
    EXPECT_EQ(LookupOrdFras(in, ' '), "tom");
    EXPECT_EQ(LookupOrdFras("/saknas/OrdFras.tab", 'A'), "");
}

TEST(PhraseTables, BlocksUnderACode) {
    // A line starting with a full stop opens a block, which runs to the next such line. Its lines
    // are joined by newlines, and @@@ stands for an empty line. A ##cback line leaves an empty
    // line in the text, so A, ##cback9, B, ##cback1 gives A, two newlines, B and one newline.
    const std::string file = ".hej\r\nHej!\r\n\r\nVi ses\r\n.x\r\nX1\r\n@@@\r\nX2\r\n"
                             ".back\nHej !\n##cback2\n.many\nA\n##cback9\nB\n##cback1\n"
                             ".@@@\nTom kod\n.first\n@@@\nrad\n.bad\nA\n##cbackx\n.none\n.end\n";
    struct Case {
        const char* code;
        bool found;
        const char* text;
        int back;
    } cases[] = {
        {"hej", true, "Hej!\n\nVi ses", 0},
        {".x", true, "X1\n\nX2", 0},
        {"back", true, "Hej !\n", 2},
        {"many", true, "A\n\nB\n", 1}, // the last move-back line counts
        {"", true, "Tom kod", 0},
        {"first", true, "\nrad", 0},   // an empty first line adds nothing
        {"bad", true, "A\n", 0},
        {"none", true, "", 0},         // a code line right before another
        {"end", true, "", 0},          // a code line at the end
        {"Hej", false, "Hej", 0},      // compared with case; unknown: as typed
    };
    for (const Case& c : cases) {
        std::istringstream in(file);
        const PhraseBlock b = readPhraseBlock(in, c.code);
        EXPECT_EQ(b.found, c.found) << c.code;
        EXPECT_EQ(b.text, c.text) << c.code;
        EXPECT_EQ(b.back, c.back) << c.code;
    }
    EXPECT_EQ(readPhraseBlock("/saknas/OrdFras2.tab", "hej").text, "");
}

TEST(CodeConversion, TableEntriesAndState) {
    KodOmvState s;
    EXPECT_EQ(s.KodOmvTab['a'], "a");
    EXPECT_EQ(s.KodOmvTab[229], "å");
    EXPECT_FALSE(s.KodOmvPa);
    // Nine heading lines come first, the second of them the On or Off state. Then each entry has a
    // decimal code and, from the sixth character on, its text.
    std::istringstream in("Grekiska\nOn\n3\n4\n5\n6\n7\n8\n9\n"
                          " 97  α\n098  β\n229  ωω\n256  x\nab   y\n-1   z\n 99\n12\n112  \n");
    LoadKodOmv(in, s);
    EXPECT_TRUE(s.KodOmvPa);
    EXPECT_EQ(s.KodOmvTab['a'], "α");
    EXPECT_EQ(s.KodOmvTab['b'], "β");
    EXPECT_EQ(s.KodOmvTab[229], "ωω");
    // A line shorter than four characters: the characters before its last one.
    EXPECT_EQ(s.KodOmvTab['c'], "c");
    // The entry for 99 has three characters with its leading space, so the code is read from the
    // space and the first 9, and entry 9 becomes empty. In the same way 12 empties entry 1.
    EXPECT_EQ(s.KodOmvTab[9], "");
    EXPECT_EQ(s.KodOmvTab[1], "");
    EXPECT_EQ(s.KodOmvTab['p'], "");  // an entry of no text types nothing
    EXPECT_EQ(s.KodOmvTab['d'], "d");

    // A second table overlays the first; its second line decides the state.
    std::istringstream second("Lexikonets\nOff\n\n\n\n\n\n\n\n 97  A\n");
    LoadKodOmv(second, s);
    EXPECT_FALSE(s.KodOmvPa);
    EXPECT_EQ(s.KodOmvTab['a'], "A");
    EXPECT_EQ(s.KodOmvTab['b'], "β");
}

TEST(CodeConversion, ShippedTableTypesEveryGreekLetter) {
    KodOmvState s;
    LoadKodOmv(std::string(VOKABO_SOURCE_DIR) + "/data/Tillb/KodOmv.tab", s);
    std::set<std::string> typed;
    for (int c = 0; c < 256; ++c)
        if (inConversionKeySet(c) && c != 127) {
            EXPECT_NE(s.KodOmvTab[c], CodePointToUtf8(c)) << c << " types itself";
            typed.insert(s.KodOmvTab[c]);
        }
    std::vector<long> want = {0x3C2, 0x3AC, 0x3AD, 0x3AE, 0x3AF, 0x3CC, 0x3CD, 0x3CE};
    // A small letter lies 0x20 above its capital: 0x391 and 0x3B1 are alpha. 0x3A2 is unassigned
    // in Unicode, and the letter 0x20 above it, final sigma 0x3C2, is already in the list.
    for (long c = 0x391; c <= 0x3A9; ++c)
        if (c != 0x3A2) want.insert(want.end(), {c, c + 0x20}); // capital and small
    for (long c : want) EXPECT_TRUE(typed.count(CodePointToUtf8(c))) << std::hex << c;
}

TEST(CodeConversion, KeySet) {
    // The element type is written out because char and int literals mixed in a bare braced list
    // give no single type to deduce.
    for (int c : std::initializer_list<int>{'A', 'Z', 'a', 'p', 'q', 'z', 127, 196, 197, 214, 228, 229, 246})
        EXPECT_TRUE(inConversionKeySet(c)) << c;
    for (int c : std::initializer_list<int>{'@', '[', '`', '{', '1', ' ', 198, 230, 255}) EXPECT_FALSE(inConversionKeySet(c)) << c;
}
