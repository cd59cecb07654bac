#include "input/wubi.h"

#include <algorithm>
#include <charconv>

namespace vokabo {

namespace {

// A candidate line: the candidate, then, after a tab, how common it is.
// A line without a tab (a file written before frequencies were kept) is
// as common as any other such line.
std::string_view candidateOf(std::string_view line, unsigned long long* freq) {
    const size_t tab = line.find('\t');
    if (freq) {
        *freq = 0;
        if (tab != std::string_view::npos) {
            const std::string_view f = line.substr(tab + 1);
            std::from_chars(f.data(), f.data() + f.size(), *freq);
        }
    }
    return line.substr(0, tab);
}

} // namespace

void wubiCandidates(const std::vector<std::string>& lines, std::string_view kod,
                    std::array<std::string, 10>& kand, std::array<std::string, 10>& rest) {
    for (auto& k : kand) k.clear();
    for (auto& r : rest) r.clear();
    size_t n = 0;
    const auto shown = [&](std::string_view c) {
        return std::find(kand.begin(), kand.begin() + long(n), c) != kand.begin() + long(n);
    };
    // The code lines are sorted byte-wise: the codes that begin with `kod`
    // follow it, and the first code past them ends the search. The code's
    // own candidates come first, in file order; those of the longer codes
    // are gathered and offered by how common they are.
    struct Longer {
        unsigned long long freq;
        std::string_view candidate, code;
    };
    std::vector<Longer> longer;
    std::string_view code;
    bool within = false, own = false;
    for (const std::string& l : lines) {
        if (l.empty() || l[0] == '.') {
            code = l;
            within = code.starts_with(kod);
            own = code == kod;
            if (!within && code > kod) break;
            continue;
        }
        if (!within) continue;
        unsigned long long freq;
        const std::string_view c = candidateOf(l, &freq);
        if (c.empty()) continue;
        if (!own) {
            longer.push_back({freq, c, code});
        } else if (n < kand.size() && !shown(c)) {
            kand[n] = c;
            rest[n++].clear();
        }
    }
    std::stable_sort(longer.begin(), longer.end(),
                     [](const Longer& a, const Longer& b) { return a.freq > b.freq; });
    for (const Longer& l : longer) {
        if (n == kand.size()) break;
        if (shown(l.candidate)) continue; // once, with its most common code
        kand[n] = l.candidate;
        rest[n++] = std::string(l.code.substr(kod.size()));
    }
}

void wubiCandidates(const std::vector<std::string>& lines, std::string_view kod,
                    std::array<std::string, 10>& kand) {
    std::array<std::string, 10> rest;
    wubiCandidates(lines, kod, kand, rest);
}

bool isWubiCode(std::string_view typed) {
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (typed.empty() || !letter(typed[0])) return false;
    for (size_t i = 1; i < typed.size(); ++i) {
        const char c = typed[i];
        if (letter(c)) continue;
        // One digit may close the code: "ab3" passes, "a3b" and "3" do not.
        if (i + 1 == typed.size() && c >= '0' && c <= '9') continue;
        return false;
    }
    return true;
}

char wubiLetter(std::string_view typed) {
    if (typed.empty()) return 0;
    const char c = typed[0];
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

std::string wubiFileName(char letter) { return std::string(1, letter) + "alt.wub"; }

std::string wubiShortCode(char letter) {
    static constexpr std::string_view codes[26] = {
        "工", "了", "以", "在", "有", "地", "一", "上", "不", "是", "中", "国", "同",
        "民", "为", "这", "我", "的", "要", "和", "产", "发", "人", "经", "主", ""};
    // Capitals are folded so that the index stays within 0 to 25; 'z' gives an empty string.
    if (letter >= 'A' && letter <= 'Z') letter = char(letter + 32);
    if (letter < 'a' || letter > 'z') return {};
    return std::string(codes[letter - 'a']);
}

char pageListLabel(int n) {
    // Labels are not unique: 22 and 23 both give 'a', so a label cannot be turned back into its
    // position.
    static constexpr std::string_view low = "1234567890+qwertyuiopaasdfghjklo";
    static constexpr std::string_view high = "!\"# %&/()=?QWERTYUIOPAASDFGHJKLO";
    if (n >= 1 && n <= 32) return low[n - 1];
    if (n >= 33 && n <= 64) return high[n - 33];
    return ' ';
}

namespace {

// The group number at C[2..4]: the leading digits, read leniently.
int groupNumber(std::string_view c) {
    int g = 0, digits = 0;
    for (size_t i = 1; i < 4 && i < c.size() && c[i] >= '0' && c[i] <= '9'; ++i, ++digits)
        g = g * 10 + (c[i] - '0');
    // Without a digit the result is -1, which no `first` (0 to 255) can equal.
    return digits > 0 ? g : -1;
}

} // namespace

std::vector<std::string> listTwoBytePage(const std::vector<std::string>& dotLines,
                                         unsigned char first, bool shift, int bias) {
    std::vector<std::string> out;
    int n = 0;
    bool inGroup = false;
    for (const std::string& l : dotLines) {
        if (l.size() <= 5 || l[0] != '.') continue;
        const std::string c = Utf8ToKod(l, bias);
        const bool belongs = (c.size() > 1 && static_cast<unsigned char>(c[1]) == first) ||
                             (c.size() > 4 && groupNumber(c) == first);
        if (!belongs) {
            // A group is taken as one unbroken run; matching lines after a gap are not listed.
            if (inGroup) break;
            continue;
        }
        inGroup = true;
        ++n;
        if (n > 64) break;
        // Entries 1 to 32 are kept without Shift, 33 to 64 with it; `n` counts skipped entries
        // too, so entry 33 gets the label '!'.
        if ((n <= 32) == shift) continue;
        // The character: from the first non-space after the first space up to
        // the next space; then the rest after the spaces that follow.
        size_t a = l.find(' ');
        while (a < l.size() && l[a] == ' ') ++a;
        size_t b = a < l.size() ? l.find(' ', a) : std::string::npos;
        const std::string ch = a < l.size() ? l.substr(a, b == std::string::npos ? std::string::npos : b - a) : "";
        while (b != std::string::npos && b < l.size() && l[b] == ' ') ++b;
        const std::string rest = b == std::string::npos || b >= l.size() ? "" : l.substr(b);
        out.push_back(std::string(1, pageListLabel(n)) + " " + ch + " " + rest);
    }
    return out;
}

} // namespace vokabo
