/*
 * Turns link files into records, and a link line plus a word into an address. Both readers share
 * readLinks, which sorts lines by shape and length, carries replacement pairs and numbers along as
 * state, and copies that state into each record it takes. They differ in the `take` test, the
 * record limit and whether an item may borrow earlier pairs.
 */
#include "web/web_links.h"

#include <charconv>
#include <sstream>

#include "textcode/case_fold.h"
#include "textcode/files.h"

namespace vokabo {

namespace {

// The characters of a UTF-8 text, each as its bytes. A byte that begins no
// whole sequence is a character of its own, so that a control byte after it
// is still seen as one.
std::vector<std::string_view> characters(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = utf8CharLength(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool isControl(std::string_view c) {
    return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F);
}

bool isEndLine(const std::string& raw) {
    return raw == "\xFF\xFF\xFF\xFF\xFF" || raw == "ÿÿÿÿÿ";
}

// Only outer spaces are allowed: " 12 " gives 12, while "12a", a blank line or an overflowing
// number gives false.
bool parseNumber(std::string_view line, int& v) {
    const size_t b = line.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    const size_t e = line.find_last_not_of(' ') + 1;
    const char* first = line.data() + b;
    const char* last = line.data() + e;
    const auto [p, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && p == last;
}

// Reads both files; `take` says whether a link line becomes a record.
template <class Take>
WebLinks readLinks(std::istream& in, int webA, size_t maxRecords, bool nameEarlier,
                   const WebLineDecoder& toUtf8, Take take) {
    WebLinks r;
    r.WebA = webA;
    WebPairs pairs; // the run in force
    bool inRun = false;
    std::string raw;
    while (readLine(in, raw)) {
        if (isEndLine(raw)) break;
        std::string line = toUtf8(raw);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string_view> ch = characters(line);
        if (ch.size() >= 3 && ch.size() <= 22 && ch[1] == "=") {
            // The first replacement line after a line of another kind starts a new set; until then
            // the old set stays in force for the links that follow.
            if (!inRun) pairs.clear();
            inRun = true;
            if (pairs.size() < static_cast<size_t>(kWebPairs)) {
                std::string text;
                for (size_t i = 2; i < ch.size(); ++i)
                    if (!isControl(ch[i])) text += ch[i];
                pairs.emplace_back(std::string(ch[0]), text);
            }
            continue;
        }
        inRun = false;
        if (ch.size() < 4) {
            // While WebA is not positive a number sets it, later ones set WebB: from 0, the lines
            // "20", "1", "2" leave WebA 20 and WebB 2.
            int v = 0;
            if (!parseNumber(line, v)) continue; // a blank or broken line says nothing
            (r.WebA > 0 ? r.WebB : r.WebA) = v;
            continue;
        }
        if (r.records.size() >= maxRecords || !take(r, line)) continue;
        WebPost p;
        p.A = r.WebA;
        p.B = r.WebB;
        p.raw = raw;
        p.S = line;
        p.pairs = pairs;
        // A line such as "<3 ..." gets the pairs of records[2] instead of the run in force; a
        // number not yet stored changes nothing.
        if (nameEarlier)
            if (const int n = namedRecord(line, static_cast<int>(r.records.size())))
                p.pairs = r.records[n - 1].pairs;
        r.records.push_back(std::move(p));
    }
    return r;
}

std::istringstream openText(const std::string& path) {
    return std::istringstream(readSmallFile(bytePath(path), kLinkFileMax));
}

} // namespace

WebLinks readWebTxt(std::istream& in, int altAntal, const WebLineDecoder& toUtf8) {
    const int base = std::max(altAntal, 0);
    return readLinks(in, 0, kWebRecords, false, toUtf8,
                     [base](const WebLinks& r, const std::string&) {
                         // With altAntal 3 and WebA 5, links are taken at 3 and 4 alternatives and
                         // refused at 5. WebA 0 sets no limit, a negative one refuses every link.
                         const int alts = base + static_cast<int>(r.records.size());
                         return alts + 1 < 102 && (alts < r.WebA || r.WebA == 0) && r.WebB < 5;
                     });
}

WebLinks readWebList(std::istream& in, int webA, const WebLineDecoder& toUtf8) {
    // readLinks calls this test only for lines of four characters or more, so l[0] exists.
    return readLinks(
        in, webA, kWebListRecords, true, toUtf8,
        [](const WebLinks&, const std::string& l) { return l[0] == '<' || l[0] == '>'; });
}

WebLinks readWebTxt(const std::string& path, int altAntal, const WebLineDecoder& toUtf8) {
    std::istringstream in = openText(path);
    return readWebTxt(in, altAntal, toUtf8);
}

WebLinks readWebList(const std::string& path, int webA, const WebLineDecoder& toUtf8) {
    std::istringstream in = openText(path);
    return readWebList(in, webA, toUtf8);
}

int namedRecord(std::string_view link, int count) {
    if (characters(link).size() < 4) return 0;
    auto digit = [&](size_t i) { return i < link.size() && link[i] >= '0' && link[i] <= '9'; };
    if (!digit(1)) return 0;
    // "<12" names 12 and "<1a" names 1; with 5 records, 12 gives 0 and not 1.
    int n = link[1] - '0';
    if (digit(2)) n = n * 10 + (link[2] - '0');
    return n >= 1 && n <= count ? n : 0;
}

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // "å" becomes "%C3%A5"; the unsigned type keeps c >> 4 within the hex table.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string buildLink(std::string_view link, std::string_view word, const WebPairs& pairs) {
    const bool local = !link.empty() && link[0] == '>';
    std::string inserted;
    for (std::string_view c : characters(word)) {
        if (isControl(c)) continue;
        bool replaced = false;
        // Pair texts go in unencoded, so å=%E5 yields %E5 and not %25E5; two pairs for the same
        // character both add their text.
        for (const auto& [from, to] : pairs)
            if (c == from) {
                inserted += to;
                replaced = true;
            }
        if (!replaced) inserted += local ? std::string(c) : percentEncode(c);
    }
    std::string address;
    bool copying = false, first = true;
    for (std::string_view c : characters(link)) {
        if (c != "\"") {
            if (copying && !isControl(c)) address += c;
            continue;
        }
        // Take <"a/"?"/b" and the word x: mark one starts copying, mark two stops it, mark three
        // inserts x and copies on, giving a/x/b. Mark four stops again, and a fifth would insert
        // the word once more.
        if (first) {
            if (copying) first = false;
            copying = !copying;
        } else {
            address += inserted;
            first = copying = true;
        }
    }
    return address;
}

} // namespace vokabo
