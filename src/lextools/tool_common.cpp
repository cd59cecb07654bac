/*
 * Supplies the file handling under the lexicon tools: checked reading, backup names, the folder
 * lock with its cleanup, and record storage that overflows to disk. Failed opens and reads surface
 * as FileError, while a busy lock is a state the caller must ask for. A run takes the lock first
 * and clears leftovers under it. SpillBuckets is filled with add, asked for its letters and
 * counts, and then emptied letter by letter with read, which hands over a letter's records once.
 */
#include "lextools/tool_common.h"

#include "textcode/code_block.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vokabo {

std::ifstream openForReading(const std::string& path) {
    std::error_code ec;
    // With the error code overload a missing path simply yields false, so it ends in the same
    // FileError as a folder or a pipe.
    if (!std::filesystem::is_regular_file(bytePath(path), ec)) throw FileError::cannotOpen(bytePath(path));
    std::ifstream in(bytePath(path), std::ios::binary);
    if (!in) throw FileError::cannotOpen(bytePath(path));
    return in;
}

std::vector<std::string> readFileLines(const std::string& path) {
    std::ifstream in = openForReading(path);
    std::vector<std::string> lines = readLines(in);
    // Only bad() tells a read error; reaching the end of the file sets the other failure bits as a
    // matter of course.
    if (in.bad()) throw FileError::cannotRead(bytePath(path));
    return lines;
}

std::vector<std::string> readFileLines(const std::string& path, std::string& bytes) {
    std::ifstream in = openForReading(path);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) throw FileError::cannotRead(bytePath(path));
    std::vector<std::string> lines;
    std::string_view rest = bytes;
    // A final LF adds no empty line: "a\r\nb" gives a and b, and "a\n" gives just a. The lines are
    // copies, so the caller may move or free bytes afterwards.
    while (!rest.empty()) { // as readLine: LF ends a line, a CR before it goes
        const size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::string backupPath(const std::string& path) {
    // Cuts the extension but keeps its dot: "eng/aalt.lex" becomes "eng/aalt." and then
    // "eng/aalt.bak". The folder part stays byte for byte, since it must still name the existing
    // folder.
    std::string b = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0);
    const size_t name = b.find_last_of("/\\") + 1; // 0 without a folder
    return b.substr(0, name) + KodToUtf8(std::string_view(b).substr(name), 0) + "bak";
}

void writeWithBackup(AtomicBatch& batch, const std::string& path, const std::string& backupText,
                     const std::string& text) {
    batch.add(bytePath(backupPath(path)), backupText);
    batch.add(bytePath(path), text);
}

LexiconCode readLexiconCode(const std::string& folder, const std::string& sep) {
    LexiconCode code;
    std::string table = folder + sep + "teck.tab";
    if (!fileExists(table)) table = folder + sep + "teckx.tab";
    const CodeBlock block = readCodeBlock(table);
    if (!block.hasKodTyp) return code;
    const CodeKind kind = codeKindOf(block.KodTyp);
    code.found = true;
    code.bias = kind.bias;
    code.utfLex = kind.utf;
    return code;
}

LexiconLock::LexiconLock(const std::string& folder) {
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which would otherwise hold
    // the lock on after this object is gone.
    fd_ = ::open(bytePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting. The lock belongs to this one
    // opening of the folder, so a second LexiconLock in the same process is refused as well.
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

LexiconLock::~LexiconLock() {
    if (fd_ >= 0) ::close(fd_); // closing the folder releases its lock
}

std::string lexiconBusyMessage(const std::string& folder) {
    return "Lexikonet " + displayName(folder) +
           " anv\xC3\xA4nds av en annan k\xC3\xB6rning. F\xC3\xB6rs\xC3\xB6k igen n\xC3\xA4r den \xC3\xA4r klar.";
}

namespace {

// The writer's process number of "name.tmp~PID" or "name.tmp~PID.N"; empty
// for any other name.
std::string_view leftoverPid(std::string_view name) {
    const size_t at = name.rfind(".tmp~");
    if (at == std::string_view::npos || at == 0) return {};
    // Skips the five characters of ".tmp~". For "aalt.lex.tmp~812.3" the rest is "812.3" and the
    // result "812"; "aalt.lex.tmp~812." is refused, because a dot must be followed by digits.
    std::string_view rest = name.substr(at + 5);
    const size_t dot = rest.find('.');
    auto digits = [](std::string_view d) {
        return !d.empty() && d.size() <= 10 &&
               d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view pid = rest.substr(0, dot);
    if (!digits(pid)) return {};
    if (dot != std::string_view::npos && !digits(rest.substr(dot + 1))) return {};
    return pid;
}

} // namespace

int removeKilledRunLeftovers(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(bytePath(folder), ec), end;
    const std::string mine = std::to_string(::getpid());
    // Errors while stepping through the folder end the loop rather than throw, so the cleanup may
    // be partial but does not stop the run.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The returned view points into name, which therefore has to stay alive through the checks
        // below.
        const std::string_view pid = leftoverPid(name);
        // Files with this process's own number are left alone, as they may still be in use.
        if (pid.empty() || pid == mine) continue;
        std::error_code st;
        if (!it->is_regular_file(st) || st) continue;
        if (std::filesystem::remove(it->path(), st)) ++removed;
    }
    return removed;
}

SpillBuckets::SpillBuckets(size_t bufferedMax) : bufferedMax_(bufferedMax) {}

SpillBuckets::~SpillBuckets() {
    for (auto& [letter, b] : buckets_)
        if (b.file) std::fclose(b.file);
}

namespace {

// A read-write file in the temporary folder that is already unlinked.
std::FILE* anonymousFile() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) { // a file system without O_TMPFILE
        std::string pattern = (dir / "vokabo-spill-XXXXXX").string();
        // mkstemp writes the chosen name into pattern, which is what the unlink right after it
        // needs; the open descriptor keeps the data reachable.
        fd = ::mkstemp(pattern.data());
        if (fd >= 0) ::unlink(pattern.c_str());
    }
    if (fd < 0) throw FileError::cannotCreate(dir, errno);
    std::FILE* f = ::fdopen(fd, "w+b");
    if (!f) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        throw FileError::cannotCreate(dir, err);
    }
    return f;
}

