/*
 * Reads ranges of bytes through ByteSource and builds changed copies of files from them. The three
 * writers share one order: refuse a result that is also an input, open the sources, create the
 * AtomicFile, write the kept head, the new bytes and the kept tail, and commit last. The hacker
 * picture makes a round trip: VisaHackerbild lays bytes out in fixed columns, hackBytes reads the
 * same columns back, and SparaHackerbild puts the result in place of the range shown. The column
 * layout is thus shared between functions and must change in all of them together. FilMixKor hands
 * its counts to filMixReport, which only words them.
 */
#include "document/byte_files.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

#include "document/hex_text.h"

namespace vokabo {

namespace {

std::string quoted(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

// Gives -1 for a character that is no hexadecimal digit, so callers can test the sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

// The length is taken before the open, so a directory or a FIFO is refused without fopen waiting
// on it. The size found here stays fixed and bounds every later read.
ByteSource::ByteSource(const std::filesystem::path& p) : path_(p) {
    size_ = fileLength(p);
    f_ = std::fopen(p.c_str(), "rb");
    if (!f_) throw FileError::cannotOpen(p);
}

ByteSource::~ByteSource() {
    if (f_) std::fclose(f_);
}

// An offset at or past the end gives an empty string, not a fault; FilMixKor relies on this when B
// runs out. That test also keeps the subtraction below from wrapping. After the clamp, a short
// fread means a real failure, such as a file that has shrunk since it was opened.
std::string ByteSource::read(std::uint64_t offset, std::uint64_t n) {
    if (offset >= size_) return {};
    n = std::min(n, size_ - offset);
    if (::fseeko(f_, static_cast<off_t>(offset), SEEK_SET) != 0) throw FileError::cannotRead(path_);
    std::string buf(n, '\0');
    if (std::fread(buf.data(), 1, n, f_) != n) throw FileError::cannotRead(path_);
    return buf;
}

// Holds at most 1 MiB in memory at a time. The end is clamped to the file's size, and a start at
// or past it copies nothing, so callers need no test for an empty tail.
void ByteSource::copyTo(AtomicFile& out, std::uint64_t from, std::uint64_t to) {
    constexpr std::uint64_t kPiece = 1 << 20;
    to = std::min(to, size_);
    for (std::uint64_t at = from; at < to; at += kPiece) out.write(read(at, std::min(kPiece, to - at)));
}

std::uint64_t fileLength(const std::filesystem::path& p) {
    std::error_code ec;
    const auto st = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::is_regular_file(st)) throw FileError::cannotOpen(p);
    const std::uint64_t n = std::filesystem::file_size(p, ec);
    if (ec) throw FileError::cannotOpen(p);
    return n;
}

// An error counts as "not the same", so an output that does not exist yet passes.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

void refuseSameFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    if (sameFile(input, output))
        throw FileError("Resultatfilen " + quoted(output) + " är samma fil som " + quoted(input) +
                        ", som läses. Välj en annan resultatfil.");
}

std::optional<std::int64_t> parseWholeNumber(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // from_chars accepts a minus sign but no plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    constexpr std::int64_t kMax = std::int64_t(1) << 53;
    // Comparing p with the end refuses trailing text such as "12x", which from_chars alone would
    // read as 12.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size() || v > kMax || v < -kMax)
        return std::nullopt;
    return v;
}

// The last block may be short: a file of 5000 bytes has 3 blocks, and block 3 is the 904 bytes
// from 4096. An empty file has no blocks, so every k is refused.
std::string KopieraBlock(const std::filesystem::path& file, std::int64_t k) {
    ByteSource src(file);
    const std::uint64_t blocks = blockCount(src.size());
    if (k < 1 || std::uint64_t(k) > blocks)
        throw FileError("Filen " + quoted(file) + " har " + std::to_string(blocks) +
                        " block; block " + std::to_string(k) + " finns inte.");
    return src.read((std::uint64_t(k) - 1) * kBlockSize, kBlockSize);
}

void KlistraBlock(const std::filesystem::path& source, const std::filesystem::path& target,
                  std::int64_t k, std::string_view entries) {
    if (k < 1) throw FileError("Blocknumret " + std::to_string(k) + " finns inte; block räknas från 1.");
    refuseSameFile(source, target);
    ByteSource src(source);
    const std::uint64_t n = src.size();
    // A block past the end starts at the end itself, so the bytes are appended without a gap.
    const std::uint64_t s = std::min<std::uint64_t>((std::uint64_t(k) - 1) * kBlockSize, n);
    const std::string_view put = entries.substr(0, kBlockSize);
    AtomicFile out(target);
    src.copyTo(out, 0, s);
    out.write(put);
    // Resumes after the bytes put in, not after the whole block: 100 bytes pasted at block 2
    // replace 2048 to 2147, and the rest of the block is kept.
    src.copyTo(out, s + put.size(), n);
    out.commit();
}

// Negative offsets count as 0, and T below F is raised to F, which makes the range empty. With
// F=10, T=30, S=5, an A of 100 bytes and a B of 12, the result is 10 bytes of A, 7 of B, 13 zeros
// and the last 70 of A.
FilMixResult FilMixKor(const FilMixFields& m) {
    for (const auto* p : {&m.a, &m.b})
        if (!fileExists(*p)) throw FileError::missing(*p);
    refuseSameFile(m.a, m.r);
    refuseSameFile(m.b, m.r);
    ByteSource a(m.a), b(m.b);
    const std::uint64_t f = std::uint64_t(std::max<std::int64_t>(m.from, 0));
    const std::uint64_t t = std::max(f, std::uint64_t(std::max<std::int64_t>(m.to, 0)));
    const std::uint64_t s = std::uint64_t(std::max<std::int64_t>(m.start, 0));
    if (a.size() < f)
        throw FileError("Filen " + quoted(m.a) + " har bara " + std::to_string(a.size()) +
                        " byte, färre än " + std::to_string(f) + ", där bytet ska börja.");
    AtomicFile out(m.r);
    a.copyTo(out, 0, f);
    FilMixResult r{.aSize = a.size(), .from = f, .to = t, .start = s};
    // The range is written in full: bytes of B while it has them, then zeros.
    constexpr std::uint64_t kPiece = 1 << 20;
    for (std::uint64_t done = 0; done < t - f;) {
        const std::uint64_t want = std::min(kPiece, t - f - done);
        std::string piece = b.read(s + done, want);
        // Counted before the resize, which pads the piece with zeros and would hide how much B
        // gave.
        r.fromB += piece.size();
        piece.resize(want, '\0');
        out.write(piece);
        done += want;
    }
    r.zeros = t - f - r.fromB;
    a.copyTo(out, t, a.size());
    out.commit();
    r.rest = a.size() > t ? a.size() - t : 0;
    r.size = t + r.rest;
    return r;
}

std::vector<std::string> filMixReport(const FilMixFields& m, const FilMixResult& r) {
    auto n = [](std::uint64_t v) { return std::to_string(v); };
    // Ranges are worded with both ends included: first 10, count 7 gives "byte 10-16". The count
    // must be at least 1, which the tests before each call ensure.
    auto range = [&](std::uint64_t first, std::uint64_t count) {
        return count == 1 ? "byte " + n(first) : "byte " + n(first) + "-" + n(first + count - 1);
    };
    auto Range = [&](std::uint64_t first, std::uint64_t count) { return "B" + range(first, count).substr(1); };
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(m.r, ec);
    std::vector<std::string> lines{"FilMix har skrivit " + n(r.size) + " byte till " +
                                   quoted(ec ? m.r : where) + "."};
    if (r.from > 0) lines.push_back(Range(0, r.from) + " är desamma som i " + quoted(m.a) + ".");
    if (r.fromB > 0) lines.push_back(Range(r.from, r.fromB) + " är " + range(r.start, r.fromB) + " ur " + quoted(m.b) + ".");
    if (r.zeros > 0)
        lines.push_back(Range(r.from + r.fromB, r.zeros) + " är noll, då " + quoted(m.b) + " tog slut.");
    if (r.rest > 0) lines.push_back(Range(r.to, r.rest) + " är desamma som i " + quoted(m.a) + ".");
    if (r.size > r.aSize)
        lines.push_back("Resultatet är " + n(r.size - r.aSize) + " byte längre än " + quoted(m.a) + " (" +
                        n(r.aSize) + " byte).");
    if (r.to == r.from) lines.push_back("Inget är bytt: \"till\" är inte större än \"från\", så filen är en kopia.");
    return lines;
}

// Exactly six characters: 42 gives "000042" and 1234567 gives "123456". The fixed width keeps the
// first digit pair at column 8, where hackBytes looks for it.
std::string hackLabel(std::uint64_t line) {
    std::string n = std::to_string(line);
    if (n.size() < 6) return std::string(6 - n.size(), '0') + n;
    return n.substr(0, 6);
}

HackPicture VisaHackerbild(const std::filesystem::path& file, std::int64_t firstLine,
                           std::int64_t lastLine, bool linuxMod) {
    HackPicture pic;
    const std::uint64_t first = std::uint64_t(std::max<std::int64_t>(firstLine, 0));
    const std::uint64_t last = std::max(first, std::uint64_t(std::max<std::int64_t>(lastLine, 0)));
    if (last - first > kHackMaxLines)
        throw FileError("Området är för stort: visa högst " + std::to_string(kHackMaxLines) +
                        " rader om 16 byte åt gången.");
    ByteSource src(file);
    pic.from = first * 16;
    // An empty file or an empty range gives an empty picture instead of a fault.
    if (last > first && src.size() > 0 && pic.from >= src.size())
        throw FileError("Filen " + quoted(file) + " har bara " + std::to_string(src.size()) +
                        " byte; området börjar på byte " + std::to_string(pic.from) + ".");
    const std::string bytes = src.read(pic.from, (last - first) * 16);
    // Set from the bytes really read, so a range reaching past the end of the file stops at its
    // last byte.
    pic.end = pic.from + bytes.size();
    const std::size_t lines = (bytes.size() + 15) / 16;
    // A full hex line is 6 for the label, 1 space, 16 times 3 and the LF, 56 in all.
    pic.hex.reserve(lines * 56);
    pic.chars.reserve(lines * 26);
    for (std::size_t l = 0; l < lines; ++l) {
        if (l > 0) {
            pic.hex += '\n';
            pic.chars += '\n';
        }
        const std::string label = hackLabel(first + l);
        pic.hex += label;
        pic.hex += ' ';
        pic.chars += label;
        pic.chars += ' ';
        for (std::size_t i = l * 16; i < std::min(bytes.size(), l * 16 + 16); ++i) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            pic.hex += ' ';
            pic.hex += ByteToHex(b);
            // Characters stay one-byte text: on this platform only plain ASCII
            // letters and signs show; elsewhere the byte as a Latin-1 letter.
            const bool shown = linuxMod ? (b >= 0x28 && b < 0x7F) : (b >= 0x20 && b != 0x7F && (b < 0x80 || b >= 0xA0));
            // A byte that is not shown still takes one column, so the characters stay in step.
            if (!shown) pic.chars += ' ';
            else if (b < 0x80) pic.chars += char(b);
            else {
                // Two-byte UTF-8 for a Latin-1 code: 0xE5 becomes C3 A5.
                pic.chars += char(0xC0 | (b >> 6));
                pic.chars += char(0x80 | (b & 0x3F));
            }
        }
        pic.chars += "  ";
    }
    return pic;
}

