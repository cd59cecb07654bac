#include "app/default_files.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "app/folder_copy.h"
#include "app/start_record.h"
#include "textcode/files.h"
#include "textcode/sha256.h"

namespace vokabo {

namespace fs = std::filesystem;

namespace {

void walk(const fs::path& root, const fs::path& rel, std::map<std::string, fs::path>& out,
          StartRecord* record) {
    if (record) record->data(root / rel); // a file added or removed changes its folder
    std::error_code ec;
    for (fs::directory_iterator it(root / rel, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.')) continue;
        const fs::path sub = rel / name;
        std::error_code st;
        const fs::file_status s = fs::status(it->path(), st);
        if (fs::is_directory(s)) {
            // The lexicon folders and the list of them have rules of their own.
            if (rel != "lex") walk(root, sub, out, record);
        } else if (fs::is_regular_file(s) && !(rel == "lex" && name.starts_with("lexlista"))) {
            out.emplace(sub.generic_string(), it->path());
        }
    }
}

struct Stat {
    bool exists = false;
    bool regular = false;
    std::uintmax_t size = 0;
    std::int64_t mtime = 0; // nanoseconds since the epoch
};

Stat statOf(const fs::path& p, bool followLinks) {
    struct stat st {};
    Stat s;
    if ((followLinks ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st)) != 0) return s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.size = static_cast<std::uintmax_t>(st.st_size);
    s.mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

// A line of the record: the data's file as last seen, and whether the
// folder's copy is the user's own ("egen", the user was told) or a default.
struct Seen {
    std::uintmax_t size = 0;
    std::int64_t mtime = 0;
    std::string sum; // empty when never computed
    bool own = false;
};

constexpr const char* kDefault = "standard";
constexpr const char* kOwn = "egen";

std::map<std::string, Seen> readRecord(const fs::path& file) {
    std::map<std::string, Seen> record;
    std::string text;
    try {
        if (!fileExists(file)) return record;
        text = readSmallFile(file, kSettingsFileMax);
    } catch (const FileError&) {
        return record; // an unreadable record counts as none: files are told by their sums
    }
    std::istringstream in(text);
    std::string line;
    while (readLine(in, line)) {
        std::istringstream f(line);
        std::string sum, state, path;
        Seen s;
        if (!(f >> sum >> s.size >> s.mtime >> state) || f.get() != ' ' || !std::getline(f, path) ||
            path.empty() || (state != kDefault && state != kOwn) || (sum != "-" && sum.size() != 64))
            continue;
        s.sum = sum == "-" ? std::string() : sum;
        s.own = state == kOwn;
        record[path] = s;
    }
    return record;
}

std::string recordText(const std::map<std::string, Seen>& record) {
    std::ostringstream o;
    for (const auto& [path, s] : record)
        o << (s.sum.empty() ? "-" : s.sum) << ' ' << s.size << ' ' << s.mtime << ' ' << (s.own ? kOwn : kDefault)
          << ' ' << path << '\n';
    return o.str();
}

// Copies the data's file into place through a hidden file beside it; the
// copy keeps the data's time.
void install(const fs::path& from, const fs::path& to) {
    makeFolders(to.parent_path());
    const fs::path tmp = to.parent_path() / ("." + to.filename().string() + ".new");
    copyPlainFile(from, tmp);
    moveInto(tmp, to);
}

// A copy's sum is recorded at once when the file is small (help texts,
// tables, settings: the files a user may open and save unchanged), so that
// such a file, or a copy of the folder that lost the files' times, is still
// told from the user's own. A larger file's sum (a list, a recording) is
// computed only when a newer build comes, which keeps the first start fast.
constexpr std::uintmax_t kSumAtCopyMax = 16 * 1024;

std::string sumIfSmall(const fs::path& p, const Stat& s) {
    return s.size <= kSumAtCopyMax ? sha256File(p) : std::string();
}

std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::vector<std::pair<std::string, fs::path>> defaultFiles(const std::vector<fs::path>& dataFolders,
                                                           StartRecord* record) {
    std::map<std::string, fs::path> found;
    for (const fs::path& d : dataFolders) walk(d, fs::path(), found, record);
    return {found.begin(), found.end()};
}

std::vector<std::string> updateDefaultFiles(const fs::path& folder, const std::vector<fs::path>& dataFolders,
                                            std::string_view earlierSums, StartRecord* start) {
    const fs::path recordFile = folder / kDefaultsRecord;
    std::map<std::string, Seen> record = readRecord(recordFile), next;
    std::set<std::pair<std::string, std::string>> earlier; // path, sum; read when first needed
    bool earlierRead = false;
    auto shippedBefore = [&](const std::string& path, const std::string& sum) {
        if (!earlierRead) {
            earlierRead = true;
            std::istringstream in{std::string(earlierSums)};
            std::string line;
            while (readLine(in, line))
                if (line.size() > 66 && line.compare(64, 2, "  ") == 0) earlier.emplace(line.substr(66), line.substr(0, 64));
        }
        return earlier.count({path, sum}) > 0;
    };
    std::vector<std::string> kept;
    for (const auto& [rel, from] : defaultFiles(dataFolders, start)) {
        if (start) {
            start->data(from);
            start->folder(rel, StartRecord::kExists);
        }
        const Stat d = statOf(from, true);
        if (!d.regular) continue;
        const fs::path to = folder / rel;
        const Stat t = statOf(to, false);
        const auto r = record.find(rel);
        const Seen* seen = r == record.end() ? nullptr : &r->second;
        try {
            if (!t.exists) {
                install(from, to);
                next[rel] = {d.size, d.mtime, sumIfSmall(to, d), false};
                continue;
            }
            if (!t.regular) { // a folder, a link or a device of the user's in its place
                if (seen) next[rel] = *seen;
                continue;
            }
            // The data is as it was at the last start: nothing to do, nothing read.
            if (seen && seen->size == d.size && seen->mtime == d.mtime) {
                next[rel] = *seen;
                continue;
            }
            // The folder's file has the data's size and time: the fill's copy of it.
            if (t.size == d.size && t.mtime == d.mtime) {
                next[rel] = {d.size, d.mtime, sumIfSmall(to, t), false};
                continue;
            }
            const std::string dataSum = sha256File(from);
            if (seen && seen->sum == dataSum) { // the same bytes, written again by a new build
                next[rel] = {d.size, d.mtime, dataSum, seen->own};
                continue;
            }
            // Never changed: still the copy the program put there (its size and
            // time), or the bytes of a default this or an earlier build shipped
            // (a file the user was told of and then copied back from the data too).
            bool untouched = seen && !seen->own && t.size == seen->size && t.mtime == seen->mtime;
            std::string sum;
            if (!untouched) {
                sum = sha256File(to);
                untouched = sum == dataSum || (seen && sum == seen->sum) || shippedBefore(rel, sum);
            }
            if (untouched) {
                if (sum != dataSum) install(from, to);
                next[rel] = {d.size, d.mtime, dataSum, false};
            } else {
                // The user is told unless the data's file is one an earlier version
                // shipped too: then the user's own file is simply kept, as before.
                if (!shippedBefore(rel, dataSum)) kept.push_back(rel);
                next[rel] = {d.size, d.mtime, dataSum, true};
            }
        } catch (const FileError&) {
            // A file that cannot be read or written stays as it is and is looked at again next time.
            if (seen) next[rel] = *seen;
            if (start) start->unsettled();
        }
    }
    const std::string text = recordText(next);
    bool same = false;
    try {
        same = fileExists(recordFile) && readSmallFile(recordFile, kSettingsFileMax) == text;
    } catch (const FileError&) {
    }
    if (!same) writeFileAtomic(recordFile, text);
    if (start) start->folder(kDefaultsRecord, StartRecord::kSame);
    std::vector<std::string> notes;
    if (!kept.empty()) {
        std::string list;
        for (const std::string& k : kept) list += (list.empty() ? "" : ", ") + k;
        notes.push_back("En nyare utgåva finns av " + plural(kept.size(), "fil", "filer") +
                        " som du har ändrat: " + list +
                        ". Dina ändringar har behållits, och den nya utgåvan har inte lagts in. " +
                        (kept.size() == 1 ? "Byt namn på filen" : "Byt namn på en fil") +
                        " och starta om Vokabo om du vill ha den nya.");
    }
    return notes;
}

} // namespace vokabo
