#include "freedict/line_language.h"

#include "freedict/dictd_article.h"
#include "textcode/case_fold.h"

#include <cmath>

namespace vokabo::freedict {
namespace {

bool isWordByte(unsigned char c) {
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
}

} // namespace

std::vector<std::string> lineWords(std::string_view line) {
    const std::string text = lowerUtf8(withoutStressMarks(line));
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordByte(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && isWordByte(static_cast<unsigned char>(text[j]))) ++j;
        // Hyphens and apostrophes that open or close a run are punctuation.
        size_t b = i, e = j;
        while (b < e && (text[b] == '-' || text[b] == '\'')) ++b;
        while (e > b && (text[e - 1] == '-' || text[e - 1] == '\'')) --e;
        if (e > b) out.push_back(text.substr(b, e - b));
        i = j;
    }
    return out;
}

// The letter triples of a word with its ends marked, a character counting
// as a letter (UTF-8 sequences kept whole).
template <class F> void forEachTriple(const std::string& word, F f) {
    std::vector<std::string> chars{"^"};
    for (size_t i = 0; i < word.size();) {
        size_t n = utf8CharLength(word, i);
        if (n == 0) n = 1;
        chars.push_back(word.substr(i, n));
        i += n;
    }
    chars.emplace_back("$");
    for (size_t i = 0; i + 2 < chars.size(); ++i) f(chars[i] + chars[i + 1] + chars[i + 2]);
}

void Vocabulary::addWords(std::string_view text) {
    for (auto& w : lineWords(text)) {
        if (!words_.insert(w).second) continue;
        forEachTriple(w, [&](const std::string& t) {
            ++triples_[t];
            ++tripleTotal_;
        });
    }
}

double Vocabulary::letterScore(const std::string& word, int& triples) const {
    constexpr double kUnseen = 0.1; // a triple the language never showed
    double sum = 0;
    forEachTriple(word, [&](const std::string& t) {
        const auto it = triples_.find(t);
        const double n = it == triples_.end() ? kUnseen : it->second;
        sum += std::log(n / static_cast<double>(tripleTotal_ + 1));
        ++triples;
    });
    return sum;
}

LineLanguage judgeLine(std::string_view line, const Vocabulary& source, const Vocabulary& target) {
    const std::vector<std::string> words = lineWords(line);
    int onlySource = 0, onlyTarget = 0;
    for (const auto& w : words) {
        const bool s = source.has(w), t = target.has(w);
        onlySource += s && !t;
        onlyTarget += t && !s;
    }
    const LineLanguage byWords = onlyTarget > onlySource   ? LineLanguage::Target
                                 : onlySource > onlyTarget ? LineLanguage::Source
                                                           : LineLanguage::Unknown;
    // A clear lean of the letters: on average each triple twice as likely on
    // one side.
    constexpr double kLean = 0.7;
    double lean = 0;
    int triples = 0, ignored = 0;
    for (const auto& w : words) lean += target.letterScore(w, triples) - source.letterScore(w, ignored);
    if (triples > 0) lean /= triples;
    const LineLanguage byLetters = lean > kLean    ? LineLanguage::Target
                                   : lean < -kLean ? LineLanguage::Source
                                                   : LineLanguage::Unknown;
    // A few triples say little ("ren" leans German by its ending alone).
    constexpr int kEnoughTriples = 8;
    if (byWords == LineLanguage::Unknown)
        return triples >= kEnoughTriples ? byLetters : LineLanguage::Unknown;
    // Languages that share many words (Swedish, Norwegian, Dutch) make a
    // word of one side a word of the other: the signals must not disagree,
    // and a line of one word needs both.
    if (byLetters == byWords) return byWords;
    if (byLetters == LineLanguage::Unknown && words.size() > 1) return byWords;
    return LineLanguage::Unknown;
}

} // namespace vokabo::freedict
