/*
 * Reads files, tests names and builds the Swedish error messages. Small files go through
 * openSmallFile, which checks the opened descriptor; readSmallFile then collects the bytes, while
 * SmallFileStream hands them out through its buffer. Both count what they read against the limit
 * again, since a file can grow after the check. readFile is the plain path without a size limit.
 * The FileError functions only build the exception; the caller throws it.
 */
#include "textcode/files.h"

#include "textcode/textcode.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vokabo {

namespace {

// A file name as a user can read it: valid UTF-8 stays, any other byte (a
// one-byte name made elsewhere) is taken as Latin-1.
std::string readableName(const std::filesystem::path& p) {
    const std::string& s = p.native();
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The length that the lead byte promises, or 0 for a byte that can start no character.
        size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        bool valid = n > 0 && i + n <= s.size();
        for (size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (valid) {
            out.append(s, i, n);
            i += n;
        } else {
            // Only a byte of 0x80 or above gets here. Latin-1 0xE5 becomes C3 A5, and the scan
            // resumes at the very next byte.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
            ++i;
        }
    }
    return out;
}

} // namespace

std::string swedishReason(int err) {
    switch (err) {
    case ENOENT: return "filen eller mappen finns inte";
    case EACCES:
    case EPERM: return "du saknar behörighet";
    case EISDIR: return "namnet är en mapp";
    case ENOTDIR: return "en del av sökvägen är ingen mapp";
    case ENOSPC: return "disken är full";
    case EDQUOT: return "diskkvoten är slut";
    case EROFS: return "filsystemet är skrivskyddat";
    case ENAMETOOLONG: return "namnet är för långt";
    case EEXIST: return "filen finns redan";
    case EMFILE:
    case ENFILE: return "för många öppna filer";
    case ELOOP: return "symboliska länkar pekar i en slinga";
    case EXDEV: return "filen kan inte flyttas till ett annat filsystem";
    case EIO: return "läs- eller skrivfel";
    // Other errors show their number, so the message still tells them apart.
    default: return "systemfel " + std::to_string(err);
    }
}

FileError FileError::cannotOpen(const std::filesystem::path& p) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte öppnas.");
}
FileError FileError::cannotOpen(const std::filesystem::path& p, int err) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte \xC3\xB6ppnas: " + swedishReason(err) +
                     ".");
}
FileError FileError::notAFile(const std::filesystem::path& p) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte l\xC3\xA4sas: den \xC3\xA4r ingen vanlig fil.");
}
FileError FileError::cannotCreate(const std::filesystem::path& p, int err) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte skapas: " + swedishReason(err) +
                     ".");
}
FileError FileError::cannotRead(const std::filesystem::path& p) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte läsas.");
}

std::string displayName(std::string_view name) { return readableName(bytePath(name)); }

FileError FileError::tooLarge(const std::filesystem::path& p) {
    return FileError("Filen \"" + readableName(p) + "\" kan inte l\xC3\xA4sas: den \xC3\xA4r f\xC3\xB6r stor.");
}

// Call it after a failed search: it looks at the path again to find the reason. When stat()
// succeeds the file does exist, so the reason given is a folder or else missing permission.
FileError FileError::missing(const std::filesystem::path& p) {
    struct stat st {};
    const std::string name = "Filen \"" + readableName(p) + "\"";
    if (::stat(p.c_str(), &st) == 0)
        return FileError(name + " kan inte \xC3\xB6ppnas: " + swedishReason(S_ISDIR(st.st_mode) ? EISDIR : EACCES) + ".");
    // Saved because the lstat() below overwrites errno. stat() follows links and lstat() does not,
    // so ENOENT from the first and success from the second mean a link to nothing.
    const int err = errno;
    if (err == ENOENT && ::lstat(p.c_str(), &st) == 0)
        return FileError(name + " \xC3\xA4r en l\xC3\xA4nk till en fil som inte finns.");
    if (err == ENOENT) return FileError(name + " finns inte.");
    return FileError(name + " kan inte \xC3\xB6ppnas: " + swedishReason(err) + ".");
}

FileError FileError::readOnly(const std::filesystem::path& p) {
    return FileError("Filen \"" + readableName(p) +
                     "\" \xC3\xA4r skrivskyddad och skrivs inte \xC3\xB6ver. Ta bort skrivskyddet "
                     "eller v\xC3\xA4lj en annan fil.");
}

