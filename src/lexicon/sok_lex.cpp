#include "lexicon/sok_lex.h"

#include "lexicon/sok_lex_scan.h"

#include "textcode/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vokabo {

namespace {

// Walks the lines of a buffer without copying them; LF or CR LF.
class LineCursor {
public:
    explicit LineCursor(std::string_view s, size_t pos = 0) : s_(s), pos_(pos) {}
    bool next(std::string_view& line) {
        if (pos_ >= s_.size()) return false;
        const char* base = s_.data() + pos_;
        const size_t rest = s_.size() - pos_;
        const void* nl = std::memchr(base, '\n', rest);
        size_t len = nl ? static_cast<const char*>(nl) - base : rest;
        pos_ += nl ? len + 1 : len;
        if (len > 0 && base[len - 1] == '\r') --len;
        line = std::string_view(base, len);
        return true;
    }

private:
    std::string_view s_;
    size_t pos_;
};

// Line ends in a buffer, sixteen bytes at a time where the processor allows.
size_t countLineEnds(const char* p, size_t n) {
    size_t count = 0, i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
    while (i + 16 <= n) {
        // Byte counters of sixteen lanes, summed before any can overflow.
        __m128i acc = zero;
        for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            acc = _mm_sub_epi8(acc, _mm_cmpeq_epi8(v, lf));
        }
        const __m128i sums = _mm_sad_epu8(acc, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    for (; i < n; ++i) count += p[i] == '\n';
    return count;
}

bool isHeadword(std::string_view line) { return !line.empty() && line[0] == '.'; }

} // namespace

std::string lookupKey(std::string_view sokOrd, bool utfLex) {
    if (sokOrd.empty()) return "A";
    return comparisonForm("." + std::string(sokOrd), utfLex);
}

namespace {

// Vector units wider than SSE2 gave nothing here: the scan keeps up with
// reading the file, and most blocks need no comparison at all.
void feed(ScanProgress& s, const char* data, size_t avail, bool eof, std::string_view key,
          bool utfLex) {
    feedScan<PlainBlocks>(s, data, avail, eof, KeyComparer(key, utfLex));
}

} // namespace

namespace {

// A line of content without its LF or CR LF, and the position after its LF.
std::string_view lineAtOf(std::string_view c, size_t from) {
    size_t to = c.find('\n', from);
    if (to == std::string_view::npos) to = c.size();
    std::string_view l = c.substr(from, to - from);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return l;
}
size_t lineEndOf(std::string_view c, size_t from) {
    const size_t q = c.find('\n', from);
    return q == std::string_view::npos ? c.size() : q + 1;
}
// The next headword line after the line at p that starts an entry (a line
// follows it); c.size() when there is none.
size_t nextEntry(std::string_view c, size_t p) {
    for (size_t q = lineEndOf(c, p); q < c.size(); q = lineEndOf(c, q))
        if (c[q] == '.') return lineEndOf(c, q) < c.size() ? q : c.size();
    return c.size();
}

// The entry of a one-letter word, given the entry the scan stopped on: the
// letter entry when the word is the file's letter and a word was stored in
// it, else the entry whose headword is the word among those that compare
// equal to it, else the first entry after them. Sets readEnd (after the
// headword line that follows the entry) and, for the letter entry, letter.
size_t oneLetterEntry(std::string_view c, size_t current, const ScanOptions& opt,
                      size_t& readEnd, std::string_view& letter) {
    const size_t n = c.size();
    auto takeAt = [&](size_t p) {
        const size_t next = nextEntry(c, p);
        readEnd = next < n ? lineEndOf(c, next) : n;
        return p;
    };
    size_t h = 0;
    while (h < n && c[h] != '.') h = lineEndOf(c, h);
    if (h < n) {
        const std::string_view head = lineAtOf(c, h);
        if (head.size() >= 2 &&
            foldFirstLetter(head.substr(1), opt.utfLex, opt.bias) == opt.oneLetter) {
            bool translated = false;
            size_t q = lineEndOf(c, h);
            for (; q < n && c[q] != '.'; q = lineEndOf(c, q)) {
                const std::string_view l = lineAtOf(c, q);
                if (!l.empty() && l != head.substr(1)) translated = true;
            }
            if (translated) {
                letter = head.substr(1);
                readEnd = q < n ? lineEndOf(c, q) : n;
                return h;
            }
        }
    }
    // Other one-character headwords share the word's comparison form: the
    // one that is the word is taken, the others are passed over.
    const std::string key = comparisonForm("." + opt.oneLetter, opt.utfLex);
    for (size_t p = current; p < n; p = nextEntry(c, p)) {
        const std::string_view head = lineAtOf(c, p);
        if (comparisonForm(head, opt.utfLex) != key ||
            foldFirstLetter(head.substr(1), opt.utfLex, opt.bias) == opt.oneLetter)
            return takeAt(p);
    }
    readEnd = n;
    return ScanProgress::kNone;
}

} // namespace

// The result of a finished scan over content: the entry into the result
// list, the line read last, and how far the file was read.
bool finishScan(std::string_view content, const ScanProgress& s, LookupState& st,
                bool countLines, const ScanOptions& opt) {
    const char* data = content.data();
    const size_t n = content.size();
    auto lineAt = [&](size_t from, size_t to) { // without its LF or CR LF
        size_t len = to - from;
        if (len > 0 && data[from + len - 1] == '\n') --len;
        if (len > 0 && data[from + len - 1] == '\r') --len;
        return std::string_view(data + from, len);
    };
    auto lineEnd = [&](size_t from) { // the position after the line's LF
        const void* q = std::memchr(data + from, '\n', n - from);
        return q ? static_cast<size_t>(static_cast<const char*>(q) - data) + 1 : n;
    };
    auto lineStartBefore = [&](size_t end) { // start of the line that ends at end
        size_t i = end > 0 && data[end - 1] == '\n' ? end - 1 : end;
        while (i > 0 && data[i - 1] != '\n') --i;
        return i;
    };
    constexpr size_t kNone = ScanProgress::kNone;
    size_t current = s.current;
    // Read up to the headword line after the entry, or to the end.
    size_t readEnd = current != kNone && s.hand != kNone ? lineEnd(s.hand) : n;
    std::string_view letter; // the letter entry's own line, left out of the result
    if (!opt.oneLetter.empty() && current != kNone)
        current = oneLetterEntry(content, current, opt, readEnd, letter);
    if (countLines) st.RadNrBytes = readEnd;
    // The line read last: the headword after the entry, or the file's last line.
    st.LexRad.assign(readEnd > 0 ? lineAt(lineStartBefore(readEnd), readEnd) : std::string_view{});
    // The end marker closes the file: a word after the last entry has none.
    if (current != kNone && isEndMarker(lineAt(current, lineEnd(current)))) current = kNone;
    if (current == kNone) {
        st.AltNy = 0;
        return false;
    }

    // Copy the entry found into the result list.
    const size_t body = lineEnd(current);
    st.Alt[0].assign(lineAt(current, body));
    LineCursor cur(content, body);
    std::string_view line;
    int k = 1;
    while (cur.next(line) && !isHeadword(line)) {
        if (!letter.empty() && line == letter) continue;
        ++k;
        if (st.AltStart + k < 102) {
            if (line.empty()) st.Alt[st.AltStart + k - 1] = "?";
            else st.Alt[st.AltStart + k - 1].assign(line);
            st.AltAntal = st.AltStart + k;
            st.AltVisa = std::min(st.AltAntal, 4);
            st.AltNy = k;
        }
    }
    if (k == 1) { // an entry without alternatives shows none
        st.AltAntal = st.AltStart + 1;
        st.AltVisa = std::min(st.AltAntal, 4);
        st.AltNy = 1;
    }
    return true;
}

bool scanLetterFile(std::string_view content, std::string_view key, LookupState& st,
                    bool countLines, const ScanOptions& opt) {
    ScanProgress s;
    feed(s, content.data(), content.size(), true, key, opt.utfLex);
    return finishScan(content, s, st, countLines, opt);
}

bool scanLetterStream(const ReadSome& readSome, size_t sizeHint, std::string& buf,
                      std::string_view key, LookupState& st, bool countLines,
                      const ScanOptions& opt) {
    constexpr size_t kPiece = 64 * 1024;
    // buf only grows: filling new room with zeros costs as much as the scan.
    if (buf.size() < std::max(sizeHint + 1, kPiece)) buf.resize(std::max(sizeHint + 1, kPiece));
    size_t avail = 0;
    bool eof = false;
    auto readMore = [&] {
        if (buf.size() - avail < kPiece) buf.resize(buf.size() + buf.size() / 2 + kPiece);
        const size_t got = readSome(buf.data() + avail, kPiece);
        avail += got;
        eof = got == 0;
    };
    ScanProgress s;
    while (!s.done) {
        readMore();
        feed(s, buf.data(), avail, eof, key, opt.utfLex);
    }
    // A one-letter word may pass entries after the stop: the whole file is read.
    while (!opt.oneLetter.empty() && !eof) readMore();
    // The headword line after the entry is read whole.
    while (!eof && s.current != ScanProgress::kNone && s.hand != ScanProgress::kNone &&
           !std::memchr(buf.data() + s.hand, '\n', avail - s.hand))
        readMore();
    return finishScan(std::string_view(buf.data(), avail), s, st, countLines, opt);
}

int linesIn(std::string_view content, size_t bytes) {
    bytes = std::min(bytes, content.size());
    int lines = static_cast<int>(countLineEnds(content.data(), bytes));
    if (bytes > 0 && content[bytes - 1] != '\n') ++lines;
    return lines;
}

int RadNr(const LookupState& st) {
    std::string buf;
    if (st.RadNrFil.empty() || !readLetterFile(st.RadNrFil, buf)) return 0;
    return linesIn(buf, st.RadNrBytes);
}

void cleanUpResult(LookupState& st, bool utvNext) {
    if (st.AltAntal <= 3) return;
    auto& a = st.Alt;
    int n = st.AltAntal;
    // A letter entry: "." + one letter (one byte, or one UTF-8 letter), then a letter.
    auto oneLetter = [](std::string_view l) { return !l.empty() && utf8CharLength(l, 0) == l.size(); };
    const std::string& head = a[n - 2];
    if (utvNext && head.size() >= 2 && head[0] == '.' && oneLetter(std::string_view(head).substr(1)) &&
        oneLetter(a[n - 1])) {
        a[n - 2].clear();
        a[n - 1].clear();
        n -= 2;
    }
    for (int i = 1; i < n; ++i)
        if (a[i].size() > 255) a[i].resize(255);
    int i = 2;
    while (i < n) {
        if (a[i] == "#?#") {
            for (int j = i - 1; j + 2 < n; ++j) a[j] = std::move(a[j + 2]);
            a[n - 2].clear();
            a[n - 1].clear();
            n -= 2;
            i = std::max(2, i - 1);
        } else {
            ++i;
        }
    }
    st.AltAntal = n;
}

namespace {

// An open letter file, closed when it goes out of scope.
class LetterFile {
public:
    // Opens path for reading; is() is false when there is no such file (a
    // folder is no file). Throws FileError when it cannot be read. Opened
    // without blocking, so that a pipe in its place cannot hang the look-up.
    explicit LetterFile(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            if (errno == ENOENT || errno == ENOTDIR || !fileExists(path)) return;
            throw FileError::cannotOpen(bytePath(path));
        }
        struct stat sb{};
        if (::fstat(fd_, &sb) != 0 || S_ISDIR(sb.st_mode)) {
            close();
            return;
        }
        if (!S_ISREG(sb.st_mode)) {
            close();
            throw FileError::cannotRead(bytePath(path));
        }
        size_ = static_cast<size_t>(sb.st_size);
    }
    ~LetterFile() { close(); }
    LetterFile(const LetterFile&) = delete;
    LetterFile& operator=(const LetterFile&) = delete;

