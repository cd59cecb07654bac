#include "lexicon/letter_cache.h"

#include "lexicon/letter_files.h"
#include "lexicon/sok_lex_scan.h"
#include "textcode/files.h"

#include <algorithm>
#include <cstring>

namespace vokabo {

LetterIndex::LetterIndex(std::string content, bool utfLex) : content_(std::move(content)) {
    const std::string_view c = content_;
    const size_t n = c.size();
    size_t lastLine = n > 0 && c[n - 1] == '\n' ? n - 1 : n;
    while (lastLine > 0 && c[lastLine - 1] != '\n') --lastLine;
    for (size_t pos = 0; pos < n;) {
        const size_t nl = c.find('\n', pos);
        const size_t end = nl == std::string_view::npos ? n : nl;
        if (c[pos] == '.') {
            // The line without its LF, or the CR before it or at the end of the file.
            const size_t len = end - pos - (end > pos && c[end - 1] == '\r' ? 1 : 0);
            heads_.push_back(pos);
            forms_.push_back(comparisonForm(c.substr(pos, len), utfLex));
            const uint32_t i = static_cast<uint32_t>(forms_.size() - 1);
            // The first entry is never compared: the greatest forms start after it.
            maxSoFar_.push_back(i <= 1 || forms_[i] > forms_[maxSoFar_[i - 1]] ? i : maxSoFar_[i - 1]);
        }
        pos = end + 1;
    }
    lastOnLastLine_ = !heads_.empty() && heads_.back() >= lastLine;
}

bool LetterIndex::scan(std::string_view key, LookupState& st, bool countLines,
                       const ScanOptions& opt) const {
    // The scan passes the first entry over, then stops on the first entry not
    // less than the key among those with a headword after them; failing that
    // it takes the last entry, unless its headword is the file's last line.
    // The first stop is found in the greatest forms so far, which only grow.
    constexpr size_t kNone = ScanProgress::kNone;
    const size_t n = heads_.size();
    ScanProgress s;
    size_t stop = n;
    if (n >= 3) {
        auto first = maxSoFar_.begin() + 1, last = maxSoFar_.begin() + static_cast<long>(n - 1);
        auto it = std::partition_point(first, last, [&](uint32_t m) {
            return std::string_view(forms_[m]).compare(key) < 0;
        });
        if (it != last) stop = static_cast<size_t>(it - maxSoFar_.begin());
    }
    if (stop < n) {
        s.current = heads_[stop];
        s.hand = heads_[stop + 1];
    } else if (n >= 1 && !lastOnLastLine_) {
        s.current = heads_[n - 1];
    } else if (n >= 2) {
        s.current = heads_[n - 2];
        s.hand = heads_[n - 1];
    } else {
        s.current = kNone;
        s.hand = n == 1 ? heads_[0] : kNone;
    }
    return finishScan(content_, s, st, countLines, opt);
}

bool LetterFileCache::exists(const std::string& path) {
    auto it = exists_.find(path);
    if (it == exists_.end()) it = exists_.emplace(path, fileExists(path)).first;
    return it->second;
}

bool LetterFileCache::scan(const std::string& path, std::string_view key, LookupState& st,
                           bool countLines, bool& hadEntry, const ScanOptions& opt) {
    const std::string id = (opt.utfLex ? "u" : "b") + path; // the forms depend on the code
    auto it = files_.find(id);
    if (it == files_.end()) {
        std::string content;
        std::unique_ptr<LetterIndex> index;
        if (readLetterFile(path, content))
            index = std::make_unique<LetterIndex>(std::move(content), opt.utfLex);
        it = files_.emplace(id, std::move(index)).first;
    }
    if (!it->second) return false;
    hadEntry = it->second->scan(key, st, countLines, opt);
    return true;
}

} // namespace vokabo
