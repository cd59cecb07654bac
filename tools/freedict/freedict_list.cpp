/*
 * Converts a dictd index and its article text into the lines of an insertion list. convert first
 * walks the index, cuts each article out of the text by offset and length, parses it and keeps
 * what the list can carry; then it joins the kept articles into lines. The two passes stay apart
 * because a single character above U+00FF turns the whole list to UTF-8, so the encoding is known
 * only once the last article is read. Articles that do not fit are counted and named in the
 * result.
 */
#include "freedict_list.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

#include <set>

namespace vokabo::freedict {
namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// True when every UTF-8 character of s is at most U+00FF.
bool fitsOneByte(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) continue;
        // The lead bytes C2 and C3 cover U+0080 to U+00FF, and the extra step passes their second
        // byte. So ö (C3 B6) fits, while д (D0 B4) ends the check.
        if (c == 0xC2 || c == 0xC3) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// An item the list can carry: no separator of the list, no leading or
// trailing character that the list reader would trim away.
bool listable(const std::string& s, const ListSeps& seps) {
    if (s.empty()) return false;
    for (char c : {seps.translation, seps.comment, seps.continuation})
        if (s.find(c) != std::string::npos) return false;
    return TrimSkiljetecken(s) == s;
}

} // namespace

// Offsets and lengths stay far below this, so that their sum cannot overflow.
constexpr long long kNumberMax = 1LL << 48;

long long decodeNumber(const std::string& digits) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    long long v = 0;
    for (char c : digits) {
        const auto p = alphabet.find(c);
        if (p == std::string::npos) return -1;
        v = v * 64 + static_cast<long long>(p);
        // Tested after each digit, so v is at most 2^48 before a multiplication and about 2^54
        // after it, well within long long. "BA" gives 1 * 64 + 0 = 64.
        if (v > kNumberMax) return -1; // no dictionary is that large
    }
    return v;
}

Article parseArticle(const std::string& text) {
    Article a;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        if (first) {
            first = false;
            const auto slash = line.find(" /");
            // The size test keeps one slash from serving as both the opening and the closing one,
            // as in "bil /". For "bil /bi:l/" slash is 3 and the size 10, so 4 characters from
            // position 5 are taken: "bi:l".
            if (slash != std::string::npos && line.size() > slash + 2 && line.back() == '/') {
                a.pronunciation = line.substr(slash + 2, line.size() - slash - 3);
                line = trim(line.substr(0, slash));
            }
            a.headword = line;
            continue;
        }
        // "1. sense": the number goes.
        size_t d = 0;
        while (d < line.size() && line[d] >= '0' && line[d] <= '9') ++d;
        // Only digits followed by a full stop and a space are a sense number; "1.5 liter" keeps
        // its figures.
        if (d > 0 && d + 1 < line.size() && line[d] == '.' && line[d + 1] == ' ')
            line = trim(line.substr(d + 2));
        size_t start = 0;
        // The items of every sense go into one flat list. After the last item comma is the line's
        // size, so start moves past it and the loop ends.
        while (start <= line.size()) {
            size_t comma = line.find(", ", start);
            if (comma == std::string::npos) comma = line.size();
            std::string t = trim(line.substr(start, comma - start));
            if (!t.empty()) a.translations.push_back(t);
            start = comma + 2;
        }
    }
    return a;
}

Conversion convert(std::istream& index, const std::string& dict, const ListSeps& seps) {
    Conversion out;
    std::vector<Article> articles;
    std::set<long long> seen;
    std::string line;
    while (readLine(index, line)) {
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        if (line.rfind("00database", 0) == 0 || line.rfind("00-database", 0) == 0) continue;
        const long long off = decodeNumber(line.substr(t1 + 1, t2 - t1 - 1));
        const long long len = decodeNumber(line.substr(t2 + 1));
        // Catches the -1 of decodeNumber and ranges outside the text before substr is called. This
        // comes before the check for repeated offsets, so each such index line counts as an
        // article of its own, named by its index word.
        if (off < 0 || len <= 0 || off + len > static_cast<long long>(dict.size())) {
            ++out.articles;
            ++out.skipped;
            out.skippedWords.push_back(line.substr(0, t1));
            continue;
        }
        if (!seen.insert(off).second) continue; // several index words, one article
        ++out.articles;
        Article a = parseArticle(dict.substr(off, len));
        // Unfit translations are dropped one by one; the article itself is skipped only when none
        // is left or its headword is unfit.
        std::vector<std::string> kept;
        for (auto& t : a.translations)
            if (listable(t, seps) && t.size() <= 250) kept.push_back(t);
        a.translations = std::move(kept);
        // The list drops full stops from headwords, so such words cannot go in.
        if (!listable(a.headword, seps) || a.headword.find('.') != std::string::npos ||
            a.translations.empty()) {
            ++out.skipped;
            out.skippedWords.push_back(a.headword);
            continue;
        }
        articles.push_back(std::move(a));
    }

    bool oneByte = true;
    for (const auto& a : articles) {
        oneByte = oneByte && fitsOneByte(a.headword) && fitsOneByte(a.pronunciation);
        for (const auto& t : a.translations) oneByte = oneByte && fitsOneByte(t);
    }
    out.utf8 = !oneByte;
    auto code = [&](const std::string& s) { return oneByte ? Utf8ToKod(s, 0) : s; };

    const std::string sepT = std::string(" ") + seps.translation + " ";
    const std::string sepC = std::string(" ") + seps.comment + " ";
    for (const auto& a : articles) {
        // Long entries go on over several lines: the continuation mark ends a
        // line and the next one starts with the separator of the next item.
        std::string cur = code(a.headword);
        auto add = [&](const std::string& sep, const std::string& item) {
            // The 2 is room for the space and the continuation mark. With 230 bytes in cur, a
            // separator of 3 and an item of 6 make 241, so the line is closed first. Sizes are
            // bytes after code(), and an item is not split.
            if (cur.size() + sep.size() + item.size() + 2 > 240) {
                out.lines.push_back(cur + " " + seps.continuation);
                cur.clear();
            }
            cur += sep + item;
        };
        for (const auto& t : a.translations) add(sepT, code(t));
        if (!a.pronunciation.empty()) add(sepC, code("Uttal: [" + a.pronunciation + "]"));
        out.lines.push_back(cur);
    }
    return out;
}

std::string utfCharacterTable() {
    std::string t = "Teckentabell f\xC3\xB6r ett lexikon i UTF-8\nKodtext\n";
    // These fillers push "UTF" down to the line where the code is declared.
    for (int i = 1; i <= 10; ++i) t += "-\n";
    t += "UTF\n";
    return t;
}

} // namespace vokabo::freedict
