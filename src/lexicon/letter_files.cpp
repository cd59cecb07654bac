/*
 * Decides which letter file a word belongs to, finds or names that file, and makes the files of a
 * new lexicon folder. FilBokstav folds the first letter, applies the letter rule and sends
 * whatever falls outside the walk to "{". NastaBokstav sets the order of the walk, which
 * letterSequence lists and SkapaLexFil follows to write the missing files from the template. The
 * end-marker functions and comparisonForm deal with the lines inside such a file.
 */
#include "lexicon/letter_files.h"

#include "textcode/case_fold.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

size_t leadingDots(std::string_view w) {
    // At most two full stops are passed over; a third counts as the letter.
    if (w.substr(0, 2) == "..") return 2;
    return !w.empty() && w[0] == '.' ? 1 : 0;
}

// The first letter's byte in lower case, by the code point it stands for.
unsigned char lowerByte(unsigned char b, int bias) {
    if (b >= 'A' && b <= 'Z') return b + 32;
    if (b < 0xC0) return b;
    // b + bias is the code point: with bias 848, 0xC0 is 1040 (Cyrillic А), whose small letter
    // 1072 goes back to 0xE0. A small letter that falls outside 0xC0 to 0xFF has no byte here, and
    // b stays.
    const long lower = static_cast<long>(lowerCodePoint(static_cast<char32_t>(b + bias))) - bias;
    return lower >= 0xC0 && lower <= 0xFF ? static_cast<unsigned char>(lower) : b;
}

// Must accept the same bytes as NastaBokstav's walk; ä, å and ö count in their UTF-8 form too.
bool inWalk(std::string_view L) {
    if (L.size() == 2) return L == "\xC3\xA4" || L == "\xC3\xA5" || L == "\xC3\xB6";
    if (L.size() != 1) return false;
    const auto c = static_cast<unsigned char>(L[0]);
    return (c >= '1' && c <= '9') || (c >= 'a' && c <= 'z') || c == '{' || c == '|' ||
           c == '}' || c == 0xE4 || c == 0xE5 || c == 0xF6 || c == 0xFC;
}

// The letter rule on a word whose first letter is small.
std::string letterOf(std::string_view w, bool utfLex, int lex1Bias) {
    auto at = [&](size_t i) -> unsigned char {
        return i < w.size() ? static_cast<unsigned char>(w[i]) : 0;
    };
    const size_t off = leadingDots(w);
    unsigned char c = at(off);
    const unsigned char d = at(off + 1);
    // A UTF-8 pair starting with 0xC3 becomes its Latin-1 code: 0xC3 0xA4 gives 0xA4 + 0x40 =
    // 0xE4.
    if (c == 0xC3) c = static_cast<unsigned char>(d + 0x40);

    std::string L;
    if (utfLex && c >= 0xC5 && c <= 0xDF) {
        // The low five bits of the second byte choose the file: for а (0xD0 0xB0) 176 % 32 + 96 =
        // 112, "p". 96, 126 and 127 are no letters of the walk and get digits; 123 to 125 are "{",
        // "|" and "}", which are.
        const int n = (d % 32) + 96;
        if (n == 96) L = "7";
        else if (n == 126) L = "8";
        else if (n == 127) L = "9";
        else L = std::string(1, static_cast<char>(n));
    } else {
        // Moves the small letters of the alphabet onto a to z: for a word without full stops, 0xE0
        // under bias 848 gives 224 - 127 = 97, and 0xE1 under 720 gives 225 - 128 = 97, both "a".
        if (c >= 0x80 && lex1Bias == 848) c = static_cast<unsigned char>(at(0) - 127);
        else if (c >= 0x80 && lex1Bias == 720) c = static_cast<unsigned char>(at(0) - 128);
        // What is still in the upper range is spread over the digits and a to k: 0xE0 to 0xE8 give
        // 1 to 9, 0xE9 to 0xF3 give a to k.
        if (c >= 0xE0 && c <= 0xE8) L = std::string(1, static_cast<char>('1' + (c - 0xE0)));
        else if (c >= 0xE9 && c <= 0xF3) L = std::string(1, static_cast<char>('a' + (c - 0xE9)));
        else if (c == 0xCE) L = "1";
        else if (c == 0xCF) L = "2";
        else if (c == 0xD0) L = "3";
        else if (c == 0xD1) L = "4";
        else L = std::string(1, static_cast<char>(Gemener(c)));
    }
    // Comes last because it overrules the result above, which can have made ä (0xE4) a "5" and å
    // (0xE5) a "6".
    if (at(0) == 0xC3) {
        if (at(1) == 0xA4) L = "\xC3\xA4";
        else if (at(1) == 0xA5) L = "\xC3\xA5";
        else if (at(1) == 0xB6) L = "\xC3\xB6";
    }
    return L;
}

} // namespace

std::string foldFirstLetter(std::string_view w, bool utfLex, int bias) {
    const size_t off = leadingDots(w);
    // An empty word, or one of full stops only, has no letter to fold. Elsewhere the full stops
    // and all that follows the first letter stay as they are.
    if (off >= w.size()) return std::string(w);
    std::string out(w.substr(0, off));
    const auto b = static_cast<unsigned char>(w[off]);
    const bool utf8Latin1 = b == 0xC3 && off + 1 < w.size() &&
                            (static_cast<unsigned char>(w[off + 1]) & 0xC0) == 0x80;
    if (utfLex || utf8Latin1) {
        // In the one-byte code a UTF-8 Latin-1 letter (0xC3 ...) is folded as UTF-8 too.
        const size_t n = appendLowerChar(out, w, off);
        out.append(w.substr(off + n));
        return out;
    }
    out.push_back(static_cast<char>(lowerByte(b, bias)));
    out.append(w.substr(off + 1));
    return out;
}

