// The SHA-256 sums of the program folder's lexicon files, as far as the
// program knows them (.lexikonsummor): the sum the stamp gave for a file the
// program copied, or the sum it computed of a file, each with the file's
// size, inode and times at that moment. While a file still has them, no byte
// of it was written since (its change time, which no program can set back,
// is the same), so a newer build's check of a lexicon folder against its
// stamp need not read the file again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace vokabo {

inline constexpr const char* kKnownSumsName = ".lexikonsummor";

class KnownSums {
public:
    explicit KnownSums(std::filesystem::path programFolder);

    // The sum of the file (a path relative to the program folder): the known
    // one while the file is unchanged, else computed (and kept). Throws
    // FileError when the file cannot be read.
    std::string sumOf(const std::string& rel);
    // The program has just written the file with bytes of this sum; it is
    // looked at when the record is saved.
    void wrote(const std::string& rel, const std::string& sum);
    // Writes the record when it changed, with the sums of the files that are
    // still as they were.
    void save();

    struct Seen {
        std::uint64_t size = 0, ino = 0;
        std::int64_t mtime = 0, ctime = 0;
        bool operator==(const Seen&) const = default;
    };

private:
    void load();
    void keep(const std::string& rel, const Seen& seen, const std::string& sum);

    struct Known {
        Seen seen;
        std::string sum;
    };
    std::filesystem::path folder_;
    std::map<std::string, Known> known_;
    std::map<std::string, std::string> wrote_; // path, sum
    bool loaded_ = false, changed_ = false;
};

} // namespace vokabo
