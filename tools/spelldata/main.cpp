// vokabo-spelldata: makes the spelling list stavlista.txt and the prediction
// list prelista.txt from a word list in UTF-8, one word a line.
//
// The spelling list holds each word between spaces, one a line. The
// prediction list holds, for every beginning of a word, a line with the
// beginning and its three best completions: the shortest first, and among
// words of one length the one that begins the most other words of the list
// (a base word such as "hus" before a rare one), then in alphabetical order.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "textcode/files.h"
#include "textcode/textcode.h"

namespace {

struct Candidate {
    int word = -1;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Användning: vokabo-spelldata ORDLISTA MAPP\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "vokabo-spelldata: " << argv[1] << " kan inte öppnas\n";
        return 1;
    }
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.find(' ') != std::string::npos) continue;
        words.push_back(line);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    // How many words of the list begin with each word: sorted, they follow it.
    std::vector<int> begins(words.size(), 1);
    for (size_t i = 0; i < words.size(); ++i) {
        size_t j = i + 1;
        while (j < words.size() && words[j].compare(0, words[i].size(), words[i]) == 0) ++j;
        begins[i] = static_cast<int>(j - i);
    }
    std::vector<size_t> length(words.size());
    for (size_t i = 0; i < words.size(); ++i) length[i] = vokabo::utf8Length(words[i]);
    auto better = [&](int a, int b) {
        if (length[a] != length[b]) return length[a] < length[b];
        if (begins[a] != begins[b]) return begins[a] > begins[b];
        return words[a] < words[b];
    };

    // Every beginning of one character or more that is shorter than a word.
    std::unordered_map<std::string, std::array<int, 3>> best;
    std::vector<std::string> order;
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        for (size_t end = 1; end < word.size(); ++end) {
            if ((static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
            std::string key = word.substr(0, end);
            auto [it, fresh] = best.try_emplace(key, std::array<int, 3>{-1, -1, -1});
            if (fresh) order.push_back(key);
            std::array<int, 3>& top = it->second;
            int cand = static_cast<int>(w);
            for (int& slot : top) {
                if (slot < 0) {
                    slot = cand;
                    break;
                }
                if (better(cand, slot)) std::swap(cand, slot);
            }
        }
    }
    std::sort(order.begin(), order.end());

    const std::string dir = argv[2];
    std::ostringstream stav(std::ios::binary), pre(std::ios::binary);
    for (const std::string& w : words) stav << ' ' << w << " \n";
    for (const std::string& key : order) {
        const std::array<int, 3>& top = best[key];
        // A beginning whose only completion is one character longer offers nothing.
        if (top[1] < 0 && length[top[0]] <= vokabo::utf8Length(key) + 1) continue;
        pre << ' ' << key << ' ';
        for (int t : top)
            if (t >= 0) pre << words[t] << ' ';
        pre << '\n';
    }
    try {
        vokabo::writeFileAtomic(dir + "/stavlista.txt", stav.str());
        vokabo::writeFileAtomic(dir + "/prelista.txt", pre.str());
    } catch (const vokabo::FileError& e) {
        std::cerr << "vokabo-spelldata: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "vokabo-spelldata: " << words.size() << " ord, " << order.size()
              << " början\n";
    return 0;
}
