/*
 * Fills a destination folder from one or several source trees. copyMerged goes through the trees
 * together, one relative folder at a time, and hands each chosen file to copyPlainFile, which lets
 * the kernel copy the bytes and falls back to read and write. Where trees share a name, the
 * earlier tree in the vector wins. A FileError stops a merge halfway, and the files copied before
 * it stay where they are.
 */
#include "app/folder_copy.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "textcode/files.h"

namespace vokabo {

namespace fs = std::filesystem;

void makeFolders(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw FileError::cannotCreate(folder, ec.value());
}

void copyPlainFile(const fs::path& from, const fs::path& to) {
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting; fstat below then turns
    // the pipe away.
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) throw FileError::cannotOpen(from);
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        throw FileError::cannotOpen(from);
    }
    // A new folder has no file of that name: the old one is removed only when there is one.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    // Unlinking gives the copy a file of its own: writing into the old one would also change its
    // other hard links or a symbolic link's target. When unlink fails, as on a folder, its errno
    // is the one reported.
    if (out < 0 && errno == EEXIST && ::unlink(to.c_str()) == 0)
        out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        throw FileError::cannotCreate(to, err);
    }
    int err = 0;
    for (;;) {
        // With null offsets both descriptors move forward, so if the kernel gives up partway, the
        // loop by hand goes on from the same byte.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n > 0) continue;
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            err = errno;
            break;
        }
        // A file system that cannot copy in the kernel: by hand.
        char buf[1 << 16];
        ssize_t got;
        while ((got = ::read(in, buf, sizeof buf)) != 0) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                err = errno;
                break;
            }
            for (ssize_t done = 0; done < got && !err;) {
                const ssize_t w = ::write(out, buf + done, static_cast<size_t>(got - done));
                if (w < 0 && errno != EINTR) err = errno;
                if (w > 0) done += w;
            }
            if (err) break;
        }
        break;
    }
    ::close(in);
    // The copy keeps the file's time: the help texts are told newer or older by it.
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    // Set after the last write, since a write changes the time.
    if (!err && ::futimens(out, times) != 0) err = errno;
    // Some file systems report a failed write only at close.
    if (::close(out) != 0 && !err) err = errno;
    if (err) {
        ::unlink(to.c_str());
        throw FileError::cannotCreate(to, err);
    }
}

namespace {

void copyMergedInto(const std::vector<fs::path>& trees, const fs::path& rel, const fs::path& to,
                    const std::vector<fs::path>& skip) {
    makeFolders(to / rel);
    // Names settled at this level. With a folder "Bruks" in two trees, the first one met merges
    // both through the recursion, and the second tree's entry is then passed over.
    std::vector<std::string> done;
    for (const fs::path& tree : trees) {
        std::error_code ec;
        fs::directory_iterator it(tree / rel, ec), end;
        std::vector<fs::directory_entry> entries;
        for (; !ec && it != end; it.increment(ec)) entries.push_back(*it);
        std::sort(entries.begin(), entries.end());
        for (const fs::directory_entry& e : entries) {
            const std::string name = e.path().filename().string();
            const fs::path sub = rel / name;
            if (name.starts_with('.') || std::find(skip.begin(), skip.end(), sub) != skip.end() ||
                std::find(done.begin(), done.end(), name) != done.end())
                continue;
            // A broken link is neither folder nor file and stays out of `done`, so a later tree
            // can still supply the name.
            const fs::file_status st = fs::status(e.path(), ec);
            if (fs::is_directory(st)) {
                done.push_back(name);
                // Every tree's folder of that name adds what the earlier ones lack.
                copyMergedInto(trees, sub, to, skip);
            } else if (fs::is_regular_file(st)) {
                done.push_back(name);
                copyPlainFile(e.path(), to / sub);
            }
        }
    }
}

} // namespace

void copyMerged(const std::vector<fs::path>& trees, const fs::path& to, const std::vector<fs::path>& skip) {
    copyMergedInto(trees, fs::path(), to, skip);
}

void removeTree(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
    if (ec) throw FileError::cannotCreate(p, ec.value());
}

void moveInto(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) throw FileError::cannotCreate(to, errno);
}

} // namespace vokabo
