// Insertion of a word list and reversal of a lexicon: the shipped tools
// beside the plain per-entry process (run on smaller sizes; it grows with the
// square of the list) and beside GNU sort of the same list.
#include "lextools/check_lookup.h"
#include "lextools/count_check.h"
#include "lextools/insertion.h"
#include "lextools/reversal.h"
#include "reference_tools.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// GNU sort of the same list, run as a child: the time is the wall time from
// spawn to exit, and the child's own CPU time is a counter of its own (the
// parent's CPU column would only show the wait).
void BM_SortList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scratch s;
    writeList(s.path("list.txt"), n, 1);
    const std::string out = s.path("sorted.txt"), in = s.path("list.txt");
    std::vector<char*> argv{const_cast<char*>("sort"), const_cast<char*>("-o"),
                            const_cast<char*>(out.c_str()), const_cast<char*>(in.c_str()), nullptr};
    std::vector<std::string> env{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 7) != "LC_ALL=") env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    double childCpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawnp(&pid, "sort", nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("sort did not start");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sort failed");
            break;
        }
        childCpu += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpu * 1000, benchmark::Counter::kAvgIterations);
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

// The text check with the shipped look-up (the one the window and
// "vokabo-lex check" share, reading each letter file once), on texts of
// growing length over one lexicon; a quarter of the words are not in it.
void BM_TextCheck(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    Scratch s;
    makeLexicon(s, 20000);
    {
        // The headwords of the lexicon's source list, and random words.
        std::mt19937 unknown(4);
        std::vector<std::string> heads;
        std::ifstream list(s.path("src.txt"), std::ios::binary);
        for (std::string line; std::getline(list, line);) heads.push_back(line.substr(0, line.find(' ')));
        std::ofstream out(s.path("text.txt"), std::ios::binary);
        for (int i = 0; i < words; ++i)
            out << (i % 4 == 3 ? randomWord(unknown, 2, 9) : heads[unknown() % heads.size()])
                << (i % 12 == 11 ? ".\n" : " ");
    }
    LexiconState lex;
    lex.Lex1Dir = lex.LexDir = s.path("src");
    lex.Lex1Ok = true;
    lex.UtfLex = true;
    const CodeSettings code;
    const PathStyle paths;
    CheckJob job;
    job.file = s.path("text.txt");
    size_t listed = 0;
    for (auto _ : state) {
        // A new look-up each round, as each run of the check starts cold.
        const LookupFn lookup = checkLookup(lex, code, paths);
        listed = 0;
        TextKontroll(job, lookup, [&](std::string_view) { ++listed; });
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetItemsProcessed(state.iterations() * words);
}

} // namespace

BENCHMARK(BM_ToListWithComments)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextCheck)->Arg(20000)->Arg(120000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertFast)->Arg(4000)->Arg(16000)->Arg(100000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsertPerEntry)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ReverseFast)->Arg(4000)->Arg(16000)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReversePerPair)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortList)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_MAIN();
