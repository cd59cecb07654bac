// The fast scan against a plain line-by-line scan kept here as the
// reference, on generated letter files with the awkward bits real files have.
#include "lexicon/sok_lex.h"
#include "lexicon/sok_lex_scan.h" // the portable copy of the scan, whatever the processor

#include <gtest/gtest.h>

#include <random>

namespace vokabo {
namespace {

struct Plain {
    std::vector<std::string> alt;
    std::string lexRad;
    int lines = 0;
    bool found = false;
};

// Reads line by line: header up to the first "." line, then entries until the
// end of the file or an entry (after the first) not less than the key.
Plain plainScan(const std::string& content, const std::string& key) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t nl = content.find('\n', pos);
        std::string l = content.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        pos = nl == std::string::npos ? content.size() : nl + 1;
    }
    auto isHead = [](const std::string& l) { return !l.empty() && l[0] == '.'; };
    auto form = [](std::string l) {
        if (l.size() >= 2) l[1] = 'A';
        return l;
    };
    Plain r;
    size_t i = 0;
    while (i < lines.size() && !isHead(lines[i])) ++i;
    if (i == lines.size()) {
        r.lines = static_cast<int>(lines.size());
        r.lexRad = lines.empty() ? "" : lines.back();
        return r;
    }
    std::string hand = lines[i++], prev;
    bool first = true;
    while (i < lines.size() && (first || form(prev) < key)) {
        r.alt.assign(1, hand);
        r.found = true;
        while (i < lines.size() && !isHead(lines[i])) r.alt.push_back(lines[i++].empty() ? "?" : lines[i - 1]);
        if (!first) prev = r.alt[0];
        first = false;
        if (i == lines.size()) break;
        hand = lines[i++];
    }
    r.lines = static_cast<int>(i);
    r.lexRad = lines[i - 1];
    return r;
}

std::string randomFile(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 99), len(0, 6), ch(0, 5);
    const char letters[] = "abc.\xE4 ";
    auto word = [&] {
        std::string w;
        for (int n = len(rng); n > 0; --n) w += letters[ch(rng)];
        return w;
    };
    std::string f;
    if (pick(rng) < 30) f += "header line\n";
    const int entries = pick(rng) / 3;
    for (int e = 0; e < entries; ++e) {
        f += "." + std::string(pick(rng) < 90 ? "a" : "") + word();
        f += pick(rng) < 20 ? "\r\n" : "\n";
        for (int k = pick(rng) % 4; k > 0; --k) f += (pick(rng) < 10 ? "" : word()) + "\n";
        if (pick(rng) < 5) f += std::string(70, 'x') + ".dot after x\n";
    }
    if (!f.empty() && pick(rng) < 20) f.pop_back(); // no LF at the end
    return f;
}

TEST(ScanDifferential, MatchesThePlainScan) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = randomFile(rng);
        for (const char* word : {"a", "ab", "aca", "a.", "b", "\xE4", "a ", "ccc"}) {
            const std::string key = lookupKey(word);
            LookupState st;
            const bool found = scanLetterFile(file, key, st, true);
            const Plain p = plainScan(file, key);
            ASSERT_EQ(found, p.found) << file << "|" << word;
            ASSERT_EQ(st.LexRad, p.lexRad) << file << "|" << word;
            ASSERT_EQ(linesIn(file, st.RadNrBytes), p.lines) << file << "|" << word;
            // The portable copy stops on the same entry as the one in use here.
            size_t lastLine = file.size();
            if (lastLine > 0 && file[lastLine - 1] == '\n') --lastLine;
            while (lastLine > 0 && file[lastLine - 1] != '\n') --lastLine;
            const Found f = findEntry<PlainBlocks>(file.data(), file.size(), lastLine, KeyComparer(key));
            ASSERT_EQ(f.current != file.size(), found) << file << "|" << word;
            if (!found) continue;
            ASSERT_EQ(file.compare(f.current, st.Alt[0].size(), st.Alt[0]), 0) << file << "|" << word;
            std::vector<std::string> got(st.Alt.begin(), st.Alt.begin() + st.AltAntal);
            ASSERT_EQ(got, p.alt) << file << "|" << word;
        }
    }
}

} // namespace
} // namespace vokabo
