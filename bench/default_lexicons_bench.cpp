// The look-up in the default lexicons as built by scripts/build-data.sh:
// the last headword of the largest entry file (the longest scan there is),
// the last headword of the file beside the largest comment file, and, for
// Japanese, Greek and Russian words, the word and the last headword of the
// letter file the look-up opens for it. Every keystroke in look-up mode
// costs one such look-up.
//   bench_default_lexicons [--benchmark_...]   (VOKABO_LEX=DIR, default build/data/lex)
#include "lexicon/letter_files.h"
#include "lexicon/lookup.h"
#include "textcode/files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

namespace {

using namespace vokabo;
namespace fs = std::filesystem;

// The last headword of an entry file, before its end marker.
std::string lastHeadword(const fs::path& file) {
    std::string last;
    for (const auto& line : readLines(file)) {
        if (line.size() < 2 || line[0] != '.') continue;
        if (line.size() >= 7 && line.compare(line.size() - 6, 6, "\xC3\xBF\xC3\xBF\xC3\xBF") == 0)
            break;
        last = line.substr(1);
    }
    return last;
}

void lookUp(benchmark::State& state, const fs::path& folder, const std::string& word) {
    LexiconState lex;
    lex.Lex1Dir = lex.LexDir = folder.string();
    lex.Lex1Ok = true;
    lex.UtfLex = true;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    Lookup lk(lex, st, view, code, paths);
    for (auto _ : state) {
        view.Edit1 = word;
        lk.Edit1Change();
        if (!st.Exakt) {
            state.SkipWithError(("not found: " + word).c_str());
            break;
        }
        benchmark::DoNotOptimize(st.AltAntal);
    }
}

void addWord(const std::string& name, const fs::path& file, const std::string& word) {
    const fs::path folder = file.parent_path();
    benchmark::RegisterBenchmark((name + " " + folder.filename().string() + "/" +
                                  file.filename().string() + " (" +
                                  std::to_string(fs::file_size(file) / 1024) + " kB) " + word)
                                     .c_str(),
                                 [=](benchmark::State& s) { lookUp(s, folder, word); });
}

void add(const std::string& name, const fs::path& file) {
    addWord(name, file, lastHeadword(file));
}

} // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("VOKABO_LEX");
    const fs::path root = env ? env : "build/data/lex";
    if (!fs::is_directory(root)) {
        std::cerr << root << " finns inte: bygg standardlexikonen f\xC3\xB6rst\n";
        return 0;
    }
    fs::path biggestAlt, biggestCom;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        const std::string n = f.path().filename().string();
        if (!f.is_regular_file() || n.size() < 7) continue;
        const auto size = f.file_size();
        if (n.ends_with("alt.lex") && (biggestAlt.empty() || size > fs::file_size(biggestAlt)))
            biggestAlt = f.path();
        if (n.ends_with("com.lex") && (biggestCom.empty() || size > fs::file_size(biggestCom)))
            biggestCom = f.path();
    }
    if (!biggestAlt.empty()) add("largest entry file", biggestAlt);
    if (!biggestCom.empty()) {
        std::string alt = biggestCom.filename().string();
        alt.replace(alt.size() - 7, 3, "alt");
        add("largest comment file", biggestCom.parent_path() / alt);
    }
    // The files come from the look-up's own letter rule, since a non-Latin
    // first letter does not map to a file of its own name.
    const std::pair<const char*, const char*> words[] = {
        {"jasv", "\u307B\u3093"},                   // hon
        {"jasv", "\u672C"},                          // hon, in kanji
        {"elsv", "\u03C0\u03CC\u03BB\u03B7"},     // poli
        {"rusv", "\u043A\u043D\u0438\u0433\u0430"}, // kniga
    };
    std::set<fs::path> timed;
    for (const auto& [pair, word] : words) {
        const fs::path folder = root / pair;
        if (!fs::is_directory(folder)) continue;
        const fs::path file = letterFilePath(folder.string(), "/", FilBokstav(word, true, 0), "alt.lex");
        if (!fs::exists(file)) continue;
        addWord("word", file, word);
        if (timed.insert(file).second) add("file", file);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
