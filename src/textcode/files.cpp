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
        size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        bool valid = n > 0 && i + n <= s.size();
        for (size_t k = 1; valid && k < n; ++k)
            valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (valid) {
            out.append(s, i, n);
            i += n;
        } else {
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

namespace {

// Opens a file for reading without waiting on it: a pipe cannot hold the
// program up, and anything but a plain file up to maxBytes is refused.
int openSmallFile(const std::filesystem::path& p, size_t maxBytes) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError::cannotOpen(p, errno);
    struct stat st {};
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

SmallFileStream::SmallFileStream(const std::filesystem::path& p, size_t maxBytes)
    : std::istream(nullptr), buf_(openSmallFile(p, maxBytes), p, maxBytes) {
    rdbuf(&buf_);
    // A read error or a file grown past its limit reaches the caller as FileError.
    exceptions(std::ios::badbit);
}

SmallFileStream::~SmallFileStream() { ::close(buf_.fd()); }

SmallFileStream::Buffer::int_type SmallFileStream::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const size_t got = readSome(fd_, buf_, sizeof buf_, path_);
    if (got == 0) return traits_type::eof();
    if (got > left_) throw FileError::tooLarge(path_);
    left_ -= got;
    setg(buf_, buf_, buf_ + got);
    return traits_type::to_int_type(*gptr());
}

std::string nameOnDisk(std::string_view name, int bias) {
    std::error_code ec;
    if (std::filesystem::exists(bytePath(name), ec)) return std::string(name);
    std::string oneByte = Utf8ToKod(name, bias);
    if (oneByte != name && std::filesystem::exists(bytePath(oneByte), ec)) return oneByte;
    return std::string(name);
}

bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    auto st = std::filesystem::status(p, ec);
    return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

bool dirExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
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
    if (dirExists(p)) throw FileError::cannotOpen(p);
    std::ifstream in(p, std::ios::binary);
    if (!in) throw FileError::cannotOpen(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw FileError::cannotRead(p);
    return std::move(ss).str();
}

std::vector<std::string> readLines(const std::filesystem::path& p) {
    std::istringstream in(readFile(p));
    return readLines(in);
}

namespace {

// Where a write to p lands and the mode it keeps: a symbolic link is written
// through to the file it names, and a read-only file is refused.
struct WriteTarget {
    std::filesystem::path path;
    mode_t mode = 0;
    bool exists = false;
};

WriteTarget writeTarget(const std::filesystem::path& p) {
    WriteTarget t{p};
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
        t.path = std::filesystem::weakly_canonical(p, ec);
        if (ec) throw FileError::cannotCreate(p, ec.value());
    }
    struct stat st {};
    if (::stat(t.path.c_str(), &st) != 0) return t;
    if (S_ISDIR(st.st_mode)) throw FileError::cannotCreate(p, EISDIR);
    // The write bits decide, for root too: a 0444 file is meant to stay as it is.
    if ((st.st_mode & 0222) == 0 || ::access(t.path.c_str(), W_OK) != 0)
        throw FileError::cannotCreate(p, EACCES);
    t.mode = st.st_mode & 07777;
    t.exists = true;
    return t;
}

// Writes content to tmp with the target's mode; returns 0 or the error.
int writeTemp(const std::filesystem::path& tmp, std::string_view content, const WriteTarget& t,
              bool sync) {
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return errno;
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    int err = ok ? 0 : errno;
    if (ok && t.exists && ::fchmod(::fileno(f), t.mode) != 0) { ok = false; err = errno; }
    if (std::fflush(f) != 0 && ok) { ok = false; err = errno; }
    if (ok && sync && ::fsync(::fileno(f)) != 0 && errno != EINVAL) { ok = false; err = errno; }
    if (std::fclose(f) != 0 && ok) { ok = false; err = errno; }
    if (ok) return 0;
    std::error_code ignore;
    std::filesystem::remove(tmp, ignore);
    return err ? err : EIO;
}

} // namespace

void writeFileAtomic(const std::filesystem::path& p, std::string_view content) {
    const WriteTarget t = writeTarget(p);
    std::filesystem::path tmp = t.path;
    tmp += ".tmp~" + std::to_string(::getpid());
    int err = writeTemp(tmp, content, t, true);
    if (err == 0) {
        std::error_code ec;
        std::filesystem::rename(tmp, t.path, ec);
        if (!ec) return;
        err = ec.value();
        std::error_code ignore;
        std::filesystem::remove(tmp, ignore);
    }
    throw FileError::cannotCreate(p, err);
}

AtomicBatch::~AtomicBatch() {
    std::error_code ignore;
    for (const auto& [tmp, target] : pending_) std::filesystem::remove(tmp, ignore);
}

void AtomicBatch::add(const std::filesystem::path& p, std::string_view content) {
    const WriteTarget t = writeTarget(p);
    std::filesystem::path tmp = t.path;
    tmp += ".tmp~" + std::to_string(::getpid()) + "." + std::to_string(pending_.size());
    if (const int err = writeTemp(tmp, content, t, false))
        throw FileError::cannotCreate(p, err);
    pending_.emplace_back(tmp, t.path);
}

void AtomicBatch::commit() {
    if (pending_.empty()) return;
    // One flush of the file system instead of one per file.
    const int fd = ::open(pending_.front().first.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    for (size_t i = 0; i < pending_.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(pending_[i].first, pending_[i].second, ec);
        if (ec) {
            const auto target = pending_[i].second;
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i));
            throw FileError::cannotCreate(target, ec.value());
        }
    }
    pending_.clear();
}

std::string extractFileDir(std::string_view path) {
    auto pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos) return {};
    if (pos == 0) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, pos));
}

std::string extractFileExt(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return std::string(path.substr(dot));
}

} // namespace vokabo
