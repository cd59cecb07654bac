/*
 * Turns the two list files into tables held in memory. Each load takes the file in one piece
 * through openList, up to a size limit, and passes the stream to read, which does the parsing and
 * works on other streams just as well. The spelling list becomes a hash set beside its raw text,
 * the prediction list a map from a beginning to its completions.
 */
#include "spelling/spelling_lists.h"

#include "textcode/case_fold.h"
#include "textcode/files.h"

#include <sstream>

namespace vokabo {

namespace {

std::istringstream openList(const std::string& path) {
    return std::istringstream(readSmallFile(bytePath(path), kListFileMax));
}

} // namespace

SpellingList SpellingList::read(std::istream& in) {
    SpellingList list;
    std::ostringstream all;
    all << in.rdbuf();
    list.text_ = std::move(all).str();
    const std::string_view t = list.text_;
    list.words_.reserve(t.size() / 8);
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\n' && t[j] != '\r' && t[j] != '\t') ++j;
        // The view points into text_, but the set stores its own copies, so moving the list later
        // leaves the words intact. A repeated word is stored once.
        if (j > i) list.words_.emplace(t.substr(i, j - i));
        i = j;
    }
    return list;
}

SpellingList SpellingList::load(const std::string& path) {
    std::istringstream in = openList(path);
    return read(in);
}

// Goes from the exact form to looser ones, and only the typed word is lowered: "Hus" finds "hus",
// while "hus" does not find an entry "Hus". "HUS" is tried as "HUS", "hUS" and "hus". An empty
// word counts as known.
bool SpellingList::knows(std::string_view word) const {
    if (word.empty()) return true;
    if (contains(word)) return true;
    std::string first;
    const size_t n = appendLowerChar(first, word, 0);
    if (first != word.substr(0, n)) {
        first.append(word.substr(n));
        if (contains(first)) return true;
    }
    const std::string lower = lowerUtf8(word);
    return lower != word && lower != first && contains(lower);
}

std::string SpellingList::firstWordBeginning(std::string_view start) const {
    if (start.empty()) return {};
    // Words begin and end where reading parts them: at the text's ends and
    // at spaces, tabs and line ends.
    const auto parts = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    // A hit inside a word is passed over: in "hus usel" the start "us" first hits at 1, after an
    // "h", and then at 4, which gives "usel".
    for (size_t p = text_.find(start); p != std::string::npos; p = text_.find(start, p + 1)) {
        if (p > 0 && !parts(text_[p - 1])) continue;
        size_t e = p;
        while (e < text_.size() && !parts(text_[e])) ++e;
        if (e - p >= start.size()) return text_.substr(p, e - p);
    }
    return {};
}

PredictionList PredictionList::read(std::istream& in) {
    PredictionList list;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Items are taken only when a space follows them.
        std::string key;
        Completions c;
        bool haveKey = false;
        size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size()) {
            const size_t sp = line.find(' ', i);
            // A last item without a space after it is dropped: "ab abc abd" gives the key "ab"
            // with "abc" alone.
            if (sp == std::string::npos) break;
            if (sp > i) {
                std::string item = line.substr(i, sp - i);
                if (!haveKey) {
                    key = std::move(item);
                    haveKey = true;
                } else if (c.count < 3) {
                    c.items[c.count++] = std::move(item);
                }
            }
            i = sp + 1;
        }
        // A key without completions is stored too, so find then returns an entry whose count is 0,
        // not nullptr.
        if (haveKey) list.lines_.emplace(std::move(key), std::move(c)); // the first line wins
    }
    return list;
}

PredictionList PredictionList::load(const std::string& path) {
    std::istringstream in = openList(path);
    return read(in);
}

const Completions* PredictionList::find(std::string_view beginning) const {
    auto it = lines_.find(beginning);
    return it == lines_.end() ? nullptr : &it->second;
}

} // namespace vokabo
