/*
 * Decides which words of a text count as misspelled, both over a whole text and while typing. The
 * whole-text path cuts the text into byte spans, trims punctuation from their ends and asks a
 * SpellingJudge about each. The typing path gathers characters in a SpellingState until a
 * separator hands back the finished word, which KollaStavning trims by the same rules and judges.
 * PreOrd grows alongside StavOrd and is the key for completions. Spans are byte offsets into the
 * text passed in, so they hold only while that text is unchanged.
 */
#include "spelling/spell_check.h"

#include "textcode/case_fold.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

// A full stop does not part words here, so "t.ex." yields the one span "t.ex", whereas
// feedCharacter ends a word at each full stop.
bool endsWholeTextWord(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':' || c == ';';
}

bool trimmedAscii(unsigned char c) {
    switch (c) {
    case ' ': case ',': case '.': case '/': case ':': case ';': case '!': case '?': case '"':
    case '\'': case '(': case ')': case '[': case ']': case '{': case '}': case '<': case '>':
    case '-': case '*': case '\t': case '\r': case '\n':
        return true;
    default:
        return false;
    }
}

// Quotation marks, dashes and the ellipsis in UTF-8.
size_t trimmedUtf8Length(std::string_view s, size_t pos) {
    static constexpr std::string_view marks[] = {"\xC2\xAB", "\xC2\xBB", "\xE2\x80\x9C",
                                                 "\xE2\x80\x9D", "\xE2\x80\x9E", "\xE2\x80\x99",
                                                 "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x80\xA6"};
    for (std::string_view m : marks)
        if (s.substr(pos, m.size()) == m) return m.size();
    return 0;
}

size_t trimmedEndingAt(std::string_view s, size_t end) {
    if (end == 0) return 0;
    if (trimmedAscii(static_cast<unsigned char>(s[end - 1]))) return 1;
    // The match must be exactly n bytes long; otherwise a two-byte mark starting three bytes back
    // would be cut together with the byte after it.
    for (size_t n : {2u, 3u})
        if (end >= n && trimmedUtf8Length(s, end - n) == n) return n;
    return 0;
}

WordSpan trimSpan(std::string_view s, size_t start, size_t end) {
    while (start < end) {
        size_t n = trimmedAscii(static_cast<unsigned char>(s[start])) ? 1 : trimmedUtf8Length(s, start);
        // The mark is looked up in all of s, so it may reach past end; the span must not grow
        // beyond its bounds.
        if (n == 0 || start + n > end) break;
        start += n;
    }
    while (end > start) {
        const size_t n = trimmedEndingAt(s, end);
        if (n == 0 || end - n < start) break;
        end -= n;
    }
    return {start, end};
}

// Any byte from 0x80 up counts as a letter, so "åå" is checked and "12" is not.
bool hasLetter(std::string_view w) {
    for (unsigned char c : w)
        if (c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

size_t characters(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Continuation bytes go first, then the lead byte: "så" loses A5 and C3 and leaves "s".
void popCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

std::string spellingWord(std::string_view raw) {
    const WordSpan w = trimSpan(raw, 0, raw.size());
    return std::string(raw.substr(w.start, w.end - w.start));
}

std::vector<WordSpan> wordSpans(std::string_view text) {
    std::vector<WordSpan> out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && endsWholeTextWord(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < n && !endsWholeTextWord(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) {
            const WordSpan w = trimSpan(text, i, j);
            if (w.end > w.start && hasLetter(text.substr(w.start, w.end - w.start))) out.push_back(w);
        }
        i = j;
    }
    return out;
}

std::vector<WordSpan> misspelledWords(std::string_view text, const SpellingList& list) {
    SpellingJudge judge(&list, nullptr);
    return misspelledWords(text, judge);
}

bool SpellingJudge::knows(std::string_view word) {
    if (list_ && list_->knows(word)) return true;
    if (!dict_) return false;
    // Refusals are remembered as well as acceptances, so the answers belong to this one
    // dictionary; another dictionary needs a new judge.
    if (auto it = asked_.find(word); it != asked_.end()) return it->second;
    const bool ok = dict_->accepts(word);
    asked_.emplace(std::string(word), ok);
    return ok;
}

std::vector<WordSpan> misspelledWords(std::string_view text, SpellingJudge& judge) {
    std::vector<WordSpan> out;
    for (const WordSpan& w : wordSpans(text))
        if (!judge.knows(text.substr(w.start, w.end - w.start))) out.push_back(w);
    return out;
}

FeedResult feedCharacter(SpellingState& s, char32_t c) {
    FeedResult r;
    switch (c) {
    case '\b':
        popCharacter(s.StavOrd);
        popCharacter(s.PreOrd);
        return r;
    case 0x1B:
        return r;
    case ' ': case ',': case '.': case '\n': case '\r': case '\t':
        r.wordEnded = true;
        // Copied before resetWords empties StavOrd.
        r.word = s.StavOrd;
        resetWords(s);
        return r;
    default:
        break;
    }
    // Must follow the switch, since Backspace, Tab and the line ends are also below 0x20.
    // Surrogates and values past 0x10FFFF have no valid UTF-8 form.
    if (c < 0x20 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return r;
    std::string ch;
    appendUtf8(ch, static_cast<long>(c));
    s.StavOrd += ch;
    s.PreOrd += ch;
    r.grew = true;
    return r;
}

void resetWords(SpellingState& s) {
    s.StavOrd.clear();
    s.PreOrd.clear();
    s.StavX = false;
}

LiveVerdict KollaStavning(SpellingState& s, std::string_view rawWord, const SpellingList& list) {
    SpellingJudge judge(&list, nullptr);
    return KollaStavning(s, rawWord, judge);
}

LiveVerdict KollaStavning(SpellingState& s, std::string_view rawWord, SpellingJudge& judge) {
    LiveVerdict v;
    v.word = spellingWord(rawWord);
    // An empty word (a space after ", ") checks nothing and keeps the mark.
    if (v.word.empty() || !hasLetter(v.word) || judge.knows(v.word)) return v;
    v.misspelled = true;
    // A single wrong character is still reported, but StavFel keeps the earlier word; characters
    // are counted, not bytes, so "å" is one.
    if (characters(v.word) >= 2) s.StavFel = v.word;
    v.addX = s.StavX;
    return v;
}

std::optional<Completions> VisaForslag(const SpellingState& s, const PredictionList& list) {
    // With nothing typed, PreOrd is empty and the result is nullopt.
    return list.complete(s.PreOrd);
}

} // namespace vokabo
