// Insertion of a word list and reversal of a lexicon: the shipped tools
// beside the plain per-entry process (run on smaller sizes; it grows with the
// square of the list) and beside GNU sort of the same list.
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

} // namespace

BENCHMARK(BM_InsertFast)->Arg(4000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsertPerEntry)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReverseFast)->Arg(4000)->Arg(16000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReversePerPair)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
