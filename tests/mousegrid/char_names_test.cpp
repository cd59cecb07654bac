/*
 * Checks that character names survive being packed into a names file and read back, and that a
 * cell's characters are described with them. Most tests start from text in the UnicodeData format,
 * which namesOf sends through the writer and then the reader, so the two are tested as a pair. The
 * refusal test instead hands broken files straight to the reader, which must throw. No state is
 * shared but the constant sample data.
 */
#include "mousegrid/char_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "textcode/files.h"

namespace vokabo {
namespace {

CharNames namesOf(const std::string& unicodeData) {
    std::istringstream in(unicodeData);
    std::istringstream file(writeCharNames(in));
    return CharNames::read(file);
}

// The sample holds one of each kind: controls with and without an old name, plain letters, and
// ranges given by a First and a Last line. The code 0080 stands before 0041, so the lines are not
// in code order.
const char* const kData =
    "0000;<control>;Cc;0;BN;;;;;N;NULL;;;;\n"
    "000A;<control>;Cc;0;B;;;;;N;LINE FEED (LF);;;;\n"
    "0080;<control>;Cc;0;BN;;;;;N;;;;;\n"
    "0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;\n"
    "0061;LATIN SMALL LETTER A;Ll;0;L;;;;;N;;;0041;;0041\n"
    "0062;LATIN SMALL LETTER B;Ll;0;L;;;;;N;;;0042;;0042\n"
    "0430;CYRILLIC SMALL LETTER A;Ll;0;L;;;;;N;;;0410;;0410\n"
    "4E00;<CJK Ideograph, First>;Lo;0;L;;;;;N;;;;;\n"
    "9FFF;<CJK Ideograph, Last>;Lo;0;L;;;;;N;;;;;\n"
    "AC00;<Hangul Syllable, First>;Lo;0;L;;;;;N;;;;;\n"
    "D7A3;<Hangul Syllable, Last>;Lo;0;L;;;;;N;;;;;\n"
    "E000;<Private Use, First>;Co;0;L;;;;;N;;;;;\n"
    "F8FF;<Private Use, Last>;Co;0;L;;;;;N;;;;;\n"
    "1F600;GRINNING FACE;So;0;ON;;;;;N;;;;;\n";

TEST(CharNames, NamesByCodeRangesAndControls) {
    const CharNames n = namesOf(kData);
    // Names inside a range are computed. An ideograph gets its code in hex. A Hangul syllable is
    // split by its distance from AC00: D4DB is 10459 on, and 10459 = 17 * 588 + 16 * 28 + 15,
    // which gives P, WI and LH. Private use codes have no name.
    const struct {
        char32_t code;
        const char* name; // nullptr: none
    } cases[] = {
        {0x0000, "NULL"},
        {0x000A, "LINE FEED (LF)"},
        {0x0080, nullptr}, // a control without an old name
        {0x0041, "LATIN CAPITAL LETTER A"},
        {0x0061, "LATIN SMALL LETTER A"},
        {0x0062, "LATIN SMALL LETTER B"},
        {0x0063, nullptr},
        {0x0430, "CYRILLIC SMALL LETTER A"},
        {0x4E00, "CJK UNIFIED IDEOGRAPH-4E00"},
        {0x9FA5, "CJK UNIFIED IDEOGRAPH-9FA5"},
        {0xAC00, "HANGUL SYLLABLE GA"},
        {0xC548, "HANGUL SYLLABLE AN"},
        {0xD4DB, "HANGUL SYLLABLE PWILH"},
        {0xD7A3, "HANGUL SYLLABLE HIH"},
        {0xE000, nullptr},
        {0x1F600, "GRINNING FACE"},
        {0x10FFFF, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        const auto name = n.name(c.code);
        if (c.name)
            EXPECT_EQ(name, std::optional<std::string>(c.name));
        else
            EXPECT_FALSE(name);
    }
}

// Every name of the real UnicodeData.txt comes back from the names file.
TEST(CharNames, EveryNameOfUnicodeDataComesBack) {
    const char* path = "/usr/share/unicode/UnicodeData.txt";
    // The real data is installed separately on the system, so the test is skipped where it is
    // absent.
    if (!fileExists(path)) GTEST_SKIP() << "unicode-data saknas";
    const std::string data = readFile(path);
    const CharNames n = namesOf(data);
    std::istringstream in(data);
    std::string line;
    size_t named = 0;
    while (readLine(in, line)) {
        const size_t a = line.find(';'), b = line.find(';', a + 1);
        const std::string name = line.substr(a + 1, b - a - 1);
        // Names in angle brackets stand for controls and range ends and are not names of
        // characters, so they are not expected back as written.
        if (name.starts_with('<')) continue;
        const char32_t code = static_cast<char32_t>(std::stoul(line.substr(0, a), nullptr, 16));
        ASSERT_EQ(n.name(code), std::optional<std::string>(name)) << line;
        ++named;
    }
    // Guards against an empty or cut-off data file, with which the loop would compare little or
    // nothing and still pass.
    EXPECT_GT(named, 30000u);
    // The loop skips range lines, so a computed name beyond FFFF is checked here.
    EXPECT_EQ(n.name(0x20000), std::optional<std::string>("CJK UNIFIED IDEOGRAPH-20000"));
}

TEST(CharNames, RefusesWhatIsNoNamesFile) {
    // From the third entry on, the header line is right, so it is the line after it that must be
    // refused.
    const char* const bad[] = {
        "",                                        // empty
        "0041;LATIN CAPITAL LETTER A\n",           // UnicodeData itself
        "Vokabo teckennamn 1\n;0A\n;5B\n",         // a longer shared prefix than the name before
        "Vokabo teckennamn 1\nZZ;0A\n",            // no hex step
        "Vokabo teckennamn 1\n;\n",                // no prefix length
        "Vokabo teckennamn 1\n*9FFF;4E00;CJK-\n",  // a range backwards
        "Vokabo teckennamn 1\n+0041;0042;X\n",     // syllables outside Hangul
        "Vokabo teckennamn 1\n110000;0A\n",        // past the last code point
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        EXPECT_THROW(CharNames::read(in), FileError);
    }
}

TEST(CharNames, DescribesEachCharacterOfACell) {
    const CharNames n = namesOf(kData);
    EXPECT_EQ(describeCharacters("a", &n), "U+0061 LATIN SMALL LETTER A");
    // This letter looks just like the Latin "a"; the code and the name are what tell them apart.
    EXPECT_EQ(describeCharacters("\xD0\xB0", &n), "U+0430 CYRILLIC SMALL LETTER A");
    EXPECT_EQ(describeCharacters("ab", &n), "U+0061 LATIN SMALL LETTER A + U+0062 LATIN SMALL LETTER B");
    EXPECT_EQ(describeCharacters("c", &n), "U+0063"); // no name known
    EXPECT_EQ(describeCharacters("\xF0\x9F\x98\x80", nullptr), "U+1F600");
    // The byte FF never occurs in UTF-8, so it is described as the replacement character, which
    // has no name in the sample.
    EXPECT_EQ(describeCharacters("\xFF", &n), "U+FFFD");
    EXPECT_EQ(describeCharacters("", &n), "");
}

} // namespace
} // namespace vokabo