std::string FilBokstav(std::string_view w, bool utfLex, int lex1Bias) {
    if (w.empty()) return "?";
    // letterOf expects a small first letter, so the folding has to come first.
    std::string L = letterOf(foldFirstLetter(w, utfLex, lex1Bias), utfLex, lex1Bias);
    if (L == "<" || L == ">") return "?";
    // A first letter that the rule maps to no letter of the walk has no file
    // of its own: such words share the file of "{".
    if (!inWalk(L)) L = "{";
    return L;
}

// The order is 1 to 9, a to z, ä, å, ö, ü, "{", "|", "}". "~" marks the end and is also the answer
// for a byte outside the walk, so a loop that runs until "~" stops.
unsigned char NastaBokstav(unsigned char b) {
    if (b >= '1' && b <= '8') return b + 1;
    if (b == '9') return 'a';
    if (b >= 'a' && b <= 'y') return b + 1;
    switch (b) {
    case 'z': return 0xE4;
    case 0xE4: return 0xE5;
    case 0xE5: return 0xF6;
    case 0xF6: return 0xFC;
    case 0xFC: return '{';
    case '{': return '|';
    case '|': return '}';
    default: return '~';
    }
}

const std::vector<unsigned char>& letterSequence() {
    // Built at the first call and then shared; it runs from "1" to "}", without the "~".
    static const std::vector<unsigned char> seq = [] {
        std::vector<unsigned char> v;
        for (unsigned char b = '1'; b != '~'; b = NastaBokstav(b)) v.push_back(b);
        return v;
    }();
    return seq;
}

std::string letterName(std::string_view letter) { return KodToUtf8(letter, 0); }

std::string letterFilePath(const std::string& folder, const std::string& sep,
                           std::string_view letter, std::string_view kind,
                           const std::function<bool(const std::string&)>& exists) {
    const std::string name = folder + sep + letterName(letter) + std::string(kind);
    // The UTF-8 name comes first. The one-byte name is taken only if that file exists; when
    // neither does, the UTF-8 name is returned, so new files get it.
    if (exists(name)) return name;
    const std::string oneByte = folder + sep + Utf8ToKod(letter, 0) + std::string(kind);
    // For an ASCII letter both names are equal, and the first test saves asking twice.
    return oneByte != name && exists(oneByte) ? oneByte : name;
}

std::string letterFilePath(const std::string& folder, const std::string& sep,
                           std::string_view letter, std::string_view kind) {
    return letterFilePath(folder, sep, letter, kind,
                          [](const std::string& p) { return fileExists(p); });
}

bool isEndMarker(std::string_view s) {
    if (s.size() < 2 || s[0] != '.') return false;
    for (std::string_view tail : {std::string_view("\xC3\xBF\xC3\xBF\xC3\xBF"),
                                  std::string_view("\xFF\xFF\xFF")}) {
        if (!s.ends_with(tail)) continue;
        // Between the full stop and the tail stands one letter: one byte, or
        // the two bytes of a UTF-8 letter. ".lk" + tail is a headword.
        const std::string_view letter = s.substr(1, s.size() - 1 - tail.size());
        if (letter.size() == 1) return true;
        if (letter.size() == 2 && static_cast<unsigned char>(letter[0]) >= 0xC2 &&
            static_cast<unsigned char>(letter[0]) <= 0xDF &&
            (static_cast<unsigned char>(letter[1]) & 0xC0) == 0x80)
            return true;
    }
    return false;
}

std::string endMarkerLine(std::string_view letter) {
    return "." + std::string(letter) + "\xC3\xBF\xC3\xBF\xC3\xBF";
}

std::string letterFileTemplate(std::string_view letter) {
    std::string L(letter);
    // For "a" the lines are ".a", "a", the end marker of "a" and the marker's text.
    return "." + L + "\n" + L + "\n" + endMarkerLine(L) + "\n" + std::string(kEndMarkerText) +
           "\n";
}

// Puts "A" in place of the first letter after the full stop, so that its case can't affect the
// order: ".hus" and ".Hus" both become ".Aus". The line must begin with a full stop.
std::string comparisonForm(std::string_view line, bool utfLex) {
    std::string s(line);
    if (s.size() < 2) return s;
    if (utfLex && static_cast<unsigned char>(s[1]) >= 0xC0) {
        std::string out = ".";
        const size_t n = appendLowerChar(out, line, 1);
        // Replaces only the first byte of the small letter; its further bytes stay and still count
        // in the comparison. ".Ä" becomes a full stop, "A" and the byte 0xA4.
        out[1] = 'A';
        out.append(line.substr(1 + n));
        return out;
    }
    s[1] = 'A';
    return s;
}

void SkapaLexFil(const std::string& folder, const std::string& sep, bool linuxMod,
                 bool utfLex) {
    AtomicBatch batch; // a new folder gets its files with a single flush
    for (unsigned char letter : letterSequence()) {
        const unsigned char named = linuxMod ? Gemener(letter) : letter;
        const std::string L(1, static_cast<char>(named));
        for (const char* kind : {"com.lex", "alt.lex"}) {
            // Finds an existing file under either name, so a folder with one-byte names gets no
            // second set, and files already there are left alone.
            const std::string name = letterFilePath(folder, sep, L, kind);
            if (!fileExists(name))
                batch.add(bytePath(name), letterFileTemplate(utfLex ? letterName(L) : L));
        }
    }
    batch.commit();
}

} // namespace vokabo
