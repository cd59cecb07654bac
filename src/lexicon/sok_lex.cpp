#include "lexicon/sok_lex.h"

#include "textcode/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vokabo {

namespace {

// Walks the lines of a buffer without copying them; LF or CR LF.
class LineCursor {
public:
    explicit LineCursor(std::string_view s, size_t pos = 0) : s_(s), pos_(pos) {}
    bool atEnd() const { return pos_ >= s_.size(); }
    size_t pos() const { return pos_; }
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

bool isHeadword(std::string_view line) { return !line.empty() && line[0] == '.'; }

// head < key, with the first letter of the headword (its second byte) read as
// 'A'; the key already carries the 'A'. Unsigned bytes, prefix first.
bool headwordLess(std::string_view head, std::string_view key) {
    if (head.size() < 2) return head < key;
    if (int c = head.substr(0, 1).compare(key.substr(0, 1))) return c < 0;
    if (key.size() < 2) return false;
    if (key[1] != 'A') return 'A' < static_cast<unsigned char>(key[1]);
    return head.substr(2) < key.substr(2);
}

} // namespace

std::string lookupKey(std::string_view sokOrd) {
    std::string key = ".";
    key += sokOrd;
    if (key.size() >= 2) key[1] = 'A';
    else key = "A";
    return key;
}

bool scanLetterFile(std::string_view content, std::string_view key, LookupState& st,
                    bool countLines) {
    LineCursor cur(content);
    std::string_view line, lastRead;
    int lines = 0;
    bool found = false;
    while (cur.next(line)) {
        ++lines;
        lastRead = line;
        if (isHeadword(line)) { found = true; break; }
    }
    if (!found) {
        if (countLines) st.RadNr += lines;
        st.LexRad.assign(lastRead);
        return false;
    }
    // First pass over the entries without copying: remember where the entry
    // in hand starts. The placeholder entry at the top is always passed over.
    std::string_view hand = line, current, prev;
    size_t currentBody = 0;
    bool first = true;
    while (!cur.atEnd() && (first || headwordLess(prev, key))) {
        current = hand;
        currentBody = cur.pos();
        bool nextHead = false;
        while (cur.next(line)) {
            ++lines;
            lastRead = line;
            if (isHeadword(line)) { hand = line; nextHead = true; break; }
        }
        if (!first) prev = current;
        first = false;
        if (!nextHead) break;
    }
    if (countLines) st.RadNr += lines;
    st.LexRad.assign(lastRead);
    if (current.data() == nullptr) return false;

    // Copy the entry found into the result list.
    st.Alt[0].assign(current);
    LineCursor body(content, currentBody);
    int k = 1;
    while (body.next(line) && !isHeadword(line)) {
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

void cleanUpResult(LookupState& st, bool utvNext) {
    if (st.AltAntal <= 3) return;
    auto& a = st.Alt;
    int n = st.AltAntal;
    if (utvNext && a[n - 2].size() == 2 && a[n - 2][0] == '.' && a[n - 1].size() == 1) {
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

bool readLetterFile(const std::string& path, std::string& buf) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        if (!fileExists(path)) return false; // a folder, or nothing at all
        throw FileError::cannotOpen(bytePath(path));
    }
    struct stat sb{};
    if (::fstat(fd, &sb) != 0 || S_ISDIR(sb.st_mode)) {
        ::close(fd);
        return false;
    }
    buf.resize(static_cast<size_t>(sb.st_size));
    size_t got = 0;
    while (true) {
        if (got == buf.size()) buf.resize(got + 4096 + got / 2); // file grew meanwhile
        const ssize_t r = ::read(fd, buf.data() + got, buf.size() - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw FileError::cannotRead(bytePath(path));
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    buf.resize(got);
    return true;
}

} // namespace vokabo
