/*
 * Packs a semicolon-separated list of Unicode characters into a small text file and reads it back
 * to name characters. writeCharNames stores each code as the step from the one before and each
 * name as the part that differs from the one before; CharNames::read undoes this into sorted
 * entries over one shared text. The two must therefore keep the same running code and name, and a
 * change of format has to be made in both. describeCharacters uses the names to spell out a
 * string.
 */
#include "mousegrid/char_names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "textcode/case_fold.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

// read accepts a file only if its first line is exactly this, so changing it shuts out the files
// already written.
constexpr const char* kHeader = "Vokabo teckennamn 1";
// The shared prefix length is one character from '0' (0) to '~' (78).
constexpr size_t kMaxPrefix = '~' - '0';

// digits is a minimum, not a limit: with 4, 0x41 gives "0041" and 0x1F600 gives "1F600".
std::string hex(char32_t c, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, static_cast<unsigned>(c));
    return buf;
}

// Empty fields are kept: "a;;b" gives three and an empty line gives one, so field numbers stay
// true to the columns.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> f;
    size_t at = 0;
    for (size_t q; (q = line.find(';', at)) != std::string::npos; at = q + 1) f.push_back(line.substr(at, q - at));
    f.push_back(line.substr(at));
    return f;
}

bool parseHex(const std::string& s, char32_t& out) {
    // Six digits at most keep the sum far from overflow. Lower-case digits are refused, and out is
    // left unchanged on failure.
    if (s.empty() || s.size() > 6) return false;
    unsigned long v = 0;
    for (char c : s) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned long>(d);
    }
    if (v > 0x10FFFF) return false;
    out = static_cast<char32_t>(v);
    return true;
}

// The name of a range of code points whose names are made by rule.
std::optional<std::string> rangePrefix(const std::string& label, bool& hangul) {
    // Only the start of the label is compared, so "<CJK Ideograph Extension A, First>" matches as
    // well as the plain range.
    hangul = false;
    if (label.starts_with("<CJK Ideograph")) return "CJK UNIFIED IDEOGRAPH-";
    if (label.starts_with("<Tangut Ideograph")) return "TANGUT IDEOGRAPH-";
    if (label.starts_with("<Hangul Syllable")) {
        hangul = true;
        return "HANGUL SYLLABLE ";
    }
    return std::nullopt; // private use, surrogates
}

// The jamo short names of the Hangul syllable rule (Unicode, chapter 3.12).
constexpr std::array<const char*, 19> kLead = {"G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S",
                                               "SS", "", "J", "JJ", "C", "K", "T", "P", "H"};
constexpr std::array<const char*, 21> kVowel = {"A", "AE", "YA", "YAE", "EO", "E", "YEO", "YE", "O", "WA", "WAE",
                                                "OE", "YO", "U", "WEO", "WE", "WI", "YU", "EU", "YI", "I"};
constexpr std::array<const char*, 28> kTail = {"", "G", "GG", "GS", "N", "NJ", "NH", "D", "L", "LG",
                                               "LM", "LB", "LS", "LT", "LP", "LH", "M", "B", "BS", "S",
                                               "SS", "NG", "J", "C", "K", "T", "P", "H"};

std::string hangulName(char32_t c) {
    // Each lead has 588 syllables, 21 vowels times 28 tails. U+D55C lies 10588 past U+AC00: lead
    // 18 is "H", the remainder 4 gives vowel 0 "A" and tail 4 "N", so "HAN". A code outside AC00
    // to D7A3 would index beyond the tables.
    const unsigned s = static_cast<unsigned>(c) - 0xAC00;
    return std::string(kLead[s / 588]) + kVowel[s % 588 / 28] + kTail[s % 28];
}

FileError badFile(const std::string& why) { return FileError("Teckennamnen kunde inte läsas: " + why); }

} // namespace

