// What the lexicon tools share: the spill buckets that group a long list by
// letter file, the folder lock and the clean-up of killed runs.
#include "lextools/tool_common.h"

#include "lextools/insertion.h"
#include "lextools/reversal.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <unistd.h>

namespace vokabo {
namespace {

// Records of every size, some longer than the read-back chunk, spilled many
// times over: each letter gets back exactly what it was given, in order.
TEST(SpillBuckets, ReadsBackEveryRecordAcrossChunksAndSpills) {
    std::mt19937 rng(7);
    std::map<std::string, std::vector<std::vector<std::string>>> given;
    SpillBuckets buckets(1000);
    for (int i = 0; i < 20000; ++i) {
        const std::string letter(1, static_cast<char>('a' + rng() % 3));
        std::vector<std::string> rec;
        const int n = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < n; ++k) {
            const size_t len = i % 997 == 0 ? 70000 + rng() % 5000 : rng() % 40;
            rec.push_back(std::string(len, static_cast<char>('A' + (i + k) % 26)));
        }
        buckets.add(letter, rec);
        given[letter].push_back(rec);
    }
    for (const auto& entry : given) {
        const std::string& letter = entry.first;
        const auto& recs = entry.second; // a plain name: clang 14 cannot capture a binding
        EXPECT_EQ(buckets.count(letter), recs.size());
        size_t i = 0;
        bool same = true;
        buckets.read(letter, [&](std::vector<std::string>& f) {
            same = same && i < recs.size() && f == recs[i];
            ++i;
        });
        EXPECT_TRUE(same) << letter;
        EXPECT_EQ(i, recs.size()) << letter;
    }
}

// A second run on a lexicon in use stops at once, names the lexicon and
// changes nothing; once the first run is over the lexicon is free again.
TEST(LexiconLock, ASecondRunOnALexiconInUseStopsAndChangesNothing) {
    testing::TempFolder tmp;
    const std::string folder = tmp.sub("sv\xC3\xA4");
    const std::string list = tmp.write("list.txt", "hus / house\n");
    InsertionJob ins;
    ins.listFile = list;
    ins.folder = folder;
    ReversalJob rev;
    rev.source = tmp.sub("src");
    rev.target = folder;
    {
        const LexiconLock first(folder);
        ASSERT_TRUE(first.held());
        EXPECT_FALSE(LexiconLock(folder).held());
        for (const ToolResult& r :
             {Insortering(ins), Lexikonomvandning(rev, [](std::string_view) {})}) {
            EXPECT_TRUE(r.stopped);
            EXPECT_EQ(r.status, "Lexikonet " + folder +
                                    " anv\xC3\xA4nds av en annan k\xC3\xB6rning. F\xC3\xB6rs\xC3\xB6k "
                                    "igen n\xC3\xA4r den \xC3\xA4r klar.");
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    const ToolResult r = Insortering(ins);
    EXPECT_FALSE(r.stopped);
    EXPECT_NE(testing::slurp(folder + "/halt.lex").find(".hus\nhouse\n"), std::string::npos);
}

// Temporary files of killed runs go at the next run; the run's own, and
// names that only look alike, stay.
TEST(LexiconLock, TheNextRunRemovesWhatKilledRunsLeft) {
    testing::TempFolder tmp;
    const std::string folder = tmp.sub("lex");
    const std::string own = "halt.lex.tmp~" + std::to_string(::getpid()) + ".3";
    for (const char* name : {"halt.lex.tmp~4194999.0", "halt.bak.tmp~12.1", "teck.tab.tmp~77",
                             "notes.tmp~x", "halt.lex.tmp~", "tmp~12", "halt.lex"})
        tmp.write(std::string("lex/") + name, "x");
    tmp.write("lex/" + own, "x");
    InsertionJob job;
    job.listFile = tmp.write("list.txt", "hus / house\n");
    job.folder = folder;
    ASSERT_FALSE(Insortering(job).stopped);
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.find("tmp~") != std::string::npos) left.insert(n);
    }
    EXPECT_EQ(left, (std::set<std::string>{"notes.tmp~x", "halt.lex.tmp~", "tmp~12", own}));
}

} // namespace
} // namespace vokabo
