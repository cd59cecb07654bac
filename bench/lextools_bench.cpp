// Insertion of a word list and reversal of a lexicon: the shipped tools
// beside the plain per-entry process (run on smaller sizes; it grows with the
// square of the list) and beside GNU sort of the same list.
#include "lextools/count_check.h"
#include "lextools/insertion.h"
#include "lextools/reversal.h"
#include "reference_tools.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace vokabo;

struct Scratch {
    fs::path dir;
    Scratch() {
        dir = fs::temp_directory_path() / ("vokabo-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

std::string randomWord(std::mt19937& rng, int minLen, int maxLen) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> len(minLen, maxLen), ch(0, 25);
    std::string w;
    for (int i = len(rng); i > 0; --i) w += letters[ch(rng)];
    return w;
}

// Lines like "headword / translation / translation \ comment".
void writeList(const std::string& path, int lines, unsigned seed) {
    std::mt19937 rng(seed);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < lines; ++i) {
        out << randomWord(rng, 3, 10) << " / " << randomWord(rng, 3, 9);
        if (i % 2) out << " / " << randomWord(rng, 3, 9);
        if (i % 5 == 0) out << " \\ " << randomWord(rng, 4, 12);
        out << "\n";
    }
}

void BM_InsertFast(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scratch s;
        writeList(s.path("list.txt"), n, 1);
        InsertionJob job;
        job.listFile = s.path("list.txt");
        job.folder = s.path("lex");
        fs::create_directories(job.folder);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Insortering(job));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_InsertPerEntry(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scratch s;
        writeList(s.path("list.txt"), n, 1);
        fs::create_directories(s.path("lex"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(reference::insertList(s.path("list.txt"), s.path("lex"), false, 0));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SortList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scratch s;
    writeList(s.path("list.txt"), n, 1);
    const std::string cmd = "LC_ALL=C sort -o " + s.path("sorted.txt") + " " + s.path("list.txt");
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("sort failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A source lexicon of about n entries, made by the shipped insertion.
void makeLexicon(const Scratch& s, int n) {
    writeList(s.path("src.txt"), n, 2);
    InsertionJob job;
    job.listFile = s.path("src.txt");
    job.folder = s.path("src");
    fs::create_directories(job.folder);
    Insortering(job);
}

void BM_ReverseFast(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scratch s;
    makeLexicon(s, n);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(s.path("dst"));
        fs::create_directories(s.path("dst"));
        ReversalJob job;
        job.source = s.path("src");
        job.target = s.path("dst");
        state.ResumeTiming();
        benchmark::DoNotOptimize(Lexikonomvandning(job, [](std::string_view) {}));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ReversePerPair(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scratch s;
    makeLexicon(s, n);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(s.path("dst"));
        fs::create_directories(s.path("dst"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(reference::reverseLexicon(s.path("src"), s.path("dst"), false, 0));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// "Lexikon till lista" with comments: every entry has a comment, so a
// comment file read from its start per entry would grow with the square.
void BM_ToListWithComments(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scratch s;
    {
        std::mt19937 rng(3);
        std::ofstream out(s.path("src.txt"), std::ios::binary);
        for (int i = 0; i < n; ++i)
            out << randomWord(rng, 3, 10) << " / " << randomWord(rng, 3, 9) << " \\ "
                << randomWord(rng, 4, 12) << "\n";
    }
    InsertionJob job;
    job.listFile = s.path("src.txt");
    job.folder = s.path("src");
    fs::create_directories(job.folder);
    Insortering(job);
    ToListJob list;
    list.source = job.folder;
    list.withComments = true;
    for (auto _ : state) {
        size_t lines = 0;
        LexikonTillLista(list, [&](std::string_view) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The text check with a look-up that scans the word's letter file, on texts
// of growing length over one lexicon.
void BM_TextCheck(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    Scratch s;
    makeLexicon(s, 20000);
    {
        std::mt19937 rng(4);
        std::ofstream out(s.path("text.txt"), std::ios::binary);
        for (int i = 0; i < words; ++i) out << randomWord(rng, 2, 6) << (i % 12 == 11 ? ".\n" : " ");
    }
    CheckJob job;
    job.file = s.path("text.txt");
    LookupFn lookup = [&](const std::string& w) {
        LookupAnswer a;
        std::ifstream in(s.path("src/" + w.substr(0, 1) + "alt.lex"), std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (line == "." + w) {
                a.edit2 = line;
                a.exaktNagon = true;
                break;
            }
        return a;
    };
    for (auto _ : state) {
        size_t lines = 0;
        TextKontroll(job, lookup, [&](std::string_view) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * words);
}

} // namespace

BENCHMARK(BM_ToListWithComments)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextCheck)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsertFast)->Arg(4000)->Arg(16000)->Arg(100000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsertPerEntry)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReverseFast)->Arg(4000)->Arg(16000)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReversePerPair)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