namespace {

// Opens a file for reading without waiting on it: a pipe cannot hold the
// program up, and anything but a plain file up to maxBytes is refused.
int openSmallFile(const std::filesystem::path& p, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe that has no writer would block here, before its type
    // could be checked.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError::cannotOpen(p, errno);
    struct stat st {};
    // Measures the open descriptor and not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw FileError::cannotOpen(p, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError::notAFile(p);
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        throw FileError::tooLarge(p);
    }
    // The caller owns the descriptor and must close it.
    return fd;
}

// Reads up to `size` bytes, retrying after a signal; 0 at the end of the file.
size_t readSome(int fd, char* buf, size_t size, const std::filesystem::path& p) {
    for (;;) {
        const ssize_t got = ::read(fd, buf, size);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) throw FileError::cannotRead(p);
    }
}

} // namespace

std::string readSmallFile(const std::filesystem::path& p, size_t maxBytes) {
    const int fd = openSmallFile(p, maxBytes);
    // Closes the descriptor on every way out, also when readSome or the size check throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::string out;
    char buf[1 << 16];
    while (const size_t got = readSome(fd, buf, sizeof buf, p)) {
        // The file may have grown since it was measured.
        if (out.size() + got > maxBytes) throw FileError::tooLarge(p);
        out.append(buf, got);
    }
    return out;
}

// The base class is built before buf_, so it starts without a buffer.
SmallFileStream::SmallFileStream(const std::filesystem::path& p, size_t maxBytes)
    : std::istream(nullptr), buf_(openSmallFile(p, maxBytes), p, maxBytes) {
    // Attaching the buffer also clears the badbit that the null buffer set. It must come before
    // exceptions(), which would otherwise throw at once.
    rdbuf(&buf_);
    // A read error or a file grown past its limit reaches the caller as FileError.
    exceptions(std::ios::badbit);
}

// Buffer does not close its descriptor; the stream does.
SmallFileStream::~SmallFileStream() { ::close(buf_.fd()); }

SmallFileStream::Buffer::int_type SmallFileStream::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const size_t got = readSome(fd_, buf_, sizeof buf_, path_);
    if (got == 0) return traits_type::eof();
    // left_ is what remains of the limit for the whole stream. With 100000 left, a read of 65536
    // leaves 34464, and a following read of 40000 throws.
    if (got > left_) throw FileError::tooLarge(path_);
    left_ -= got;
    setg(buf_, buf_, buf_ + got);
    return traits_type::to_int_type(*gptr());
}

std::string nameOnDisk(std::string_view name, int bias) {
    std::error_code ec;
    // A failed test counts as not found, since exists() reports through ec and returns false.
    if (std::filesystem::exists(bytePath(name), ec)) return std::string(name);
    std::string oneByte = Utf8ToKod(name, bias);
    if (oneByte != name && std::filesystem::exists(bytePath(oneByte), ec)) return oneByte;
    return std::string(name);
}

bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    auto st = std::filesystem::status(p, ec);
    // Pipes and devices pass this test too; readSmallFile is what refuses them.
    return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

bool dirExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // getline has removed the LF already. A last line without an LF is still returned, and loses a
    // final CR as well.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (readLine(in, line)) lines.push_back(line);
    return lines;
}

std::string readFile(const std::filesystem::path& p) {
    // On Linux a folder can be opened for reading and fails only at the read, so it is refused
    // beforehand.
    if (dirExists(p)) throw FileError::cannotOpen(p);
    std::ifstream in(p, std::ios::binary);
    if (!in) throw FileError::cannotOpen(p);
    std::ostringstream ss;
    // An empty file sets failbit on ss because nothing was inserted; the result is still the empty
    // string.
    ss << in.rdbuf();
    if (in.bad()) throw FileError::cannotRead(p);
    return std::move(ss).str();
}

std::vector<std::string> readLines(const std::filesystem::path& p) {
    std::istringstream in(readFile(p));
    return readLines(in);
}

std::string extractFileDir(std::string_view path) {
    auto pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos) return {};
    // Keeps the root: "/a" gives "/", where cutting the separator would leave nothing. "a/b" gives
    // "a".
    if (pos == 0) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, pos));
}

std::string extractFileExt(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    auto dot = path.find_last_of('.');
    // A dot in a folder name does not count: "x.d/file" gives "". "a.tar.gz" gives ".gz", and
    // ".profile" is returned whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return std::string(path.substr(dot));
}

} // namespace vokabo
