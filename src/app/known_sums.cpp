/*
 * Remembers file sums between runs, keyed by relative path, and trusts one only while size, inode
 * and both times still match. sumOf and wrote read the record at their first call; sumOf enters
 * its results at once, while wrote only queues its sums. save then drops entries whose files
 * changed or went away, merges the queue and rewrites the record if anything differs, so it
 * belongs after the last write.
 */
#include "app/known_sums.h"

#include <charconv>
#include <string_view>
#include <sys/stat.h>

#include "app/start_record.h"
#include "textcode/files.h"
#include "textcode/sha256.h"

namespace vokabo {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kSecond = 1000000000;

bool seenOf(const char* p, KnownSums::Seen& s) {
    struct stat st {};
    if (::stat(p, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.ino = static_cast<std::uint64_t>(st.st_ino);
    // Both times become one count of nanoseconds: 5 s and 7 ns give 5000000007.
    s.mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kSecond + st.st_mtim.tv_nsec;
    s.ctime = static_cast<std::int64_t>(st.st_ctim.tv_sec) * kSecond + st.st_ctim.tv_nsec;
    return true;
}

// Takes one number and the space after it off the front: "12 34 a" gives 12 and leaves "34 a". A
// number that ends the line fails, since a path must still follow.
template <class T> bool number(std::string_view& line, T& v) {
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    if (ec != std::errc() || end == line.data() + line.size() || *end != ' ') return false;
    line.remove_prefix(static_cast<size_t>(end - line.data()) + 1);
    return true;
}

bool isHex64(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

KnownSums::KnownSums(fs::path programFolder) : folder_(std::move(programFolder)) {}

void KnownSums::load() {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable record is not tried again and save still
    // runs.
    loaded_ = true;
    std::string text;
    try {
        const fs::path file = folder_ / kKnownSumsName;
        if (!fileExists(file)) return;
        text = readSmallFile(file, 64u << 20);
    } catch (const FileError&) {
        return; // an unreadable record counts as none: the files are read
    }
    // "SUM SIZE INO MTIME CTIME PATH"
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        // 64 digits, a space and at least one more character make 66; the length test comes first,
        // so line[64] exists.
        if (line.size() < 66 || !isHex64(line.substr(0, 64)) || line[64] != ' ') continue;
        Known k;
        k.sum = line.substr(0, 64);
        line.remove_prefix(65);
        if (!number(line, k.seen.size) || !number(line, k.seen.ino) || !number(line, k.seen.mtime) ||
            !number(line, k.seen.ctime) || line.empty())
            continue;
        // The path is all that remains, so it may contain spaces; a later line for the same path
        // replaces the earlier one.
        known_[std::string(line)] = std::move(k);
    }
}

void KnownSums::keep(const std::string& rel, const Seen& seen, const std::string& sum) {
    // Two writes within one clock tick can leave the same times, so a sum taken that early could
    // go stale unnoticed.
    if (!changedBeforeThisTick(seen.ctime)) return;
    Known& k = known_[rel];
    if (k.seen == seen && k.sum == sum) return;
    k = {seen, sum};
    changed_ = true;
}

std::string KnownSums::sumOf(const std::string& rel) {
    load();
    const std::string p = folder_.string() + "/" + rel;
    Seen seen;
    const bool there = seenOf(p.c_str(), seen);
    if (there) {
        const auto k = known_.find(rel);
        if (k != known_.end() && k->second.seen == seen) return k->second.sum;
    }
    // Looked at before it is read: a write while it is read changes its times.
    const std::string sum = sha256File(fs::path(p));
    if (there) keep(rel, seen, sum);
    return sum;
}

void KnownSums::wrote(const std::string& rel, const std::string& sum) {
    load();
    wrote_[rel] = sum;
}

void KnownSums::save() {
    if (!loaded_) return;
    // A sum is kept while its file is as it was; the files written at this
    // start are looked at last, when most of them are older than a tick.
    std::map<std::string, Known> next;
    std::string path = folder_.string() + "/";
    const size_t base = path.size();
    // One buffer serves every path: it is cut back to the folder and its slash before the next
    // name is added.
    auto look = [&](const std::string& rel, Seen& seen) {
        path.resize(base);
        path += rel;
        return seenOf(path.c_str(), seen);
    };
    for (auto& [rel, k] : known_) {
        Seen seen;
        if (look(rel, seen) && seen == k.seen) next.emplace(rel, std::move(k));
        else changed_ = true;
    }
    for (auto& [rel, sum] : wrote_) {
        Seen seen;
        if (!look(rel, seen) || !changedBeforeThisTick(seen.ctime)) continue;
        // A queued sum overrides the entry carried over; for a new path this creates an empty one,
        // filled below.
        Known& k = next[rel];
        if (k.seen == seen && k.sum == sum) continue;
        k = {seen, std::move(sum)};
        changed_ = true;
    }
    wrote_.clear();
    known_ = std::move(next);
    if (!changed_) return;
    std::string out;
    out.reserve(known_.size() * 128);
    for (const auto& [rel, k] : known_) {
        // A line break in the name would split the record's line, so such a file gets no entry and
        // is read again next time.
        if (rel.find('\n') != std::string::npos) continue;
        // Four numbers of at most 20 characters and five spaces need 85 bytes.
        char buf[96];
        char* p = buf;
        for (std::uint64_t v : {k.seen.size, k.seen.ino}) {
            *p++ = ' ';
            p = std::to_chars(p, buf + sizeof buf, v).ptr;
        }
        for (std::int64_t v : {k.seen.mtime, k.seen.ctime}) {
            *p++ = ' ';
            p = std::to_chars(p, buf + sizeof buf, v).ptr;
        }
        *p++ = ' ';
        out += k.sum;
        out.append(buf, p);
        out += rel;
        out += '\n';
    }
    writeFileAtomic(folder_ / kKnownSumsName, out);
    // Cleared only after the write, so a write that throws leaves the change pending.
    changed_ = false;
}

} // namespace vokabo
