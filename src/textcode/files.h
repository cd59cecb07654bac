// File services shared by the core: existence tests, line reading (LF or
// CR LF), and writes that never leave a half-written file behind.
#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// An unforeseen file error. Its message is a Swedish sentence that names the
// file (and, for a failed create, the reason); the shell shows it in the
// standard error box and the program goes on.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static FileError cannotOpen(const std::filesystem::path& p);
    static FileError cannotOpen(const std::filesystem::path& p, int err);
    static FileError notAFile(const std::filesystem::path& p);
    // err is the errno value of the failure.
    static FileError cannotCreate(const std::filesystem::path& p, int err);
    static FileError cannotRead(const std::filesystem::path& p);
    static FileError tooLarge(const std::filesystem::path& p);
    // A file that cannot be found, with the real reason: missing, a link to
    // nothing, links in a loop, a folder, no permission.
    static FileError missing(const std::filesystem::path& p);
    // A file whose write bits are all off: the user protected it.
    static FileError readOnly(const std::filesystem::path& p);
};

// Size limits of the files the program opens by itself, far above any real
// file of each kind (docs/formats/input-limits.md gives the measured sizes).
inline constexpr size_t kSettingsFileMax = 1u << 20;    // settings, lexicon list, code blocks
inline constexpr size_t kLinkFileMax = 1u << 20;        // WebBrowser.ini, stylesheets, media links, web lists, comments
inline constexpr size_t kHelpTextMax = 1u << 20;        // help texts
inline constexpr size_t kCharacterTableMax = 16u << 20; // character and phrase tables, Wubi files
inline constexpr size_t kListFileMax = 64u << 20;       // spelling, prediction and word lists
inline constexpr size_t kPictureMax = 64u << 20;        // pictures
inline constexpr size_t kPageMax = 64u << 20;           // pages of the HTML reader and the companion browser

// Reads a small file whole. Anything but a plain file (a pipe, a device) is
// refused without waiting on it, and so is a file larger than maxBytes.
// Throws FileError.
std::string readSmallFile(const std::filesystem::path& p, size_t maxBytes);

// A small file read as a stream, under the checks of readSmallFile, for
// readers that stop early or scan line by line. The constructor throws
// FileError; a file that grows past maxBytes while read throws it on reading.
class SmallFileStream : public std::istream {
public:
    SmallFileStream(const std::filesystem::path& p, size_t maxBytes);
    ~SmallFileStream() override;
    SmallFileStream(const SmallFileStream&) = delete;
    SmallFileStream& operator=(const SmallFileStream&) = delete;

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(int fd, std::filesystem::path p, size_t maxBytes)
            : fd_(fd), path_(std::move(p)), left_(maxBytes) {}
        int fd() const { return fd_; }

    protected:
        int_type underflow() override;

    private:
        int fd_;
        std::filesystem::path path_;
        size_t left_;
        char buf_[1 << 16];
    };
    Buffer buf_;
};

// The reason for an errno value, in Swedish.
std::string swedishReason(int err);

// A path made of byte names, as the program stores them.
inline std::filesystem::path bytePath(std::string_view name) {
    return std::filesystem::path(std::string(name));
}

// The name under which a file or folder is found: the name as given (UTF-8,
// as the program creates every name) when something exists under it, else
// its one-byte form (Utf8ToKod with bias) when a file made elsewhere has
// that, else the name as given.
std::string nameOnDisk(std::string_view name, int bias = 0);

// A byte name as messages show it: UTF-8 stays as it is, other bytes are
// taken as one-byte (Latin-1) characters.
std::string displayName(std::string_view byteName);

// True for an existing file that is not a folder.
bool fileExists(const std::filesystem::path& p);
inline bool fileExists(const std::string& name) { return fileExists(bytePath(name)); }
inline bool fileExists(const char* name) { return fileExists(bytePath(name)); }
bool dirExists(const std::filesystem::path& p);

// Reads one line ending at LF; a CR right before the LF is dropped.
// Returns false at the end of the stream with nothing read.
bool readLine(std::istream& in, std::string& line);

std::vector<std::string> readLines(std::istream& in);
std::vector<std::string> readLines(const std::filesystem::path& p); // throws FileError
std::string readFile(const std::filesystem::path& p);               // throws FileError

// The one way the program replaces a file. The content goes to
// "name.tmp~PID" beside the target and is moved into place when complete, so
// that a file is either the old one or the new one whole. A symbolic link is
// written through to the file it names, the target's mode is kept, a
// read-only target is refused with a message naming it, and only the file
// and its folder are flushed to disk. Temporaries that killed writers (of
// this program or the companion browser) left beside the target go first.
// Dropped without commit(), it leaves nothing behind. Throws FileError.
class AtomicFile {
public:
    // newMode: the mode of a file that does not exist yet (before the umask).
    explicit AtomicFile(const std::filesystem::path& target, unsigned newMode = 0666);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    void write(std::string_view bytes);
    void commit();

private:
    std::filesystem::path given_, target_, tmp_;
    int fd_ = -1;
};

// Writes the whole content through an AtomicFile.
void writeFileAtomic(const std::filesystem::path& p, std::string_view content);

// Many files written as writeFileAtomic writes one: each content goes to a
// file beside its target at once, and commit() flushes those files, moves
// them into place in the order they were added and flushes their folders.
// Files not committed are removed. Throws FileError.
class AtomicBatch {
public:
    AtomicBatch() = default;
    ~AtomicBatch();
    AtomicBatch(const AtomicBatch&) = delete;
    AtomicBatch& operator=(const AtomicBatch&) = delete;
    void add(const std::filesystem::path& p, std::string_view content);
    void commit();

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> pending_; // temp, target
};

// Removes "name.tmp~PID" and "name.tmp~PID.N" beside the target whose
// writing process no longer runs. Returns how many went.
int removeStaleTemporaries(const std::filesystem::path& target);

// Flushes a folder's entries (a rename or a new file in it) to disk.
void syncFolder(const std::filesystem::path& folder);

// Folder part and extension of a byte path, as the run-time's helpers give them:
// the folder without its trailing separator, the extension from the last "."
// of the last component on (empty when there is none).
std::string extractFileDir(std::string_view path);
std::string extractFileExt(std::string_view path);

} // namespace vokabo
