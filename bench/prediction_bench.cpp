// Prediction: reading a list when prediction is switched on or the spelling
// language changes (every prediction list of build/data/lex, made by
// scripts/build-spelling.sh), and one typed key, which is feedCharacter and
// VisaForslag over the Swedish list, and how many keys the Swedish list
// spares on prose. VOKABO_PRELISTA names other lists instead, separated by
// ":"; the first is the one typed into.
#include "spelling/spell_check.h"
#include "spelling/spelling_lists.h"
#include "textcode/files.h"
#include "textcode/case_fold.h"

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

// How much prediction spares on the prose of bench/texts: each word typed
// letter by letter until a box offers it, then chosen with its digit. The
// counters are the share of the letters spared and the share of the words
// of three or more letters offered after at most two.
void BM_PredictionSpares(benchmark::State& st, const std::string& path) {
    const PredictionList list = PredictionList::load(path);
    std::vector<std::string> words;
    std::error_code ec;
    for (std::filesystem::directory_iterator d("bench/texts", ec), e; !ec && d != e; d.increment(ec)) {
        if (!d->path().filename().string().starts_with("svensk_prosa")) continue;
        const std::string text = readFile(d->path());
        for (const WordSpan& w : wordSpans(text)) words.push_back(spellingWord(text.substr(w.start, w.end - w.start)));
    }
    if (words.empty()) {
        st.SkipWithError("no prose in bench/texts");
        return;
    }
    double letters = 0, spared = 0, long3 = 0, early = 0;
    for (auto _ : st) {
        letters = spared = long3 = early = 0;
        for (const std::string& w : words) {
            std::vector<size_t> ends; // where each character ends
            for (size_t i = 0; i < w.size();) ends.push_back(i += utf8CharLength(w, i));
            const size_t n = ends.size();
            letters += static_cast<double>(n);
            if (n >= 3) ++long3;
            for (size_t k = 1; k + 1 < n; ++k) {
                const auto c = list.complete(w.substr(0, ends[k - 1]));
                if (!c || std::find(c->items.begin(), c->items.begin() + c->count, w) ==
                              c->items.begin() + c->count)
                    continue;
                spared += static_cast<double>(n - k - 1); // the digit is one key
                if (k <= 2 && n >= 3) ++early;
                break;
            }
        }
    }
    st.counters["words"] = static_cast<double>(words.size());
    st.counters["spared%"] = 100 * spared / letters;
    st.counters["within2%"] = 100 * early / long3;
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
    benchmark::RegisterBenchmark("BM_PredictionSpares", [p = paths.front()](benchmark::State& st) {
        BM_PredictionSpares(st, p);
    })->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
