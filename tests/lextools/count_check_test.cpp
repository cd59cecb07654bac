/*
 * Checks three tools that work on text files: counting the entries of a lexicon folder, listing
 * the words of a text that a lexicon lacks, and joining two lists into columns. Each test writes
 * its input to a temporary folder, fills in a job and runs the tool through collect, which gathers
 * the lines sent to the sink. A job is reused with changed fields between runs, so later checks
 * build on the earlier settings. Input files that are missing show up as stopped in the result.
 */
#include "lextools/count_check.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace vokabo {
namespace {

using testing::TempFolder;

std::vector<std::string> collect(const std::function<void(const LineSink&)>& run) {
    std::vector<std::string> out;
    // The sink gets only a view of the line, so it is copied before the tool goes on.
    run([&](std::string_view l) { out.emplace_back(l); });
    return out;
}

TEST(RaknaOrd, CountsEveryLetterFileAndMarksEmptyLines) {
    TempFolder tmp;
    const std::string lex = tmp.sub("lex");
    tmp.write("lex/Aalt.lex", ".a\nx\ny\n.b\nx\ny\n.c\nx\ny\n");
    tmp.write("lex/aalt.lex", ".a\nx\n\n.b\ny\n");
    tmp.write("lex/balt.lex", ".b\nx\n\n");
    tmp.write("lex/\xE4" "alt.lex", ".\xE4pple\nx\n");
    CountJob job;
    job.folder = lex;
    job.linuxMod = false;
    auto out = collect([&](const LineSink& s) { RaknaOrd(job, s); });
    ASSERT_EQ(out.size(), 44u);
    EXPECT_EQ(out[0], "A  Uppslagsord     3   Utord    6");
    // The sum is the 3 and 6 of Aalt.lex plus 1 and 1. The lower-case aalt.lex, with 2 entries, is
    // not in it.
    EXPECT_EQ(out.back(), "Summa  Uppslagsord     4   Utord    7");

    // With "/" paths every letter file is counted, digits and Swedish letters too.
    job.linuxMod = true;
    tmp.write("lex/}alt.lex", ".\xD0\xBD\xD0\xB5\xD1\x82\nno\n");
    out = collect([&](const LineSink& s) { RaknaOrd(job, s); });
    ASSERT_EQ(out.size(), 43u);
    // An empty line counts as a word: x, the empty line and y make 3. The file is marked because
    // an entry follows the empty line; b below ends with one and is counted but not marked.
    EXPECT_EQ(out[0], "a  Uppslagsord     2   Utord    3  Inneh\xC3\xA5ller tomrad");
    EXPECT_EQ(out[1], "b  Uppslagsord     1   Utord    2");
    EXPECT_EQ(out[35], "\xC3\xA4  Uppslagsord     1   Utord    1");
    EXPECT_EQ(out[41], "}  Uppslagsord     1   Utord    1");
    // 2+1+1+1 entries and 3+2+1+1 words, from a, b, \xC3\xA4 and }. Aalt.lex is now the one left
    // out.
    EXPECT_EQ(out.back(), "Summa  Uppslagsord     5   Utord    7");
}

TEST(RaknaOrd, CountsWordsNotTheFilesOwnLines) {
    // A new letter file's letter entry and end marker are no words; a word
    // stored in the letter entry is (the letter's own line is not).
    const std::string tail = ".h\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n";
    struct Case {
        const char* name;
        std::string file, line;
    };
    // In the third case "hora" makes the letter entry count as an entry too, hence 2 and 2. In the
    // last, ".hus" stands after the end marker and is not read.
    const std::vector<Case> cases = {
        {"New", ".h\nh\n" + tail, "h  Uppslagsord     0   Utord    0"},
        {"OneEntry", ".h\nh\n.hus\nhouse\nhome\n" + tail, "h  Uppslagsord     1   Utord    2"},
        {"WordInTheLetterEntry", ".h\nh\nhora\n.hus\nhouse\n" + tail, "h  Uppslagsord     2   Utord    2"},
        {"NothingAfterTheEndMarker", ".h\nh\n" + tail + ".hus\nx\n", "h  Uppslagsord     0   Utord    0"},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        CountJob job;
        job.folder = tmp.sub("lex");
        tmp.write("lex/halt.lex", c.file);
        const auto out = collect([&](const LineSink& s) { RaknaOrd(job, s); });
        EXPECT_EQ(out[7], c.line) << c.name;
    }
}

TEST(TextKontroll, ListsUnknownWords) {
    TempFolder tmp;
    std::map<std::string, std::string> lexicon = {{"hus", ".hus"}, {"katt", ".katt"}};
    int asked = 0;
    LookupFn lookup = [&](const std::string& w) {
        ++asked;
        LookupAnswer a;
        auto it = lexicon.find(w);
        if (it != lexicon.end()) {
            a.edit2 = it->second;
            a.exaktNagon = true;
        }
        return a;
    };
    CheckJob job;
    job.file = tmp.write("t.txt", "hus, Hus. Katt x2 ab &x2y (paren) bil!\n"
                                  "bil bil bil\n");
    auto out = collect([&](const LineSink& s) { TextKontroll(job, lookup, s); });
    // "Hus" and "Katt" are found though the map has only lower-case words. x2, ab and (paren) are
    // not in the map either, yet are not listed.
    EXPECT_EQ(out, (std::vector<std::string>{"&x2y", "bil", "bil", "bil", "bil"}));

    job.once = true;
    bool cleared = false;
    out = collect([&](const LineSink& s) { TextKontroll(job, lookup, s, [&] { cleared = true; }); });
    EXPECT_TRUE(cleared);
    EXPECT_EQ(out, (std::vector<std::string>{"&x2y", "bil"}));
    // asked runs on over both runs. The text has 8 different words when "hus" and "Hus" count
    // apart, so two runs give at most 16.
    EXPECT_LE(asked, 16); // each word is looked up once per run

    job.file = tmp.str() + "/missing.txt";
    EXPECT_TRUE(TextKontroll(job, lookup, [](std::string_view) {}).stopped);
}

TEST(ListSammanlaggning, JoinsLinesIntoColumns) {
    TempFolder tmp;
    MergeJob job;
    job.file1 = tmp.write("a.txt", "hus\nbil\nlong line here\n1\n2\n");
    job.file2 = tmp.write("b.txt", "house\ncar\n");
    auto out = collect([&](const LineSink& s) { ListSammanlaggning(job, s); });
    ASSERT_EQ(out.size(), 2u);
    // The shorter file sets the number of rows. The first column is 3 + 38 = 41 characters wide,
    // and " /house" adds 7.
    EXPECT_EQ(out[0], "hus" + std::string(38, ' ') + " /house");
    EXPECT_EQ(out[0].size(), 48u);
    job.width = "4";
    job.file2 = tmp.write("b.txt", "house\ncar\nx\n");
    out = collect([&](const LineSink& s) { ListSammanlaggning(job, s); });
    // A line longer than the width is kept whole, without padding.
    EXPECT_EQ(out[2], "long line here /x");
    EXPECT_EQ(wholeNumber("12x"), 0);
    EXPECT_EQ(wholeNumber("-3"), -3);
    job.file1 = tmp.str() + "/none";
    EXPECT_TRUE(ListSammanlaggning(job, [](std::string_view) {}).stopped);
}

// A width past the limit pads to the limit instead of overflowing or taking
// the memory; a negative width pads nothing.
TEST(ListSammanlaggning, BoundsTheWidth) {
    TempFolder tmp;
    MergeJob job;
    job.file1 = tmp.write("a.txt", "hus\n");
    job.file2 = tmp.write("b.txt", "house\n");
    // The second number is the length of the first column: the width plus one, as 1000 gives 1001,
    // but never less than "hus" itself. The first width is the largest signed 64-bit number, where
    // adding one would overflow. The third does not fit in 64 bits and pads nothing.
    const std::pair<const char*, size_t> widths[] = {
        {"9223372036854775807", kMergeWidthMax + 1}, {"4000000000", kMergeWidthMax + 1},
        {"99999999999999999999", 3}, {"-9223372036854775807", 3}, {"1000", 1001}};
    for (auto [width, first] : widths) {
        job.width = width;
        auto out = collect([&](const LineSink& s) { ListSammanlaggning(job, s); });
        ASSERT_EQ(out.size(), 1u) << width;
        EXPECT_EQ(out[0].size(), first + 7) << width; // " /house"
    }
}

} // namespace
} // namespace vokabo
