#include "document/line_ends.h"

namespace vokabo {

namespace {

// The code point of the UTF-8 character that starts at `at` (or of the
// broken byte there).
char32_t codeAt(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    const int n = b < 0xC0 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = n == 0 ? b : n == 1 ? b & 0x1F : n == 2 ? b & 0x0F : b & 0x07;
    for (int k = 1; k <= n && at + k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return c;
}

char32_t lastCode(std::string_view s) {
    std::size_t at = s.size() - 1;
    while (at > 0 && s.size() - at < 4 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
        --at;
    return codeAt(s, at);
}

// Scripts that put no space between words: a line end inside them is no
// word break.
bool writtenWithoutSpaces(char32_t c) {
    static constexpr char32_t ranges[][2] = {
        {0x0E00, 0x0EFF},   // Thai, Lao
        {0x1000, 0x109F},   // Myanmar
        {0x1780, 0x17FF},   // Khmer
        {0x2E80, 0x2FDF},   // CJK radicals
        {0x3000, 0x312F},   // CJK punctuation, kana, bopomofo
        {0x31A0, 0x31FF},   // bopomofo, strokes, kana
        {0x3400, 0x4DBF},   // CJK
        {0x4E00, 0x9FFF},   // CJK
        {0xF900, 0xFAFF},   // CJK compatibility
        {0xFE30, 0xFE4F},   // CJK forms
        {0xFF00, 0xFFEF},   // full- and half-width forms
        {0x20000, 0x3FFFF}, // CJK
    };
    for (const auto& r : ranges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

} // namespace

std::string_view lineJoint(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return {};
    const char32_t end = lastCode(first), start = codeAt(second, 0);
    if (end == '-' || end == ' ' || end == '\t' || start == ' ' || start == '\t') return {};
    if (writtenWithoutSpaces(end) || writtenWithoutSpaces(start)) return {};
    return " ";
}

std::vector<std::string> RadslutBort(std::vector<std::string> lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    // The walk of the command, lines counted from 0: at i (from 1, while
    // i < count - 2, the count taken anew) line i takes line i + 1 when both
    // hold text. Done as one pass that keeps the count the walk would see.
    std::size_t count = lines.size();
    std::size_t i = 0;
    for (std::size_t src = 0; src < lines.size(); ++src) {
        out.push_back(std::move(lines[src]));
        i = out.size() - 1;
        if (i >= 1 && i + 2 < count && !out[i].empty() && src + 1 < lines.size() &&
            !lines[src + 1].empty()) {
            out[i] += lineJoint(out[i], lines[src + 1]);
            out[i] += lines[src + 1];
            ++src;
            --count;
        }
    }
    return out;
}

std::vector<std::string> RadslutIn(const std::vector<std::vector<std::string>>& view) {
    std::vector<std::string> out;
    for (const auto& pieces : view) {
        if (pieces.empty()) out.emplace_back();
        for (const auto& p : pieces) out.push_back(p);
    }
    return out;
}

std::optional<std::size_t> findForward(std::u16string_view text, std::u16string_view what,
                                       std::size_t from) {
    if (what.empty() || from > text.size()) return std::nullopt;
    const std::size_t at = text.find(what, from);
    if (at == std::u16string_view::npos) return std::nullopt;
    return at;
}

} // namespace vokabo
