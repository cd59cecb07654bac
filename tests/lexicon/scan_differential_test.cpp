// The fast scan against a plain line-by-line scan kept here as the
// reference, on generated letter files with the awkward bits real files have.
#include "lexicon/letter_cache.h"
#include "lexicon/letter_files.h"
#include "lexicon/sok_lex.h"
#include "lexicon/sok_lex_scan.h" // the portable copy of the scan, whatever the processor

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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
// end of the file or an entry (after the first) not less than the key; an
// end marker stopped on gives no entry. A one-letter word (oneLetter, folded)
// takes the letter entry when it is the file's letter and holds another
// line, else passes over the other one-letter headwords that compare equal.
Plain plainScan(const std::string& content, const std::string& key, bool utf = false,
                const std::string& oneLetter = "") {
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
    auto form = [&](const std::string& l) { return comparisonForm(l, utf); };
    auto fold = [&](const std::string& l) { return foldFirstLetter(l.substr(1), utf, 0); };
    auto entryEnd = [&](size_t h) {
        size_t j = h + 1;
        while (j < lines.size() && !isHead(lines[j])) ++j;
        return j;
    };
    Plain r;
    // The entry at h, without the lines equal to skip; read up to the headword after it.
    auto take = [&](size_t h, const std::string& skip) {
        const size_t e = entryEnd(h);
        r.found = true;
        r.alt.assign(1, lines[h]);
        for (size_t k = h + 1; k < e; ++k)
            if (skip.empty() || lines[k] != skip) r.alt.push_back(lines[k].empty() ? "?" : lines[k]);
        r.lines = static_cast<int>(e < lines.size() ? e + 1 : lines.size());
        r.lexRad = lines[static_cast<size_t>(r.lines) - 1];
    };
    size_t i = 0;
    while (i < lines.size() && !isHead(lines[i])) ++i;
    if (i == lines.size()) {
        r.lines = static_cast<int>(lines.size());
        r.lexRad = lines.empty() ? "" : lines.back();
        return r;
    }
    const size_t letterEntry = i;
    std::string hand = lines[i++], prev;
    size_t handAt = letterEntry, at = letterEntry;
    bool first = true;
    while (i < lines.size() && (first || form(prev) < key)) {
        r.alt.assign(1, hand);
        at = handAt;
        r.found = true;
        while (i < lines.size() && !isHead(lines[i])) r.alt.push_back(lines[i++].empty() ? "?" : lines[i - 1]);
        if (!first) prev = r.alt[0];
        first = false;
        if (i == lines.size()) break;
        handAt = i;
        hand = lines[i++];
    }
    r.lines = static_cast<int>(i);
    r.lexRad = lines[i - 1];
    if (r.found && !oneLetter.empty()) {
        const std::string& L = lines[letterEntry];
        bool other = false;
        for (size_t k = letterEntry + 1; k < entryEnd(letterEntry); ++k)
            other = other || (!lines[k].empty() && lines[k] != L.substr(1));
        if (L.size() >= 2 && fold(L) == oneLetter && other) {
            take(letterEntry, L.substr(1));
        } else {
            while (form(lines[at]) == form("." + oneLetter) && fold(lines[at]) != oneLetter) {
                at = entryEnd(at);
                if (at + 1 >= lines.size()) break;
            }
            if (at + 1 >= lines.size()) {
                r = Plain{};
                r.lines = static_cast<int>(lines.size());
                r.lexRad = lines.back();
            } else {
                take(at, "");
            }
        }
    }
    // The end marker is the file's sentinel, not an entry.
    if (r.found && isEndMarker(r.alt[0])) {
        r.found = false;
        r.alt.clear();
    }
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
    if (pick(rng) < 30) f += ".a\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n";
    if (!f.empty() && pick(rng) < 20) f.pop_back(); // no LF at the end
    return f;
}

TEST(ScanDifferential, MatchesThePlainScan) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = randomFile(rng);
        for (const char* word : {"a", "ab", "aca", "a.", "b", "\xE4", "a ", "ccc"}) {
            const std::string key = lookupKey(word);
            ScanOptions opt;
            if (std::strlen(word) == 1) opt.oneLetter = word;
            LookupState st;
            const bool found = scanLetterFile(file, key, st, true, opt);
            const Plain p = plainScan(file, key, false, opt.oneLetter);
            ASSERT_EQ(found, p.found) << file << "|" << word;
            ASSERT_EQ(st.LexRad, p.lexRad) << file << "|" << word;
            ASSERT_EQ(linesIn(file, st.RadNrBytes), p.lines) << file << "|" << word;
            // The portable copy stops on the same entry as the one in use here.
            ScanProgress progress;
            feedScan<PlainBlocks>(progress, file.data(), file.size(), true, KeyComparer(key));
            if (!found) continue;
            ASSERT_NE(progress.current, ScanProgress::kNone) << file << "|" << word;
            std::vector<std::string> got(st.Alt.begin(), st.Alt.begin() + st.AltAntal);
            ASSERT_EQ(got, p.alt) << file << "|" << word;
            if (!opt.oneLetter.empty()) continue; // it may pass the entry the scan stopped on
            ASSERT_EQ(file.compare(progress.current, st.Alt[0].size(), st.Alt[0]), 0)
                << file << "|" << word;
        }
    }
}


