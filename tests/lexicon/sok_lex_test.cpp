#include "lexicon/sok_lex.h"

#include "temp_lexicon.h"
#include "textcode/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace vokabo {
namespace {

using test::letterFile;

std::vector<std::string> scan(const std::string& content, const std::string& word,
                              LookupState* out = nullptr) {
    LookupState st;
    scanLetterFile(content, lookupKey(word), st, true);
    cleanUpResult(st, false);
    if (out) *out = st;
    return {st.Alt.begin(), st.Alt.begin() + st.AltAntal};
}

const std::string kH = letterFile("h", ".hund\ndog\n.hus\nhouse\nhome\n.hytt\ncabin\n");

struct ScanCase {
    const char* word;
    std::vector<std::string> expected;
};

TEST(SokLex, StopsOnFirstHeadwordNotLessThanTheWord) {
    const std::vector<ScanCase> cases = {
        {"hus", {".hus", "house", "home"}},
        {"hur", {".hus", "house", "home"}},   // nearest following entry
        {"Hus", {".hus", "house", "home"}},   // the first letter's case does not count
        {"hUs", {".hund", "dog"}},            // later letters count: "hUs" < "hund"
        {"hz", {}},                           // after the last entry: the end marker is none
        {"h", {".hund", "dog"}},              // the placeholder .h is passed over
        {"a", {".hund", "dog"}},
    };
    for (const auto& c : cases) EXPECT_EQ(scan(kH, c.word), c.expected) << c.word;
}

TEST(SokLex, PlaceholderIsPassedEvenWhenEqual) {
    // The word equal to the first entry after the header is never found.
    const std::string f = "head\n.a\na\n.ab\nx\n.ac\ny\n";
    EXPECT_EQ(scan(f, "a"), (std::vector<std::string>{".ab", "x"}));
}

TEST(SokLex, CountsSlotsAndVisibleWindow) {
    LookupState st;
    scan(letterFile("b", ".bra\ngood\nwell\nfine\nnice\ngreat\n"), "bra", &st);
    EXPECT_EQ(st.AltAntal, 6);
    EXPECT_EQ(st.AltVisa, 4);
    EXPECT_EQ(st.AltNy, 6);
    EXPECT_EQ(st.LexRad, ".b\xC3\xBF\xC3\xBF\xC3\xBF");
    // Every line read, up to the headword after the entry.
    EXPECT_EQ(linesIn(letterFile("b", ".bra\ngood\nwell\nfine\nnice\ngreat\n"), st.RadNrBytes), 10);
}

TEST(SokLex, BrokenFilesGiveAResultOrNothing) {
    // No header, CR LF, empty lines, no end marker, an entry without alternatives.
    EXPECT_EQ(scan(".h\r\nh\r\n.hus\r\nhouse\r\n\r\nhome\r\n", "hus"),
              (std::vector<std::string>{".hus", "house", "?", "home"}));
    EXPECT_EQ(scan(".h\nh\n.hus\n.hytt\ncabin\n", "hus"), (std::vector<std::string>{".hus"}));
    EXPECT_TRUE(scan("", "hus").empty());
    EXPECT_TRUE(scan("no entries\nat all\n", "hus").empty());
    EXPECT_TRUE(scan(".h", "hus").empty()); // one headword, nothing after it
    EXPECT_EQ(scan(".h\nh\n.hus\nhouse", "hus"), (std::vector<std::string>{".hus", "house"}));
    const std::string junk = std::string("\xFF\xFE\x80", 3);
    EXPECT_EQ(scan(".h\nh\n.h" + junk + "\n" + junk + "\n", "hus"),
              (std::vector<std::string>{".h" + junk, junk}));
}

TEST(SokLex, KeepsAtMost102SlotsAndCutsLongLines) {
    std::string entry = ".hus\n";
    for (int i = 0; i < 150; ++i) entry += "alt" + std::to_string(i) + "\n";
    LookupState st;
    auto r = scan(letterFile("h", entry + ".hytt\nx\n"), "hus", &st);
    EXPECT_EQ(st.AltAntal, 101);
    EXPECT_EQ(r.back(), "alt99");
    EXPECT_EQ(st.LexRad, ".hytt");

    const std::string longLine(10000, 'x');
    r = scan(letterFile("h", ".hus\n" + longLine + "\nb\nc\n"), "hus");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], std::string(255, 'x'));
}

TEST(SokLex, DropsHiddenLinesAndUtvPlaceholder) {
    EXPECT_EQ(scan(letterFile("s", ".stad\ncity\ntown\nburgh\n#?#\n"), "stad"),
              (std::vector<std::string>{".stad", "city", "town"}));
    EXPECT_EQ(scan(letterFile("s", ".stad\ncity\nx\n#?#\ny\n#?#\ntown\n"), "stad"),
              (std::vector<std::string>{".stad", "city", "town"}));
    // "#?#" as the first alternative stays: removal starts at the second.
    EXPECT_EQ(scan(letterFile("s", ".stad\n#?#\ncity\ntown\n"), "stad"),
              (std::vector<std::string>{".stad", "#?#", "city", "town"}));

    LookupState st;
    scanLetterFile(letterFile("h", ".hus\nhouse\n.h\nh\n"), lookupKey("hus"), st, false);
    st.Alt[3] = ".h";
    st.Alt[4] = "h";
    st.AltAntal = 5;
    cleanUpResult(st, true);
    EXPECT_EQ(st.AltAntal, 3);
}

TEST(ReadLetterFile, MissingFolderOrUnreadable) {
    test::TempDir dir;
    std::string buf = "keep";
    EXPECT_FALSE(readLetterFile(dir / "none/halt.lex", buf));
    EXPECT_FALSE(readLetterFile(dir / "halt.lex", buf));
    std::filesystem::create_directory(dir / "aalt.lex");
    EXPECT_FALSE(readLetterFile(dir / "aalt.lex", buf));
    const std::string p = dir.write("balt.lex", "abc\n");
    EXPECT_TRUE(readLetterFile(p, buf));
    EXPECT_EQ(buf, "abc\n");
    const std::string fifo = dir / "calt.lex";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(readLetterFile(fifo, buf), FileError); // and does not wait for a writer
    if (::geteuid() != 0) {
        std::filesystem::permissions(p, std::filesystem::perms::none);
        EXPECT_THROW(readLetterFile(p, buf), FileError);
    }
}

} // namespace
} // namespace vokabo
