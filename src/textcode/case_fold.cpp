/*
 * Folds the case of UTF-8 text one character at a time. The string functions decode a sequence
 * with decodeUtf8, map its code point through the run table and write the result back, or copy the
 * original bytes when nothing changes. ASCII and broken bytes fail to decode and are handled as
 * single bytes, so no input stops the loops.
 */
#include "textcode/case_fold.h"

#include "textcode/textcode.h"

#include <algorithm>
#include <iterator>

namespace vokabo {
namespace {

// Capitals from first to last, step apart, each with its small letter delta away. A run with first
// 0x100, step 2 and delta 1 would map 0x102 to 0x103 and leave 0x101 alone.
struct CaseRun {
    char32_t first, last;
    int delta;
    int step;
};

// The runs must be sorted by first for the binary search in lowerCodePoint, which then tests one
// run only.
constexpr CaseRun kRuns[] = {
#include "textcode/case_table.inc"
};

} // namespace

char32_t lowerCodePoint(char32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    // Finds the first run that begins after cp; the run before it is the only candidate.
    const auto it = std::upper_bound(std::begin(kRuns), std::end(kRuns), cp,
                                     [](char32_t c, const CaseRun& r) { return c < r.first; });
    if (it == std::begin(kRuns)) return cp;
    const CaseRun& r = *std::prev(it);
    if (cp > r.last || (cp - r.first) % static_cast<char32_t>(r.step) != 0) return cp;
    return static_cast<char32_t>(static_cast<long>(cp) + r.delta);
}

char32_t upperCodePoint(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    // The table maps capitals to small letters; few words need the way back,
    // so it is walked whole.
    char32_t best = cp;
    for (const CaseRun& r : kRuns) {
        const long from = static_cast<long>(cp) - r.delta;
        if (from < static_cast<long>(r.first) || from > static_cast<long>(r.last)) continue;
        const auto c = static_cast<char32_t>(from);
        if ((c - r.first) % static_cast<char32_t>(r.step) != 0) continue;
        // best equal to cp means that no capital has been found yet; after that only a lower one
        // replaces it.
        if (best == cp || c < best) best = c;
    }
    return best;
}

bool decodeUtf8(std::string_view s, size_t pos, char32_t& cp, size_t& len) {
    if (pos >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[pos]);
    size_t n;
    char32_t c;
    // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2. ASCII
    // returns false as well, and callers must handle it.
    if (b >= 0xC2 && b <= 0xDF) { n = 2; c = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; c = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; c = b & 0x07; }
    else return false;
    if (pos + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
        const auto x = static_cast<unsigned char>(s[pos + k]);
        if (x < 0x80 || x > 0xBF) return false;
        // Each continuation byte adds six bits: C3 85 gives 3, then 3 * 64 + 5 = 0xC5, which is Å.
        c = (c << 6) | (x & 0x3F);
    }
    // Overlong forms, surrogates and code points past 0x10FFFF are no characters.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return false;
    cp = c;
    len = n;
    return true;
}

size_t utf8CharLength(std::string_view s, size_t pos) {
    if (pos >= s.size()) return 0;
    char32_t cp;
    size_t len;
    return decodeUtf8(s, pos, cp, len) ? len : 1;
}

size_t appendLowerChar(std::string& out, std::string_view s, size_t pos) {
    char32_t cp;
    size_t len;
    if (!decodeUtf8(s, pos, cp, len)) {
        if (pos >= s.size()) return 0;
        const auto b = static_cast<unsigned char>(s[pos]);
        out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b));
        return 1;
    }
    const char32_t lower = lowerCodePoint(cp);
    if (lower == cp) out.append(s.substr(pos, len));
    else appendUtf8(out, static_cast<long>(lower));
    // Counts the bytes read, not those written, since the small letter may have another length in
    // UTF-8.
    return len;
}

std::string lowerUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) i += appendLowerChar(out, s, i);
    return out;
}

std::string upperUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t len;
        if (!decodeUtf8(s, i, cp, len)) {
            // Only one byte is passed over, so a valid character right after a broken lead byte is
            // still decoded.
            const auto b = static_cast<unsigned char>(s[i++]);
            out.push_back(static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b));
            continue;
        }
        const char32_t upper = upperCodePoint(cp);
        if (upper == cp) out.append(s.substr(i, len));
        else appendUtf8(out, static_cast<long>(upper));
        i += len;
    }
    return out;
}

} // namespace vokabo
