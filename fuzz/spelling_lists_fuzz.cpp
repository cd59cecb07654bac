// The spelling and prediction lists from any bytes, and the typing aids over
// any typed text: every word of the list is known, a text made of list words
// has no misspelled word, the list view opens at a word of the list, the
// words being typed stay whole UTF-8 characters, and a prediction line gives
// completions of its own.
// Input: the spelling list, "\n====\n", the prediction list, "\n====\n", the
// typed text.
#include "fuzz_input.h"
#include "spelling/spell_check.h"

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

    // A line of items parted by spaces serves its first item, when the
    // list is one of lines (it begins with a space).
    const size_t firstChar = p[1].find_first_not_of("\r\n");
    if (firstChar == std::string::npos || p[1][firstChar] != ' ') return 0;
    std::istringstream lines(p[1]);
    std::set<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_of("\r\t") != std::string::npos) continue;
        const size_t b = line.find_first_not_of(' ');
        const size_t e = b == std::string::npos ? b : line.find(' ', b);
        if (e == std::string::npos) continue;
        const std::string key = line.substr(b, e - b);
        const bool first = keys.insert(key).second; // the first line for a beginning wins
        const size_t item = line.find_first_not_of(' ', e);
        const bool hasItem = item != std::string::npos && line.find(' ', item) != std::string::npos;
        const auto c = pre.complete(key);
        if (first && hasItem && !c) fuzz::fail("a prediction line serves nothing");
        if (c->count > 3) fuzz::fail("more than three completions");
    }
    return 0;
}
