// What a start saw (.startkoll): every path whose change could give the
// program folder's update something to do, the data's files, folders and
// stamps as they were read and the program folder's files as the update left
// them. When every path is still as recorded, the next start has nothing to
// add or replace, and it only looks at the paths (one stat each) where it
// would walk the data and read the stamps. docs/formats/start-check.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vokabo {

inline constexpr const char* kStartRecord = ".startkoll";

// A file's times come from the clock's last tick (whole seconds on some file
// systems), so a write later in the tick in which it was looked at would leave
// them as they were. True when its last change (nanoseconds since 1970) lies
// in an earlier tick than now: any change from now on gives a later time.
bool changedBeforeThisTick(std::int64_t ctime);

class StartRecord {
public:
    // What must hold of a path at the next start.
    enum Need : unsigned {
        kSame = 1,   // the same file or folder: type, size, times and inode as recorded
        kKind = 2,   // the same kind: a file, a folder or nothing, as recorded
        kExists = 4, // something is there (a default file the user may not lose)
    };

    explicit StartRecord(std::vector<std::filesystem::path> dataFolders);

    // A path of the data (as the data folders give it), looked at now, before
    // it is read: a change while the update runs shows at the next start.
    void data(const std::filesystem::path& p, unsigned need = kSame);
    // A path of the program folder, relative to it, looked at when the record
    // is written: as the update left it.
    void folder(const std::string& rel, unsigned need);
    // Something could not be read or written: it is to be tried again, so no
    // record is written.
    void unsettled() { settled_ = false; }

    // Writes the record into the program folder, unless the update was unsettled.
    void write(const std::filesystem::path& programFolder);

    // True when the program folder's record was written for these data
    // folders and every path is still as it recorded.
    static bool holds(const std::filesystem::path& programFolder,
                      const std::vector<std::filesystem::path>& dataFolders);
    // Removes the record before an update, so that an update stopped half-way
    // is done again at the next start.
    static void forget(const std::filesystem::path& programFolder);

    struct Seen {
        char kind = '-'; // f file, d folder, o other, - nothing
        std::uint64_t size = 0, ino = 0;
        std::int64_t mtime = 0, ctime = 0; // nanoseconds since 1970
    };

private:
    struct Entry {
        unsigned need = 0;
        Seen seen;
    };
    std::vector<std::filesystem::path> dataFolders_;
    std::map<std::string, Entry> data_;   // path as given
    std::map<std::string, unsigned> own_; // relative to the program folder
    bool settled_ = true;
};

} // namespace vokabo
