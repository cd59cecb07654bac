#include "lexicon/letter_files.h"
#include "textcode/files.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace vokabo;

TEST(FilBokstav, Cases) {
    struct Case { std::string word; bool utf; int bias; std::string letter; };
    const Case cases[] = {
        {"hus", false, 0, "h"},
        {".hus", false, 0, "h"},
        {"..hus", false, 0, "h"},
        {"Hus", false, 0, "h"},
        {"\xE4pple", false, 0, "5"},     // ä in the one-byte code
        {"\xE9t\xE9", false, 0, "a"},    // é
        {"\xF6ra", false, 0, "\xF6"},    // ö keeps its byte
        {"\xC3\xA4pple", true, 0, "\xC3\xA4"},
        {"\xC3\xA5r", true, 0, "\xC3\xA5"},
        {"\xC3\xB6ra", true, 0, "\xC3\xB6"},
        {"\xE0\xE1", false, 848, "a"},    // Cyrillic а
        {"\xC0", false, 848, "a"},        // Cyrillic А
        {"\xD0\x94", true, 0, "t"},       // UTF-8 Д: (0x94 mod 32) + 96
        {"<a href", false, 0, "?"},
        {">", false, 0, "?"},
        {"", false, 0, "?"},
        {"1an", false, 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilBokstav(c.word, c.utf, c.bias), c.letter) << c.word;
}

TEST(NastaBokstav, WalksThirtyNineLetters) {
    const auto& seq = letterSequence();
    ASSERT_EQ(seq.size(), 39u);
    EXPECT_EQ(seq.front(), '1');
    EXPECT_EQ(seq[9], 'a');
    EXPECT_EQ(seq[35], 0xE4);
    EXPECT_EQ(seq.back(), 0xFC);
    EXPECT_EQ(NastaBokstav(0xFC), '{');
    EXPECT_EQ(NastaBokstav('#'), '{');
}

TEST(SkapaLexFil, MakesFortyPairsAndKeepsExistingFiles) {
    auto dir = std::filesystem::temp_directory_path() / "vokabo_skapa_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeFileAtomic(dir / "halt.lex", "keep\n");
    SkapaLexFil(dir.string(), "/", true);
    EXPECT_EQ(readFile(dir / "halt.lex"), "keep\n");
    EXPECT_EQ(readFile(dir / "aalt.lex"), ".a\na\n.a\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n");
    EXPECT_TRUE(fileExists(dir / "{com.lex"));
    EXPECT_TRUE(fileExists(dir / "\xFC" "alt.lex"));
    size_t count = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++count;
    EXPECT_EQ(count, 80u);
    std::filesystem::remove_all(dir);
}