TEST(ScanDifferential, PiecesGiveTheSameResultAndStopEarly) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<size_t> pieceSize(1, 200);
    for (int round = 0; round < 2000; ++round) {
        const std::string file = randomFile(rng);
        for (const char* word : {"a", "ab", "aca", "\xE4", "ccc"}) {
            const std::string key = lookupKey(word);
            ScanOptions opt;
            if (std::strlen(word) == 1) opt.oneLetter = word;
            LookupState whole, pieces;
            const bool found = scanLetterFile(file, key, whole, true, opt);
            size_t at = 0, read = 0;
            const size_t piece = pieceSize(rng);
            std::string buf;
            const bool foundInPieces = scanLetterStream(
                [&](char* dst, size_t max) {
                    const size_t k = std::min({max, piece, file.size() - at});
                    std::memcpy(dst, file.data() + at, k);
                    at += k;
                    read = at;
                    return k;
                },
                0, buf, key, pieces, true, opt);
            ASSERT_EQ(foundInPieces, found) << file << "|" << word << "|" << piece;
            ASSERT_EQ(pieces.LexRad, whole.LexRad) << file << "|" << word << "|" << piece;
            ASSERT_EQ(pieces.RadNrBytes, whole.RadNrBytes) << file << "|" << word;
            // Reading stops within a block of 64 bytes and a piece of what is
            // needed; a one-letter word reads the whole file.
            if (opt.oneLetter.empty()) {
                ASSERT_LE(read, whole.RadNrBytes + 64 + piece) << file << "|" << word;
            }
            if (!found) continue;
            ASSERT_EQ(std::vector<std::string>(pieces.Alt.begin(), pieces.Alt.begin() + pieces.AltAntal),
                      std::vector<std::string>(whole.Alt.begin(), whole.Alt.begin() + whole.AltAntal));
        }
    }
}

// Larger sorted files with long lines, so that the scan passes runs of blocks
// without comparing (some without any headword), and a key's byte after the
// first letter is shared by many headwords, is a line end, is above 0x7F or
// is above every headword's.
std::string longSortedFile(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 99), len(0, 5), ch(0, 3), longLine(60, 200);
    const char letters[] = "abc\xE4";
    std::vector<std::string> heads;
    for (int e = 8 + pick(rng) * 4; e > 0; --e) {
        std::string w = "a";
        for (int n = len(rng); n > 0; --n) w += letters[ch(rng)];
        heads.push_back("." + w);
    }
    std::sort(heads.begin(), heads.end());
    std::string f = "header\n.a\na\n";
    for (const auto& h : heads) {
        f += h + (pick(rng) < 10 ? "\r\n" : "\n");
        for (int k = pick(rng) % 3; k > 0; --k)
            f += (pick(rng) < 30 ? std::string(longLine(rng), 'x') + ".x" : "alt") + "\n";
    }
    // A last headword line too long to share a block with the end of the file.
    if (pick(rng) < 30) f += ".a" + std::string(80, '\xE4') + "\n";
    if (pick(rng) < 30) f.pop_back();
    return f;
}

TEST(ScanDifferential, LongRunsMatchThePlainScanWholeAndInPieces) {
    std::mt19937 rng(13);
    std::uniform_int_distribution<size_t> pieceSize(1, 3000);
    for (int round = 0; round < 300; ++round) {
        const std::string file = longSortedFile(rng);
        for (const char* word : {"a", "aa", "ab", "ac", "abc", "a\xE4", "a\xE4\xE4", "a\xFF", "ba"}) {
            const std::string key = lookupKey(word);
            ScanOptions opt;
            if (std::strlen(word) == 1) opt.oneLetter = word;
            LookupState st;
            const bool found = scanLetterFile(file, key, st, true, opt);
            const Plain p = plainScan(file, key, false, opt.oneLetter);
            ASSERT_EQ(found, p.found) << file << "|" << word;
            ASSERT_EQ(st.LexRad, p.lexRad) << file << "|" << word;
            ASSERT_EQ(linesIn(file, st.RadNrBytes), p.lines) << file << "|" << word;
            ASSERT_EQ(std::vector<std::string>(st.Alt.begin(), st.Alt.begin() + st.AltAntal), p.alt)
                << file << "|" << word;

            size_t at = 0;
            const size_t piece = pieceSize(rng);
            std::string buf;
            LookupState pieces;
            scanLetterStream(
                [&](char* dst, size_t max) {
                    const size_t k = std::min({max, piece, file.size() - at});
                    std::memcpy(dst, file.data() + at, k);
                    at += k;
                    return k;
                },
                0, buf, key, pieces, true);
            ASSERT_EQ(pieces.RadNrBytes, st.RadNrBytes) << file << "|" << word << "|" << piece;
            ASSERT_EQ(pieces.LexRad, st.LexRad) << file << "|" << word << "|" << piece;
            ASSERT_LE(at, st.RadNrBytes + 64 + piece) << file << "|" << word << "|" << piece;
        }
    }
}

