/*
 * Checks how a word is assigned to a letter file, how entries are compared within it, and how the
 * set of files is walked and created. FilBokstav gives the letter for a word in UTF-8 or in a
 * one-byte code, and letterSequence gives the letters that have files. The two must agree, or a
 * word would land in a file that no walk reaches, so one test runs a wide range of first
 * characters through both. The last test creates a folder of files and checks names, contents and
 * number.
 */
#include "lexicon/letter_files.h"
#include "textcode/case_fold.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vokabo;

// The bias is added to a byte from 0xC0 up to get its code point: 0xE0 + 848 = 1072, the Cyrillic
// а. It is 0 for Latin text and plays no part in the UTF-8 cases.
TEST(FilBokstav, Cases) {
    struct Case { std::string word; bool utf; int bias; std::string letter; };
    // For the Cyrillic and Greek words in UTF-8 the second byte decides, after the change to a
    // small letter: л ends in 0xBB, 187 mod 32 = 27, and 27 + 96 = 123 is "{". In the same way
    // 0xBC gives "|" and 0xBD gives "}".
    const Case cases[] = {
        {"hus", false, 0, "h"},
        {".hus", false, 0, "h"},
        {"..hus", false, 0, "h"},
        {"Hus", false, 0, "h"},
        {"\xE4pple", false, 0, "5"},     // ä in the one-byte code
        {"\xC4pple", false, 0, "5"},     // Ä goes where ä goes
        {"\xC5ka", false, 0, "6"},       // Å where å goes
        {"\xE9t\xE9", false, 0, "a"},    // é
        {"\xF6ra", false, 0, "\xF6"},    // ö keeps its byte
        {"\xD6ra", false, 0, "\xF6"},
        {"\xC3\xA4pple", true, 0, "\xC3\xA4"},
        {"\xC3\xA5r", true, 0, "\xC3\xA5"},
        {"\xC3\xB6ra", true, 0, "\xC3\xB6"},
        {"\xC3\x84gg", true, 0, "\xC3\xA4"},  // Ägg
        {"\xC3\x85ka", true, 0, "\xC3\xA5"},  // Åka
        {"\xC3\x96ga", true, 0, "\xC3\xB6"},  // Öga
        {"\xE0\xE1", false, 848, "a"},    // Cyrillic а
        {"\xC0", false, 848, "a"},        // Cyrillic А
        {"\xFD\xF2\xEE", false, 848, "{"}, // э has no letter of the walk
        {"\xD0\x94", true, 0, "t"},       // UTF-8 Д: (0x94 mod 32) + 96
        {"\xD0\xBB\xD0\xB5\xD1\x81", true, 0, "{"}, // лес
        {"\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0", true, 0, "|"}, // мама
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", true, 0, "|"}, // Москва
        {"\xD0\xBD\xD0\xB5\xD1\x82", true, 0, "}"}, // нет
        {"\xCE\xBD\xCE\xB5\xCF\x81\xCF\x8C", true, 0, "}"}, // νερό
        {"<a href", false, 0, "?"},
        {">", false, 0, "?"},
        {"", false, 0, "?"},
        {"1an", false, 0, "1"},
        {"0-fel", false, 0, "{"},
        {"-ism", true, 0, "{"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilBokstav(c.word, c.utf, c.bias), c.letter) << c.word;
}

// Every first letter, in every script and code: a capital gets the letter of
// its small letter, and every letter given is one of the walk, so that its
// file exists and every tool visits it.
TEST(FilBokstav, CapitalsGoWithTheirSmallLettersAndEveryLetterHasAFile) {
    std::vector<std::string> walk;
    for (unsigned char c : letterSequence()) walk.push_back(letterName(std::string(1, c)));
    // "?" is accepted by itself because it is not in the walk. Both sides go through letterName,
    // so a letter given as one byte and the same letter in UTF-8 compare equal.
    auto inWalk = [&](const std::string& L) {
        return L == "?" || std::find(walk.begin(), walk.end(), letterName(L)) != walk.end();
    };
    for (char32_t cp = 1; cp < 0x30000; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string w, small;
        appendUtf8(w, static_cast<long>(cp));
        appendUtf8(small, static_cast<long>(lowerCodePoint(cp)));
        w += "ord";
        small += "ord";
        const std::string L = FilBokstav(w, true, 0);
        ASSERT_TRUE(inWalk(L)) << std::hex << static_cast<unsigned>(cp);
        ASSERT_EQ(L, FilBokstav(small, true, 0)) << std::hex << static_cast<unsigned>(cp);
    }
    for (int bias : {0, 848, 720}) {
        for (int b = 1; b < 256; ++b) {
            const std::string w = std::string(1, static_cast<char>(b)) + "x";
            const std::string L = FilBokstav(w, false, bias);
            ASSERT_TRUE(inWalk(L)) << bias << " " << b;
            // The byte is taken to its code point, made small there, and brought back. With bias
            // 848, 0xC0 becomes 1040 (А), its small letter is 1072, and 1072 - 848 = 224 is 0xE0,
            // so both bytes must give the same letter.
            const long cp = b >= 0xC0 ? b + bias : b;
            const long small = static_cast<long>(lowerCodePoint(static_cast<char32_t>(cp)));
            const long sb = b >= 0xC0 ? small - bias : small;
            // Only a small letter that differs and still fits in one byte can be tested as a word
            // of this code.
            if (sb != b && sb >= 0 && sb < 256) {
                ASSERT_EQ(L, FilBokstav(std::string(1, static_cast<char>(sb)) + "x", false, bias))
                    << bias << " " << b;
            }
        }
    }
}

// The letter after the dot is made small and its first byte replaced by "A". In UTF-8 the later
// bytes stay and keep different letters apart: Ö (C3 96) becomes ö (C3 B6) and then "A" and B6.
// For Σ even the first byte changes, from CE to CF, but the replacement hides that.
TEST(ComparisonForm, FirstLetterInAnyCaseComparesAlike) {
    EXPECT_EQ(comparisonForm(".hus", false), ".Aus");
    EXPECT_EQ(comparisonForm(".\xD6ga", false), ".Aga"); // one byte: the whole letter
    EXPECT_EQ(comparisonForm(".\xC3\x96ga", true), comparisonForm(".\xC3\xB6ga", true));
    EXPECT_EQ(comparisonForm(".\xC3\xB6ga", true), ".A\xB6ga");
    EXPECT_EQ(comparisonForm(".\xD0\x94om", true), comparisonForm(".\xD0\xB4om", true));
    EXPECT_EQ(comparisonForm(".\xCE\xA3\xCF\x80", true), comparisonForm(".\xCF\x83\xCF\x80", true));
    // Small letters keep the order they always had.
    EXPECT_EQ(comparisonForm(".\xC3\xA9t\xC3\xA9", true), ".A\xA9t\xC3\xA9");
}

TEST(NastaBokstav, WalksFortyTwoLetters) {
    const auto& seq = letterSequence();
    ASSERT_EQ(seq.size(), 42u);
    EXPECT_EQ(seq.front(), '1');
    // The digits 1 to 9 fill places 0 to 8 and a to z places 9 to 34, so the letters beyond ASCII
    // begin at 35.
    EXPECT_EQ(seq[9], 'a');
    EXPECT_EQ(seq[35], 0xE4);
    EXPECT_EQ(seq[38], 0xFC);
    EXPECT_EQ(seq.back(), '}');
    EXPECT_EQ(NastaBokstav(0xFC), '{');
    // "~" marks the end of the walk. A character that is not in it gives the same answer, so a
    // loop started from one stops at once.
    EXPECT_EQ(NastaBokstav('}'), '~');
    EXPECT_EQ(NastaBokstav('#'), '~');
}

TEST(SkapaLexFil, MakesAPairPerLetterInUtf8AndKeepsExistingFiles) {
    // A name of this run's own: another user's left-over folder cannot be removed.
    auto dir = std::filesystem::temp_directory_path() /
               ("vokabo_skapa_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Two files exist beforehand, one under a plain name and one under a one-byte name, to show
    // that neither is overwritten or doubled.
    writeFileAtomic(dir / "halt.lex", "keep\n");
    writeFileAtomic(dir / "\xE5" "alt.lex", "made elsewhere\n"); // å under its one-byte name
    SkapaLexFil(dir.string(), "/", true);
    EXPECT_EQ(readFile(dir / "halt.lex"), "keep\n");
    // A new file is not empty: it holds a first entry, a last one whose three ÿ place it after
    // ordinary words, and the end line.
    EXPECT_EQ(readFile(dir / "aalt.lex"), ".a\na\n.a\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n");
    for (const char* name : {"{com.lex", "|alt.lex", "}alt.lex", "\xC3\xA4" "alt.lex",
                             "\xC3\xBC" "com.lex", "\xC3\xA5" "com.lex"})
        EXPECT_TRUE(fileExists(dir / name)) << name;
    // The å file already there under its one-byte name counts as existing, so no second one is
    // made under the UTF-8 name. Its partner com.lex was missing and does get the UTF-8 name.
    EXPECT_FALSE(fileExists(dir / "\xC3\xA5" "alt.lex"));
    EXPECT_FALSE(fileExists(dir / "\xE4" "alt.lex"));
    // The path follows the name found on disk, whichever way the letter is written in the call: å
    // in UTF-8 finds the one-byte file, and ä as one byte finds the UTF-8 file.
    EXPECT_EQ(letterFilePath(dir.string(), "/", "\xC3\xA5", "alt.lex"),
              (dir / "\xE5" "alt.lex").string());
    EXPECT_EQ(letterFilePath(dir.string(), "/", "\xE4", "alt.lex"),
              (dir / "\xC3\xA4" "alt.lex").string());
    size_t count = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++count;
    // 42 letters with two files each make 84, the two existing ones included. A doubled å file
    // would make it 85.
    EXPECT_EQ(count, 84u);
    std::filesystem::remove_all(dir);
}
