/*
 * Turns UTF-8 into the internal code of the lexicon files and back, with small helpers for text in
 * either form. Utf8ToKod decodes a character to its code point and takes the bias off; KodToUtf8
 * puts the bias on and lets appendUtf8 encode the sum. Text comes back as it was only if both
 * directions get the same bias. Nothing is kept between calls: a result depends on the arguments
 * alone.
 */
#include "textcode/textcode.h"

#include <limits>

namespace vokabo {
namespace {

inline bool isCont(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

inline bool isSeparator(unsigned char c) {
    return c == ' ' || c == ',' || c == '.' || c == '/' || c == ':' || c == ';';
}

} // namespace

std::string Utf8ToKod(std::string_view text, int bias) {
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    // Past the end this gives 0, which isCont rejects, so a sequence cut off by the end of the
    // text needs no length test of its own.
    auto at = [&](size_t i) -> unsigned char {
        return i < n ? static_cast<unsigned char>(text[i]) : 0;
    };
    size_t i = 0;
    while (i < n) {
        const unsigned char b = at(i);
        if (b <= 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        const unsigned char next = at(i + 1);
        // The value a lead byte keeps when no continuation byte follows it.
        long code = b;
        ++i; // b is consumed in every case
        if (b <= 0xBF) {
            // A stray continuation byte stands for itself.
        } else if (b <= 0xDF) {
            if (isCont(next)) {
                // D0 90 gives 16 * 64 + 16 = 1040.
                code = (b - 0xC0L) * 64 + (next - 0x80);
                ++i;
            }
        } else if (b <= 0xEF) {
            if (isCont(next)) {
                code = (b - 0xE0L) * 4096 + (next - 0x80) * 64;
                ++i;
                // Without a third byte the value built so far stands, and the byte that broke the
                // sequence is read afresh in the next round.
                if (isCont(at(i))) code += at(i++) - 0x80;
            }
        } else {
            if (isCont(next)) {
                code = (b - 0xF0L) * 262144 + (next - 0x80) * 4096;
                ++i;
                if (isCont(at(i))) {
                    code += (at(i++) - 0x80) * 64;
                    if (isCont(at(i))) code += at(i++) - 0x80;
                }
            }
        }
        // With bias 848 the code 1040 becomes 192, the single byte 0xC0, while 229 is not above
        // 880 and stays 229.
        if (code > bias + 32) code -= bias;
        if (code < 256) {
            out.push_back(static_cast<char>(code));
        } else {
            // High byte first, the order in which KodToUtf8 joins a pair: 1040 with bias 0 gives
            // 04 10. Of a code above 65535 the low 16 bits remain.
            out.push_back(static_cast<char>((code / 256) % 256));
            out.push_back(static_cast<char>(code % 256));
        }
    }
    return out;
}

std::string Utf8ToKod(std::string_view text, const CodeSettings& s) {
    return Utf8ToKod(text, s.Bias);
}

void appendUtf8(std::string& out, long code) {
    if (code < 0) return;
    if (code < 0x80) {
        // A code below 0x80 has no two-byte form in valid UTF-8: write the byte.
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 + code / 64));
        out.push_back(static_cast<char>(0x80 + code % 64));
    } else if (code <= 0xFFFF) {
        // The remainder drops the bits already written, the division those still to come: 8364
        // gives E2 82 AC.
        out.push_back(static_cast<char>(0xE0 + code / 4096));
        out.push_back(static_cast<char>(0x80 + (code % 4096) / 64));
        out.push_back(static_cast<char>(0x80 + code % 64));
    } else if (code <= 0x1FFFFF) {
        out.push_back(static_cast<char>(0xF0 + code / 262144));
        out.push_back(static_cast<char>(0x80 + (code % 262144) / 4096));
        out.push_back(static_cast<char>(0x80 + (code % 4096) / 64));
        out.push_back(static_cast<char>(0x80 + code % 64));
    }
}

bool isValidUtf8(std::string_view t) {
    size_t i = 0;
    while (i < t.size()) {
        const unsigned char b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int n = 0;
        unsigned long cp = 0;
        // C0 and C1 could only begin overlong forms, and F5 upwards only codes above 0x10FFFF.
        if (b >= 0xC2 && b <= 0xDF) n = 1, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 2, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) n = 3, cp = b & 0x07;
        else return false;
        if (i + n >= t.size()) return false; // cut short
        for (int k = 1; k <= n; ++k) {
            const unsigned char c = static_cast<unsigned char>(t[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        // The lead byte alone cannot rule these out: E0 80 80 is overlong, ED A0 80 is the
        // surrogate 0xD800 and F4 90 80 80 is 0x110000.
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

std::string KodToUtf8(std::string_view in, const CodeSettings& s) {
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    const size_t n = in.size();
    auto at = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
    size_t i = 0;
    while (i < n) {
        const unsigned char b = at(i);
        // This comes before the pairing below, so without AllaByteMod a byte under 0xC0 never
        // starts a pair.
        if (b < 0xC0 && !s.AllaByteMod) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // Sequences shaped like UTF-8 are tested before the bias is applied, so text that is
        // already UTF-8 is not converted twice.
        if (b >= 0xC0 && b <= 0xDF && i + 1 < n && isCont(at(i + 1))) {
            out.append(in.substr(i, 2));
            i += 2;
            continue;
        }
        if (b >= 0xE0 && b <= 0xEF && i + 2 < n && isCont(at(i + 1)) && isCont(at(i + 2))) {
            out.append(in.substr(i, 3));
            i += 3;
            continue;
        }
        if (b >= 0xF0 && b <= 0xF7 && i + 3 < n && isCont(at(i + 1)) && isCont(at(i + 2)) &&
            isCont(at(i + 3))) {
            out.append(in.substr(i, 4));
            i += 4;
            continue;
        }
        long code = b;
        if (s.TvaByteMod && i + 1 < n) {
            code = b * 256L + at(i + 1);
            i += 2;
        } else {
            ++i;
        }
        appendUtf8(out, code + s.Bias);
    }
    return out;
}

std::string KodToUtf8(std::string_view internal, int bias) {
    // Both mode flags stay false: no pairs are joined, and bytes below 0xC0 are copied.
    CodeSettings s;
    s.Bias = bias;
    return KodToUtf8(internal, s);
}

long long HexToInt(std::string_view text) {
    long long result = 0;
    for (char ch : text) {
        int v;
        if (ch >= '0' && ch <= '9') v = ch - '0';
        else if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
        else continue;
        // Tested before the multiplication, since signed overflow is undefined.
        if (result > (std::numeric_limits<long long>::max() - v) / 16)
            return std::numeric_limits<long long>::max(); // too many digits: the largest number
        result = result * 16 + v;
    }
    return result;
}

unsigned char Gemener(unsigned char c) {
    // Meant for internal bytes: in UTF-8 text the lead byte C3 would turn into E3.
    if ((c >= 0x41 && c <= 0x5A) || (c >= 0xC0 && c <= 0xDD)) return c + 0x20;
    return c;
}

std::string Gemener(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(Gemener(static_cast<unsigned char>(ch)));
    return out;
}

std::string TrimSkiljetecken(std::string_view text) {
    size_t start = 0;
    while (start + 1 < text.size() && isSeparator(static_cast<unsigned char>(text[start]))) ++start;
    // The trailing step can take the character the leading step spared, so text made of separators
    // alone ends up empty.
    size_t end = text.size();
    while (end > start && isSeparator(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(start, end - start));
}

std::string utf8OrLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    auto cont = [&](size_t k) {
        return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (b >= 0xC2 && b <= 0xDF) n = 2;
        else if (b >= 0xE0 && b <= 0xEF) n = 3;
        else if (b >= 0xF0 && b <= 0xF4) n = 4;
        bool valid = n > 0;
        for (size_t k = 1; valid && k < n; ++k) valid = cont(i + k);
        if (valid) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            // ASCII comes this way too, as n stays 0, and is written as one byte; a lone E5
            // becomes C3 A5.
            appendUtf8(out, b);
            ++i;
        }
    }
    return out;
}

} // namespace vokabo
