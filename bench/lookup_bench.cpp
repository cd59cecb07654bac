// The look-up of one word against the plain read of its letter file: a
// letter file of 1 MB (about 20,000 entries), words at its start, middle
// and end. Every keystroke in look-up mode costs one such look-up.
#include "synthetic_lexicon.h"

#include "lexicon/letter_files.h"
#include "lexicon/lookup.h"
#include "lexicon/sok_lex.h"
#include "textcode/files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace vokabo;

struct Fixture {
    std::string dir;
    bench::SyntheticLetterFile file;
    Fixture() {
        dir = (std::filesystem::temp_directory_path() / "vokabo-bench-lex").string();
        std::filesystem::create_directories(dir);
        file = bench::makeLetterFile('h', 1 << 20);
        std::ofstream(dir + "/halt.lex", std::ios::binary) << file.content;
        std::ofstream(dir + "/aalt.lex", std::ios::binary) << letterFileTemplate("a");
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ReadLetterFileOnce(benchmark::State& state) {
    const std::string path = fixture().dir + "/halt.lex";
    std::string buf;
    for (auto _ : state) {
        readLetterFile(path, buf);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buf.size()));
}
BENCHMARK(BM_ReadLetterFileOnce);

// Reading the whole file with the project's stream-based reader.
void BM_ReadFileStream(benchmark::State& state) {
    const std::string path = fixture().dir + "/halt.lex";
    for (auto _ : state) {
        std::string all = readFile(bytePath(path));
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(BM_ReadFileStream);

// Reading the same file once line by line, as a plain text reader does.
void BM_ReadLinesOnce(benchmark::State& state) {
    const std::string path = fixture().dir + "/halt.lex";
    for (auto _ : state) {
        auto lines = readLines(bytePath(path));
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ReadLinesOnce);

// The whole look-up driver, as a change of the input-word box runs it.
void BM_Lookup(benchmark::State& state) {
    Fixture& f = fixture();
    const auto& heads = f.file.headwords;
    const size_t at = std::min(heads.size() - 1, static_cast<size_t>(state.range(0)) * (heads.size() - 1) / 100);
    const std::string word = heads[at];
    LexiconState lex;
    lex.Lex1Dir = lex.LexDir = f.dir;
    lex.Lex1Ok = true;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    Lookup lk(lex, st, view, code, paths);
    for (auto _ : state) {
        view.Edit1 = word;
        lk.Edit1Change();
        if (!st.Exakt) state.SkipWithError("word not found");
        benchmark::DoNotOptimize(st.AltAntal);
    }
    state.SetLabel(std::to_string(state.range(0)) + "% into the file, " +
                   std::to_string(heads.size()) + " entries");
}
BENCHMARK(BM_Lookup)->Arg(0)->Arg(50)->Arg(100);

// The scan alone, over the file already in memory.
void BM_ScanOnly(benchmark::State& state) {
    Fixture& f = fixture();
    const auto& heads = f.file.headwords;
    const std::string key = lookupKey(heads[heads.size() - 1]);
    LookupState st;
    for (auto _ : state) {
        scanLetterFile(f.file.content, key, st, state.range(0) != 0);
        benchmark::DoNotOptimize(st.AltAntal);
    }
}
BENCHMARK(BM_ScanOnly)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
