// Look-ups in lexicons that the insertion made.
#include "lextools/insertion.h"

#include "../lexicon/lookup_rig.h"
#include "../lexicon/temp_lexicon.h"

#include <gtest/gtest.h>

namespace vokabo {
namespace {

using test::letterFile;
using test::Rig;

// A UTF-8 lexicon made by the insertion: a word typed with a capital finds
// its entry in every script, and a capitalised headword is found either way.
TEST(Lookup, CapitalFirstLettersFindTheirEntriesInUtf8Lexicons) {
    test::TempDir dir;
    const std::string list = dir.write(
        "list.txt",
        "\xC3\xB6ga / eye\n\xC3\x96sterrike / Austria\n\xC3\xB6vrig / other\n"
        "\xC3\xA5ka / go\n\xC3\xA4gg / egg\n\xC3\x84ngelholm / a town\n"
        "\xD0\xB4\xD0\xBE\xD0\xBC / house\n\xD0\x94\xD1\x83\xD0\xBD\xD0\xB0\xD0\xB9 / Danube\n"
        "\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0 / mum\n\xCE\xBD\xCE\xB5\xCF\x81\xCF\x8C / water\n");
    InsertionJob job;
    job.listFile = list;
    job.folder = dir / "sv";
    job.utfLex = true;
    std::filesystem::create_directories(job.folder);
    ASSERT_EQ(Insortering(job).unplaced, 0);
    Rig r(dir / "sv", true);
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3\x96ga", "eye"},            // Öga
        {"\xC3\x96GA", ""},               // later letters keep their case
        {"\xC3\xB6sterrike", "Austria"},  // österrike finds Österrike
        {"\xC3\x96vrig", "other"},
        {"\xC3\x85ka", "go"},
        {"\xC3\x84gg", "egg"},
        {"\xC3\xA4ngelholm", "a town"},
        {"\xD0\x94\xD0\xBE\xD0\xBC", "house"},      // Дом
        {"\xD0\xB4\xD1\x83\xD0\xBD\xD0\xB0\xD0\xB9", "Danube"},
        {"\xD0\x9C\xD0\xB0\xD0\xBC\xD0\xB0", "mum"}, // Мама
        {"\xCE\x9D\xCE\xB5\xCF\x81\xCF\x8C", "water"}, // Νερό
    };
    for (const auto& [word, first] : cases) {
        r.lk.setEdit1(word);
        EXPECT_EQ(r.st.Exakt, !first.empty()) << word;
        EXPECT_EQ(r.st.ExaktNagon, !first.empty()) << word;
        if (!first.empty()) {
            EXPECT_EQ(r.view.box[0].text, first) << word;
        }
    }
}

// A one-letter headword merges into the letter entry at the top of its file;
// the look-up shows it there, and only where it holds more than the letter.
TEST(Lookup, OneLetterHeadwordsAreFound) {
    for (bool utf : {false, true}) {
        test::TempDir dir;
        dir.write("sv/ialt.lex", letterFile("i", ".ibland\nsometimes\n"));
        dir.write("sv/aalt.lex", letterFile("a", ".arm\narm\n"));
        const std::string list = dir.write("list.txt", "i / in / into\nis / ice\n");
        InsertionJob job;
        job.listFile = list;
        job.folder = dir / "sv";
        job.utfLex = utf;
        Insortering(job);
        Rig r(dir / "sv", utf);
        for (const char* w : {"i", "I"}) {
            r.lk.setEdit1(w);
            EXPECT_EQ(r.slots(), (std::vector<std::string>{".i", "in", "into"})) << utf << w;
            EXPECT_TRUE(r.st.Exakt) << utf << w;
        }
        r.lk.setEdit1("ib");
        EXPECT_EQ(r.boxes(), std::vector<std::string>{"sometimes"});
        r.lk.setEdit1("a"); // the letter alone: the first entry after it, as always
        EXPECT_EQ(r.slots(), (std::vector<std::string>{".arm", "arm"})) << utf;
        EXPECT_FALSE(r.st.Exakt);
    }
}

} // namespace
} // namespace vokabo