std::string writeCharNames(std::istream& in) {
    std::string out = std::string(kHeader) + "\n", line, prev, rangeStart;
    char32_t prevCode = 0, first = 0;
    bool any = false;
    while (readLine(in, line)) {
        const std::vector<std::string> f = splitFields(line);
        char32_t code;
        // Lines without a name field or a valid code are passed over, not treated as errors.
        if (f.size() < 2 || !parseHex(f[0], code)) continue;
        std::string name = f[1];
        if (name.starts_with('<')) {
            // A range comes as two lines; the first is only remembered until its ", Last>" line
            // arrives.
            if (name.ends_with(", First>")) {
                first = code;
                rangeStart = name;
                continue;
            }
            bool hangul;
            if (name.ends_with(", Last>")) {
                // Range lines leave prev and prevCode alone, as read does, so they may stand
                // between names without upsetting the steps. A range without a naming rule is
                // dropped.
                if (const auto prefix = rangePrefix(rangeStart, hangul))
                    out += std::string(hangul ? "+" : "*") + hex(first, 4) + ";" + hex(code, 4) + ";" + *prefix + "\n";
                continue;
            }
            // Controls share one placeholder name, so the name in field 10 stands in; a control
            // without one is left out.
            if (name != "<control>" || f.size() < 11 || f[10].empty()) continue;
            name = f[10]; // the control's old name
        }
        size_t shared = 0;
        while (shared < kMaxPrefix && shared < prev.size() && shared < name.size() && prev[shared] == name[shared])
            ++shared;
        // Codes must rise, since read refuses a step of 0. A list that begins with U+0020 starts
        // with step 21 hexadecimal, because -1 + 33 is 32. A step of 1 is left blank.
        const char32_t step = any ? code - prevCode : code + 1; // the first counts from -1
        if (step != 1) out += hex(step, 1);
        out += ';';
        // After "LATIN CAPITAL LETTER A", the next letter B shares 21 bytes; '0' + 21 is 'E', so
        // the whole line is ";EB".
        out += static_cast<char>('0' + shared);
        out += name.substr(shared);
        out += '\n';
        prev = std::move(name);
        prevCode = code;
        any = true;
    }
    return out;
}

CharNames CharNames::read(std::istream& in) {
    CharNames n;
    std::string line, prev;
    if (!readLine(in, line) || line != kHeader) throw badFile("första raden är inte \"" + std::string(kHeader) + "\"");
    long long code = -1;
    while (readLine(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '*' || line[0] == '+') {
            const std::vector<std::string> f = splitFields(line.substr(1));
            Range r;
            if (f.size() != 3 || !parseHex(f[0], r.first) || !parseHex(f[1], r.last) || r.first > r.last)
                throw badFile("raden \"" + line + "\"");
            r.hangul = line[0] == '+';
            // hangulName relies on these bounds to stay inside its tables.
            if (r.hangul && (r.first < 0xAC00 || r.last > 0xD7A3)) throw badFile("raden \"" + line + "\"");
            r.prefix = f[2];
            n.ranges_.push_back(std::move(r));
            continue;
        }
        const size_t semi = line.find(';');
        // Stays 1 when nothing stands before the semicolon.
        char32_t step = 1;
        if (semi == std::string::npos || semi + 1 >= line.size() || (semi > 0 && !parseHex(line.substr(0, semi), step)))
            throw badFile("raden \"" + line + "\"");
        // A character below '0' wraps to a huge number here, so it is tested by itself on the next
        // line.
        const size_t shared = static_cast<unsigned char>(line[semi + 1]) - '0';
        // A prefix longer than the last name would make resize pad it with zero bytes. Refusing
        // step 0 keeps the codes strictly rising, which the binary search in name() needs.
        if (line[semi + 1] < '0' || shared > kMaxPrefix || shared > prev.size() || step == 0)
            throw badFile("raden \"" + line + "\"");
        code += step;
        if (code > 0x10FFFF) throw badFile("raden \"" + line + "\"");
        prev.resize(shared);
        prev += line.substr(semi + 2);
        // The offset is the text's length before this name is added, so the entry must be made
        // before the append.
        n.entries_.push_back({static_cast<char32_t>(code), static_cast<uint32_t>(n.text_.size()),
                              static_cast<uint32_t>(prev.size())});
        n.text_ += prev;
    }
    return n;
}

CharNames CharNames::read(const std::filesystem::path& file) {
    // The whole file is read first, with a limit on its size, and then parsed from memory.
    std::istringstream in(readSmallFile(file, kCharacterTableMax));
    return read(in);
}

std::optional<std::string> CharNames::name(char32_t c) const {
    // Single names win over ranges. U+4E00 has no entry of its own, so its range gives "CJK
    // UNIFIED IDEOGRAPH-4E00"; a code found in neither gives nullopt.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), c,
                                     [](const Entry& e, char32_t v) { return e.code < v; });
    if (it != entries_.end() && it->code == c) return text_.substr(it->offset, it->length);
    for (const Range& r : ranges_)
        if (c >= r.first && c <= r.last) return r.prefix + (r.hangul ? hangulName(c) : hex(c, 4));
    return std::nullopt;
}

std::string describeCharacters(const std::string& text, const CharNames* names) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c;
        size_t len;
        if (!decodeUtf8(text, pos, c, len)) {
            c = static_cast<unsigned char>(text[pos]);
            // Moves on by one byte, so the loop still reaches the end of malformed text.
            len = 1;
            if (c >= 0x80) c = 0xFFFD; // a lone byte is no character
        }
        pos += len;
        if (!out.empty()) out += " + ";
        out += "U+" + hex(c, 4);
        // Without a table, or for a character it does not name, the code stands alone: "A" gives
        // "U+0041 LATIN CAPITAL LETTER A" or just "U+0041".
        if (names)
            if (const auto n = names->name(c)) out += " " + *n;
    }
    return out;
}

} // namespace vokabo
