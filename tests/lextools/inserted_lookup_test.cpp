// Look-ups in lexicons that the insertion made.
#include "lextools/insertion.h"

#include "../lexicon/lookup_rig.h"
#include "../lexicon/temp_lexicon.h"
#include "textcode/textcode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace vokabo {
namespace {

using test::letterFile;
using test::Rig;

std::string slurpFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

// Every one-letter word the insertion stores is found, typed small or
// capital, in each code: only the file's own letter joins the letter entry,
// any other one-letter word (é in the a file, 0 and ø in the { file) gets an
// entry of its own.
struct OneLetterCode {
    const char* name;
    bool utf;
    int bias;
    // word / translation, UTF-8; the word's capital (or the word) typed too
    std::vector<std::pair<std::string, std::string>> words;
};

TEST(Lookup, EveryStoredOneLetterWordIsFound) {
    auto capital = [](const std::string& w) {
        static const std::map<std::string, std::string> capitals = {
            {"a", "A"}, {"i", "I"}, {"\xC3\xA5", "\xC3\x85"}, {"\xC3\xA4", "\xC3\x84"},
            {"\xC3\xA9", "\xC3\x89"}, {"\xC3\xB8", "\xC3\x98"}, {"\xD0\xB8", "\xD0\x98"},
            {"\xD1\x8F", "\xD0\xAF"}, {"\xD0\xB2", "\xD0\x92"}, {"\xCE\xBF", "\xCE\x9F"}};
        const auto it = capitals.find(w);
        return it == capitals.end() ? w : it->second;
    };
    const std::vector<std::pair<std::string, std::string>> latin = {
        {"a", "ett"}, {"\xC3\xA5", "river"}, {"\xC3\xA4", "island"}, {"\xC3\xA9", "accent"},
        {"0", "noll"}, {"\xC3\xB8", "\xC3\xB6"}, {"i", "in"}};
    const std::vector<std::pair<std::string, std::string>> cyrillic = {
        {"\xD0\xB8", "och"}, {"\xD1\x8F", "jag"}, {"\xD0\xB2", "i"}, {"i", "latinskt i"},
        {"0", "noll"}};
    auto utf8Words = latin;
    utf8Words.insert(utf8Words.end(), cyrillic.begin(), cyrillic.end() - 2);
    utf8Words.emplace_back("\xCE\xBF", "artikel"); // Greek omicron
    const OneLetterCode codes[] = {{"Latin-1", false, 0, latin},
                                   {"Cyrillic one-byte", false, 848, cyrillic},
                                   {"UTF-8", true, 0, utf8Words}};
    for (const auto& code : codes) {
        test::TempDir dir;
        std::string list = "arm / arm\n\xC3\xA5l / eel\n";
        if (code.bias != 0 || code.utf) list += "\xD0\xB8\xD0\xBA\xD1\x80\xD0\xB0 / kaviar\n";
        for (const auto& [w, t] : code.words) list += w + " / " + t + "\n";
        InsertionJob job;
        job.listFile = dir.write("list.txt", code.utf ? list : Utf8ToKod(list, code.bias));
        job.folder = dir / "lex";
        job.utfLex = code.utf;
        job.bias = code.bias;
        std::filesystem::create_directories(job.folder);
        const ToolResult result = Insortering(job);
        ASSERT_FALSE(result.stopped) << code.name << " " << result.status;
        ASSERT_EQ(result.unplaced, 0) << code.name;
        Rig r(job.folder, code.utf);
        r.lex.Lex1Bias = code.bias;
        for (const auto& [w, t] : code.words) {
            for (const std::string& typed : {w, capital(w)}) {
                r.lk.setEdit1(typed);
                EXPECT_EQ(r.boxes(), std::vector<std::string>{t}) << code.name << " " << typed;
                EXPECT_TRUE(r.st.Exakt) << code.name << " " << typed;
            }
        }
    }
}

// A UTF-8 lexicon writes its letters in UTF-8 (".ä", not the byte 0xE4), so
// every file of it is valid UTF-8; one made the old way is still read and
// added to.
TEST(Lookup, Utf8LexiconsWriteTheirLettersInUtf8AndStillReadOldOnes) {
    for (const bool old : {false, true}) {
        test::TempDir dir;
        if (old) dir.write("lex/\xC3\xA4" "alt.lex", letterFile("\xE4", ""));
        InsertionJob job;
        job.listFile = dir.write("list.txt", "\xC3\xA4 / island\n\xC3\xA4pple / apple\n"
                                             "\xC3\xA5 / river\n\xC3\xBC / u\n"
                                             "\xC4\x8Dum\xC3\xA1 / pest\n");
        job.folder = dir / "lex";
        job.utfLex = true;
        std::filesystem::create_directories(job.folder);
        ASSERT_EQ(Insortering(job).unplaced, 0);
        if (!old) {
            for (const auto& f : std::filesystem::directory_iterator(job.folder)) {
                const std::string bytes = slurpFile(f.path());
                EXPECT_EQ(utf8OrLatin1(bytes), bytes) << f.path();
            }
            const std::string a = slurpFile(dir / "lex/\xC3\xA4" "alt.lex");
            EXPECT_EQ(a, ".\xC3\xA4\n\xC3\xA4\nisland\n.\xC4\x8Dum\xC3\xA1\npest\n.\xC3\xA4pple\n"
                         "apple\n.\xC3\xA4\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n");
        }
        Rig r(job.folder, true);
        const std::pair<std::string, std::string> cases[] = {
            {"\xC3\xA4", "island"}, {"\xC3\x84", "island"}, {"\xC3\xA4pple", "apple"},
            {"\xC3\x84pple", "apple"}, {"\xC3\xA5", "river"}, {"\xC3\x85", "river"},
            {"\xC3\xBC", "u"}, {"\xC3\x9C", "u"},
            // č shares the ä file and sorts before ä: still after the letter entry
            {"\xC4\x8Dum\xC3\xA1", "pest"}, {"\xC4\x8Cum\xC3\xA1", "pest"}};
        for (const auto& [word, first] : cases) {
            r.lk.setEdit1(word);
            EXPECT_EQ(r.boxes(), std::vector<std::string>{first}) << old << " " << word;
            EXPECT_TRUE(r.st.Exakt) << old << " " << word;
        }
    }
}

} // namespace
} // namespace vokabo