    bool is() const { return fd_ >= 0; }
    size_t size() const { return size_; }
    // Up to max bytes; 0 at the end of the file.
    size_t readSome(char* dst, size_t max) {
        for (;;) {
            const ssize_t r = ::read(fd_, dst, max);
            if (r >= 0) return static_cast<size_t>(r);
            if (errno != EINTR) throw FileError::cannotRead(bytePath(path_));
        }
    }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::string path_;
    int fd_ = -1;
    size_t size_ = 0;
};

} // namespace

bool readLetterFile(const std::string& path, std::string& buf) {
    LetterFile f(path);
    if (!f.is()) return false;
    buf.resize(f.size() + 1); // one byte more tells the end
    size_t got = 0;
    while (true) {
        if (got == buf.size()) buf.resize(got + 4096 + got / 2); // the file grew meanwhile
        const size_t r = f.readSome(buf.data() + got, buf.size() - got);
        if (r == 0) break;
        got += r;
    }
    buf.resize(got);
    return true;
}

bool scanLetterFileAt(const std::string& path, std::string& buf, std::string_view key,
                      LookupState& st, bool countLines, bool& hadEntry,
                      const ScanOptions& opt) {
    LetterFile f(path);
    if (!f.is()) return false;
    hadEntry = scanLetterStream([&f](char* dst, size_t max) { return f.readSome(dst, max); },
                                f.size(), buf, key, st, countLines, opt);
    return true;
}

} // namespace vokabo