// Native byte order is enough, since the bytes are read back by the process that wrote them.
void putU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

bool getU32(const std::string& in, size_t& pos, uint32_t& v) {
    if (pos + sizeof v > in.size()) return false;
    std::memcpy(&v, in.data() + pos, sizeof v);
    pos += sizeof v;
    return true;
}

// Reads one whole record at pos; an incomplete one leaves pos where it was.
bool readRecord(const std::string& in, size_t& pos, std::vector<std::string>& fields) {
    size_t at = pos;
    uint32_t n = 0;
    if (!getU32(in, at, n)) return false;
    fields.resize(n);
    for (auto& s : fields) {
        uint32_t len = 0;
        // Compared by subtraction, which cannot overflow as at never passes the end. On failure
        // fields may be half filled, so callers use it only after true.
        if (!getU32(in, at, len) || len > in.size() - at) return false;
        s.assign(in, at, len);
        at += len;
    }
    pos = at;
    return true;
}

} // namespace

// A record is its field count, then a length and the bytes for each field: dog and hund take 4 +
// (4 + 3) + (4 + 4) = 19 bytes. The limit applies to the buffers of all letters together, and
// passing it writes out every one of them.
void SpillBuckets::add(const std::string& letter, const std::vector<std::string>& fields) {
    Bucket& b = buckets_[letter];
    const size_t before = b.buffer.size();
    putU32(b.buffer, static_cast<uint32_t>(fields.size()));
    for (const auto& s : fields) {
        putU32(b.buffer, static_cast<uint32_t>(s.size()));
        b.buffer += s;
    }
    ++b.count;
    buffered_ += b.buffer.size() - before;
    if (buffered_ > bufferedMax_) spill();
}

void SpillBuckets::spill() {
    for (auto& [letter, b] : buckets_) {
        if (b.buffer.empty()) continue;
        if (!b.file) b.file = anonymousFile();
        if (std::fwrite(b.buffer.data(), 1, b.buffer.size(), b.file) != b.buffer.size())
            throw FileError::cannotCreate(std::filesystem::temp_directory_path(), errno);
        // With the buffer written, all records so far are in the file, which read relies on to
        // know how many to expect there.
        b.inFile = b.count;
        b.buffer.clear();
        b.buffer.shrink_to_fit();
    }
    buffered_ = 0;
}

// The map keeps the letters sorted by their bytes; a letter stays listed, with its count, after it
// has been read.
std::vector<std::string> SpillBuckets::letters() const {
    std::vector<std::string> out;
    for (const auto& [letter, b] : buckets_) out.push_back(letter);
    return out;
}

size_t SpillBuckets::count(const std::string& letter) const {
    auto it = buckets_.find(letter);
    return it == buckets_.end() ? 0 : it->second.count;
}

// File records come first, then the buffered ones, which are always newer; that keeps the order of
// adding. The same vector is refilled for each call, so fn must copy what it wants to keep. A
// second read of the letter finds nothing.
void SpillBuckets::read(const std::string& letter,
                        const std::function<void(std::vector<std::string>&)>& fn) {
    auto it = buckets_.find(letter);
    if (it == buckets_.end()) return;
    Bucket& b = it->second;
    std::vector<std::string> fields;
    if (b.file) {
        // The spilled records come back a chunk at a time.
        std::fflush(b.file);
        std::rewind(b.file);
        std::string chunk;
        size_t pos = 0, done = 0;
        char buf[1 << 16];
        while (done < b.inFile) {
            if (readRecord(chunk, pos, fields)) {
                ++done;
                fn(fields);
                continue;
            }
            // An incomplete record stays at the front of chunk while the next 64 KiB are added
            // behind it; a longer record just takes more rounds.
            chunk.erase(0, pos);
            pos = 0;
            const size_t got = std::fread(buf, 1, sizeof buf, b.file);
            // The file ended before the expected number of records was reached, so the data cannot
            // be complete.
            if (got == 0) throw FileError::cannotRead(std::filesystem::temp_directory_path());
            chunk.append(buf, got);
        }
        std::fclose(b.file);
        b.file = nullptr;
    }
    size_t pos = 0;
    while (readRecord(b.buffer, pos, fields)) fn(fields);
    buffered_ -= b.buffer.size();
    b.buffer.clear();
    b.buffer.shrink_to_fit();
}

} // namespace vokabo
