#include "spelling/spelling_lists.h"

#include "textcode/case_fold.h"
#include "textcode/files.h"

#include <algorithm>
#include <filesystem>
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

namespace {

// The characters of a text, counted as the case rules read them.
size_t charCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += utf8CharLength(s, i)) ++n;
    return n;
}

// The byte length of the first n characters of s, or npos when s is shorter.
size_t prefixBytes(std::string_view s, size_t n) {
    size_t i = 0;
    for (; n > 0; --n) {
        if (i >= s.size()) return std::string_view::npos;
        i += utf8CharLength(s, i);
    }
    return i;
}

bool isCapital(std::string_view s, size_t pos) {
    char32_t cp;
    size_t len;
    if (!decodeUtf8(s, pos, cp, len)) {
        const auto b = static_cast<unsigned char>(s[pos]);
        return b >= 'A' && b <= 'Z'; // a broken byte is no letter
    }
    return lowerCodePoint(cp) != cp;
}

// A completion that begins with what was typed, in any case, takes the case
// of the typing: a capital first letter, or capitals throughout (two or more).
std::string withTypedCase(std::string_view typed, const std::string& completion) {
    if (typed.empty() || !isCapital(typed, 0)) return completion;
    const size_t n = charCount(typed);
    const size_t head = prefixBytes(completion, n);
    if (head == std::string_view::npos ||
        lowerUtf8(std::string_view(completion).substr(0, head)) != lowerUtf8(typed))
        return completion;
    bool allCapitals = n >= 2;
    for (size_t i = 0; allCapitals && i < typed.size(); i += utf8CharLength(typed, i))
        allCapitals = isCapital(typed, i);
    if (allCapitals) return std::string(typed) + upperUtf8(std::string_view(completion).substr(head));
    const size_t first = utf8CharLength(typed, 0);
    return std::string(typed.substr(0, first)) + completion.substr(utf8CharLength(completion, 0));
}

// Completions in the typed case; two that become one are shown once.
std::optional<Completions> inTypedCase(std::string_view typed, const Completions& found) {
    Completions out;
    for (int k = 0; k < std::min(found.count, 3); ++k) {
        std::string item = withTypedCase(typed, found.items[k]);
        if (std::find(out.items.begin(), out.items.begin() + out.count, item) ==
            out.items.begin() + out.count)
            out.items[out.count++] = std::move(item);
    }
    if (out.count == 0) return std::nullopt;
    return out;
}

// The word is in small letters already; most words of a list are, and
// cost no copy.
bool isSmall(std::string_view w) {
    for (size_t i = 0; i < w.size();) {
        const auto b = static_cast<unsigned char>(w[i]);
        if (b < 0x80) {
            if (b >= 'A' && b <= 'Z') return false;
            ++i;
            continue;
        }
        char32_t cp;
        size_t len;
        if (!decodeUtf8(w, i, cp, len)) {
            ++i; // a broken byte folds to itself
            continue;
        }
        if (lowerCodePoint(cp) != cp) return false;
        i += len;
    }
    return true;
}

// A rank: decimal digits, at most nine of them.
bool parseRank(std::string_view s, uint32_t& rank) {
    if (s.empty() || s.size() > 9) return false;
    uint32_t r = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        r = r * 10 + static_cast<uint32_t>(c - '0');
    }
    rank = r;
    return true;
}

} // namespace

PredictionList PredictionList::read(std::istream& in) {
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = std::move(all).str();
    // A list of lines begins each line with a space; a list of words does not.
    const size_t first = text.find_first_not_of("\r\n");
    if (first != std::string::npos && text[first] != ' ') return readRanked(std::move(text));

    PredictionList list;
    std::istringstream lines(std::move(text));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Items are taken only when a space follows them.
        std::string key;
        Completions c;
        bool haveKey = false;
        size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size()) {
            const size_t sp = line.find(' ', i);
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
        if (haveKey) list.lines_.emplace(std::move(key), std::move(c)); // the first line wins
    }
    return list;
}

