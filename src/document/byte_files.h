// The byte tools' file work: a block of a file, a copy with one block
// replaced, the file mix and the hacker picture. Sizes and offsets are
// 64-bit and taken from the file system; skipping is a seek. Every output
// goes through AtomicFile, and an output that is the same file as an input
// is refused. Faults throw
// FileError with a Swedish sentence that names the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textcode/files.h"

namespace vokabo {

// A file opened for reading with checked, 64-bit seeks and reads.
class ByteSource {
  public:
    explicit ByteSource(const std::filesystem::path& p);
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    std::uint64_t size() const { return size_; }
    // Up to n bytes from the offset (fewer at the end of the file).
    std::string read(std::uint64_t offset, std::uint64_t n);
    // Copies the bytes [from, to) to the output, in pieces.
    void copyTo(AtomicFile& out, std::uint64_t from, std::uint64_t to);

  private:
    std::filesystem::path path_;
    std::FILE* f_ = nullptr;
    std::uint64_t size_ = 0;
};

// The file's size from the file system; throws when it is no readable file.
std::uint64_t fileLength(const std::filesystem::path& p);
// True when both names lead to one existing file.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);
// Throws when the output is the same file as the input.
void refuseSameFile(const std::filesystem::path& input, const std::filesystem::path& output);

// Whole number in a box: optional sign and digits, surrounding spaces allowed.
// Nothing when the text is no whole number or is beyond +-2^53.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// The bytes of block k (from 1) of the file; throws when the file has no such block.
std::string KopieraBlock(const std::filesystem::path& file, std::int64_t k);

// Writes a copy of `source` into `target` in which the bytes from the start of
// block k are replaced by the first 2048 (at most) of `entries`; past the end
// of the source they are appended. k must be at least 1.
void KlistraBlock(const std::filesystem::path& source, const std::filesystem::path& target,
                  std::int64_t k, std::string_view entries);

struct FilMixFields {
    std::filesystem::path a, b, r; // base file, block file, result
    std::int64_t from = 0, to = 0, start = 0; // F, T, S: offsets from 0
};
// What FilMix wrote: R's bytes [0, F) from A, then `fromB` bytes of B from
// S, `zeros` zero bytes where B ran out, and the `rest` of A from T. A range
// that reaches past A's end makes R longer than A.
struct FilMixResult {
    std::uint64_t size = 0, aSize = 0;
    std::uint64_t from = 0, to = 0, start = 0; // F, T, S as used
    std::uint64_t fromB = 0, zeros = 0, rest = 0;
};
// Writes A with the bytes [F, T) replaced by the bytes of B from offset S;
// where B runs out, zero bytes fill the range. A must hold at least F bytes.
FilMixResult FilMixKor(const FilMixFields& m);
// The report in Swedish, one line each: what was written where, and which
// bytes came from which file.
std::vector<std::string> filMixReport(const FilMixFields& m, const FilMixResult& r);

// The hacker picture of a range: lines of 16 bytes, a hex box and a
// character box, and the byte range they show.
struct HackPicture {
    std::string hex, chars;      // lines separated by LF
    std::uint64_t from = 0, end = 0; // the bytes shown: [from, end)
};
inline constexpr std::uint64_t kHackMaxLines = 1 << 18;
std::string hackLabel(std::uint64_t line);
// Lines firstLine .. lastLine - 1 of the file. Throws when the range starts
// beyond the end of a non-empty file or holds more than kHackMaxLines lines.
HackPicture VisaHackerbild(const std::filesystem::path& file, std::int64_t firstLine,
                           std::int64_t lastLine, bool linuxMod);
// The bytes of an edited hex box: the digit pairs at columns 9 + 3j and
// 10 + 3j of each line. Throws on a pair that is not two hexadecimal digits.
std::string hackBytes(std::string_view hexBox);
// Writes the source with the shown range [from, end) replaced by the bytes
// of the hex box.
void SparaHackerbild(const std::filesystem::path& source, const std::filesystem::path& target,
                     std::uint64_t from, std::uint64_t end, std::string_view hexBox);

} // namespace vokabo
