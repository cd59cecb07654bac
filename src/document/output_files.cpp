/*
 * Moves lines of text between memory and files, in UTF-8 or in a one-byte coding shifted by a
 * bias. Loading reads the whole file, splits it at any kind of line end and, for the one-byte
 * coding, converts line by line; saving builds the whole content first and hands it to
 * writeFileAtomic. File stamps in a map owned by the caller tell whether a file has changed since
 * noteFile last saw it, so a load or save that is not noted afterwards leaves the map out of date.
 */
#include "document/output_files.h"

#include "textcode/files.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace vokabo {

std::string kodFileName(std::string_view utf8Name, const CodeSettings& s) {
    std::string name = Utf8ToKod(utf8Name, s);
    if (name.size() > 255) name.resize(255);
    return name;
}

std::vector<std::string> splitAnyLineEnds(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false; // bytes seen since the last end marker
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
            // Without this skip the LF of a CR LF pair would end a second, empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    // A text that ends in a marker gets no empty line here: "a" with or without a final LF gives
    // one line, and no bytes give none.
    if (pending) lines.push_back(std::move(line));
    return lines;
}

std::string joinWithLf(const std::vector<std::string>& lines) {
    std::string out;
    size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 1;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

namespace {

// The whole of a plain file, however large; never waits on a FIFO.
std::string readWhole(std::string_view name) {
    return readSmallFile(bytePath(name), std::numeric_limits<size_t>::max());
}

} // namespace

LoadTarget loadTarget(std::string_view name) {
    struct stat st {};
    // stat follows symbolic links, so a link to a plain file counts as plain. Any failure of stat,
    // not just an absent name, gives Missing.
    if (::stat(std::string(name).c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) return {LoadTarget::NotPlain, 0};
    return {LoadTarget::Plain, static_cast<std::uintmax_t>(st.st_size)};
}

std::optional<FileStamp> fileStamp(std::string_view name) {
    struct stat st {};
    if (::stat(std::string(name).c_str(), &st) != 0) return std::nullopt;
    // Device and inode tell a file moved into place from the one it replaced, even when size and
    // time agree.
    return FileStamp{static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino),
                     static_cast<std::uintmax_t>(st.st_size),
                     std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

namespace {

std::string stampKey(std::string_view name) {
    std::error_code ec;
    // "./a.txt" and "a.txt" give one key, since the path is made absolute and its dots are
    // removed. Links are not resolved, so two links to one file have separate entries.
    const std::filesystem::path p = std::filesystem::absolute(bytePath(name), ec);
    return (ec ? bytePath(name) : p).lexically_normal().string();
}

} // namespace

void noteFile(std::map<std::string, FileStamp>& known, std::string_view name) {
    // A name that has gone loses its entry, so a file that turns up there later counts as changed
    // elsewhere.
    if (const auto stamp = fileStamp(name))
        known[stampKey(name)] = *stamp;
    else
        known.erase(stampKey(name));
}

bool changedElsewhere(const std::map<std::string, FileStamp>& known, std::string_view name) {
    const auto stamp = fileStamp(name);
    if (!stamp) return false;
    const auto it = known.find(stampKey(name));
    return it == known.end() || !(it->second == *stamp);
}

std::vector<std::string> LoadViaMirror(std::string_view utf8Name, bool loadAnsi,
                                       const CodeSettings& s, const std::string& mirrorPath) {
    // The name as given first; an ANSI save made elsewhere has the one-byte name.
    std::string name(utf8Name);
    if (!fileExists(name)) name = kodFileName(utf8Name, s);
    std::vector<std::string> lines = splitAnyLineEnds(readWhole(name));
    // The copy is made before the conversion, so the mirror holds the file's own bytes with only
    // the line ends changed.
    if (!mirrorPath.empty()) writeFileAtomic(bytePath(mirrorPath), joinWithLf(lines));
    if (loadAnsi)
        for (auto& l : lines)
            l = ansiToUtf8(l, s.Bias);
    return lines;
}

std::string ansiToUtf8(std::string_view bytes, int bias) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const long b = static_cast<unsigned char>(ch);
        long code = b;
        if (b >= 0xC0) {
            // With bias 848, byte 0xC0 gives 192 + 848 = 1040, which is U+0410. A sum that is
            // negative, above U+10FFFF or a surrogate leaves the byte's own value in place.
            const long biased = b + bias;
            const bool scalar =
                biased >= 0 && biased <= 0x10FFFF && !(biased >= 0xD800 && biased <= 0xDFFF);
            if (scalar) code = biased;
        }
        appendUtf8(out, code);
    }
    return out;
}

std::size_t ansiUnheld(std::string_view utf8, int bias) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        n = std::min(n, utf8.size() - i);
        const std::string_view ch = utf8.substr(i, n);
        const std::string stored = Utf8ToKod(ch, bias);
        // Being stored in one byte is not enough; the byte must also read back as the same
        // character. With bias 848 the letter Å is not held, as 0xC5 reads back as U+0415.
        if (stored.size() != 1 || ansiToUtf8(stored, bias) != ch) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::vector<std::string> loadUtf8Lines(std::string_view name) {
    return splitAnyLineEnds(readWhole(name));
}

std::string utf8SaveContent(const std::vector<std::string>& lines) {
    return joinWithLf(lines);
}

std::string ansiSaveContent(const std::vector<std::string>& lines, const CodeSettings& s) {
    std::string out;
    for (const auto& l : lines) {
        // The LF is added after the conversion, so end markers do not pass through Utf8ToKod.
        out += Utf8ToKod(l, s);
        out += '\n';
    }
    return out;
}

void saveUtf8(std::string_view name, const std::vector<std::string>& lines) {
    writeFileAtomic(bytePath(name), utf8SaveContent(lines));
}

void SaveUtfilAnsi(std::string_view utf8Name, const std::vector<std::string>& lines,
                   const CodeSettings& s) {
    // File names on this platform are UTF-8: the name is kept as it was chosen.
    writeFileAtomic(bytePath(utf8Name), ansiSaveContent(lines, s));
}

std::string utfilDirOf(std::string_view name) {
    std::string dir = extractFileDir(name);
    if (dir.size() > 255) dir.resize(255);
    return dir;
}

} // namespace vokabo
