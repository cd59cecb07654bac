// What the lexicon tools share: their result (the status line, the notes on
// the way, the entries left out), the progress and Output box callbacks, the
// names of letter files and their backups, and the per-letter spill files
// that let a tool group a long list by letter file without holding it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

using ProgressFn = std::function<void(int percent)>;
using LineSink = std::function<void(std::string_view line)>;

struct ToolResult {
    bool stopped = false;              // the tool stopped with the status text
    std::string status;                // the status line when the run ends; empty: hidden
    std::vector<std::string> messages; // notes shown on the way
    long unplaced = 0;                 // entries or pairs that found no place
    std::vector<std::string> unplacedWords; // their headwords, for the command line's report
    std::string edit5, edit2;          // the reversal's last merge message and new headword
    std::string editPAlt1;             // the reversal's last pair's source word, "" when present

    // A run that stops before it starts, with its status text.
    static ToolResult stop(std::string status = {}) {
        ToolResult r;
        r.stopped = true;
        r.status = std::move(status);
        return r;
    }
};

// Opens a file the tools read; anything but a plain file (a pipe, a device)
// is refused with the file error instead of blocking the run.
std::ifstream openForReading(const std::string& path);
std::vector<std::string> readFileLines(const std::string& path);
// Reads a file's bytes (refusing what openForReading refuses) and its lines
// as readLines gives them. A run keeps the bytes as the backup when the
// run's first merge into the file is also its last, so that the backup is
// the file as it stood, to the byte.
std::vector<std::string> readFileLines(const std::string& path, std::string& bytes);

// The backup beside a letter file: its last three characters become "bak",
// and a one-byte letter in its name is written in UTF-8, as every name the
// tools create is.
std::string backupPath(const std::string& path);

class AtomicBatch;
// Adds the backup (the file as it was before the last merge) and then the
// file to the batch; each is written beside and moved into place, so that
// the letter file itself is never missing.
void writeWithBackup(AtomicBatch& batch, const std::string& path, const std::string& backupText,
                     const std::string& text);

// The code kind of a lexicon folder's character table ("teck.tab", else
// "teckx.tab"); found when the table has a code line. Throws FileError for
// a table that is no plain file or is too large.
struct LexiconCode {
    bool found = false;
    int bias = 0;
    bool utfLex = false;
};
LexiconCode readLexiconCode(const std::string& folder, const std::string& sep);

// The lock of a lexicon folder, held for as long as the object lives, so
// that two tools never rewrite one lexicon at the same time (the window's and
// the command line's alike). A folder that cannot be opened has nothing to
// guard and counts as locked.
class LexiconLock {
public:
    explicit LexiconLock(const std::string& folder);
    ~LexiconLock();
    LexiconLock(const LexiconLock&) = delete;
    LexiconLock& operator=(const LexiconLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// The status text of a run that found its lexicon locked.
std::string lexiconBusyMessage(const std::string& folder);

// Removes the temporary files that killed runs left beside the letter files
// ("name.tmp~PID" and "name.tmp~PID.N"); run under the folder's lock, when no
// other tool writes there. Returns how many were removed.
int removeKilledRunLeftovers(const std::string& folder);

// Records grouped by a letter, kept in memory up to a fixed amount and in
// temporary files beyond it, until read back. The temporary files have no
// name on disk, so a killed run leaves nothing behind.
class SpillBuckets {
public:
    static constexpr size_t kDefaultBufferedMax = 32u << 20; // bytes held before spilling
    explicit SpillBuckets(size_t bufferedMax = kDefaultBufferedMax);
    ~SpillBuckets();
    SpillBuckets(const SpillBuckets&) = delete;
    SpillBuckets& operator=(const SpillBuckets&) = delete;

    void add(const std::string& letter, const std::vector<std::string>& fields);
    std::vector<std::string> letters() const;
    size_t count(const std::string& letter) const;
    // Calls fn for each record of the letter, in the order they were added.
    void read(const std::string& letter,
              const std::function<void(std::vector<std::string>&)>& fn);

private:
    struct Bucket {
        std::FILE* file = nullptr;
        size_t count = 0, inFile = 0; // records in all, and of them in the file
        std::string buffer; // records not yet written to the file
    };
    void spill();
    std::map<std::string, Bucket> buckets_;
    size_t buffered_ = 0;
    size_t bufferedMax_;
};

} // namespace vokabo
