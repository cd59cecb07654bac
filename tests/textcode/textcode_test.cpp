#include "textcode/textcode.h"
#include "textcode/case_fold.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace vokabo;

namespace {

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

// Converts with glibc's iconv: the outside reference for the one-byte codes.
std::string iconvConvert(const std::string& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    EXPECT_NE(r, static_cast<size_t>(-1)) << from << " -> " << to;
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

TEST(Utf8ToKod, Cases) {
    struct Case { std::string in; int bias; std::string out; };
    const Case cases[] = {
        {"Häst", 0, bytes({0x48, 0xE4, 0x73, 0x74})},
        {"\xD0\x94", 848, bytes({0xC4})},
        {"\xE4\xB8\xAD", 0, bytes({0x4E, 0x2D})},
        {bytes({0xC3}), 0, bytes({0xC3})},             // lone lead byte at the end
        {bytes({0xA4}), 0, bytes({0xA4})},             // stray continuation byte
        {bytes({0x80, 0x41}), 0, bytes({0x80, 0x41})}, // 0x80 copied like ASCII
        {"a b\n", 848, "a b\n"},                       // ASCII keeps its value under a bias
        {bytes({0xC3, 0x41}), 0, bytes({0xC3, 0x41})}, // broken pair: first byte alone
        {bytes({0xE4, 0xB8, 0x41}), 0, bytes({0x4E, 0x00, 0x41})}, // short three-byte form
        {"\xF0\x9F\x98\x80", 0, bytes({0xF6, 0x00})},  // beyond the BMP: low 16 bits
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToKod(c.in, c.bias), c.out) << c.in;
}

TEST(KodToUtf8, Cases) {
    struct Case { std::string in; CodeSettings s; std::string out; };
    const Case cases[] = {
        {bytes({0xE4}), {}, "\xC3\xA4"},
        {"\xC3\xA4", {}, "\xC3\xA4"}, // already UTF-8: passed through
        {bytes({0xC4}), {848, false, false}, "\xD0\x94"},
        {bytes({0x4E, 0x2D}), {}, bytes({0x4E, 0x2D})}, // below 0xC0: copied
        {bytes({0x4E, 0x2D}), {0, true, true}, "\xE4\xB8\xAD"},
        {bytes({0xC4, 0x41}), {0, true, false}, "\xEC\x91\x81"}, // pair 0xC441
        {bytes({0xFF}), {0, false, false}, "\xC3\xBF"},
        {"abc", {0, false, true}, "abc"}, // codes below 0x80 stay single bytes
    };
    for (const auto& c : cases) EXPECT_EQ(KodToUtf8(c.in, c.s), c.out);
}

// Every letter of a one-byte code, against iconv, in both directions.
TEST(CodeConversion, MatchesIconvForOneByteCodes) {
    struct Code { const char* name; int bias; int from; int to; };
    const Code codes[] = {
        {"ISO-8859-1", 0, 0xC0, 0xFF},     // Latin-1 letters
        {"WINDOWS-1251", 848, 0xC0, 0xFF}, // Cyrillic А..я
        {"ISO-8859-7", 720, 0xC1, 0xFE},   // Greek Α..ώ
    };
    for (const auto& code : codes) {
        for (int b = code.from; b <= code.to; ++b) {
            if (code.bias == 720 && b == 0xD2) continue; // unassigned in ISO-8859-7
            if (code.bias == 0 && (b == 0xD7 || b == 0xF7)) continue; // × ÷ are no letters
            const std::string one(1, static_cast<char>(b));
            const std::string utf8 = iconvConvert(one, "UTF-8", code.name);
            EXPECT_EQ(KodToUtf8(one, code.bias), utf8) << code.name << " " << b;
            EXPECT_EQ(Utf8ToKod(utf8, code.bias), one) << code.name << " " << b;
        }
    }
}

TEST(CodeConversion, RoundTripOfWholeText) {
    const std::string text = "Räksmörgås, ÅÄÖ åäö é ü ß!";
    const std::string kod = Utf8ToKod(text, 0);
    EXPECT_EQ(kod, iconvConvert(text, "ISO-8859-1", "UTF-8"));
    EXPECT_EQ(KodToUtf8(kod, 0), text);
    EXPECT_EQ(KodToUtf8(KodToUtf8(kod, 0), 0), text); // a second pass changes nothing
}

TEST(HexToInt, Cases) {
    EXPECT_EQ(HexToInt("40"), 64);
    EXPECT_EQ(HexToInt("ff"), 255);
    EXPECT_EQ(HexToInt("FF"), 255);
    EXPECT_EQ(HexToInt(""), 0);
    EXPECT_EQ(HexToInt("4E00"), 0x4E00);
    // Too many digits give the largest number instead of overflowing.
    EXPECT_EQ(HexToInt("7fffffffffffffff"), 0x7fffffffffffffffLL);
    EXPECT_EQ(HexToInt("8000000000000000"), 0x7fffffffffffffffLL);
    EXPECT_EQ(HexToInt("ffffffffffffffffffff"), 0x7fffffffffffffffLL);
}

TEST(Gemener, LowersAsciiAndUpperLatin1Range) {
    EXPECT_EQ(Gemener(bytes({0xC5, 0x53, 0x41})), bytes({0xE5, 0x73, 0x61}));
    EXPECT_EQ(Gemener(bytes({0xD7, 0xDE, 0xDD, 0x5B})), bytes({0xF7, 0xDE, 0xFD, 0x5B}));
}

TEST(TrimSkiljetecken, Cases) {
    EXPECT_EQ(TrimSkiljetecken(", hus."), "hus");
    EXPECT_EQ(TrimSkiljetecken("..."), "");
    EXPECT_EQ(TrimSkiljetecken(""), "");
    EXPECT_EQ(TrimSkiljetecken("a"), "a");
    EXPECT_EQ(TrimSkiljetecken(";:/ord/"), "ord");
}

TEST(CaseFold, LowersEveryScript) {
    EXPECT_EQ(vokabo::lowerUtf8("\xC3\x85" "KA \xC3\x96GA \xD0\x94\xD0\x9E\xD0\x9C \xCE\xA3\xCE\xA0"),
              "\xC3\xA5ka \xC3\xB6ga \xD0\xB4\xD0\xBE\xD0\xBC \xCF\x83\xCF\x80");
    auto lower = [](char32_t c) { return static_cast<unsigned>(vokabo::lowerCodePoint(c)); };
    EXPECT_EQ(lower(0x0130), unsigned{'i'}); // İ
    EXPECT_EQ(lower(0x10400), 0x10428u);     // Deseret, four bytes
    EXPECT_EQ(lower(0x00D7), 0x00D7u);       // × is no letter
    // Broken sequences stay as they are.
    EXPECT_EQ(vokabo::lowerUtf8("A\xC3" "B\xE4\x80"), "a\xC3" "b\xE4\x80");
}

TEST(CaseFold, UpperIsTheWayBack) {
    EXPECT_EQ(vokabo::upperUtf8("\xC3\xA5ka \xC3\xB6ga \xD0\xB4\xD0\xBE\xD0\xBC \xCF\x83\xCF\x80 x\xC3"),
              "\xC3\x85KA \xC3\x96GA \xD0\x94\xD0\x9E\xD0\x9C \xCE\xA3\xCE\xA0 X\xC3");
    auto upper = [](char32_t c) { return static_cast<unsigned>(vokabo::upperCodePoint(c)); };
    // Where several capitals share a small letter, the letter's own capital.
    EXPECT_EQ(upper('k'), unsigned{'K'});    // not the Kelvin sign
    EXPECT_EQ(upper(0xE5), 0xC5u);           // Å, not the Ångström sign
    EXPECT_EQ(upper(0x3C9), 0x3A9u);         // Ω, not the Ohm sign
    EXPECT_EQ(upper(0x10428), 0x10400u);     // Deseret, four bytes
    EXPECT_EQ(upper('7'), unsigned{'7'});
}

namespace vokabo {
namespace {

TEST(TextCode, Utf8OrLatin1KeepsUtf8AndReadsOtherBytesAsLatin1) {
    const std::pair<std::string, std::string> cases[] = {
        {"h\xC3\xB6st", "h\xC3\xB6st"},           // UTF-8 stays
        {"h\xF6st", "h\xC3\xB6st"},               // a Latin-1 byte becomes its letter
        {"\xC3", "\xC3\x83"},                     // a cut sequence: its bytes as letters
        {"\xE2\x80\xA6" "a\xE4", "\xE2\x80\xA6" "a\xC3\xA4"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(utf8OrLatin1(in), out) << in;
}

} // namespace
} // namespace vokabo
