// Prediction: reading a list when prediction is switched on or the spelling
// language changes (every prediction list of build/data/lex, made by
// scripts/build-spelling.sh), and one typed key, which is feedCharacter and
// VisaForslag over the Swedish list. VOKABO_PRELISTA names other lists
// instead, separated by ":"; the first is the one typed into.
#include "spelling/spell_check.h"
#include "spelling/spelling_lists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vokabo;

std::vector<std::string> listPaths() {
    std::vector<std::string> out;
    if (const char* p = std::getenv("VOKABO_PRELISTA")) {
        std::istringstream in(p);
        for (std::string s; std::getline(in, s, ':');)
            if (!s.empty()) out.push_back(s);
        return out;
    }
    const std::filesystem::path lex = "build/data/lex";
    if (std::filesystem::exists(lex / "prelista.txt")) out.push_back((lex / "prelista.txt").string());
    std::vector<std::string> others;
    std::error_code ec;
    for (std::filesystem::directory_iterator d(lex, ec), e; !ec && d != e; d.increment(ec)) {
        const std::string name = d->path().filename().string();
        if (name.starts_with("prelista_")) others.push_back(d->path().string());
    }
    std::sort(others.begin(), others.end());
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

void BM_PredictionLoad(benchmark::State& st, const std::string& path) {
    size_t words = 0;
    for (auto _ : st) {
        const PredictionList list = PredictionList::load(path);
        words = list.size();
        benchmark::DoNotOptimize(words);
    }
    st.counters["words"] = static_cast<double>(words);
    st.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

// Swedish text, typed key by key: each key updates the words and asks for
// completions, as the window does after every typed character.
void BM_PredictionPerKey(benchmark::State& st, const std::string& path) {
    const PredictionList list = PredictionList::load(path);
    const std::u32string text =
        U"jag har ett hus med en liten tr\u00e4dg\u00e5rd och vi \u00e4ter middag klockan sex "
        U"n\u00e4r barnen kommer hem fr\u00e5n skolan och Hunden vill g\u00e5 ut ";
    SpellingState s;
    s.PrePa = true;
    size_t i = 0, found = 0;
    for (auto _ : st) {
        const FeedResult r = feedCharacter(s, text[i]);
        if (r.grew) {
            const auto c = VisaForslag(s, list);
            found += c.has_value();
            benchmark::DoNotOptimize(c);
        }
        i = (i + 1) % text.size();
    }
    st.counters["words"] = static_cast<double>(list.size());
    st.counters["found"] = static_cast<double>(found);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> paths = listPaths();
    if (paths.empty()) {
        std::fprintf(stderr, "no prediction list in build/data/lex (run scripts/build-spelling.sh)\n");
        return 1;
    }
    for (const std::string& p : paths)
        benchmark::RegisterBenchmark(
            ("BM_PredictionLoad/" + std::filesystem::path(p).filename().string()).c_str(),
            [p](benchmark::State& st) { BM_PredictionLoad(st, p); })
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PredictionPerKey", [p = paths.front()](benchmark::State& st) {
        BM_PredictionPerKey(st, p);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
