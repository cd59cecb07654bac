/*
 * Records what a start saw of a set of paths and tells the next start whether it still holds.
 * data() and folder() collect paths with their needs, write() turns them into a text file in the
 * program folder, and holds() reads that text line by line, looking at each path again. Both sides
 * feed the same Sum in the order of the lines, so the number on the last line matches when nothing
 * changed. An update calls forget() first and write() at its end.
 */
#include "app/start_record.h"

#include <charconv>
#include <ctime>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "textcode/files.h"

namespace vokabo {

namespace fs = std::filesystem;

namespace {

// A record that starts with other text is refused by holds(), so a changed line format needs a
// changed header.
constexpr std::string_view kHeader = "vokabo-startkoll 1\n";
constexpr std::string_view kSumLine = "summa ";

StartRecord::Seen seenOf(const struct stat& st) {
    StartRecord::Seen s;
    s.kind = S_ISREG(st.st_mode) ? 'f' : S_ISDIR(st.st_mode) ? 'd' : 'o';
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.ino = static_cast<std::uint64_t>(st.st_ino);
    s.mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctime = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// The path as it is now, links followed; `exists` tells whether anything,
// a dangling link too, is there.
StartRecord::Seen look(const char* path, bool& exists) {
    struct stat st {};
    // A dangling link fails here but passes lstat: it exists, yet its kind stays '-' with zero
    // size and times.
    if (::stat(path, &st) == 0) {
        exists = true;
        return seenOf(st);
    }
    exists = ::lstat(path, &st) == 0;
    return {};
}

// The paths that must stay the same are summed up in one 64-bit value, so
// that a start compares one number, not five per path.
class Sum {
public:
    void add(const StartRecord::Seen& s) {
        // Each value is mixed into the result of the ones before it, so the order of fields and of
        // paths counts. Changing it makes existing records fail.
        for (std::uint64_t v : {std::uint64_t(static_cast<unsigned char>(s.kind)), s.size, s.ino,
                                static_cast<std::uint64_t>(s.mtime), static_cast<std::uint64_t>(s.ctime)}) {
            h_ = (h_ ^ v) * 0x9e3779b97f4a7c15u;
            h_ ^= h_ >> 29;
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0x6a09e667f3bcc908u;
};

// Checks a path's needs against the line's kind; adds what must stay the same to the sum.
bool holdsFor(const char* path, unsigned need, char kind, Sum& sum) {
    // Size, inode and times are not compared here: with kSame they go into the sum, and a
    // difference shows at the record's last line.
    bool exists = false;
    const StartRecord::Seen now = look(path, exists);
    if ((need & StartRecord::kExists) && !exists) return false;
    if ((need & (StartRecord::kKind | StartRecord::kSame)) && now.kind != kind) return false;
    if (need & StartRecord::kSame) sum.add(now);
    return true;
}

} // namespace

bool changedBeforeThisTick(std::int64_t ctime) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const std::int64_t t = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    // A time on a whole second may come from a file system without fractions, so it must be 2 s
    // old; others need 1 ms. Changed at 5.0 s and asked at 6.5 s gives false; changed at 5.3 s and
    // asked at 5.302 s gives true. A time ahead of the clock gives false.
    return t - ctime >= (ctime % 1000000000 == 0 ? 2000000000 : 1000000);
}

StartRecord::StartRecord(std::vector<fs::path> dataFolders) : dataFolders_(std::move(dataFolders)) {}

void StartRecord::data(const fs::path& p, unsigned need) {
    Entry& e = data_[p.string()];
    // A need of 0 marks a new entry. Later calls for the same path keep the first look and add
    // their needs: kKind (2), then kExists (4), gives 6.
    if (e.need == 0) {
        bool exists = false;
        e.seen = look(p.c_str(), exists);
        // Changed in this very tick of the clock (a data build still at work):
        // a write later in the tick would leave its times as they are.
        if (e.seen.kind != '-' && !changedBeforeThisTick(e.seen.ctime)) settled_ = false;
    }
    e.need |= need;
}

void StartRecord::folder(const std::string& rel, unsigned need) { own_[rel] |= need; }

void StartRecord::write(const fs::path& programFolder) {
    if (!settled_) return;
    std::string out(kHeader);
    Sum sum;
    auto line = [&](unsigned need, char scope, const Seen& s, const std::string& path) {
        // Must follow the same condition as holdsFor(), or the two sums would differ.
        if (need & kSame) sum.add(s);
        out += static_cast<char>('0' + need);
        out += ' ';
        out += scope;
        out += ' ';
        out += s.kind;
        out += ' ';
        out += path;
        out += '\n';
    };
    for (const fs::path& d : dataFolders_) out += "data " + d.string() + "\n";
    for (const auto& [path, e] : data_) line(e.need, 'd', e.seen, path);
    // These paths are looked at here, after the update's own writes, while data paths keep their
    // earlier look.
    for (const auto& [rel, need] : own_) {
        bool exists = false;
        line(need, 'p', look((programFolder / rel).c_str(), exists), rel);
    }
    // 64 bits take at most 16 hex digits; to_chars adds no terminating zero, so the end pointer
    // gives the length.
    char hex[17];
    const auto end = std::to_chars(hex, hex + 16, sum.value(), 16).ptr;
    out += std::string(kSumLine) + std::string(hex, end) + "\n";
    // A name the record cannot hold on one line: no record, a full look at every start.
    for (const fs::path& d : dataFolders_)
        if (d.string().find('\n') != std::string::npos) return;
    for (const auto& [path, e] : data_)
        if (path.find('\n') != std::string::npos) return;
    for (const auto& [rel, need] : own_)
        if (rel.find('\n') != std::string::npos) return;
    writeFileAtomic(programFolder / kStartRecord, out);
}

void StartRecord::forget(const fs::path& programFolder) { ::unlink((programFolder / kStartRecord).c_str()); }

bool StartRecord::holds(const fs::path& programFolder, const std::vector<fs::path>& dataFolders) {
    std::string text;
    try {
        const fs::path file = programFolder / kStartRecord;
        if (!fileExists(file)) return false;
        text = readSmallFile(file, kSettingsFileMax);
    } catch (const FileError&) {
        // An unreadable record counts as none: the caller does the full update.
        return false;
    }
    std::string_view rest(text);
    if (!rest.starts_with(kHeader)) return false;
    rest.remove_prefix(kHeader.size());
    size_t folders = 0;
    Sum sum;
    // One buffer serves all program folder paths: each line cuts it back to the folder and its
    // slash, then appends its own part.
    std::string path = programFolder.string() + "/", dataPath;
    const size_t base = path.size();
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        if (nl == std::string_view::npos) return false; // cut off
        const std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        if (line.starts_with("data ")) {
            // The folders must be the same ones in the same order, since earlier folders take
            // precedence.
            if (folders >= dataFolders.size() || line.substr(5) != dataFolders[folders].string()) return false;
            ++folders;
        } else if (line.starts_with(kSumLine)) {
            std::uint64_t want = 0;
            const std::string_view hex = line.substr(kSumLine.size());
            const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), want, 16);
            // The sum must be the last line, be hex to its end, and follow as many folders as were
            // given.
            return ec == std::errc() && end == hex.data() + hex.size() && rest.empty() &&
                   folders == dataFolders.size() && want == sum.value();
        } else {
            // "NEED SCOPE KIND PATH"
            if (line.size() < 7 || line[1] != ' ' || line[3] != ' ' || line[5] != ' ') return false;
            // "5 d f /a/b" reads as need 5 (kSame and kExists), a data path, a file. A character
            // below '0' wraps to a huge unsigned value and fails the range check.
            const unsigned need = static_cast<unsigned>(line[0] - '0');
            if (need == 0 || need > 7) return false;
            const char* p = nullptr;
            if (line[2] == 'd') {
                dataPath.assign(line.substr(6));
                p = dataPath.c_str();
            } else if (line[2] == 'p') {
                path.resize(base);
                path += line.substr(6);
                p = path.c_str();
            } else {
                return false;
            }
            if (!holdsFor(p, need, line[4], sum)) return false;
        }
    }
    return false; // no sum: cut off
}

} // namespace vokabo
