// The spelling and prediction lists from any bytes, and the typing aids over
// any typed text: every word of the list is known, a text made of list words
// has no misspelled word, the list view opens at a word of the list, the
// words being typed stay whole UTF-8 characters, and a prediction line gives
// completions of its own.
// Input: the spelling list, "\n====\n", the prediction list, "\n====\n", the
// typed text.
#include "fuzz_input.h"
#include "spelling/spell_check.h"
#include "textcode/case_fold.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace vokabo;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::vector<std::string> listWords(std::string_view t) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && isBlank(t[i])) ++i;
        size_t j = i;
        while (j < t.size() && !isBlank(t[j])) ++j;
        if (j > i) out.emplace_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

bool wholeCharacters(const std::string& s) {
    return s.empty() || (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80;
}

// The typed text as characters: valid UTF-8 sequences, else single bytes.
std::vector<char32_t> typed(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = s[i];
        const size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (n == 1 || i + n > s.size()) {
            out.push_back(b);
            ++i;
            continue;
        }
        char32_t c = b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// The completions of a list of words, found the plain way: every word read
// as the format says, the words that begin with the beginning in small
// letters, each word once at its best rank, the best three.
std::vector<std::string> plainCompletions(std::string_view list, const std::string& beginning) {
    struct Entry {
        std::string word, key;
        uint64_t rank;
        size_t line;
    };
    std::vector<Entry> all;
    size_t lineNo = 0;
    for (size_t pos = 0; pos < list.size();) {
        size_t end = list.find('\n', pos);
        if (end == std::string_view::npos) end = list.size();
        std::string_view line = list.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t tab = line.find('\t');
        const std::string word(line.substr(0, tab));
        if (word.empty() || word.find(' ') != std::string::npos) continue;
        uint64_t rank = 0x80000000u + lineNo;
        if (tab != std::string_view::npos) {
            const std::string_view r = line.substr(tab + 1);
            if (r.empty() || r.size() > 9 || r.find_first_not_of("0123456789") != std::string_view::npos) continue;
            rank = std::stoull(std::string(r));
        }
        all.push_back({word, lowerUtf8(word), rank, lineNo});
    }
    const std::string key = lowerUtf8(beginning);
    std::map<std::string, const Entry*> best; // by key
    for (const Entry& e : all) {
        if (!e.key.starts_with(key) || e.key == key) continue;
        const Entry*& b = best[e.key];
        if (!b || e.rank < b->rank || (e.rank == b->rank && e.line < b->line)) b = &e;
    }
    std::vector<const Entry*> found;
    for (const auto& [k, e] : best) found.push_back(e);
    std::stable_sort(found.begin(), found.end(),
                     [](const Entry* a, const Entry* b) { return a->rank < b->rank; });
    std::vector<std::string> out;
    for (size_t i = 0; i < found.size() && i < 3; ++i) out.push_back(found[i]->word);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 3);
    std::istringstream spellIn(p[0]), preIn(p[1]);
    const SpellingList spell = SpellingList::read(spellIn);
    const PredictionList pre = PredictionList::read(preIn);

    std::string ownWords;
    for (const std::string& w : listWords(p[0])) {
        if (!spell.knows(w)) fuzz::fail("a list word is not known");
        const std::string start = w.substr(0, 1 + w.size() / 2);
        const std::string first = spell.firstWordBeginning(start);
        if (!first.empty() && (!first.starts_with(start) || !spell.contains(first)))
            fuzz::fail("the list view opens at no list word that begins with the text");
        if (spellingWord(w) == w && w.find_first_of(",:;") == std::string::npos)
            ownWords += w + " ";
    }
    if (!misspelledWords(ownWords, spell).empty()) fuzz::fail("a list word is misspelled");

    for (const WordSpan& w : wordSpans(p[2]))
        if (w.start >= w.end || w.end > p[2].size()) fuzz::fail("a word outside the text");

    SpellingState s;
    s.StavPa = s.PrePa = true;
    for (char32_t c : typed(p[2])) {
        const FeedResult r = feedCharacter(s, c);
        if (!wholeCharacters(s.StavOrd) || !wholeCharacters(s.PreOrd))
            fuzz::fail("a word being typed begins inside a character");
        if (r.wordEnded) KollaStavning(s, r.word, spell);
        if (r.grew)
            if (const auto c = VisaForslag(s, pre))
                for (int k = 0; k < c->count; ++k)
                    if (c->items[k].empty() || c->items[k].find(' ') != std::string::npos)
                        fuzz::fail("a completion that is no item");
    }

    // A list of words completes as the plain search does, for beginnings in
    // small letters (which keep the list's own spelling).
    const size_t firstChar = p[1].find_first_not_of("\r\n");
    if (firstChar != std::string::npos && p[1][firstChar] != ' ') {
        int asked = 0;
        for (const std::string& w : listWords(p[2])) {
            for (size_t n = 0; n < w.size() && asked < 32; ++asked) {
                n += utf8CharLength(w, n);
                const std::string b = lowerUtf8(w.substr(0, n));
                std::vector<std::string> got;
                if (const auto c = pre.complete(b))
                    for (int k = 0; k < c->count; ++k) got.push_back(c->items[k]);
                if (got != plainCompletions(p[1], b)) fuzz::fail("completions differ from the plain search");
            }
        }
        return 0;
    }
    // A line of items parted by spaces serves its first item, when the
    // list is one of lines (it begins with a space).
    if (firstChar == std::string::npos) return 0;
    std::istringstream lines(p[1]);
    std::set<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t b = line.find_first_not_of(' ');
        const size_t e = b == std::string::npos ? b : line.find(' ', b);
        if (e == std::string::npos) continue;
        const std::string key = line.substr(b, e - b);
        const bool first = keys.insert(key).second; // the first line for a beginning wins
        if (line.find_first_of("\r\t") != std::string::npos) continue;
        const size_t item = line.find_first_not_of(' ', e);
        const bool hasItem = item != std::string::npos && line.find(' ', item) != std::string::npos;
        const auto c = pre.complete(key);
        if (first && hasItem && !c) fuzz::fail("a prediction line serves nothing");
        if (c && c->count > 3) fuzz::fail("more than three completions");
    }
    return 0;
}
