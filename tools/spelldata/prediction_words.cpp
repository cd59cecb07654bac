/*
 * Ranks the words of a list by how common they are, and cuts HTML into pieces that a frequency
 * table can count. The result of htmlPieces() has the form WordFrequency::addText() takes, and a
 * table filled that way can be one of the counts given to rankWords(). In rankWords() the order of
 * steps matters: removing doubles and counting prefixes both need the words sorted by key, and the
 * cut to the limit needs them sorted by score.
 */
#include "spelldata/prediction_words.h"

#include "textcode/case_fold.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace vokabo::spelldata {

namespace {

size_t charCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += utf8CharLength(s, i)) ++n;
    return n;
}

size_t capitals(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t len;
        if (!decodeUtf8(s, i, cp, len)) {
            // A byte that does not decode stands for itself and moves the loop on by one; the cast
            // keeps a signed char from widening to a huge value.
            cp = static_cast<unsigned char>(s[i]);
            len = 1;
        }
        n += lowerCodePoint(cp) != cp;
        i += len;
    }
    return n;
}

// Expects a folded key, as capital ASCII letters are not looked for: "3d" passes, "24" and "-" do
// not.
bool hasLetter(std::string_view key) {
    // Folding moves only letters; any byte past ASCII may be a letter of its
    // own script, so only plain ASCII words need a look.
    for (char c : key)
        if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace

std::vector<RankedWord> rankWords(std::vector<std::string> words,
                                  const std::vector<const freedict::WordFrequency*>& counts,
                                  size_t limit) {
    std::vector<RankedWord> all;
    all.reserve(words.size());
    for (std::string& w : words) {
        if (w.empty() || w.find_first_of(" \t") != std::string::npos) continue;
        std::string key = lowerUtf8(w);
        if (!hasLetter(key)) continue;
        all.push_back({std::move(w), std::move(key), 0});
    }
    // Each word once, in the spelling with the fewest capitals ("vara", not "Vara").
    std::sort(all.begin(), all.end(), [](const RankedWord& a, const RankedWord& b) {
        // Equal keys end up side by side, as std::unique needs, and it keeps the first of them.
        // The last comparison settles words with equally many capitals, so the order of the input
        // does not matter.
        if (a.key != b.key) return a.key < b.key;
        const size_t ca = capitals(a.word), cb = capitals(b.word);
        return ca != cb ? ca < cb : a.word < b.word;
    });
    all.erase(std::unique(all.begin(), all.end(),
                          [](const RankedWord& a, const RankedWord& b) { return a.key == b.key; }),
              all.end());

    const size_t n = all.size();
    std::vector<double> score(n, 0.0);
    for (const freedict::WordFrequency* table : counts) {
        std::vector<long> c(n);
        double total = 0;
        for (size_t i = 0; i < n; ++i) total += static_cast<double>(c[i] = table->count(all[i].key));
        // Each table counts by share, not by size: 30 of 100 in one and 2 of 4 in another give 0.3
        // + 0.5 = 0.8. A table that knows none of the words is passed over, which avoids dividing
        // by zero.
        if (total <= 0) continue;
        for (size_t i = 0; i < n; ++i) score[i] += static_cast<double>(c[i]) / total;
    }
    // How many words begin with each: sorted by key, they follow it.
    std::vector<size_t> begins(n), length(n);
    for (size_t i = 0; i < n; ++i) {
        size_t j = i + 1;
        while (j < n && all[j].key.starts_with(all[i].key)) ++j;
        // The word itself is counted, so the least is 1: with bil, bilar, bilist, bo the values
        // are 3, 1, 1, 1.
        begins[i] = j - i;
        length[i] = charCount(all[i].key);
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // Without counts all scores are 0 and the shorter word goes first, then the one that begins
    // more words. The index, which follows the key order, breaks the last ties and makes the
    // result repeatable.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (score[a] != score[b]) return score[a] > score[b];
        if (length[a] != length[b]) return length[a] < length[b];
        if (begins[a] != begins[b]) return begins[a] > begins[b];
        return a < b;
    });
    if (order.size() > limit) order.resize(limit);
    std::vector<RankedWord> kept;
    kept.reserve(order.size());
    for (size_t r = 0; r < order.size(); ++r) {
        // Each index occurs once in order, so no word is moved from twice. The rank is stored
        // because the sort below loses this order.
        kept.push_back(std::move(all[order[r]]));
        kept.back().rank = static_cast<unsigned>(r + 1);
    }
    std::sort(kept.begin(), kept.end(),
              [](const RankedWord& a, const RankedWord& b) { return a.key < b.key; });
    return kept;
}

