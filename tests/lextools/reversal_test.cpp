#include "lexicon/letter_files.h"
#include "lextools/insertion.h"
#include "lextools/letter_merge.h"
#include "lextools/reversal.h"
#include "temp_folder.h"
#include "textcode/textcode.h"
#include "../lexicon/lookup_rig.h"

#include <gtest/gtest.h>

namespace vokabo {
namespace {

using testing::slurp;
using testing::TempFolder;

// Three U+00FF characters in UTF-8. Joined to ".h" they make the headword that closes the h file.
// The one-byte files here end with the same bytes, because the tail is added without conversion.
const std::string kEnd = "\xC3\xBF\xC3\xBF\xC3\xBF";
const std::string kTail = kEnd + "\nFilslutsindikering\n";

// A source and a target folder under one temporary folder. tmp must stay the first member, since
// the initialisers of src and dst create their folders through it.
struct Pair {
    TempFolder tmp;
    std::string src = tmp.sub("src"), dst = tmp.sub("dst");
    std::vector<std::string> out;
    void source(const std::string& letter, const std::string& body) {
        // Body ".hus\nhouse\n" for letter h becomes ".h\nh\n.hus\nhouse\n.h" plus the tail. The
        // body must end in a line end, or the closing headword would run into its last word.
        tmp.write("src/" + letter + "alt.lex", "." + letter + "\n" + letter + "\n" + body + "." +
                                                   letter + kTail);
    }
    // Emptying out first keeps the lines of one run apart from those of the run before. utfLex
    // stays at its default.
    ToolResult run() {
        out.clear();
        ReversalJob job;
        job.source = src;
        job.target = dst;
        return Lexikonomvandning(job, [&](std::string_view l) { out.emplace_back(l); });
    }
    std::string target(const std::string& name) const { return slurp(dst + "/" + name); }
};

TEST(Reversal, ReversesIntoAnEmptyFolderAndTellsTheOutputBox) {
    Pair p;
    p.source("h", ".hus\nhouse\nhome\n");
    auto r = p.run();
    // The one source entry hus with house and home becomes two entries, each holding hus. They
    // stand in headword order, home before house, although the source has them the other way
    // round.
    EXPECT_EQ(p.target("halt.lex"), ".h\nh\n.home\nhus\n.house\nhus\n.h" + kTail);
    EXPECT_EQ(p.out, (std::vector<std::string>{".h      /h", ".hus      /house/home",
                                               ".h" + kEnd + "      /Filslutsindikering"}));
    // Both fields describe the last pair handled, hus with home.
    EXPECT_EQ(r.edit5, "Nytt uppslagsord .home");
    EXPECT_EQ(r.edit2, ".home");
    // The letter entry's own line "h" is no word: nothing reverses from it.
    EXPECT_EQ(r.unplaced, 0);

    // A second run finds every pair.
    r = p.run();
    // The file must be byte for byte the same, so a pair that is found adds neither an entry nor a
    // second alternative.
    EXPECT_EQ(p.target("halt.lex"), ".h\nh\n.home\nhus\n.house\nhus\n.h" + kTail);
    EXPECT_EQ(r.edit5, "Uppslagsordet och ordet fanns");
}

TEST(Reversal, FilesNewHeadwordsWhereTheLookupLooks) {
    Pair p;
    // One-byte target: \xE4 (ä) is looked up in "5", \xE9 (é) in "a".
    p.source("s", ".sak\n\xE4mne\n.s\xE4\n\xE9t\xE9\n");
    p.run();
    EXPECT_NE(p.target("5alt.lex").find(".\xE4mne\nsak\n"), std::string::npos);
    EXPECT_NE(p.target("aalt.lex").find(".\xE9t\xE9\ns\xE4\n"), std::string::npos);
    // A headword whose second byte is above 0xC3 is placed before the end marker.
    p.source("l", ".long\nl\xE5ng\n");
    p.run();
    EXPECT_EQ(p.target("lalt.lex"), ".l\nl\n.l\xE5ng\nlong\n.l" + kTail);
}

// Headwords that differ only in the case of their first letter compare alike,
// so the look-up could reach only the first of two such entries: the
// reversal keeps one entry, under the small letter, holding both sets of
// alternatives.
TEST(Reversal, CaseVariantsShareOneEntry) {
    // slots is what the look-up must show: the stored headword with its dot, then the alternatives
    // in order. Both typed and capital must lead to it.
    struct Case {
        bool utf;
        std::string typed, capital; // UTF-8
        std::vector<std::string> slots;
    };
    // For pan, the b file comes first and gives bröd; the p file's Pan then joins the same entry,
    // hence bröd before Pan. For natt, the source lists Natt ahead of natt, and the alternatives
    // keep that order.
    const Case cases[] = {
        {true, "pan", "Pan", {".pan", "br\xC3\xB6" "d", "Pan"}},
        {true, "\xD0\xB3\xD0\xBE\xD0\xBB\xD1\x83\xD0\xB1\xD1\x8C",
         "\xD0\x93\xD0\xBE\xD0\xBB\xD1\x83\xD0\xB1\xD1\x8C", {".\xD0\xB3\xD0\xBE\xD0\xBB\xD1\x83\xD0\xB1\xD1\x8C", "duva", "Duvan"}},
        {true, "natt", "Natt", {".natt", "Natt", "natt"}},
        {false, "pan", "Pan", {".pan", "br\xF6" "d", "Pan"}},
        {false, "natt", "Natt", {".natt", "Natt", "natt"}},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        const std::string src = tmp.sub("src"), dst = tmp.sub("dst");
        // The test data is written in UTF-8 and converted for the one-byte cases. kTail is added
        // outside this call and so keeps its bytes.
        auto code = [&](const std::string& s) { return c.utf ? s : Utf8ToKod(s, 0); };
        auto file = [&](const std::string& L, const std::string& body) {
            tmp.write("src/" + L + "alt.lex", code("." + L + "\n" + L + "\n" + body + "." + L) + kTail);
        };
        file("b", ".br\xC3\xB6" "d\npan\n");
        file("p", ".Pan\nPan\n");
        // The Cyrillic pairs are written in the UTF-8 cases alone; no one-byte case looks for
        // them.
        if (c.utf) file("d", ".duva\n\xD0\xB3\xD0\xBE\xD0\xBB\xD1\x83\xD0\xB1\xD1\x8C\n"
                             ".Duvan\n\xD0\x93\xD0\xBE\xD0\xBB\xD1\x83\xD0\xB1\xD1\x8C\n");
        file("n", ".Natt\nNatt\n.natt\nnatt\n");
        ReversalJob job;
        job.source = src;
        job.target = dst;
        job.utfLex = c.utf;
        const ToolResult r = Lexikonomvandning(job, [](std::string_view) {});
        // An unplaced pair would make the look-ups below pointless, so the test stops here.
        ASSERT_EQ(r.unplaced, 0);
        test::Rig rig(dst, c.utf);
        for (const std::string& w : {c.typed, c.capital}) {
            rig.lk.setEdit1(w);
            std::vector<std::string> want = c.slots;
            if (!c.utf)
                for (auto& x : want) x = Utf8ToKod(x, 0);
            EXPECT_EQ(rig.slots(), want) << c.utf << " " << w;
            EXPECT_TRUE(rig.st.Exakt) << c.utf << " " << w;
        }
    }
}

// One-letter words of one byte (Spanish y, o, a) are entered as those of
// several bytes are: a, the file's letter, in its letter entry, any other in
// an entry of its own; the look-up finds each, in small or capital letters.
TEST(Reversal, OneLetterWordsOfOneByteAreEntered) {
    for (const bool utf : {true, false}) {
        TempFolder tmp;
        const std::string src = tmp.sub("src"), dst = tmp.sub("dst");
        auto file = [&](const std::string& L, const std::string& body) {
            tmp.write("src/" + L + "alt.lex", "." + L + "\n" + L + "\n" + body + "." + L + kTail);
        };
        file("o", ".och\ny\n.eller\no\n");
        file("t", ".till\na\n.tjugo\nveinte\n");
        file("e", ".ett\nuno\n");
        ReversalJob job;
        job.source = src;
        job.target = dst;
        job.utfLex = utf;
        const ToolResult r = Lexikonomvandning(job, [](std::string_view) {});
        EXPECT_EQ(r.unplaced, 0) << utf;
        test::Rig rig(dst, utf);
        struct Case {
            const char *typed, *head, *alt;
        };
        for (const Case c : {Case{"y", ".y", "och"}, {"Y", ".y", "och"}, {"o", ".o", "eller"},
                             {"a", ".a", "till"}, {"A", ".a", "till"}, {"uno", ".uno", "ett"}}) {
            rig.lk.setEdit1(c.typed);
            EXPECT_EQ(rig.slots(), (std::vector<std::string>{c.head, c.alt})) << utf << " " << c.typed;
        }
    }
}

// An entry that holds its headword in both cases (natt and Natt under .Natt,
// where a Swedish to X list put the goddess and the night) is two words
// merged: each goes back to itself, so the reversal gives both.
TEST(Reversal, AnEntryOfBothCasesOfItsHeadwordGivesBoth) {
    for (const bool utf : {true, false}) {
        TempFolder tmp;
        const std::string src = tmp.sub("src"), dst = tmp.sub("dst");
        tmp.write("src/nalt.lex", ".n\nn\n.Natt\nnatt\nNatt\n.nu\nn\xC3\xA5\n.n" + kTail);
        ReversalJob job;
        job.source = src;
        job.target = dst;
        job.utfLex = utf;
        Lexikonomvandning(job, [](std::string_view) {});
        test::Rig rig(dst, utf);
        for (const char* w : {"natt", "Natt"}) {
            rig.lk.setEdit1(w);
            EXPECT_EQ(rig.slots(), (std::vector<std::string>{".natt", "natt", "Natt"})) << utf << w;
        }
    }
}

// In a UTF-8 lexicon the letter entry ".ä" is copied whole: a word of its file
// that sorts before ä (č) goes after it, where the look-up finds it.
TEST(Reversal, NothingGoesBeforeTheLetterEntry) {
    TempFolder tmp;
    const std::string src = tmp.sub("src"), dst = tmp.sub("dst");
    // Reversing pest gives the headword čumá, which belongs in the letter file of ä.
    tmp.write("src/palt.lex", ".p\np\n.pest\n\xC4\x8Dum\xC3\xA1\n.p" + kTail);
    // The letter entry of ä holds no word: its own line reverses to nothing.
    tmp.write("src/\xC3\xA4" "alt.lex", ".\xC3\xA4\n\xC3\xA4\n.\xC3\xA4" + kTail);
    ReversalJob job;
    job.source = src;
    job.target = dst;
    job.utfLex = true;
    Lexikonomvandning(job, [](std::string_view) {});
    EXPECT_EQ(slurp(dst + "/\xC3\xA4" "alt.lex"), ".\xC3\xA4\n\xC3\xA4\n.\xC4\x8Dum\xC3\xA1\npest\n.\xC3\xA4" + kTail);
    test::Rig rig(dst, true);
    rig.lk.setEdit1("\xC4\x8Dum\xC3\xA1");
    EXPECT_EQ(rig.slots(), (std::vector<std::string>{".\xC4\x8Dum\xC3\xA1", "pest"}));
}

// The second argument is a word with an optional leading digit. Without a digit the word is
// appended, 0 removes it, and another digit gives its place counted from 1.
TEST(Reversal, EntryWalkAppendsPlacesAndRemoves) {
    std::string msg;
    // Appended at the end; "Ingen övers." is dropped on the way.
    EXPECT_EQ(reverseIntoEntry({"a", std::string(kIngenOvers)}, "b", msg),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(msg, "Uppslagsordet fanns. Tillagt: b");
    EXPECT_EQ(reverseIntoEntry({"a", "b"}, "b", msg), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(msg, "Uppslagsordet och ordet fanns.");
    // "2x" puts x in the second place and moves b and c one step back.
    EXPECT_EQ(reverseIntoEntry({"a", "b", "c"}, "2x", msg),
              (std::vector<std::string>{"a", "x", "b", "c"}));
    EXPECT_EQ(msg, "Uppslagsordet fanns. Placerat: x");
    EXPECT_EQ(reverseIntoEntry({"a", "x"}, "0x", msg), (std::vector<std::string>{"a"}));
    EXPECT_EQ(msg, "Borttaget: x");
    // Removing the last alternative leaves the "Ingen övers." text, so the entry does not end up
    // empty.
    EXPECT_EQ(reverseIntoEntry({"x"}, "0x", msg),
              (std::vector<std::string>{std::string(kIngenOvers)}));
}

TEST(LexikonTillLista, WritesEntriesWithCommentsAndSplitsLongOnes) {
    TempFolder tmp;
    const std::string lex = tmp.sub("lex");
    tmp.write("lex/halt.lex", ".h\nh\n.hus\nhouse\nhome\n.h" + kTail);
    // The comment of hus has an empty second line, which comes out in the list as a single space
    // after the comment separator.
    tmp.write("lex/hcom.lex", ".h\nh\n.hus\nbuilding\n\n.h" + kTail);
    std::string longEntry = ".lang\n";
    // The 30 words take 170 characters and their separators 90, so with ".lang" the entry needs
    // 265, more than the 252 a list line may hold.
    for (int i = 0; i < 30; ++i) longEntry += "word" + std::to_string(i) + "\n";
    tmp.write("lex/lalt.lex", longEntry + ".l" + kTail);
    ToListJob job;
    job.source = lex;
    job.withComments = true;
    std::vector<std::string> out;
    LexikonTillLista(job, [&](std::string_view l) { out.emplace_back(l); });
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out[0], ".h / h \\ h");
    EXPECT_EQ(out[1], ".hus / house / home \\ building \\  ");
    EXPECT_EQ(out[2], ".h" + kEnd + " / Filslutsindikering");
    // The h file fills out[0] to out[2], so this is the first part of lang. Its "+" says that the
    // entry goes on, and the next line starts with a separator.
    EXPECT_EQ(out[3].substr(out[3].size() - 1), "+");
    EXPECT_EQ(out[4].substr(0, 3), " / ");
    for (const auto& l : out) EXPECT_LE(l.size(), 252u);
}

TEST(Listomvandning, ReversesListLines) {
    TempFolder tmp;
    ListReverseJob job;
    job.listFile = tmp.write("l.txt", "hus / house / home \\ building\nkatt\n");
    std::vector<std::string> out;
    auto r = Listomvandning(job, [&](std::string_view l) { out.emplace_back(l); });
    EXPECT_FALSE(r.stopped);
    // katt has no translation and gives no line, and the comment after the backslash is dropped.
    EXPECT_EQ(out, (std::vector<std::string>{"house / hus", "home / hus"}));
    // A separator of two characters stops the run with the separator message.
    job.sep1 = "//";
    r = Listomvandning(job, [&](std::string_view l) { out.emplace_back(l); });
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.status, kSepMessageListReverse);
}

} // namespace
} // namespace vokabo
