// Converts a Wubi 86 phrase table, as tab-separated lines "code, phrase,
// frequency, row" (exported from Debian's ibus-table-wubi), into the
// program's data:
//   OUT/wubi/<letter>alt.wub  the candidates of each code, codes sorted
//                              byte-wise, at most 10 per code by frequency
//                              and then row, each with its frequency
//                              (docs/formats/wubi.md);
//   OUT/musteck2100.tab        the two-byte board for Chinese: the 4,032 most
//                              frequent single characters in 64 groups of 63;
//   OUT/musteck2200.tab        the two-byte board for all 11,172 Hangul syllables.
//
//   vokabo-wubi TABLE.tsv OUT
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "textcode/files.h"

namespace {

// Owns the strings that the candidate lists point into. The table's columns arrive in this order:
// code, phrase, freq, id.
struct Row {
    std::string code, phrase;
    long long freq;
    long long id;
};

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// adds 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Decodes three- and four-byte sequences and ASCII. Empty, cut-off and two-byte input gives -1,
// which the caller's lower bound of 0x2E80 drops along with the small code points.
long firstCodePoint(const std::string& s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) return -1;
    if (b(0) < 0x80) return b(0);
    if (b(0) >= 0xE0 && b(0) < 0xF0 && s.size() >= 3)
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    if (b(0) >= 0xF0 && s.size() >= 4)
        return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    return -1;
}