// UTF-8 letter files in which headwords begin with capitals and small
// letters of one, two and three bytes, sorted as the insertion sorts them,
// with long runs between them.
std::string utf8SortedFile(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 99), len(0, 4), ch(0, 4), longLine(60, 200);
    const std::vector<std::string> firsts = {"\xC3\xA4", "\xC3\x84", "\xD0\x94", "\xD0\xB4",
                                             "a", "A", "\xE2\x84\xAA", "\xC3\xA4"};
    const std::vector<std::string> rest = {"a", "b", "\xC3\xA4", "\xC3\x84", "\xD0\xB4"};
    std::vector<std::pair<std::string, std::string>> heads; // form, line
    for (int e = 4 + pick(rng) * 3; e > 0; --e) {
        std::string w = "." + firsts[static_cast<size_t>(pick(rng)) % firsts.size()];
        for (int n = len(rng); n > 0; --n) w += rest[static_cast<size_t>(ch(rng))];
        heads.emplace_back(comparisonForm(w, true), w);
    }
    std::stable_sort(heads.begin(), heads.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string f = ".\xE4\n\xE4\n";
    for (const auto& h : heads) {
        f += h.second + "\n";
        for (int k = pick(rng) % 3; k > 0; --k)
            f += (pick(rng) < 30 ? std::string(longLine(rng), 'x') : "alt") + "\n";
    }
    f += ".\xE4\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n";
    return f;
}

TEST(ScanDifferential, Utf8CapitalsCompareAsTheirSmallLetters) {
    std::mt19937 rng(17);
    for (int round = 0; round < 400; ++round) {
        const std::string file = utf8SortedFile(rng);
        for (const char* word : {"\xC3\xA4", "\xC3\x84" "a", "\xC3\xA4" "b", "\xC3\x84\xC3\xA4",
                                 "\xD0\x94" "a", "\xD0\xB4\xD0\xB4", "ab", "Ab", "\xE2\x84\xAA" "b",
                                 "kb"}) {
            const std::string key = lookupKey(word, true);
            ScanOptions opt;
            opt.utfLex = true;
            LookupState st;
            const bool found = scanLetterFile(file, key, st, true, opt);
            const Plain p = plainScan(file, key, true);
            ASSERT_EQ(found, p.found) << file << "|" << word;
            ASSERT_EQ(st.LexRad, p.lexRad) << file << "|" << word;
            ASSERT_EQ(std::vector<std::string>(st.Alt.begin(), st.Alt.begin() + st.AltAntal), p.alt)
                << file << "|" << word;
        }
    }
}

// The index of a cached letter file gives what the scan gives, on files in
// any order, with one-letter words taking their letter entry.
TEST(ScanDifferential, IndexedFilesMatchTheScan) {
    std::mt19937 rng(19);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = round % 2 ? randomFile(rng) : longSortedFile(rng);
        const LetterIndex index(file, false);
        for (const char* word : {"a", "ab", "aca", "a.", "b", "\xE4", "a ", "ccc", "a\xFF"}) {
            const std::string key = lookupKey(word);
            ScanOptions opt;
            if (std::strlen(word) == 1) opt.oneLetter = word;
            LookupState scanned, indexed;
            const bool found = scanLetterFile(file, key, scanned, true, opt);
            ASSERT_EQ(index.scan(key, indexed, true, opt), found) << word << "|" << file;
            ASSERT_EQ(indexed.LexRad, scanned.LexRad) << word << "|" << file;
            ASSERT_EQ(indexed.RadNrBytes, scanned.RadNrBytes) << word << "|" << file;
            ASSERT_EQ(std::vector<std::string>(indexed.Alt.begin(), indexed.Alt.begin() + indexed.AltAntal),
                      std::vector<std::string>(scanned.Alt.begin(), scanned.Alt.begin() + scanned.AltAntal))
                << word << "|" << file;
        }
    }
}

} // namespace
} // namespace vokabo
