// A two-byte page fill (63 look-ups in the table's dot entries) and a Wubi
// step (the candidates of a typed code) on the shipped tables, as set-up
// builds them into build/data (scripts/build-input-data.sh). Each must stay
// well under one frame (16 ms). Run from the source folder, or give the
// data folder in VOKABO_INPUT_DATA.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "input/char_tables.h"
#include "input/wubi.h"
#include "textcode/files.h"

namespace {

std::filesystem::path dataDir() {
    const char* d = std::getenv("VOKABO_INPUT_DATA");
    return d ? d : "build/data";
}

void PageFill(benchmark::State& state) {
    const auto path = dataDir() / "Tillb" / "musteck2100.tab";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("musteck2100.tab saknas: kör scripts/build-input-data.sh");
        return;
    }
    vokabo::CharTables t;
    vokabo::readCharTable(path.string(), t, 64);
    vokabo::CodeSettings code;
    code.TvaByteMod = true;
    int group = 0;
    for (auto _ : state) {
        vokabo::TwoByteState st;
        st.ShiftMod = true;
        st.TvaByteBuf = std::string(1, char(192 + group));
        group = (group + 1) % 64; // every group, the last ones at the file's end
        benchmark::DoNotOptimize(vokabo::FillTwoBytePage(st, t, true, code, 64, false));
    }
}
BENCHMARK(PageFill)->Unit(benchmark::kMillisecond);

// The first page fill after a load also converts the dot lines once.
void PageFillAfterLoad(benchmark::State& state) {
    const auto path = dataDir() / "Tillb" / "musteck2100.tab";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("musteck2100.tab saknas");
        return;
    }
    vokabo::CodeSettings code;
    code.TvaByteMod = true;
    for (auto _ : state) {
        vokabo::CharTables t;
        vokabo::readCharTable(path.string(), t, 64);
        vokabo::TwoByteState st;
        st.ShiftMod = true;
        st.TvaByteBuf = "\xFF";
        benchmark::DoNotOptimize(vokabo::FillTwoBytePage(st, t, true, code, 64, false));
    }
}
BENCHMARK(PageFillAfterLoad)->Unit(benchmark::kMillisecond);

void WubiStep(benchmark::State& state) {
    const auto path = dataDir() / "lex" / "zhen" / "wubi" / "aalt.wub";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("aalt.wub saknas: kör scripts/build-input-data.sh");
        return;
    }
    const auto lines = vokabo::readLines(path);
    std::array<std::string, 10> kand;
    const char* codes[] = {".a", ".aa", ".aaaa", ".ayt", ".ayyy"};
    size_t i = 0;
    for (auto _ : state) {
        vokabo::wubiCandidates(lines, codes[i++ % 5], kand);
        benchmark::DoNotOptimize(kand);
    }
}
BENCHMARK(WubiStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
