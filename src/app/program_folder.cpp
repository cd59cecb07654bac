#include "app/program_folder.h"

#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/default_files.h"
#include "app/folder_copy.h"
#include "app/known_sums.h"
#include "app/lexicon_folders.h"
#include "app/start_record.h"
#include "textcode/files.h"

namespace vokabo {

namespace fs = std::filesystem;

fs::path programFolder(const char* vokaboHome, const char* xdgDataHome, const char* home) {
    auto set = [](const char* v) { return v && *v; };
    if (set(vokaboHome)) return fs::path(vokaboHome);
    const fs::path data = set(xdgDataHome) ? fs::path(xdgDataHome)
                                           : fs::path(set(home) ? home : "/tmp") / ".local" / "share";
    return data / "vokabo";
}

namespace {

// Held while the folder is filled, so that a second start waits for the first.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// A new folder's files go to a hidden folder first and then into place one
// entry at a time, "Tillb" last: a program folder with "Tillb" is complete,
// and a start stopped half-way is redone at the next.
void fillNew(const fs::path& folder, const std::vector<fs::path>& data) {
    const fs::path staging = folder / ".fyllning.new";
    removeTree(staging);
    copyMerged(data, staging, {"lex"});
    makeFolders(staging / "Tillb");
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != "Tillb") entries.push_back(it->path().filename());
    entries.push_back("Tillb");
    for (const fs::path& e : entries)
        if (!fs::exists(fs::symlink_status(folder / e, ec))) moveInto(staging / e, folder / e);
    removeTree(staging);
}

// The help texts describe the program that is installed: a missing one is
// added and one older than the installed copy is replaced.
void updateHelpTexts(const fs::path& folder, const std::vector<fs::path>& data, StartRecord& record) {
    fs::path from;
    for (const fs::path& d : data)
        if (dirExists(d / "Bruks")) {
            from = d / "Bruks";
            break;
        }
    if (from.empty()) return;
    makeFolders(folder / "Bruks");
    record.data(from);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const fs::path target = folder / "Bruks" / e.path().filename();
        // The installed text's time, and the user's copy's, as they are left.
        record.data(e.path());
        record.folder("Bruks/" + e.path().filename().string(), StartRecord::kSame);
        const bool there = fs::exists(fs::symlink_status(target, ec));
        if (there && (!fs::is_regular_file(fs::symlink_status(target, ec)) ||
                      fs::last_write_time(target, ec) >= e.last_write_time(ec)))
            continue;
        try {
            writeFileAtomic(target, readFile(e.path()));
            fs::last_write_time(target, e.last_write_time(ec), ec);
        } catch (const std::exception&) {
            // An unreadable installed text leaves the user's copy as it is, until the next start.
            record.unsettled();
        }
    }
}

} // namespace

FillResult fillProgramFolder(const fs::path& folder, const std::vector<fs::path>& dataFolders) {
    FillResult r;
    std::vector<fs::path> data;
    for (const fs::path& d : dataFolders)
        if (dirExists(d)) data.push_back(d);
    if (data.empty()) return r;
    makeFolders(folder);
    FolderLock lock(folder);
    // Nothing in the data or in the folder changed since the last start.
    if (StartRecord::holds(folder, dataFolders)) return r;
    StartRecord::forget(folder);
    StartRecord record(dataFolders);
    for (const fs::path& d : dataFolders) record.data(d, StartRecord::kKind);
    record.folder("Tillb", StartRecord::kKind);
    if (!dirExists(folder / "Tillb")) {
        fillNew(folder, data);
        r.filled = true;
    }
    KnownSums sums(folder);
    r.notes = updateLexiconFolders(folder, data, &record, &sums);
    addLexiconListLines(folder, data, &record);
    updateHelpTexts(folder, data, record);
    for (std::string& note : updateDefaultFiles(folder, data, earlierDefaultSums(), &record))
        r.notes.push_back(std::move(note));
    // Saved last, when the files copied at this start are some ticks of the clock old.
    sums.save();
    record.write(folder);
    return r;
}

bool updateCompanion(const fs::path& target, const std::vector<fs::path>& candidates) {
    for (const fs::path& c : candidates) {
        if (!fileExists(c)) continue;
        std::error_code ec;
        const auto when = fs::last_write_time(c, ec);
        if (ec) continue;
        if (fileExists(target) && fs::last_write_time(target, ec) >= when) return false;
        makeFolders(target.parent_path());
        // Written beside the target and renamed: a running copy is not overwritten.
        AtomicFile out(target, static_cast<unsigned>(fs::status(c, ec).permissions() & fs::perms::all));
        out.write(readFile(c));
        out.commit();
        fs::last_write_time(target, when, ec);
        return true;
    }
    return false;
}

} // namespace vokabo