namespace {

struct Entity {
    const char* name;
    char32_t cp;
};

// The named references of Latin-1 and the common signs of prose.
constexpr Entity kEntities[] = {
    {"amp", '&'},     {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xA0},   {"sect", 0xA7},    {"laquo", 0xAB},   {"raquo", 0xBB},   {"Agrave", 0xC0},
    {"Aacute", 0xC1}, {"Acirc", 0xC2},   {"Atilde", 0xC3},  {"Auml", 0xC4},    {"Aring", 0xC5},
    {"AElig", 0xC6},  {"Ccedil", 0xC7},  {"Egrave", 0xC8},  {"Eacute", 0xC9},  {"Ecirc", 0xCA},
    {"Euml", 0xCB},   {"Igrave", 0xCC},  {"Iacute", 0xCD},  {"Icirc", 0xCE},   {"Iuml", 0xCF},
    {"Ntilde", 0xD1}, {"Ograve", 0xD2},  {"Oacute", 0xD3},  {"Ocirc", 0xD4},   {"Otilde", 0xD5},
    {"Ouml", 0xD6},   {"Oslash", 0xD8},  {"Ugrave", 0xD9},  {"Uacute", 0xDA},  {"Ucirc", 0xDB},
    {"Uuml", 0xDC},   {"Yacute", 0xDD},  {"szlig", 0xDF},   {"agrave", 0xE0},  {"aacute", 0xE1},
    {"acirc", 0xE2},  {"atilde", 0xE3},  {"auml", 0xE4},    {"aring", 0xE5},   {"aelig", 0xE6},
    {"ccedil", 0xE7}, {"egrave", 0xE8},  {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},
    {"igrave", 0xEC}, {"iacute", 0xED},  {"icirc", 0xEE},   {"iuml", 0xEF},    {"ntilde", 0xF1},
    {"ograve", 0xF2}, {"oacute", 0xF3},  {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},
    {"oslash", 0xF8}, {"ugrave", 0xF9},  {"uacute", 0xFA},  {"ucirc", 0xFB},   {"uuml", 0xFC},
    {"yacute", 0xFD}, {"yuml", 0xFF},    {"ndash", 0x2013}, {"mdash", 0x2014}, {"hellip", 0x2026},
};

// Tags that end a piece of running text.
bool endsPiece(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {"p",  "br", "li", "h1", "h2",    "h3",  "h4",
                                                   "h5", "h6", "td", "th", "tr",    "div", "title",
                                                   "hr", "dt", "dd", "pre", "blockquote"};
    // The whole name must match, in small letters: the caller folds it first.
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

} // namespace

std::string htmlPieces(std::string_view html) {
    const std::string text = utf8OrLatin1(html);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '<') {
            // Comments are tried before tags, since a ">" inside one would otherwise end it. One
            // that is never closed takes the rest of the text with it.
            if (text.compare(i, 4, "<!--") == 0) {
                const size_t e = text.find("-->", i + 4);
                i = e == std::string::npos ? text.size() : e + 3;
                continue;
            }
            const size_t e = text.find('>', i);
            if (e == std::string::npos) break;
            size_t b = i + 1;
            if (b < e && text[b] == '/') ++b;
            // The name ends at the first character that is no letter or digit, so "/P", "p
            // class=x" and "br/" give P, p and br.
            size_t k = b;
            while (k < e && std::isalnum(static_cast<unsigned char>(text[k]))) ++k;
            // Inline tags (<i>, <b>, <a>) part no words.
            if (endsPiece(lowerUtf8(text.substr(b, k - b)))) out += "\n%\n";
            i = e + 1;
        } else if (c == '&') {
            size_t e = i + 1;
            while (e < text.size() && e - i <= 10 && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '#'))
                ++e;
            // A lone "&", as in "R&D", stays as text, and only that one character is consumed. A
            // name of more than ten characters counts as no reference.
            if (e >= text.size() || text[e] != ';' || e == i + 1) {
                out += c;
                ++i;
                continue;
            }
            const std::string name = text.substr(i + 1, e - i - 1);
            long cp = -1;
            if (name.size() > 1 && name[0] == '#') {
                const bool hex = name[1] == 'x' || name[1] == 'X';
                const std::string digits = name.substr(hex ? 2 : 1);
                // Six digits at most keep std::stol from overflowing. "#229" and "#xE5" both give
                // 229, which is å; "#xFFFFFF" passes here and is turned away by the range check
                // below.
                if (!digits.empty() && digits.size() <= 6 &&
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                        std::string::npos)
                    cp = std::stol(digits, nullptr, hex ? 16 : 10);
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0) cp = -1;
            } else {
                // Case matters in names: "Auml" is Ä and "auml" is ä.
                for (const Entity& en : kEntities)
                    if (name == en.name) cp = static_cast<long>(en.cp);
            }
            if (cp < 0) out += ' '; // a reference to no known character parts words
            else appendUtf8(out, cp);
            i = e + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace vokabo::spelldata
