// Prediction while typing: one key is feedCharacter and VisaForslag over the
// full prediction list. Reads build/data/lex/prelista.txt (made by
// scripts/build-spelling.sh), or the file named by VOKABO_PRELISTA.
#include "spelling/spell_check.h"
#include "spelling/spelling_lists.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace vokabo;

std::string listPath() {
    if (const char* p = std::getenv("VOKABO_PRELISTA")) return p;
    return "build/data/lex/prelista.txt";
}

// Swedish text, typed key by key: each key updates the words and asks for
// completions, as the window does after every typed character.
void BM_PredictionPerKey(benchmark::State& st) {
    const std::string path = listPath();
    if (!std::filesystem::exists(path)) {
        st.SkipWithError(("no prediction list at " + path).c_str());
        return;
    }
    const PredictionList list = PredictionList::load(path);
    const std::u32string text =
        U"jag har ett hus med en liten tr\u00e4dg\u00e5rd och vi \u00e4ter middag klockan sex "
        U"n\u00e4r barnen kommer hem fr\u00e5n skolan och hunden vill g\u00e5 ut ";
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
    st.counters["lines"] = static_cast<double>(list.size());
    st.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PredictionPerKey);

} // namespace

BENCHMARK_MAIN();
