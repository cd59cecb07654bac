/*
 * Builds a letter file in memory from random words. Entries are drawn until their byte count
 * reaches the target, then sorted, and written out between a fixed head and the end marker. The
 * headwords are returned in the order in which they stand in the text.
 */
#include "synthetic_lexicon.h"

#include "lexicon/letter_files.h"

#include <algorithm>
#include <random>
#include <set>

namespace vokabo::bench {

SyntheticLetterFile makeLetterFile(char letter, size_t targetBytes, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> len(3, 10), ch('a', 'z'), alts(1, 4);
    auto word = [&](size_t n) {
        std::string w;
        for (size_t i = 0; i < n; ++i) w += static_cast<char>(ch(rng));
        return w;
    };
    // Headwords sort as the look-up compares them: bytes after the first letter.
    std::set<std::string> heads;
    size_t bytes = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    while (bytes < targetBytes) {
        std::string h = std::string(1, letter) + word(len(rng));
        // A repeated headword is drawn again before anything is counted, so headwords stay unique.
        if (!heads.insert(h).second) continue;
        std::vector<std::string> a;
        for (int i = alts(rng); i > 0; --i) a.push_back(word(len(rng)) + " " + word(len(rng)));
        // The 2 stands for the dot and the line end: "habc" counts 6 bytes. The head and end
        // marker are not counted, so the content ends up somewhat larger than targetBytes.
        bytes += h.size() + 2;
        for (const auto& x : a) bytes += x.size() + 1;
        entries.emplace_back(std::move(h), std::move(a));
    }
    std::sort(entries.begin(), entries.end());
    SyntheticLetterFile f;
    const std::string L(1, letter);
    f.content = "Synthetic lexicon\n." + L + "\n" + L + "\n";
    for (const auto& [h, a] : entries) {
        f.content += "." + h + "\n";
        for (const auto& x : a) f.content += x + "\n";
        f.headwords.push_back(h);
    }
    f.content += endMarkerLine(L) + "\n" + std::string(kEndMarkerText) + "\n";
    return f;
}

} // namespace vokabo::bench
