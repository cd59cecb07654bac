// Every file the program replaces goes through here: written beside the
// target, flushed, renamed into place, and the folder flushed.
#include "textcode/files.h"

#include <cerrno>
#include <csignal>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vokabo {

namespace fs = std::filesystem;

namespace {

// Where a write to p lands and the mode it keeps: a symbolic link is written
// through to the file it names, and a read-only file is refused.
struct WriteTarget {
    fs::path path;
    mode_t mode = 0;
    bool exists = false;
};

// Runs before a temporary exists, so a refused target leaves nothing on disk.
WriteTarget writeTarget(const fs::path& p) {
    WriteTarget t{p};
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) {
        // The link is resolved first because rename() would replace the link itself instead of the
        // file behind it.
        t.path = fs::weakly_canonical(p, ec);
        if (ec) throw FileError::cannotCreate(p, ec.value());
    }
    struct stat st {};
    // Any failed stat counts as a new file. A missing folder then surfaces as the errno of open()
    // in openTemp.
    if (::stat(t.path.c_str(), &st) != 0) return t;
    if (S_ISDIR(st.st_mode)) throw FileError::cannotCreate(p, EISDIR);
    // The write bits decide, for root too: a 0444 file is meant to stay as it is.
    if ((st.st_mode & 0222) == 0) throw FileError::readOnly(p);
    // rename() needs write permission on the folder only, so without this test a file the user may
    // not write would still be replaced.
    if (::access(t.path.c_str(), W_OK) != 0) throw FileError::cannotCreate(p, errno);
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
    t.mode = st.st_mode & 07777;
    t.exists = true;
    return t;
}

// A bare "a.txt" has an empty parent path, which cannot be opened, so it becomes ".".
fs::path folderOf(const fs::path& p) {
    return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

// The writer's process number of "name.tmp~PID" or "name.tmp~PID.N", or 0.
long temporaryPid(std::string_view file, std::string_view name) {
    const std::string prefix = std::string(name) + ".tmp~";
    if (file.size() <= prefix.size() || file.substr(0, prefix.size()) != prefix) return 0;
    std::string_view rest = file.substr(prefix.size());
    const size_t dot = rest.find('.');
    auto digits = [](std::string_view d) {
        // At most nine digits, so the value fits both stol and the cast to pid_t in running().
        return !d.empty() && d.size() <= 9 && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // For the name "a.txt", "a.txt.tmp~123.4" gives the rest "123.4" and the result 123, while
    // "a.txt.tmp~123.x" gives 0. Without a dot, substr takes the whole rest.
    const std::string_view pid = rest.substr(0, dot);
    if (!digits(pid) || (dot != std::string_view::npos && !digits(rest.substr(dot + 1)))) return 0;
    return std::stol(std::string(pid));
}

// Signal 0 sends nothing and only tests for the process. EPERM means that it exists under another
// user, so only ESRCH counts as gone.
bool running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// Returns 0 or the errno value. A write may take only part of the bytes, so the loop goes on with
// what is left.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Opens a new temporary with the target's mode (or newMode for a new file).
int openTemp(const fs::path& tmp, const WriteTarget& t, unsigned newMode) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          static_cast<mode_t>(newMode));
    // The umask trims the mode given to open(), so an existing target's mode is set again exactly.
    if (fd >= 0 && t.exists && ::fchmod(fd, t.mode) != 0) {
        // close() and unlink() may change errno, which the caller reads for its message.
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        return -1;
    }
    return fd;
}

// EINVAL means that the descriptor does not support flushing, which is not counted as a failed
// write.
int syncFd(int fd) { return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0; }

} // namespace

int removeStaleTemporaries(const fs::path& target) {
    const std::string name = target.filename().string();
    if (name.empty()) return 0;
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folderOf(target), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const long pid = temporaryPid(it->path().filename().native(), name);
        // This process's own temporaries must stay: a batch calls this on every add while earlier
        // files still wait for commit().
        if (pid <= 0 || pid == ::getpid() || running(pid)) continue;
        // A separate error code, so that trouble with one entry does not end the walk, which stops
        // on ec.
        std::error_code st;
        if (fs::is_regular_file(fs::symlink_status(it->path(), st)) && fs::remove(it->path(), st))
            ++removed;
    }
    return removed;
}

