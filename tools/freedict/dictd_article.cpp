#include "freedict/dictd_article.h"

#include "textcode/case_fold.h"
#include "textcode/files.h"

#include <algorithm>

namespace vokabo::freedict {
namespace {

std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Removes markup such as <sup>w</sup> that some pronunciations carry.
std::string withoutTags(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const auto close = s.find('>', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// "/a/ /b/" or "//a// //b//": the pronunciations between the slashes.
std::vector<std::string> splitPronunciations(std::string_view s) {
    const std::string text = withoutTags(s);
    std::vector<std::string> out;
    const auto b = text.find_first_not_of("/ ");
    if (b == std::string::npos) return out;
    const std::string_view body =
        std::string_view(text).substr(b, text.find_last_not_of("/ ") - b + 1);
    auto add = [&](std::string_view p) {
        if (!trim(p).empty()) out.emplace_back(trim(p));
    };
    size_t start = 0;
    for (size_t i = 0; i < body.size();) {
        if (body[i] != '/') {
            ++i;
            continue;
        }
        // Slashes, spaces and slashes again part two pronunciations.
        size_t j = i;
        while (j < body.size() && body[j] == '/') ++j;
        size_t k = j;
        while (k < body.size() && body[k] == ' ') ++k;
        if (k > j && k < body.size() && body[k] == '/') {
            add(body.substr(start, i - start));
            while (k < body.size() && body[k] == '/') ++k;
            start = k;
        }
        i = k;
    }
    add(body.substr(start));
    return out;
}

// "3. text" gives 3 and "text"; a line without a leading number gives 0.
int senseNumber(std::string_view& line) {
    size_t d = 0;
    while (d < line.size() && d < 4 && isDigit(line[d])) ++d;
    if (d == 0 || d >= line.size() || line[d] != '.') return 0;
    if (d + 1 < line.size() && isDigit(line[d + 1])) return 0; // "1.5 liter"
    const int n = std::stoi(std::string(line.substr(0, d)));
    line = trim(line.substr(d + 1));
    return n;
}

// WikDict numbers the explanations of a sense in a way that leaves " 2." at
// the end of the line before them and lines of " 3." alone: no text.
std::string_view withoutStrayNumber(std::string_view line) {
    size_t e = line.size();
    if (e < 3 || line[e - 1] != '.') return line;
    size_t d = e - 1;
    while (d > 0 && isDigit(line[d - 1])) --d;
    if (d == e - 1 || d == 0 || line[d - 1] != ' ') return line;
    if (line.substr(d, e - 1 - d) == "1") return line; // a real "... 1."
    return trim(line.substr(0, d - 1));
}

bool isStrayNumber(std::string_view line) {
    if (line.size() < 2 || line.back() != '.') return false;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (!isDigit(line[i])) return false;
    return true;
}

bool repeatsHeadword(std::string_view line, std::string_view headword) {
    const std::string head = lowerUtf8(headword);
    for (const auto& item : splitTranslations(line))
        if (lowerUtf8(item) == head) return true;
    return false;
}

} // namespace

long long decodeNumber(std::string_view digits) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.empty() || digits.size() > 10) return -1;
    long long v = 0;
    for (char c : digits) {
        const auto p = alphabet.find(c);
        if (p == std::string_view::npos) return -1;
        v = v * 64 + static_cast<long long>(p);
    }
    return v;
}

std::vector<IndexLine> readIndex(std::istream& in) {
    std::vector<IndexLine> out;
    std::string line;
    while (readLine(in, line)) {
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (line.rfind("00database", 0) == 0 || line.rfind("00-database", 0) == 0) continue;
        IndexLine l;
        l.word = line.substr(0, t1);
        if (t2 != std::string::npos) {
            l.offset = decodeNumber(std::string_view(line).substr(t1 + 1, t2 - t1 - 1));
            l.length = decodeNumber(std::string_view(line).substr(t2 + 1));
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<std::string> splitTranslations(std::string_view line) {
    std::vector<std::string> out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        const char c = i < line.size() ? line[i] : ',';
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        const bool end = i == line.size() || (c == ',' && depth == 0 && i + 1 < line.size() &&
                                               line[i + 1] == ' ');
        if (!end) continue;
        const auto t = trim(line.substr(start, i - start));
        if (!t.empty()) out.emplace_back(t);
        start = i + 2;
        ++i;
    }
    return out;
}

std::string withoutStressMarks(std::string_view w) {
    std::string out;
    out.reserve(w.size());
    unsigned char lead = 0; // lead byte of the character before
    for (size_t i = 0; i < w.size(); ++i) {
        const auto c = static_cast<unsigned char>(w[i]);
        if (c == 0xCC && i + 1 < w.size()) {
            const auto d = static_cast<unsigned char>(w[i + 1]);
            // A mark on a Cyrillic letter, or one with no letter before it.
            const bool cyrillic = lead >= 0xD0 && lead <= 0xD4;
            if ((d == 0x81 || d == 0x80) && (cyrillic || lead == 0 || lead == ' ')) {
                ++i;
                continue;
            }
        }
        if (c < 0x80 || c >= 0xC0) lead = c;
        out += w[i];
    }
    return out;
}

Article parseArticle(std::string_view text, const LanguageJudge& judge) {
    Article a;
    std::vector<std::string_view> lines;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const auto line = trim(text.substr(pos, end - pos));
        if (!line.empty()) lines.push_back(line);
        pos = end + 1;
    }
    if (lines.empty()) return a;

    std::string_view head = lines[0];
    if (head.size() > 2 && head.back() == '>') {
        const auto lt = head.rfind(" <");
        if (lt != std::string_view::npos) {
            a.grammar = std::string(trim(head.substr(lt + 2, head.size() - lt - 3)));
            head = trim(head.substr(0, lt));
        }
    }
    if (const auto slash = head.find(" /"); slash != std::string_view::npos && head.back() == '/') {
        a.pronunciations = splitPronunciations(head.substr(slash + 1));
        head = trim(head.substr(0, slash));
    }
    a.headword = std::string(head);

    // Numbered senses count up from 1; a numbered line out of that count
    // explains the sense before it, unless the judge finds it in the target
    // language (and one in the count is no sense when it finds it in the
    // source language). Without numbers, the first line holds the
    // translations and the rest explains them.
    int expected = 1;
    bool numbered = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = withoutStrayNumber(lines[i]);
        if (isStrayNumber(line)) continue;
        const int n = senseNumber(line);
        if (i == 1) numbered = n == 1;
        if (line.find("%h") != std::string_view::npos) {
            // The old English dictionary's shorthand for its headword: a
            // phrase of another article ("%h...ago"), and the line after it
            // that translates the phrase ("sedan").
            a.placeholders.emplace_back(line);
            if (i + 1 < lines.size() && lines[i + 1].find("%h") == std::string_view::npos) {
                std::string_view next = withoutStrayNumber(lines[i + 1]);
                senseNumber(next);
                a.placeholders.emplace_back(next);
                ++i;
            }
            continue;
        }
        bool newSense = numbered ? n == expected : i == 1;
        if (numbered && i > 1 && n > 0 && judge) {
            LineLanguage l = judge(line);
            // A line that repeats the headword holds the same word in the other
            // language (biljard; beta: "Beta, Beta-Version"), not an explanation.
            if (l == LineLanguage::Source && repeatsHeadword(line, a.headword))
                l = LineLanguage::Unknown;
            const bool byNumber = newSense;
            if (l == LineLanguage::Target) newSense = true;
            else if (l == LineLanguage::Source) newSense = false;
            if (newSense != byNumber) (newSense ? a.judgedSenses : a.judgedNotes).emplace_back(line);
        }
        if (newSense) {
            expected = std::max(expected, n + 1);
            a.senses.push_back({splitTranslations(line), {}});
        } else if (!line.empty()) {
            if (a.senses.empty()) a.senses.emplace_back();
            a.senses.back().notes.emplace_back(line);
        }
    }
    return a;
}

} // namespace vokabo::freedict
