#include "app/lexicon_folders.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <sstream>

#include "app/folder_copy.h"
#include "app/known_sums.h"
#include "app/start_record.h"
#include "textcode/files.h"
#include "textcode/sha256.h"

namespace vokabo {

namespace fs = std::filesystem;

namespace {

// The stamps must stay out of the comparison: a stamp does not list itself, and writing the kept
// stamp would otherwise count as a change by the user.
bool isStamp(const std::string& name) { return name == kStampName || name == kKeptStampName; }

// The plain files at the folder's top level, by name, the stamps aside.
std::vector<std::string> plainFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets ec and gives an empty list instead of an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code st;
        if (!isStamp(name) && it->is_regular_file(st)) names.push_back(name);
    }
    // matchesStamp searches this list by halves and looksUntouched compares it whole, so both need
    // it sorted.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readIfThere(const fs::path& p) {
    if (!fileExists(p)) return {};
    try {
        return readSmallFile(p, kSettingsFileMax);
    } catch (const FileError&) {
        // An unreadable stamp counts as a missing one.
        return {};
    }
}

// A folder that an earlier version put in place has no stamp. It counts as
// unchanged when it has the new build's file names, no tool left a backup in
// it, and its files were all written within ten minutes of one another, as
// one copy writes them.
bool looksUntouched(const fs::path& folder, const std::string& newStamp) {
    std::vector<std::string> names;
    std::istringstream in(newStamp);
    std::string line;
    // A name starts at position 66, after 64 hex digits and two spaces.
    while (readLine(in, line))
        if (line.size() > 66) names.push_back(line.substr(66));
    std::sort(names.begin(), names.end());
    const std::vector<std::string> present = plainFiles(folder);
    if (present != names) return false;
    std::error_code ec;
    fs::file_time_type first = fs::file_time_type::max(), last = fs::file_time_type::min();
    for (const std::string& name : present) {
        if (name.ends_with(".bak")) return false;
        const auto t = fs::last_write_time(folder / name, ec);
        if (ec) return false;
        first = std::min(first, t);
        last = std::max(last, t);
    }
    // The first test also covers a folder without files, where first is still the largest time and
    // last the smallest, and subtracting them would overflow. Files written at 12:00 and 12:09
    // pass; 12:00 and 12:10 do not.
    return last <= first || last - first < std::chrono::minutes(10);
}