// Reads by column only, skipping the label: "000000  41 0A" gives the bytes 0x41 and 0x0A from
// columns 8 and 11, counted from 0. Lines may hold more or fewer pairs than 16, so the result can
// differ in length from the range shown.
std::string hackBytes(std::string_view box) {
    std::string out;
    out.reserve(box.size() / 3);
    std::size_t lineNo = 0, pos = 0;
    while (pos <= box.size()) {
        std::size_t end = box.find('\n', pos);
        if (end == std::string_view::npos) end = box.size();
        std::string_view line = box.substr(pos, end - pos);
        ++lineNo;
        for (std::size_t c = 8; c + 1 < line.size(); c += 3) {
            const int hi = hexDigit(line[c]), lo = hexDigit(line[c + 1]);
            if (hi < 0 || lo < 0)
                throw FileError("Rad " + std::to_string(lineNo) + " i hexrutan har \"" +
                                std::string(line.substr(c, 2)) +
                                "\" där två hexsiffror ska stå. Inget har sparats.");
            out += char(hi * 16 + lo);
        }
        if (end == box.size()) break;
        pos = end + 1;
    }
    return out;
}

// The range must be the one of the picture that the box came from. The new bytes may be more or
// fewer than it held; the tail then moves.
void SparaHackerbild(const std::filesystem::path& source, const std::filesystem::path& target,
                     std::uint64_t from, std::uint64_t end, std::string_view hexBox) {
    refuseSameFile(source, target);
    // Parsed before the output is created, so a bad pair throws with nothing written.
    const std::string edited = hackBytes(hexBox);
    ByteSource src(source);
    AtomicFile out(target);
    src.copyTo(out, 0, std::min(from, src.size()));
    out.write(edited);
    src.copyTo(out, end, src.size());
    out.commit();
}

} // namespace vokabo
