// vokabo-spelldata: makes a prediction list, and with --spelling the
// spelling list, from a word list in UTF-8, one word a line.
//
//   vokabo-spelldata [--spelling FILE] [--freq TABLE] [--html PAGE]...
//                    [--limit N] WORDLIST PREDICTIONLIST
//
// The spelling list holds each word between spaces, one a line. The
// prediction list holds the words with their ranks (prediction_words.h):
// how common a word is comes from the frequency table (word-frequency.md)
// and from the running text of the HTML pages, counted a paragraph at a time.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "freedict/word_frequency.h"
#include "spelldata/prediction_words.h"
#include "textcode/files.h"

namespace {

constexpr const char* kUsage =
    "Användning: vokabo-spelldata [--spelling FIL] [--freq TABELL] [--html SIDA]... "
    "[--limit N] ORDLISTA FÖRSLAGSLISTA\n";

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    out = std::move(all).str();
    return !in.bad();
}

} // namespace

int main(int argc, char** argv) {
    using namespace vokabo;
    std::string spelling, freq;
    std::vector<std::string> pages, args;
    size_t limit = 100000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--spelling" && hasValue) spelling = argv[++i];
        else if (a == "--freq" && hasValue) freq = argv[++i];
        else if (a == "--html" && hasValue) pages.push_back(argv[++i]);
        else if (a == "--limit" && hasValue) {
            const std::string n = argv[++i];
            limit = n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos
                        ? 0
                        : std::stoul(n);
        }
        else if (a.starts_with("--")) {
            std::cerr << kUsage;
            return 2;
        } else args.push_back(a);
    }
    if (args.size() != 2 || limit == 0) {
        std::cerr << kUsage;
        return 2;
    }
    std::string text;
    if (!readFile(args[0], text)) {
        std::cerr << "vokabo-spelldata: " << args[0] << " kan inte läsas\n";
        return 1;
    }
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.find_first_of(" \t") != std::string::npos) continue;
        words.push_back(line);
    }

    freedict::WordFrequency table, prose;
    std::vector<const freedict::WordFrequency*> counts;
    if (!freq.empty()) {
        table = freedict::WordFrequency::load(freq);
        counts.push_back(&table);
    }
    for (const std::string& page : pages) {
        std::string html;
        if (!readFile(page, html)) {
            std::cerr << "vokabo-spelldata: " << page << " kan inte läsas\n";
            return 1;
        }
        prose.addText(spelldata::htmlPieces(html));
    }
    if (!prose.empty()) counts.push_back(&prose);

    const std::vector<spelldata::RankedWord> ranked = spelldata::rankWords(words, counts, limit);
    std::ostringstream pre(std::ios::binary);
    for (const spelldata::RankedWord& w : ranked) pre << w.word << '\t' << w.rank << '\n';
    try {
        if (!spelling.empty()) {
            std::sort(words.begin(), words.end());
            words.erase(std::unique(words.begin(), words.end()), words.end());
            std::ostringstream stav(std::ios::binary);
            for (const std::string& w : words) stav << ' ' << w << " \n";
            vokabo::writeFileAtomic(spelling, stav.str());
        }
        vokabo::writeFileAtomic(args[1], pre.str());
    } catch (const vokabo::FileError& e) {
        std::cerr << "vokabo-spelldata: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "vokabo-spelldata: " << args[1] << ": " << ranked.size() << " av " << words.size()
              << " ord\n";
    return 0;
}