// The new folder: the data's files, then the subfolders (word lists, web
// links, pictures) of the later data folders and of the user's old folder
// that it lacks.
void buildFolder(const fs::path& primary, const std::vector<fs::path>& extras, const fs::path& old,
                 const fs::path& to) {
    removeTree(to);
    copyMerged({primary}, to);
    if (fileExists(primary / kStampName)) copyPlainFile(primary / kStampName, to / kStampName);
    // The first source that has a subfolder wins, because names already in the new folder are
    // skipped. The user's old folder comes last, so it supplies only what no data folder has.
    std::vector<fs::path> more = extras;
    if (!old.empty()) more.push_back(old);
    for (const fs::path& e : more) {
        std::error_code ec;
        for (fs::directory_iterator it(e, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path name = it->path().filename();
            std::error_code st;
            if (name.string().starts_with('.') || !it->is_directory(st) || fs::exists(to / name, st))
                continue;
            copyMerged({it->path()}, to / name);
        }
    }
}

std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string stampOf(const fs::path& folder) {
    std::string out;
    for (const std::string& name : plainFiles(folder))
        out += sha256File(folder / name) + "  " + name + "\n";
    return out;
}

namespace {
std::map<std::string, std::string> stampSums(const std::string& stamp) { // name -> sum
    std::map<std::string, std::string> listed;
    std::istringstream in(stamp);
    std::string line;
    while (readLine(in, line)) {
        if (line.size() < 67 || line.compare(64, 2, "  ") != 0) continue;
        listed[line.substr(66)] = line.substr(0, 64);
    }
    return listed;
}
} // namespace

namespace {

// matchesStamp with the sums of the folder's files (by name) from `sumOf`.
template <class SumOf>
bool matches(const fs::path& folder, const std::string& stamp, std::string* differs, const std::string& newer,
             SumOf&& sumOf) {
    const std::map<std::string, std::string> listed = stampSums(stamp), built = stampSums(newer);
    auto fail = [&](const std::string& name) {
        if (differs) *differs = name;
        return false;
    };
    const std::vector<std::string> present = plainFiles(folder);
    for (const std::string& name : present) {
        if (listed.count(name)) continue;
        const auto b = built.find(name);
        try {
            if (b == built.end() || sumOf(name) != b->second) return fail(name);
        } catch (const FileError&) {
            return fail(name);
        }
    }
    for (const auto& [name, sum] : listed) {
        if (!std::binary_search(present.begin(), present.end(), name)) return fail(name);
        try {
            if (sumOf(name) != sum) return fail(name);
        } catch (const FileError&) {
            return fail(name);
        }
    }
    return true;
}

} // namespace

bool matchesStamp(const fs::path& folder, const std::string& stamp, std::string* differs,
                  const std::string& newer) {
    return matches(folder, stamp, differs, newer, [&](const std::string& name) { return sha256File(folder / name); });
}

namespace {

// A default folder the user has changed still gets the file that names its
// languages (sprak.txt), which older builds lacked, as a missing help text
// is added; its other files stay as they are, and so does a sprak.txt of its own.
// False when it could not be written.
bool addLanguages(const fs::path& built, const fs::path& target) {
    const fs::path from = built / "sprak.txt", to = target / "sprak.txt";
    std::error_code ec;
    if (!fs::is_regular_file(from, ec) || fs::exists(fs::symlink_status(to, ec))) return true;
    try {
        writeFileAtomic(to, readFile(from));
    } catch (const std::exception&) {
        // A folder that cannot take it simply has no base forms, as before.
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> updateLexiconFolders(const fs::path& programFolder,
                                              const std::vector<fs::path>& dataFolders, StartRecord* record,
                                              KnownSums* sums) {
    const fs::path lex = programFolder / "lex";
    KnownSums ownSums(programFolder);
    KnownSums& known = sums ? *sums : ownSums;
    // A folder the program has put in place holds the files of its stamp: their sums are known.
    auto copied = [&](const std::string& name, const std::string& stamp) {
        for (const auto& [file, sum] : stampSums(stamp)) known.wrote("lex/" + name + "/" + file, sum);
    };
    // Each default folder: its first copy among the data folders, then the rest.
    std::map<std::string, std::vector<fs::path>> sources;
    std::vector<std::string> order;
    for (const fs::path& d : dataFolders) {
        if (record) record->data(d / "lex"); // a folder added or removed changes it
        std::error_code ec;
        for (fs::directory_iterator it(d / "lex", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code st;
            if (name.starts_with('.') || !it->is_directory(st)) continue;
            if (!sources.count(name)) order.push_back(name);
            sources[name].push_back(it->path());
        }
    }
    std::sort(order.begin(), order.end());
    if (!order.empty()) makeFolders(lex);
    std::vector<std::string> kept, notes;
    // What the start's record watches of a folder: the data's stamp, read
    // below, and the folder as it is left: there, and its stamp; a folder kept
    // as the user's also its kept stamp and the languages' file that comes back.
    auto watch = [&](const std::string& name, const fs::path& stamp) {
        if (!record) return;
        const std::string rel = "lex/" + name;
        record->data(stamp);
        record->folder(rel, StartRecord::kExists | StartRecord::kKind);
        record->folder(rel + "/" + kStampName, StartRecord::kSame);
    };
    auto watchKept = [&](const std::string& name) {
        if (!record) return;
        record->folder("lex/" + name + "/" + kKeptStampName, StartRecord::kSame);
        record->folder("lex/" + name + "/sprak.txt", StartRecord::kSame);
    };
    for (const std::string& name : order) {
        const fs::path target = lex / name, fresh = lex / ("." + name + ".new"),
                       old = lex / ("." + name + ".old");
        const std::vector<fs::path>& src = sources[name];
        watch(name, src.front() / kStampName);
        const std::vector<fs::path> extras(src.begin() + 1, src.end());
        std::error_code ec;
        // A start stopped between the two moves of a replacement: the old folder goes back.
        if (!fs::exists(fs::symlink_status(target, ec)) && dirExists(old)) moveInto(old, target);
        removeTree(fresh);
        removeTree(old);
        if (!fs::exists(fs::symlink_status(target, ec))) {
            buildFolder(src.front(), extras, {}, fresh);
            moveInto(fresh, target);
            copied(name, readIfThere(target / kStampName));
            continue;
        }
        const std::string newStamp = readIfThere(src.front() / kStampName);
        if (newStamp.empty() || !dirExists(target)) continue; // not a built default folder
        const std::string oldStamp = readIfThere(target / kStampName);
        if (oldStamp == newStamp) continue;
        if (readIfThere(target / kKeptStampName) == newStamp) {
            watchKept(name);
            if (!addLanguages(src.front(), target) && record) record->unsettled();
            continue;
        }
        std::string differs;
        const bool untouched =
            oldStamp.empty() ? looksUntouched(target, newStamp)
                             : matches(target, oldStamp, &differs, newStamp,
                                       [&](const std::string& file) { return known.sumOf("lex/" + name + "/" + file); });
        if (!untouched) {
            kept.push_back(differs.empty() ? "lex/" + name : "lex/" + name + " (" + differs + ")");
            writeFileAtomic(target / kKeptStampName, newStamp);
            watchKept(name);
            if (!addLanguages(src.front(), target) && record) record->unsettled();
            continue;
        }
        buildFolder(src.front(), extras, target, fresh);
        moveInto(target, old);
        moveInto(fresh, target);
        removeTree(old);
        copied(name, newStamp);
    }
    if (!sums) ownSums.save();
    if (!kept.empty()) {
        std::string list;
        for (const std::string& k : kept) list += (list.empty() ? "" : ", ") + k;
        notes.push_back("En nyare utgåva finns av " + plural(kept.size(), "lexikonmapp", "lexikonmappar") +
                        " som du har ändrat: " + list +
                        ". Dina ändringar har behållits, och den nya utgåvan har inte lagts in. "
                        "Byt namn på mappen och starta om Vokabo om du vill ha den nya.");
    }
    return notes;
}

namespace {

// The fields of a list line (name, Lexikon1, Lexikon2), without a CR.
std::vector<std::string> fieldsOf(std::string line) {
    if (line.ends_with('\r')) line.pop_back();
    std::vector<std::string> f;
    size_t at = 0;
    // A quotation mark ends each field, so text after the last one is dropped: a"b"c gives only a
    // and b.
    for (size_t q; (q = line.find('"', at)) != std::string::npos; at = q + 1) f.push_back(line.substr(at, q - at));
    return f;
}

// The folder a list path names: "lex/sven/aalt.lex" -> "sven".
std::string lexFolderOf(const std::string& path) {
    // A path outside lex/, or a file directly in it such as "lex/aalt.lex", names no folder and
    // gives an empty string.
    if (!path.starts_with("lex/")) return {};
    const size_t slash = path.find('/', 4);
    return slash == std::string::npos ? std::string() : path.substr(4, slash - 4);
}

} // namespace

int addLexiconListLines(const fs::path& programFolder, const std::vector<fs::path>& dataFolders,
                        StartRecord* record) {
    fs::path dataList;
    for (const fs::path& d : dataFolders)
        if (fileExists(d / "lex" / "lexlista.tab")) {
            dataList = d / "lex" / "lexlista.tab";
            break;
        }
    if (dataList.empty()) return 0;
    if (record) record->data(dataList);
    fs::path list;
    for (const char* rel : {"lex/lexlista.tab", "Tillb/lexlista.tab", "lex/lexlistaU.tab", "Tillb/lexlistaU.tab"}) {
        if (record) record->folder(rel, StartRecord::kSame);
        if (fs::exists(fs::symlink_status(programFolder / rel))) {
            list = programFolder / rel;
            break;
        }
    }
    const std::string data = readSmallFile(dataList, kSettingsFileMax);
    if (list.empty()) {
        makeFolders(programFolder / "lex");
        writeFileAtomic(programFolder / "lex" / "lexlista.tab", data);
        return 0;
    }
    std::string text = readSmallFile(list, kSettingsFileMax);
    std::set<std::pair<std::string, std::string>> have; // Lexikon1, Lexikon2 of each line
    {
        std::istringstream in(text);
        std::string line;
        while (readLine(in, line))
            if (const auto f = fieldsOf(line); f.size() >= 3) have.emplace(f[1], f[2]);
    }
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string added;
    int count = 0;
    std::istringstream in(data);
    std::string line;
    bool listed = false;
    while (readLine(in, line)) {
        if (!listed) {
            listed = line == "Lista";
            continue;
        }
        const auto f = fieldsOf(line);
        if (record && f.size() >= 3) // a pair's folders that come or go give its line or none
            for (const std::string& p : {f[1], f[2]})
                if (const std::string one = lexFolderOf(p); !one.empty()) record->folder("lex/" + one, StartRecord::kKind);
        if (f.size() < 3 || have.count({f[1], f[2]})) continue;
        // Only lines of folders that are there; a line for a missing pair would show red.
        const std::string one = lexFolderOf(f[1]);
        if (one.empty() || !dirExists(programFolder / "lex" / one)) continue;
        if (const std::string two = lexFolderOf(f[2]); !two.empty() && !dirExists(programFolder / "lex" / two))
            continue;
        have.emplace(f[1], f[2]);
        added += line + eol;
        ++count;
    }
    if (count == 0) return 0;
    if (!text.empty() && text.back() != '\n') text += eol;
    writeFileAtomic(list, text + added);
    return count;
}

} // namespace vokabo
