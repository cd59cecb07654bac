// Hex text: bytes written as lines of 32 entries ("41A" or "41 ") closed by
// ".", 97 characters a line, and read back. A last line with fewer bytes is
// filled with blank entries to the full width, so that a short file (or an
// empty one) still gives a first line of 97 characters and reads back exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vokabo {

inline constexpr int kHexEntriesPerLine = 32;
inline constexpr int kHexLineLength = 97;
inline constexpr std::uint64_t kBlockSize = 2048;

// Which bytes appear as themselves after their two digits.
struct HexOptions {
    bool ascii = false;     // "Med ASCII-tecken": 0x21-0x7F
    bool lowerOnly = false; // "Bara små bokstäver": 0x61-0x7A, whatever `ascii` says
};

// Two upper-case hexadecimal digits: 0 gives "00", 10 gives "0A".
std::string ByteToHex(unsigned char b);

// Appends the hex text of the bytes to `out`, lines separated by LF and no
// LF after the last line. No bytes give one line of blank entries.
void appendHexText(std::string& out, std::string_view bytes, HexOptions o);
std::string hexText(std::string_view bytes, HexOptions o);

// The result of reading hex text. `line` is the line (from 1) of the first
// fault; a line of entries ends at its first blank entry or at its end.
struct HexReadResult {
    enum Status { Ok, BadFirstLine, BadDigits } status = Ok;
    std::size_t line = 0;
    std::string bytes;
};

// Reads the entries of a hex text (UTF-8, lines ending in LF or CR LF).
// Columns are counted in characters. The first line must be 97 characters
// with "." last; any entry that is not two hexadecimal digits (or blank) is
// a fault, so that no text is written as if it were bytes.
HexReadResult readHexText(std::string_view text);

// Number of 2048-byte blocks of a file of n bytes.
inline std::uint64_t blockCount(std::uint64_t n) { return (n + kBlockSize - 1) / kBlockSize; }

} // namespace vokabo
