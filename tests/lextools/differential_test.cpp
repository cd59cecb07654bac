// The shipped tools against the plain per-entry process: generated lists and
// lexicons, then every letter file, comment file and backup compared.
#include "lextools/insertion.h"
#include "lextools/letter_merge.h"
#include "lextools/reversal.h"
#include "reference_tools.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

namespace vokabo {
namespace {

namespace fs = std::filesystem;
using testing::slurp;
using testing::TempFolder;

std::map<std::string, std::string> folderFiles(const std::string& dir) {
    std::map<std::string, std::string> m;
    for (auto& e : fs::directory_iterator(dir)) m[e.path().filename().string()] = slurp(e.path());
    return m;
}

void copyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct Gen {
    std::mt19937 rng;
    bool utf;
    explicit Gen(unsigned seed, bool utf8) : rng(seed), utf(utf8) {}
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Few first letters and a small alphabet, so that words collide, repeat
    // and prefix one another.
    std::string word(int maxLen = 5) {
        static const std::vector<std::string> firstsOne = {"h", "H", "a", "\xE4", "\xC4", "\xE9", "s", "-"};
        static const std::vector<std::string> firstsUtf = {"h", "H", "a", "\xC3\xA4", "\xC3\x84", "\xC3\xA9",
                                                           "s", "\xD0\xB4", "\xD0\x94", "\xD0\xBC"};
        static const std::vector<std::string> restOne = {"a", "b", "u", "s", "A", "\xE5", "\xF6", ".", ","};
        static const std::vector<std::string> restUtf = {"a", "b", "u", "s", "A", "\xC3\xA5", "\xC3\xB6", "."};
        const auto& firsts = utf ? firstsUtf : firstsOne;
        const auto& rest = utf ? restUtf : restOne;
        std::string w = firsts[pick(firsts.size())];
        const int len = pick(maxLen);
        for (int i = 0; i < len; ++i) w += rest[pick(rest.size())];
        return w;
    }

    std::string list(int lines) {
        std::string out;
        for (int i = 0; i < lines; ++i) {
            const int kind = pick(20);
            if (kind == 0) { out += "\n"; continue; }
            if (kind == 1) { out += "abc\n"; continue; }
            if (kind == 2) { out += word() + "\n"; continue; }
            std::string line = word();
            line += pick(6) == 0 ? "/" : " / ";
            const int items = pick(4);
            for (int k = 0; k < items; ++k) {
                line += word(3);
                const int s = pick(8);
                if (s == 0) { line += " \\ "; continue; }
                if (s == 1 && k + 1 < items) { line += "+\n" + std::string(pick(2) ? "\n" : ""); continue; }
                line += " / ";
            }
            if (pick(4) == 0) line += " \\ " + word(4);
            out += line + "\n";
        }
        return out;
    }

    // A source lexicon: some letter files sorted the usual way, some written
    // by hand (unsorted, empty lines, repeats).
    void lexicon(const std::string& dir, const std::string& tmpList) {
        TempFolder scratch;
        std::ofstream(tmpList, std::ios::binary) << list(60);
        reference::insertList(tmpList, dir, utf, 0);
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".bak") fs::remove(e.path());
        if (pick(2)) {
            std::string hand = ".h\nh\n.hus\nhouse\n\n.hat\nhat\nhat\n\n.h\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n";
            std::ofstream(dir + "/halt.lex", std::ios::binary) << hand;
        }
    }
};

void expectSameInsertion(unsigned seed, bool utf, int lines) {
    Gen g(seed, utf);
    TempFolder tmp;
    const std::string fast = tmp.sub("fast"), plain = tmp.sub("plain");
    if (seed % 2) {
        g.lexicon(fast, tmp.str() + "/base.txt");
        copyFolder(fast, plain);
    }
    const std::string list = tmp.write("list.txt", g.list(lines));
    InsertionJob job;
    job.listFile = list;
    job.folder = fast;
    job.utfLex = utf;
    const ToolResult r = Insortering(job);
    const auto ref = reference::insertList(list, plain, utf, 0);
    EXPECT_EQ(r.unplaced, ref.unplaced) << "seed " << seed;
    const auto a = folderFiles(fast), b = folderFiles(plain);
    ASSERT_EQ(a.size(), b.size()) << "seed " << seed;
    for (const auto& [name, content] : b)
        EXPECT_EQ(a.at(name), content) << "seed " << seed << " file " << name;
}

TEST(Differential, InsertionMatchesThePerEntryProcess) {
    for (unsigned seed = 1; seed <= 12; ++seed) expectSameInsertion(seed, seed > 6, 150);
}

// A headword shaped like an end marker (".lk" + three ÿ) is an entry like any
// other; only "." + one letter + three ÿ ends a file.
TEST(Differential, AHeadwordShapedLikeAnEndMarkerIsPlacedAsThePerEntryProcessPlacesIt) {
    const std::string y3 = "\xC3\xBF\xC3\xBF\xC3\xBF";
    EXPECT_FALSE(isEndMarker(".lk" + y3));
    EXPECT_FALSE(isEndMarker(".l\xFF" + y3));
    EXPECT_TRUE(isEndMarker(".l" + y3));
    EXPECT_TRUE(isEndMarker(".\xC3\xB6" + y3));
    EXPECT_TRUE(isEndMarker(".l\xFF\xFF\xFF"));
    TempFolder tmp;
    const std::string fast = tmp.sub("fast"), plain = tmp.sub("plain");
    const std::string list = tmp.write(
        "list.txt", "lz / one\nlk" + y3 + " / two\nlm / three\nla / four\nlk" + y3 + " / five\n");
    InsertionJob job;
    job.listFile = list;
    job.folder = fast;
    Insortering(job);
    reference::insertList(list, plain, false, 0);
    EXPECT_EQ(slurp(fast + "/lalt.lex"), slurp(plain + "/lalt.lex"));
    EXPECT_NE(slurp(plain + "/lalt.lex").find(".lk" + y3 + "\ntwo\nfive\n.lm\nthree\n.lz\n"),
              std::string::npos)
        << slurp(plain + "/lalt.lex");
}

// Found by fuzzing: a letter file whose last line has no LF, or whose lines
// end with CR LF, is backed up as it stood, as the per-entry process renames
// it, when the run merges into it once; after more merges the backup is the
// rewritten file.
TEST(Differential, TheBackupOfAFileMergedOnceIsTheFileAsItStood) {
    const std::string end = ".h\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering";
    const std::string files[] = {".h\nh\n.hus\nx\n" + end, ".h\r\nh\r\n.hus\r\nx\r\n" + end + "\r\n",
                                 ".h\nh\nho.hu\n\ne"};
    const std::string lists[] = {"hund / dog\n", "hund / dog\nhus / house\n", "h== \\ c\n"};
    for (const auto& file : files) {
        for (const auto& list : lists) {
            TempFolder tmp;
            const std::string fast = tmp.sub("fast"), plain = tmp.sub("plain");
            for (const auto& dir : {fast, plain}) {
                std::ofstream(dir + "/halt.lex", std::ios::binary) << file;
                std::ofstream(dir + "/hcom.lex", std::ios::binary) << file;
            }
            InsertionJob job;
            job.listFile = tmp.write("list.txt", list);
            job.folder = fast;
            Insortering(job);
            reference::insertList(job.listFile, plain, false, 0);
            for (const char* name : {"halt.lex", "halt.bak", "hcom.lex", "hcom.bak"})
                EXPECT_EQ(slurp(fast + "/" + name), slurp(plain + "/" + name)) << name << "|" << list;
        }
        for (const char* source : {".a\na\n.apa\nhus\n.b\n", ".a\na\n.apa\nhus\nhund\n.b\n"}) {
            TempFolder tmp;
            const std::string src = tmp.sub("src"), fast = tmp.sub("fast"), plain = tmp.sub("plain");
            tmp.write("src/aalt.lex", source);
            for (const auto& dir : {fast, plain})
                std::ofstream(dir + "/halt.lex", std::ios::binary) << file;
            ReversalJob job;
            job.source = src;
            job.target = fast;
            Lexikonomvandning(job, [](std::string_view) {});
            reference::reverseLexicon(src, plain, false, 0);
            for (const char* name : {"halt.lex", "halt.bak"})
                EXPECT_EQ(slurp(fast + "/" + name), slurp(plain + "/" + name)) << name << "|" << source;
        }
    }
}

void expectSameReversal(unsigned seed, bool utf) {
    Gen g(seed, utf);
    TempFolder tmp;
    const std::string src = tmp.sub("src"), fast = tmp.sub("fast"), plain = tmp.sub("plain");
    g.lexicon(src, tmp.str() + "/base.txt");
    if (seed % 2) {
        g.lexicon(fast, tmp.str() + "/base2.txt");
        copyFolder(fast, plain);
    }
    ReversalJob job;
    job.source = src;
    job.target = fast;
    job.utfLex = utf;
    std::vector<std::string> out;
    const ToolResult r = Lexikonomvandning(job, [&](std::string_view l) { out.emplace_back(l); });
    const auto ref = reference::reverseLexicon(src, plain, utf, 0);
    EXPECT_EQ(out, ref.output) << "seed " << seed;
    EXPECT_EQ(r.unplaced, ref.unplaced) << "seed " << seed;
    EXPECT_EQ(r.edit5, ref.edit5) << "seed " << seed;
    EXPECT_EQ(r.edit2, ref.edit2) << "seed " << seed;
    EXPECT_EQ(r.editPAlt1, ref.editPAlt1) << "seed " << seed;
    const auto a = folderFiles(fast), b = folderFiles(plain);
    ASSERT_EQ(a.size(), b.size()) << "seed " << seed;
    for (const auto& [name, content] : b)
        EXPECT_EQ(a.at(name), content) << "seed " << seed << " file " << name;
}

// Found by fuzzing: a line of a reversed pair that reads as a headword, or as
// an end marker (".`" + three ÿ as the word, "h" + three ÿ as the new
// headword), changes how the target file reads from then on. The next pair
// is placed as the per-pair process places it: before that line, which ends
// the file for it.
TEST(Differential, AWordThatReadsAsAnEndMarkerEndsTheFileForTheNextPair) {
    const std::string y3 = "\xC3\xBF\xC3\xBF\xC3\xBF";
    // Source entries: the word read as a headword or an end marker, then
    // new headwords of which the first reads as an end marker.
    const std::string sources[] = {
        ".h\nh\n..`" + y3 + "\n===.=a\n\xF8" "a\n.t\nt\n",
        ".h\nh\n..mitt\n===.=a\n\xF8" "a\n.t\nt\n",
        ".hW\nh\xFF\xFF\xFF\nh\xFF\xFF\xFF\xFF\xFF\xFF\x90h\nhz\n.t\nt\n",
    };
    for (const std::string& source : sources) {
        TempFolder tmp;
        const std::string src = tmp.sub("src"), fast = tmp.sub("fast"), plain = tmp.sub("plain");
        tmp.write("src/halt.lex", source);
        ReversalJob job;
        job.source = src;
        job.target = fast;
        Lexikonomvandning(job, [](std::string_view) {});
        reference::reverseLexicon(src, plain, false, 0);
        const auto a = folderFiles(fast), b = folderFiles(plain);
        ASSERT_EQ(a.size(), b.size()) << source;
        for (const auto& [name, content] : b) EXPECT_EQ(a.at(name), content) << source << " " << name;
    }
    // The insertion agrees on such lines too.
    for (const std::string& list : {"hus / .`" + y3 + "\nhund / dog\nhuvud / head\n",
                                    std::string("h\xFF\xFF\xFF / x\nh\xFF\xFF\xFF\xFF\xFF / y\nhz / z\n")}) {
        TempFolder tmp;
        const std::string fast = tmp.sub("fast"), plain = tmp.sub("plain");
        InsertionJob ins;
        ins.listFile = tmp.write("list.txt", list);
        ins.folder = fast;
        Insortering(ins);
        reference::insertList(ins.listFile, plain, false, 0);
        const auto a = folderFiles(fast), b = folderFiles(plain);
        ASSERT_EQ(a.size(), b.size()) << list;
        for (const auto& [name, content] : b) EXPECT_EQ(a.at(name), content) << list << " " << name;
    }
}

// Found by fuzzing: the backup of a file merged into more than once kept an
// item's CR that the per-entry process loses when it reads the file again.
TEST(Differential, AnItemEndingInACarriageReturnIsMergedAsThePerEntryProcessMergesIt) {
    TempFolder tmp;
    const std::string fast = tmp.sub("fast"), plain = tmp.sub("plain");
    InsertionJob ins;
    ins.listFile = tmp.write("list.txt", "hus / house\r / home \\ building\nhun / x\nhund / dog\n");
    ins.folder = fast;
    Insortering(ins);
    reference::insertList(ins.listFile, plain, false, 0);
    for (const char* name : {"halt.lex", "halt.bak", "hcom.lex", "hcom.bak"})
        EXPECT_EQ(slurp(fast + "/" + name), slurp(plain + "/" + name)) << name;
}

TEST(Differential, ReversalMatchesThePerPairProcess) {
    for (unsigned seed = 1; seed <= 10; ++seed) expectSameReversal(seed, seed > 5);
}

} // namespace
} // namespace vokabo
