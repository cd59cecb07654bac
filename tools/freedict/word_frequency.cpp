/*
 * Counts in how many articles or pieces of text each word occurs, and writes and reads the counts
 * as a table. Texts pass through wordsOf, which cuts them into lower-case words, and addArticle
 * adds one for each distinct word. countDictionary feeds it from a dictionary by way of
 * forEachArticle, addText from plain text. count and score then look words up, and a word not in
 * the table counts as 0.
 */
#include "freedict/word_frequency.h"

#include "freedict/dictd_article.h"
#include "textcode/case_fold.h"
#include "textcode/files.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <unordered_set>

namespace vokabo::freedict {
namespace {

// Letters of every script; punctuation, digits, symbols and spaces part words.
bool isLetter(char32_t cp) {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    // The signs × (U+00D7) and ÷ (U+00F7) sit in the middle of the Latin letters that start at
    // U+00C0.
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return false;
    if (cp >= 0x2000 && cp <= 0x2BFF) return false; // punctuation, arrows, symbols
    if (cp >= 0x3000 && cp <= 0x303F) return false; // CJK punctuation
    if (cp >= 0xFF00 && cp <= 0xFF20) return false; // full-width punctuation
    return true;
}

} // namespace

std::vector<std::string> wordsOf(std::string_view text) {
    // Marks must go before the split: isLetter lets combining marks through, so one left in would
    // become part of its word and give that word a second entry.
    const std::string plain = withoutStressMarks(text);
    std::vector<std::string> out;
    std::string word;
    for (size_t i = 0; i < plain.size();) {
        char32_t cp = static_cast<unsigned char>(plain[i]);
        size_t len = 1;
        if (cp >= 0x80 && !decodeUtf8(plain, i, cp, len)) cp = 0; // a broken byte parts words
        if (isLetter(cp)) {
            appendLowerChar(word, plain, i);
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            // A moved-from string has no promised content, so it is emptied before the next word
            // starts.
            word.clear();
        }
        i += len;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

void WordFrequency::addArticle(const std::vector<std::string>& texts) {
    // Shared by all the texts of the article, so a word in both a headword and its explanation
    // adds 1, not 2.
    std::unordered_set<std::string> seen;
    for (const auto& t : texts)
        for (auto& w : wordsOf(t))
            if (seen.insert(w).second) ++counts_[std::move(w)];
}

void WordFrequency::addText(std::string_view text) {
    size_t start = 0;
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line == "%" || end == text.size()) {
            // A "%" line ends the piece just before itself, while the end of the text belongs to
            // the piece. In "a\n%\nb" the pieces are "a\n" and "b"; an empty piece is not counted.
            const size_t stop = line == "%" ? pos : end;
            if (stop > start) addArticle({std::string(text.substr(start, stop - start))});
            start = end + 1;
        }
        pos = end + 1;
    }
}

long WordFrequency::count(std::string_view word) const {
    const auto it = counts_.find(lowerUtf8(word));
    return it == counts_.end() ? 0 : it->second;
}

long WordFrequency::score(std::string_view alternative) const {
    const auto words = wordsOf(alternative);
    if (words.empty()) return 0;
    // -1 means no word looked at yet, since 0 is a real count. Words counted 40 and 3 give 3, and
    // one unknown word brings the whole phrase to 0.
    long least = -1;
    for (const auto& w : words) {
        const auto it = counts_.find(w);
        const long c = it == counts_.end() ? 0 : it->second;
        if (least < 0 || c < least) least = c;
    }
    return least;
}

void WordFrequency::write(std::ostream& out, long minCount) const {
    std::vector<std::pair<long, std::string_view>> rows;
    for (const auto& [w, c] : counts_)
        if (c >= minCount) rows.emplace_back(c, w);
    // Equal counts are ordered by word, so the output does not depend on the hash map's order.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [c, w] : rows) out << c << '\t' << w << '\n';
}

WordFrequency WordFrequency::read(std::istream& in) {
    WordFrequency f;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        // A line needs a tab with digits alone before it; others, such as "-5<TAB>word", are
        // skipped.
        if (tab == std::string::npos || tab == 0) continue;
        long c = 0;
        bool digits = true;
        for (size_t i = 0; i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9') digits = false;
            else c = c * 10 + (line[i] - '0');
        }
        if (!digits) continue;
        std::string w = line.substr(tab + 1);
        if (!w.empty() && w.back() == '\r') w.pop_back();
        // Words are stored as written, without wordsOf, and the counts of repeated lines add up.
        if (!w.empty()) f.counts_[std::move(w)] += c;
    }
    return f;
}

WordFrequency WordFrequency::load(const std::string& path) {
    std::ifstream in(bytePath(path), std::ios::binary);
    if (!in) return {};
    return read(in);
}

void forEachArticle(const Dictionary& d,
                    const std::function<void(const std::string& headword, const Article& a)>& f) {
    std::unordered_set<long long> seen;
    for (const auto& line : d.index) {
        // The range is tested before the offset is noted, so a bad line cannot hide a later good
        // one with the same offset.
        if (line.offset < 0 || line.length <= 0 ||
            line.offset + line.length > static_cast<long long>(d.text.size()))
            continue;
        if (!seen.insert(line.offset).second) continue; // several index words, one article
        const Article a = parseArticle(std::string_view(d.text).substr(
            static_cast<size_t>(line.offset), static_cast<size_t>(line.length)));
        // An article without a headword goes by the first usable index line that points to it.
        f(a.headword.empty() ? line.word : a.headword, a);
    }
}

void countDictionary(const Dictionary& d, WordFrequency& source, WordFrequency& target) {
    forEachArticle(d, [&](const std::string& headword, const Article& a) {
        std::vector<std::string> own{headword};
        std::vector<std::string> translations;
        for (const auto& s : a.senses) {
            translations.insert(translations.end(), s.translations.begin(), s.translations.end());
            own.insert(own.end(), s.notes.begin(), s.notes.end());
        }
        // Counted once after all senses are gathered, so a word used in three senses still counts
        // as one article.
        source.addArticle(own);
        target.addArticle(translations);
    });
}

} // namespace vokabo::freedict
