#include "document/line_ends.h"

namespace vokabo {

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