// Failures are ignored: the callers have already renamed by then, and the new content is in place.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// given_ keeps the path as the caller wrote it, for messages; target_ is the file behind any link.
// The temporary sits in the target's folder because rename() cannot cross file systems.
AtomicFile::AtomicFile(const fs::path& target, unsigned newMode) : given_(target) {
    const WriteTarget t = writeTarget(target);
    target_ = t.path;
    removeStaleTemporaries(target_);
    tmp_ = target_;
    tmp_ += ".tmp~" + std::to_string(::getpid());
    fd_ = openTemp(tmp_, t, newMode);
    if (fd_ < 0) throw FileError::cannotCreate(given_, errno);
}

// fd_ is -1 once commit() has run, whether it succeeded or threw, so nothing is closed or unlinked
// twice.
AtomicFile::~AtomicFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
}

void AtomicFile::write(std::string_view bytes) {
    if (const int err = writeAll(fd_, bytes)) throw FileError::cannotCreate(given_, err);
}

void AtomicFile::commit() {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content. The first error is the one reported, and any error prevents the rename.
    int err = syncFd(fd_);
    if (::close(fd_) != 0 && !err) err = errno;
    fd_ = -1;
    if (!err && ::rename(tmp_.c_str(), target_.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp_.c_str());
        throw FileError::cannotCreate(given_, err);
    }
    syncFolder(folderOf(target_));
}

void writeFileAtomic(const fs::path& p, std::string_view content) {
    AtomicFile f(p);
    f.write(content);
    f.commit();
}

AtomicBatch::~AtomicBatch() {
    for (const auto& [tmp, target] : pending_) ::unlink(tmp.c_str());
}

void AtomicBatch::add(const fs::path& p, std::string_view content) {
    const WriteTarget t = writeTarget(p);
    removeStaleTemporaries(t.path);
    fs::path tmp = t.path;
    // The counter keeps two adds of one target apart, as "a.txt.tmp~321.0" and "a.txt.tmp~321.1".
    // The later one is renamed last and wins.
    tmp += ".tmp~" + std::to_string(::getpid()) + "." + std::to_string(pending_.size());
    const int fd = openTemp(tmp, t, 0666);
    if (fd < 0) throw FileError::cannotCreate(p, errno);
    int err = writeAll(fd, content);
    // The disk starts on it now; commit() waits for it with the others.
    if (!err) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        throw FileError::cannotCreate(p, err);
    }
    // Only complete files enter the list; the error path above removes its own temporary.
    pending_.emplace_back(tmp, t.path);
}

// All files are flushed before the first rename, so a failed flush leaves every target untouched
// and the temporaries to the destructor.
void AtomicBatch::commit() {
    if (pending_.empty()) return;
    // Only the batch's own files and folders are flushed, never the whole disk.
    for (const auto& [tmp, target] : pending_) {
        // add() closed its descriptor; fsync() works on the file, so a new read-only one will do.
        const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
        const int err = fd < 0 ? errno : syncFd(fd);
        if (fd >= 0) ::close(fd);
        if (err) throw FileError::cannotCreate(target, err);
    }
    std::set<fs::path> folders;
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (::rename(pending_[i].first.c_str(), pending_[i].second.c_str()) != 0) {
            const int err = errno;
            const auto target = pending_[i].second;
            // Files already moved leave the list. If the third of five fails, two targets are new,
            // and three temporaries stay for the destructor or another commit().
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i));
            for (const fs::path& f : folders) syncFolder(f);
            throw FileError::cannotCreate(target, err);
        }
        folders.insert(folderOf(pending_[i].second));
    }
    pending_.clear();
    for (const fs::path& f : folders) syncFolder(f);
}

} // namespace vokabo
