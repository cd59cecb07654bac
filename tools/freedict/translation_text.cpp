/*
 * Turns a raw dictionary translation into the text the lexicon keeps. Control characters and
 * stress marks go first, because the tag and anchor tests compare neighbouring characters and a
 * stray one in between would hide a match. Tags go next, then a trailing anchor, then leading
 * stops.
 */
#include "freedict/translation_text.h"

#include "freedict/dictd_article.h"

namespace vokabo::freedict {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "<u>", "</u>", "<sup>": a tag is a name of ASCII letters between < and >.
std::string withoutMarkup(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            // A name of one to ten letters must be followed at once by ">", so "a < b" and "<3"
            // are copied as they stand.
            size_t j = i + 1;
            if (j < s.size() && s[j] == '/') ++j;
            const size_t name = j;
            while (j < s.size() && j - name < 10 && isAsciiLetter(s[j])) ++j;
            if (j > name && j < s.size() && s[j] == '>') {
                i = j;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// FinnishWiktionary's "#Ruotsi" (its Swedish section) after a translation.
std::string withoutAnchor(std::string s) {
    const auto hash = s.rfind('#');
    if (hash == std::string::npos || hash + 1 >= s.size()) return s;
    // Bytes from 0x80 up pass as parts of non-ASCII letters; a space, digit or punctuation mark
    // after the "#" keeps the text whole, as in "C# 5".
    for (size_t i = hash + 1; i < s.size(); ++i)
        if (!isAsciiLetter(s[i]) && static_cast<unsigned char>(s[i]) < 0x80) return s;
    s.erase(hash);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string withoutControls(std::string_view s) {
    std::string out;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    return out;
}

} // namespace

std::string withoutLeadingStops(std::string_view text) {
    if (text.empty() || text[0] != '.') return std::string(text);
    const size_t n = text.find_first_not_of('.');
    return "\xE2\x80\xA6" + std::string(n == std::string_view::npos ? std::string_view() : text.substr(n));
}

CleanTranslation cleanTranslation(std::string_view raw, std::string_view headword) {
    const std::string plain = withoutStressMarks(withoutControls(raw));
    CleanTranslation c;
    std::string text = withoutAnchor(withoutMarkup(plain));
    // "#Ruotsi" alone becomes the headword, while "<u></u>" stays empty.
    if (text.empty() && !plain.empty() && plain[0] == '#')
        text = withoutStressMarks(withoutControls(headword));
    c.text = withoutLeadingStops(text);
    while (!c.text.empty() && c.text[0] == ' ') c.text.erase(0, 1);
    c.changed = c.text != plain;
    return c;
}

} // namespace vokabo::freedict