PredictionList PredictionList::readRanked(std::string all) {
    PredictionList list;
    list.ranked_ = true;
    auto text = std::make_shared<std::string>(std::move(all));
    auto folded = std::make_shared<std::string>();
    struct Place {
        size_t at, len, keyAt, keyLen;
        bool ownKey;
        uint32_t rank;
    };
    std::vector<Place> places;
    const std::string_view t = *text;
    uint32_t lineNo = 0;
    for (size_t pos = 0; pos < t.size();) {
        size_t end = t.find('\n', pos);
        if (end == std::string_view::npos) end = t.size();
        std::string_view line = t.substr(pos, end - pos);
        const size_t at = pos;
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t tab = line.find('\t');
        const std::string_view word = line.substr(0, tab);
        if (word.empty() || word.find(' ') != std::string_view::npos) continue;
        // A word without a rank comes after every ranked one, in file order.
        uint32_t rank = 0x80000000u + lineNo;
        if (tab != std::string_view::npos && !parseRank(line.substr(tab + 1), rank)) continue;
        Place p{at, word.size(), at, word.size(), true, rank};
        if (!isSmall(word)) {
            const std::string key = lowerUtf8(word);
            p.ownKey = false;
            p.keyAt = folded->size();
            p.keyLen = key.size();
            folded->append(key);
        }
        places.push_back(p);
    }
    list.words_.reserve(places.size());
    for (const Place& p : places)
        list.words_.push_back({t.substr(p.at, p.len),
                               std::string_view(p.ownKey ? *text : *folded).substr(p.keyAt, p.keyLen),
                               p.rank});
    const auto byKey = [](const Word& a, const Word& b) { return a.key < b.key; };
    // The built lists are sorted already; one written by hand may not be.
    if (!std::is_sorted(list.words_.begin(), list.words_.end(), byKey))
        std::stable_sort(list.words_.begin(), list.words_.end(), byKey);
    list.text_ = std::move(text);
    list.folded_ = std::move(folded);
    return list;
}

PredictionList PredictionList::load(const std::string& path) {
    std::istringstream in = openList(path);
    return read(in);
}

std::optional<Completions> PredictionList::complete(std::string_view typed) const {
    if (typed.empty()) return std::nullopt;
    const std::string key = lowerUtf8(typed);
    if (ranked_) {
        const std::optional<Completions> c = completeRanked(key);
        return c ? inTypedCase(typed, *c) : c;
    }
    auto it = lines_.find(typed);
    if (it == lines_.end()) it = lines_.find(key);
    if (it == lines_.end()) return std::nullopt;
    return inTypedCase(typed, it->second);
}

std::optional<Completions> PredictionList::completeRanked(const std::string& key) const {
    // The words that begin with the key follow one another; the three of
    // best rank win, each spelling of one word once, the typed word itself not.
    std::array<const Word*, 3> top{};
    auto it = std::lower_bound(words_.begin(), words_.end(), key,
                               [](const Word& w, const std::string& k) { return w.key < k; });
    while (it != words_.end() && it->key.starts_with(key)) {
        // One word in several spellings (a name and a common word) is one.
        const Word* w = &*it;
        for (++it; it != words_.end() && it->key == w->key; ++it)
            if (it->rank < w->rank) w = &*it;
        if (w->key.size() == key.size()) continue;
        for (const Word*& slot : top) {
            if (!slot) {
                slot = w;
                break;
            }
            // Of two words of one rank, the one first in the list.
            if (w->rank < slot->rank || (w->rank == slot->rank && w->key < slot->key)) std::swap(w, slot);
        }
    }
    Completions c;
    for (const Word* w : top)
        if (w) c.items[c.count++] = std::string(w->word);
    if (c.count == 0) return std::nullopt;
    return c;
}

std::string predictionListName(const std::string& lexFolder, std::string_view language) {
    const std::string fallback = "prelista.txt";
    // Only a dictionary name can name a list.
    if (language.empty() || language.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string_view::npos)
        return fallback;
    const std::string own = "prelista_" + std::string(language) + ".txt";
    if (fileExists(lexFolder + "/" + own)) return own;
    const std::string code(language.substr(0, language.find('_')));
    if (code == "sv") return fallback;
    const std::string prefix = "prelista_" + code + "_";
    std::vector<std::string> same;
    std::error_code ec;
    for (std::filesystem::directory_iterator d(bytePath(lexFolder), ec), e; !ec && d != e; d.increment(ec)) {
        const std::string name = d->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".txt")) same.push_back(name);
    }
    std::sort(same.begin(), same.end());
    return same.empty() ? fallback : same.front();
}

} // namespace vokabo
