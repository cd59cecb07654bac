/*
 * Replaces each word of a text by what a look-up passed in by the caller answers, and puts the
 * marks around the word back. The helpers decode one UTF-8 character at a time, part a token into
 * marks and word, and carry a capital over to the answer. translateLines keeps no state between
 * calls: the caller hands the returned position back in until the step says done.
 */
#include "lexicon/translation.h"

#include "lexicon/lookup.h"
#include "textcode/case_fold.h"
#include "textcode/textcode.h"

#include <array>

namespace vokabo {

namespace {

// Comparing single bytes works in UTF-8 because these separators are ASCII and cannot occur inside
// a multi-byte character.
bool partsWords(char c) { return c == ' ' || c == '\t' || c == ',' || c == ':' || c == ';'; }

// Marks around a word that are no part of it: the look-up's separators and
// quotes, "?", "!", guillemets and brackets.
bool aroundWord(char32_t c) {
    static constexpr std::array<char32_t, 24> marks = {
        U'.', U'/', U':', U';', U',', U' ', U'"', U'\'', U'?', U'!', U'(', U')',
        U'[', U']', U'{', U'}', U'\u00AB', U'\u00BB', U'\u201E', U'\u201C', U'\u201D',
        U'\u2018', U'\u2019', U'\u00BF'};
    for (char32_t m : marks)
        if (c == m) return true;
    return c == U'\u00A1' || c == U'\u2039' || c == U'\u203A';
}

char32_t codeAt(std::string_view s, size_t pos, size_t& len) {
    const unsigned char b = static_cast<unsigned char>(s[pos]);
    len = 1;
    if (b < 0x80) return b;
    char32_t cp = 0;
    // A malformed sequence counts as one byte of U+FFFD, so a caller that steps by len still moves
    // forward.
    if (!decodeUtf8(s, pos, cp, len)) {
        len = 1;
        return 0xFFFD;
    }
    return cp;
}

// The start of the last character before end.
size_t previousChar(std::string_view s, size_t end) {
    // end must be above 0, or the subtraction wraps. Bytes of the form 10xxxxxx are continuations
    // and are stepped over.
    size_t p = end - 1;
    while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) --p;
    return p;
}

// The word's upper-case first letter: the letter whose lower case it is.
std::string withCapital(const std::string& text) {
    if (text.empty()) return text;
    size_t len = 0;
    const char32_t c = codeAt(text, 0, len);
    // Distances between the cases, tried in turn: "ä" is U+00E4, less 32 gives U+00C4, taken if
    // lowerCodePoint leads back to U+00E4. The check against c keeps the unsigned subtraction from
    // wrapping.
    for (char32_t offset : {32, 1, 80, 48, 8}) {
        if (c < offset) continue;
        const char32_t u = c - offset;
        if (lowerCodePoint(u) == c && u != c) {
            std::string out;
            appendUtf8(out, static_cast<long>(u));
            return out + text.substr(len);
        }
    }
    return text;
}

bool startsWithCapital(std::string_view word) {
    size_t len = 0;
    const char32_t c = codeAt(word, 0, len);
    return lowerCodePoint(c) != c;
}

struct SplitWord {
    std::string_view before, core, after;
};

// The parts are views into token, which must outlive them. "(hus)!" gives "(", "hus" and ")!"; for
// marks alone the second loop stops at s and core is empty.
SplitWord splitMarks(std::string_view token) {
    size_t s = 0, e = token.size(), len = 0;
    while (s < e && aroundWord(codeAt(token, s, len))) s += len;
    while (e > s) {
        const size_t p = previousChar(token, e);
        if (!aroundWord(codeAt(token, p, len))) break;
        e = p;
    }
    return {token.substr(0, s), token.substr(s, e - s), token.substr(e)};
}

} // namespace

TranslationAnswer translationAnswer(bool exact, const FoundForm& found, const std::string& first) {
    if (!exact || found.lead.empty() || first.empty()) return {exact, first};
    return {true, found.lead + " " + first};
}

TranslationStep translateLines(std::string_view text, size_t pos, int maxLines,
                               const TranslationLookup& lookup) {
    TranslationStep step;
    int lines = 0;
    while (pos < text.size() && lines < maxLines) {
        size_t end = text.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string out;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && partsWords(line[i])) ++i;
            size_t j = i;
            while (j < line.size() && !partsWords(line[j])) ++j;
            // A ",", ":" or ";" right after the word stays with it.
            const size_t k = j < line.size() && line[j] != ' ' && line[j] != '\t' ? j + 1 : j;
            const SplitWord sw = splitMarks(line.substr(i, j - i));
            // Reaches to k, so the separator comes along: in "hus, bil" the word ends at j = 3, k
            // is 4 and after is ",".
            const std::string_view after = line.substr(i + sw.before.size() + sw.core.size(),
                                                       k - i - sw.before.size() - sw.core.size());
            i = k;
            const std::string w = lowerUtf8(sw.core);
            if (w.empty()) continue;
            const TranslationAnswer a = lookup(w, std::string(sw.core));
            if (!out.empty()) out += ' ';
            out += sw.before;
            if (a.exact && !a.first.empty()) {
                out += startsWithCapital(sw.core) ? withCapital(a.first) : a.first;
            } else {
                out += sw.core;
                // Kept lower-cased, and once for each occurrence.
                step.unknown.push_back(w);
            }
            out += after;
        }
        step.text += out;
        step.text += '\n';
        ++lines;
        // A last line without LF still got one above; moving to the end of the text is what ends
        // the loop then.
        pos = last ? text.size() : end + 1;
    }
    step.next = pos;
    step.done = pos >= text.size();
    return step;
}

} // namespace vokabo