// Has no one-byte or four-byte form, so c must lie in 0x80..0xFFFF. The Hangul syllables passed
// here take the three-byte branch: 0xAC00 becomes EA B0 80.
std::string utf8Of(long c) {
    std::string out;
    if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// Reports a FileError on standard error and turns it into false, so that main can end with status
// 1. Files written earlier in the run stay.
bool writeFile(const std::filesystem::path& p, const std::string& text) {
    try {
        vokabo::writeFileAtomic(p, text);
    } catch (const vokabo::FileError& e) {
        std::cerr << e.what() << "\n";
        return false;
    }
    return true;
}

// Shared by all calls of three(): the next call overwrites the text, so a result must be copied
// into a string before three() is called again.
char digitsBuf[16];
const char* three(int v) {
    std::snprintf(digitsBuf, sizeof digitsBuf, "%03d", v);
    return digitsBuf;
}

// Hangul syllable romanisation by the jamo short names of Unicode.
std::string hangulName(long c) {
    // L, V and T hold the 19 initials, 21 vowels and 28 finals in code point order. The empty
    // entry in L is the silent initial, the one in T a syllable without a final.
    static const char* L[] = {"g", "kk", "n", "d", "tt", "r", "m", "b", "pp", "s",
                              "ss", "", "j", "jj", "ch", "k", "t", "p", "h"};
    static const char* V[] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae",
                              "oe", "yo", "u", "wo", "we", "wi", "yu", "eu", "ui", "i"};
    static const char* T[] = {"", "k", "kk", "ks", "n", "nj", "nh", "t", "l", "lk", "lm", "lb", "ls", "lt",
                              "lp", "lh", "m", "p", "ps", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};
    // Each initial spans 21 * 28 = 588 syllables and each vowel 28. For U+D55C, s is 10588:
    // initial 18 "h", vowel 0 "a", final 4 "n", giving "han". A c outside U+AC00..U+D7A3 would
    // index past the tables.
    const long s = c - 0xAC00;
    return std::string(L[s / 588]) + V[(s % 588) / 28] + T[s % 28];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Användning: vokabo-wubi TABELL.tsv UTMAPP\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "Kan inte öppna " << argv[1] << "\n";
        return 1;
    }
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        size_t a = 0;
        // Empty fields are kept, so the column count tested below stays true to the line.
        for (size_t b; (b = line.find('\t', a)) != std::string::npos; a = b + 1) f.push_back(line.substr(a, b - a));
        f.push_back(line.substr(a));
        if (f.size() != 4 || f[0].empty() || f[1].empty()) continue;
        // The code's first letter becomes part of a file name and the code itself a heading line,
        // so only small a-z passes.
        if (f[0].find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
        if (f[1].find_first_of("\n\r") != std::string::npos) continue;
        rows.push_back({f[0], f[1], std::atoll(f[2].c_str()), std::atoll(f[3].c_str())});
    }
    if (in.bad() || rows.empty()) {
        std::cerr << "Inga rader i " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out / "wubi", ec);

    // Candidate files: codes sorted byte-wise, candidates by frequency, then row.
    std::map<std::string, std::vector<const Row*>> byCode;
    // The lists point into rows, which must not grow from here on.
    for (const Row& r : rows) byCode[r.code].push_back(&r);
    std::map<char, std::string> files;
    for (auto& [code, list] : byCode) {
        // Rows equal in both frequency and id keep their order in the table.
        std::stable_sort(list.begin(), list.end(), [](const Row* x, const Row* y) {
            return x->freq != y->freq ? x->freq > y->freq : x->id < y->id;
        });
        std::string& f = files[code[0]];
        f += "." + code + "\n";
        // A negative frequency still sorts by its real value but is written as 0.
        for (size_t i = 0; i < list.size() && i < 10; ++i)
            f += list[i]->phrase + "\t" + std::to_string(std::max(0LL, list[i]->freq)) + "\n";
    }
    for (const auto& [letter, text] : files)
        if (!writeFile(out / "wubi" / (std::string(1, letter) + "alt.wub"), text)) return 1;

    // The 4,032 most frequent single characters, each with its codes.
    struct Char {
        // The highest frequency and the lowest id over the character's rows, which may come from
        // different rows.
        long long freq, id;
        std::string codes;
    };
    std::map<std::string, Char> chars;
    for (const Row& r : rows) {
        if (utf8Length(r.phrase) != 1 || firstCodePoint(r.phrase) < 0x2E80) continue;
        auto [it, fresh] = chars.try_emplace(r.phrase, Char{r.freq, r.id, r.code});
        if (fresh) continue;
        if (r.freq > it->second.freq) it->second.freq = r.freq;
        it->second.id = std::min(it->second.id, r.id);
        // The length is tested before appending, so the text can pass 12: with four-letter codes
        // it grows 4, 9, 14 and then stops, at three codes. They stand in table order, not by
        // frequency.
        if (it->second.codes.size() < 12) it->second.codes += " " + r.code;
    }
    std::vector<std::pair<std::string, const Char*>> order;
    for (const auto& [ch, c] : chars) order.emplace_back(ch, &c);
    // Full ties fall back to the byte order of the characters, which the map supplies.
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        return x.second->freq != y.second->freq ? x.second->freq > y.second->freq
                                                : x.second->id < y.second->id;
    });
    // 64 groups fill the codes 192..255; a larger table is cut here, a smaller one leaves the last
    // group short.
    order.resize(std::min<size_t>(order.size(), 64 * 63));
    std::string zh = "Tangentbordsnamn: Kinesiska\n"
                     "# Grupp: klicka på en grupp, sedan på tecknet. Kommentaren är tecknets wubikoder.\n";
    for (size_t g = 0; g * 63 < order.size(); ++g) {
        std::string members;
        // The group's label shows at most its first 8 characters, though the group holds up to 63.
        for (size_t k = 0; k < 63 && g * 63 + k < order.size() && k < 8; ++k) members += order[g * 63 + k].first;
        zh += std::string(",") + three(int(192 + g)) + " zh" + order[g * 63].first + " " + members + "\n";
    }
    for (size_t i = 0; i < order.size(); ++i) {
        zh += std::string(".") + three(int(192 + i / 63));
        // A statement of its own because both numbers use the one buffer of three(). For i = 100
        // the entry starts ".193038": group 1, place 38.
        zh += three(int(i % 63 + 1));
        zh += " " + order[i].first + "  " + order[i].second->codes + "\n";
    }
    if (!writeFile(out / "musteck2100.tab", zh)) return 1;

    // Every Hangul syllable, 63 to a group: the first 64 groups on codes
    // 192..255 (the board's first page), the rest on codes 64..177 (pages 2
    // and 3). No group takes a digit's code (48..57), which the number of a
    // dot entry could be taken for.
    constexpr int kSyllables = 11172;
    // 11172 syllables make 178 groups, 0..177, the last with 21 syllables. Group 63 gets code 255
    // and group 64 code 64, so the two ranges don't meet.
    const auto groupCode = [](int g) { return g < 64 ? 192 + g : g; };
    std::string ko = "Tangentbordsnamn: Koreanska\n"
                     "# Grupp: klicka på en grupp, sedan på stavelsen. Kommentaren är stavelsens uttal.\n"
                     "# Sidan 0 visar grupperna 가 till 뮁, sidorna 2 och 3 grupperna 므 till 힏.\n";
    for (int g = 0; g * 63 < kSyllables; ++g)
        ko += std::string(",") + three(groupCode(g)) + " ko" + utf8Of(0xAC00 + g * 63) + " " +
              hangulName(0xAC00 + g * 63) + "\n";
    // Walks the syllables in code point order: i = 4032 opens group 64 and is written as ".064001"
    // with U+BBC0.
    for (int i = 0; i < kSyllables; ++i) {
        const long c = 0xAC00 + i;
        ko += std::string(".") + three(groupCode(i / 63));
        ko += three(i % 63 + 1);
        ko += " " + utf8Of(c) + "  " + hangulName(c) + "\n";
    }
    return writeFile(out / "musteck2200.tab", ko) ? 0 : 1;
}
