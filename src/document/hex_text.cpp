/*
 * Turns bytes into fixed-width hex lines and reads such lines back. Writing takes 32 bytes a line,
 * pads what is missing and closes each line with a full stop. Reading passes each line through
 * decodeLine, so that columns are counted in characters, and then takes the two digits of each
 * entry. The reader stops at the first fault and returns its line number with no bytes.
 */
#include "document/hex_text.h"

#include <vector>

namespace vokabo {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Only bytes below 0x80 appear as themselves, so a shown byte is one complete UTF-8 character and
// fills exactly one column.
bool shownAsItself(unsigned char b, HexOptions o) {
    if (o.lowerOnly) return b >= 0x61 && b <= 0x7A;
    return o.ascii && b >= 0x21 && b <= 0x7F;
}

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    return -1;
}

// The characters of one line as code points; invalid UTF-8 bytes count as
// one character each, so no byte is ever skipped.
void decodeLine(std::string_view line, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > line.size()) n = 1;
        // The mask keeps the payload bits of the lead byte: 0x7F >> 2 = 0x1F for n = 2, 0x0F for n
        // = 3 and 0x07 for n = 4.
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
}

} // namespace

std::string ByteToHex(unsigned char b) {
    return {kDigits[b >> 4], kDigits[b & 15]};
}

void appendHexText(std::string& out, std::string_view bytes, HexOptions o) {
    // 33 bytes give (33 + 31) / 32 = 2 lines, the second with one entry and 31 blank ones.
    const std::size_t lines = bytes.empty() ? 1 : (bytes.size() + 31) / 32;
    out.reserve(out.size() + lines * (kHexLineLength + 1));
    for (std::size_t l = 0; l < lines; ++l) {
        if (l > 0) out += '\n';
        for (std::size_t j = 0; j < 32; ++j) {
            const std::size_t i = l * 32 + j;
            if (i >= bytes.size()) {
                out.append(3, ' ');
                continue;
            }
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
            out += shownAsItself(b, o) ? char(b) : ' ';
        }
        out += '.';
    }
}

std::string hexText(std::string_view bytes, HexOptions o) {
    std::string out;
    appendHexText(out, bytes, o);
    return out;
}

HexReadResult readHexText(std::string_view text) {
    HexReadResult r;
    r.bytes.reserve(text.size() / 3 + 1);
    std::u32string chars;
    std::size_t lineNo = 0, pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNo;
        decodeLine(line, chars);
        // The length test comes first, so back() is not called on an empty line. An empty text
        // also ends here as a bad first line.
        if (lineNo == 1 && (chars.size() != kHexLineLength || chars.back() != U'.')) {
            r.status = HexReadResult::BadFirstLine;
            r.line = 1;
            r.bytes.clear();
            return r;
        }
        // Column 3j + 2 is not looked at, so "41A" and "41 " both give the byte 0x41.
        for (std::size_t j = 0; j < kHexEntriesPerLine && 3 * j + 1 < chars.size(); ++j) {
            const char32_t a = chars[3 * j], b = chars[3 * j + 1];
            if (a == U' ' && b == U' ') break; // blank entries fill a short last line
            const int hi = hexValue(a), lo = hexValue(b);
            if (hi < 0 || lo < 0) {
                r.status = HexReadResult::BadDigits;
                r.line = lineNo;
                r.bytes.clear();
                return r;
            }
            r.bytes += char(hi * 16 + lo);
        }
        if (end == text.size()) break;
        pos = end + 1;
    }
    return r;
}

} // namespace vokabo
