/*
 * Takes the colour code off an alternative's text and picks a readable font colour, and tidies
 * comments pasted as rich text. FargKodning splits the code into letter and number and lets
 * FargFor choose the background. cleanRichComment adds the code points found in the alternatives
 * to the first line through escapeOf and sends the further lines through cleanLine.
 */
#include "lexicon/colour_codes.h"

#include "textcode/case_fold.h"
#include "textcode/textcode.h"

#include <deque>

namespace vokabo {

Colour FargFor(char letter, long number) {
    // 1 stands for "no number given", which is what FargKodning passes when it found none it can
    // use; only then does the letter decide. The case of the letter matters for n, m and f alone.
    if (number != 1) return static_cast<Colour>(number);
    switch (letter) {
    case 'z': case 'Z': return 0x00FFFF;
    case 'o': case 'O': return 0x00FF00;
    case 'k': case 'K': return 0xFF00FF;
    case 's': case 'S': return 0x808000;
    case 'r': case 'R': return 0x008080;
    case 'd': case 'D': return 0x800080;
    case 'x': case 'X': return 0x0000FF;
    case 'N': return 0xCACACA;
    case 'n': return 0xDDDDDD;
    case 'M': return 0xFFAAAA;
    case 'm': return 0xFFC8C8;
    case 'F': return 0x9696FA;
    case 'f': return 0xC8C8FA;
    default: return kClWindow;
    }
}

ColourCode FargKodning(std::string_view t) {
    ColourCode r;
    if (t.empty() || t[0] == '&') return r;
    size_t p;
    // p is the place of "#". One character may stand before it, and it is dropped with the code.
    if (t.size() >= 2 && t[1] == '#') p = 1;
    else if (t[0] == '#') p = 0;
    else return r;
    r.coded = true;
    const char letter = p + 1 < t.size() ? t[p + 1] : '\0';
    // The letter is one character: a non-ASCII one names no colour, and all
    // of its bytes go, so that the text keeps whole characters.
    size_t i = p + 2;
    // Passes over at most three continuation bytes, the most a UTF-8 character has after its
    // first.
    if (static_cast<unsigned char>(letter) >= 0xC0)
        while (i < t.size() && i < p + 5 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    std::string digits;
    // Spaces are skipped between digits as well: "#k 12 5 hus" gives the number 125 and the text
    // "hus".
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '0' && t[i] <= '9'))) {
        if (t[i] != ' ') digits += t[i];
        ++i;
    }
    long number = 1;
    // Ten digits always fit stoll. A longer number, or one above 0xFFFFFFFF, leaves 1, so the
    // letter's colour is used.
    if (!digits.empty() && digits.size() <= 10) {
        const long long v = std::stoll(digits);
        if (v <= 0xFFFFFFFFLL) number = static_cast<long>(v);
    }
    r.background = FargFor(letter, number);
    r.text = std::string(i < t.size() ? t.substr(i) : std::string_view{});
    // System colours have no bytes of their own; the window colour is light.
    const Colour c = isSystemColour(r.background) ? kWhite : r.background;
    // The sum of the three colour bytes, 0 to 765, serves as brightness: 0x00FFFF gives 510 and
    // black text, 0x0000FF gives 255 and white.
    const int sum = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
    r.font = sum > 299 ? kBlack : kWhite;
    return r;
}

namespace {

bool isCtrlCode(long n) { return n == 0 || (n >= 9 && n <= 13) || (n >= 28 && n <= 32); }

std::string escapeOf(const std::string& digits) {
    // More than nine digits might overflow stol; -1 is no control code, so such a number is
    // written out as an escape.
    long n = digits.size() > 9 ? -1 : std::stol(digits);
    if (isCtrlCode(n)) return " Ctrl";
    return " \\u" + digits + "?";
}

// One line of a rich-text comment, cleaned through a window of four
// characters; a character that was removed stays in the window as empty.
std::string cleanLine(const std::string& line) {
    std::deque<std::string> w;
    std::string out;
    // characters counts what was read, units what was written; the difference is made up with
    // spaces at the end.
    size_t units = 0, characters = 0;
    auto emit = [&](const std::string& ch) {
        if (ch.empty()) return;
        out += ch;
        ++units;
    };
    auto letter = [](int code) {
        std::string s;
        appendUtf8(s, code);
        return s;
    };
    for (size_t at = 0; at < line.size(); ++characters) {
        const size_t n = utf8CharLength(line, at);
        w.emplace_back(line.substr(at, n));
        at += n;
        // Patterns are tested on a full window only, so a line of fewer than four characters has
        // none replaced.
        if (w.size() < 4) continue;
        auto is = [&](size_t i, char c) { return w[i].size() == 1 && w[i][0] == c; };
        if (is(0, '\\') && is(1, 'p') && is(2, 'a') && is(3, 'r')) {
            // The window must keep four entries, as one leaves it below; the empty ones write
            // nothing.
            w = {"", "", "", ""};
        } else if (is(0, '\\') && is(1, '\'') && (is(2, 'c') || is(2, 'e')) &&
                   (is(3, '5') || is(3, '4'))) {
            // Builds the Latin-1 code from the two hex digits: c5 gives 0xC0 + 5 = 0xC5 (Å), e4
            // gives 0xE0 + 4 = 0xE4 (ä).
            const int code = (is(2, 'c') ? 0xC0 : 0xE0) + (is(3, '5') ? 5 : 4);
            w = {"", "", "", letter(code)};
        } else if (is(1, '\'') && (is(2, 'd') || is(2, 'f')) && is(3, '6')) {
            w = {"", "", "", letter(is(2, 'd') ? 0xD6 : 0xF6)};
        }
        emit(w.front());
        w.pop_front();
    }
    // Writes the up to three characters still in the window; a "}" among them is left out.
    for (const std::string& ch : w)
        if (ch != "}") emit(ch);
    // Keeps the line as long as it was: "ab" followed by a paragraph mark has six characters and
    // becomes "ab" and four spaces.
    while (units < characters) { out += ' '; ++units; }
    return out;
}

} // namespace

void cleanRichComment(std::vector<std::string>& lines, const std::string* alts, int altAntal) {
    if (lines.empty()) return;
    std::string r;
    // alts[0] is not read, and the array must reach to altAntal - 1.
    for (int k = 1; k < altAntal; ++k) {
        const std::string& a = alts[k];
        if (a.empty() || !(a[0] == '#' || a[0] == '&' || (a[0] >= '0' && a[0] <= '9'))) continue;
        std::string digits;
        // A number ends at "#", "&" or ";": in "&#233;" the first two find no digits yet, and the
        // ";" writes the escape for 233. Digits at the very end are written after the loop.
        for (char c : a) {
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if ((c == '#' || c == '&' || c == ';') && !digits.empty()) {
                r += " " + escapeOf(digits) + ";";
                digits.clear();
            }
        }
        if (!digits.empty()) r += "  " + escapeOf(digits) + "  ";
    }
    lines[0] += "  " + r;
    for (size_t i = 1; i < lines.size(); ++i) lines[i] = cleanLine(lines[i]);
    lines.insert(lines.begin() + 1, " ");
}

} // namespace vokabo
