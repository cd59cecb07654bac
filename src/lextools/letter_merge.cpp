#include "lextools/letter_merge.h"

#include "lexicon/letter_files.h"
#include "textcode/case_fold.h"
#include "textcode/textcode.h"

#include <algorithm>

namespace vokabo {
namespace {

bool isHeadLine(std::string_view s) { return s.size() >= 2 && s[0] == '.'; }
bool startsWithDot(std::string_view s) { return !s.empty() && s[0] == '.'; }

// The order of a headword line (first letter folded and left out), and of a
// new headword h written without its full stop.
std::string orderOf(std::string_view headLine, bool utf) {
    std::string form = comparisonForm(headLine, utf);
    return form.size() > 2 ? form.substr(2) : std::string();
}
std::string orderOfWord(std::string_view h, bool utf) { return orderOf("." + std::string(h), utf); }

// A text with the case of every letter folded, as the equality test compares
// (or only its first letter's).
std::string folded(std::string_view s, bool utf, const HeadwordEquality& eq) {
    if (eq.firstLetterOnly) return foldFirstLetter(s, utf, eq.bias);
    return utf ? lowerUtf8(s) : Gemener(s);
}
std::string foldOf(std::string_view headLine, bool utf, const HeadwordEquality& eq) {
    return folded(TrimSkiljetecken(headLine), utf, eq);
}

// Appends a line unless it is empty or repeats the line before it.
void emit(std::vector<std::string>& out, const std::string& line) {
    if (line.empty() || (!out.empty() && out.back() == line)) return;
    out.push_back(line);
}

// Items already in the entry (compared trimmed) are dropped from the new ones.
void dropPresent(std::vector<std::string>& items, const std::string& line) {
    const std::string t = TrimSkiljetecken(line);
    for (auto& item : items)
        if (item == t || item == line) item.clear();
}

// Writes the items that are left after the line last, skipping repeats.
void appendItems(std::vector<std::string>& out, const std::vector<std::string>& items,
                 std::string last) {
    for (const auto& item : items) {
        if (item.empty() || item == last) continue;
        out.push_back(item);
        last = item;
    }
}

} // namespace

bool insertionComesFirst(std::string_view h, std::string_view L, bool utf) {
    if (isEndMarker(L)) return true;
    const std::string kh = orderOfWord(h, utf);
    const int c = kh.compare(orderOf(L, utf));
    return c < 0 || (c == 0 && kh.size() >= 2);
}

bool insertionFound(std::string_view h, std::string_view L, bool utf, const HeadwordEquality& eq) {
    if (isEndMarker(L)) return false;
    return folded(h, utf, eq) == foldOf(L, utf, eq);
}

bool reversalComesFirst(std::string_view w, std::string_view L, bool utf) {
    if (w.empty() || L.size() < 3) return false;
    if (isEndMarker(L)) return true;
    return orderOfWord(w, utf).compare(orderOf(L, utf)) <= 0;
}

std::string IndexedLetterFile::keyOf(std::string_view headLine) const {
    return orderOf(headLine, utf_);
}

// ---------------------------------------------------------------- insertion

InsertionFile::InsertionFile(std::vector<std::string> lines, bool utfLex, HeadwordEquality eq)
    : IndexedLetterFile(std::move(lines), utfLex), eq_(eq) {
    tryIndex();
}

bool InsertionFile::merge(const std::string& h, std::vector<std::string> items, bool allowNew) {
    // A line of the entry that will read as a headword, or end the file,
    // sends the merge through the lines; the index is made again from them.
    const bool rereads = isEndMarker("." + h) ||
                         std::any_of(items.begin(), items.end(), [](const std::string& s) { return isHeadLine(s); });
    if (indexed_ && !rereads) return mergeIndexed(h, items, allowNew);
    if (indexed_) {
        unindex();
        folds_.clear();
    }
    const bool placed = mergeLines(h, items, allowNew);
    tryIndex(); // after one pass the file is clean, and may now be indexed
    return placed;
}

bool InsertionFile::mergeLines(const std::string& h, std::vector<std::string>& items,
                               bool allowNew) {
    const size_t n = lines_.size();
    if (n == 0) return false;
    std::vector<std::string> out;
    out.reserve(n + items.size() + 1);
    bool searching = true, placed = false, firstHead = true;
    for (size_t i = 0; i + 1 < n; ++i) {
        const std::string& line = lines_[i];
        // Nothing goes before the first headword (the letter entry): the
        // look-up passes it over.
        const bool letterEntry = firstHead && isHeadLine(line) && !isEndMarker(line);
        if (isHeadLine(line)) firstHead = false;
        if (searching && isHeadLine(line)) {
            if (insertionFound(h, line, utf_, eq_)) {
                searching = false;
                placed = true;
                emit(out, line);
                size_t j = i + 1;
                for (; j + 1 < n && !isHeadLine(lines_[j]); ++j) {
                    dropPresent(items, lines_[j]);
                    emit(out, lines_[j]);
                }
                appendItems(out, items, out.empty() ? std::string() : out.back());
                i = j - 1;
                continue;
            }
            if (!letterEntry && insertionComesFirst(h, line, utf_)) {
                searching = false;
                if (allowNew && !h.empty()) {
                    placed = true;
                    emit(out, "." + h);
                    appendItems(out, items, out.back());
                }
            }
        }
        emit(out, line);
    }
    out.push_back(lines_[n - 1]);
    lines_ = std::move(out);
    return placed;
}

void InsertionFile::addFold(Index::iterator it) {
    folds_[foldOf(it->second.head, utf_, eq_)].push_back(it);
}

// A file becomes an ordered index when it is clean (no empty lines, no line
// repeating the one before), its headwords are in order and its end marker
// lies before the last line.
void InsertionFile::tryIndex() {
    const size_t n = lines_.size();
    if (n < 2) return;
    size_t sentinel = n;
    std::string prevKey;
    bool seenHead = false;
    for (size_t i = 0; i + 1 < n; ++i) {
        const std::string& s = lines_[i];
        if (s.empty() || (i > 0 && lines_[i - 1] == s)) return;
        if (sentinel < n || !isHeadLine(s)) continue;
        if (isEndMarker(s)) { sentinel = i; continue; }
        // The letter entry is first whatever its key.
        const std::string key = seenHead ? keyOf(s) : std::string();
        if (key < prevKey) return;
        prevKey = key;
        seenHead = true;
    }
    if (sentinel == n) return;

    size_t first = 0;
    while (first < sentinel && !isHeadLine(lines_[first])) ++first;
    buildIndex(first, sentinel, isHeadLine);
    letterFirst_ = !entries_.empty();
    if (letterFirst_) {
        auto node = entries_.extract(entries_.begin());
        node.key().clear();
        entries_.insert(entries_.begin(), std::move(node));
    }
    for (auto it = entries_.begin(); it != entries_.end(); ++it) addFold(it);
}

bool InsertionFile::mergeIndexed(const std::string& h, std::vector<std::string>& items,
                                 bool allowNew) {
    // The pass stops at the first headword that is h's entry or comes after h.
    const std::string kh = orderOfWord(h, utf_);
    const Index::iterator at = kh.size() >= 2 ? entries_.lower_bound(kh) : entries_.upper_bound(kh);

    Index::iterator found = entries_.end();
    {
        // An entry of h that the pass meets before that place wins.
        const std::string fh = folded(h, utf_, eq_);
        auto f = folds_.find(fh);
        if (f != folds_.end()) {
            const std::string* best = nullptr;
            for (auto it : f->second)
                if ((isLetterEntry(it) || !insertionComesFirst(h, it->second.head, utf_)) &&
                    (!best || it->first < *best))
                    best = &it->first;
            if (best) {
                for (auto it = entries_.lower_bound(*best); it != entries_.end(); ++it)
                    if (foldOf(it->second.head, utf_, eq_) == fh) { found = it; break; }
            }
        }
    }
    if (found == entries_.end() && at != entries_.end() && insertionFound(h, at->second.head, utf_, eq_))
        found = at;

    if (found != entries_.end()) {
        Entry& e = found->second;
        for (const auto& line : e.lines) dropPresent(items, line);
        appendItems(e.lines, items, e.lines.empty() ? e.head : e.lines.back());
        return true;
    }
    if (!allowNew || h.empty()) return false;
    Entry e{"." + h, {}};
    appendItems(e.lines, items, e.head);
    std::string key = keyOf(e.head);
    addFold(entries_.emplace_hint(at, std::move(key), std::move(e)));
    return true;
}

void IndexedLetterFile::buildIndex(size_t first, size_t sentinel,
                                   bool (*isHead)(std::string_view)) {
    const size_t n = lines_.size();
    size_t i = 0;
    for (; i < first; ++i) prefix_.push_back(std::move(lines_[i]));
    while (i < sentinel) {
        Entry e{std::move(lines_[i]), {}};
        for (++i; i < sentinel && !isHead(lines_[i]); ++i) e.lines.push_back(std::move(lines_[i]));
        std::string key = keyOf(e.head);
        entries_.emplace_hint(entries_.end(), std::move(key), std::move(e));
    }
    for (; i < n; ++i) suffix_.push_back(std::move(lines_[i]));
    lines_.clear();
    indexed_ = true;
}

void IndexedLetterFile::unindex() {
    if (!indexed_) return;
    std::vector<std::string> lines = std::move(prefix_);
    for (auto& [key, e] : entries_) {
        lines.push_back(std::move(e.head));
        for (auto& s : e.lines) lines.push_back(std::move(s));
    }
    for (auto& s : suffix_) lines.push_back(std::move(s));
    prefix_.clear();
    suffix_.clear();
    entries_.clear();
    lines_ = std::move(lines);
    indexed_ = false;
}

std::string IndexedLetterFile::text() const {
    std::string out;
    auto put = [&](const std::string& s) {
        out += s;
        out += '\n';
    };
    if (!indexed_) {
        for (const auto& s : lines_) put(s);
        return out;
    }
    for (const auto& s : prefix_) put(s);
    for (const auto& [key, e] : entries_) {
        put(e.head);
        for (const auto& s : e.lines) put(s);
    }
    for (const auto& s : suffix_) put(s);
    return out;
}

// ----------------------------------------------------------------- reversal

std::vector<std::string> reverseIntoEntry(const std::vector<std::string>& entry, std::string e,
                                          std::string& message) {
    std::vector<std::string> out;
    if (!entry.empty() && entry[0] == e) {
        message = "Uppslagsordet och ordet fanns";
        return entry;
    }
    message = "Uppslagsordet fanns. Tillagt: ";
    // One or two leading digits give the place of the word in the entry.
    int p = 200;
    auto isDigit = [](const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; };
    if (isDigit(e)) {
        p = e[0] - '0';
        e.erase(0, 1);
        if (isDigit(e)) {
            p = p * 10 + (e[0] - '0');
            e.erase(0, 1);
        }
        if (p == 0) message = "Borttaget:  ??? ";
    }
    bool active = !e.empty();
    bool removed = false;
    size_t k = 0, i = 0;
    for (; active && i < entry.size(); ++i) {
        const std::string& x = entry[i];
        ++k;
        if (static_cast<int>(k) == p) {
            out.push_back(e);
            message = "Uppslagsordet fanns. Placerat: " + e;
            active = false;
            out.push_back(x);
            continue;
        }
        if (x == e) {
            if (p == 200) {
                out.push_back(x);
                message = "Uppslagsordet och ordet fanns.";
                active = false;
            } else {
                removed = true;
                if (p == 0) message = "Borttaget: " + e;
            }
            continue;
        }
        if (x == kIngenOvers) continue;
        out.push_back(x);
    }
    for (; i < entry.size(); ++i) out.push_back(entry[i]);
    if (active && p > static_cast<int>(k)) {
        out.push_back(e);
        message = "Uppslagsordet fanns. Tillagt: " + e;
    }
    if (p == 0 && entry.size() == 1 && removed && out.empty()) out.emplace_back(kIngenOvers);
    return out;
}

ReversalFile::ReversalFile(std::vector<std::string> lines, bool utfLex, int bias)
    : IndexedLetterFile(std::move(lines), utfLex), bias_(bias) {
    tryIndex();
}

bool ReversalFile::oneCharacter(std::string_view w) const {
    return !w.empty() && (utf_ ? utf8CharLength(w, 0) == w.size() : w.size() == 1);
}

std::string_view ReversalFile::prefixHead() const {
    for (const auto& line : prefix_)
        if (startsWithDot(line)) return isEndMarker(line) ? std::string_view() : line;
    return {};
}

bool ReversalFile::headOf(std::string_view headLine, std::string_view w) const {
    return headLine.size() >= 2 &&
           foldFirstLetter(headLine.substr(1), utf_, bias_) == foldFirstLetter(w, utf_, bias_);
}

void ReversalFile::preferSmall(std::string& headLine, const std::string& w) const {
    auto small = [&](std::string_view word) { return foldFirstLetter(word, utf_, bias_) == word; };
    if (small(w) && !small(std::string_view(headLine).substr(1))) headLine = "." + w;
}

PairOutcome ReversalFile::merge(const std::string& w, const std::string& e) {
    if (!indexed_) return mergeLines(w, e);
    if (startsWithDot(e) || isEndMarker("." + w)) {
        // A line of the pair will read as a headword, or end the file: the
        // merge goes through the lines, and the index is made again from them.
        unindex();
        PairOutcome r = mergeLines(w, e);
        tryIndex();
        return r;
    }
    PairOutcome r;
    if (w.empty()) return r;
    if (w.size() == 1 || (oneCharacter(w) && headOf(prefixHead(), w))) {
        // A one-byte word's entry is a short line, which the index keeps
        // among the lines before it, as it keeps the letter entry (the
        // letter itself, ä in a UTF-8 lexicon, joins that): through the lines.
        unindex();
        r = mergeLines(w, e);
        tryIndex();
        return r;
    }
    r.placed = true;
    const std::string head = "." + w;
    const std::string kw = orderOfWord(w, utf_);
    auto at = entries_.lower_bound(kw);
    // One-letter words that compare alike keep entries of their own, as the
    // look-up tells them apart; longer ones share the first.
    const bool oneLetter = oneCharacter(w);
    for (auto it = at; it != entries_.end() && it->first == kw; ++it) {
        if (oneLetter && !headOf(it->second.head, w)) continue;
        preferSmall(it->second.head, w);
        it->second.lines = reverseIntoEntry(it->second.lines, e, r.edit5);
        return r;
    }
    while (oneLetter && at != entries_.end() && at->first == kw) ++at;
    r.newHeadword = true;
    r.edit5 = "Nytt uppslagsord " + head;
    entries_.emplace_hint(at, kw, Entry{head, {e}});
    return r;
}

PairOutcome ReversalFile::mergeLines(const std::string& w, const std::string& e) {
    PairOutcome r;
    const std::string head = "." + w;
    std::vector<std::string> out;
    out.reserve(lines_.size() + 2);
    const size_t n = lines_.size();
    bool searching = true, firstHead = true;
    size_t i = 0;
    while (i < n) {
        const std::string& line = lines_[i];
        const bool letterEntry = firstHead && startsWithDot(line) && !isEndMarker(line);
        if (startsWithDot(line)) firstHead = false;
        const bool shortLine = line.size() == 2 && line[0] == '.';
        // The letter entry, or a one-byte word's, is w's own entry only for w
        // that is its word (the letter itself for the letter entry: ä).
        const bool own = (letterEntry || shortLine) && searching && oneCharacter(w) && headOf(line, w);
        if ((shortLine || letterEntry) && !own) {
            // The letter entry is copied whole without being compared.
            out.push_back(line);
            for (++i; i < n && !startsWithDot(lines_[i]); ++i) out.push_back(lines_[i]);
            continue;
        }
        // Another one-letter word that compares as w does keeps its entry.
        const bool sameForm = startsWithDot(line) && !isEndMarker(line) &&
                              comparisonForm(line, utf_) == comparisonForm(head, utf_);
        if (searching && !own && sameForm && oneCharacter(w) && !headOf(line, w)) {
            out.push_back(line);
            ++i;
            continue;
        }
        if (searching && startsWithDot(line) && (own || reversalComesFirst(w, line, utf_))) {
            searching = false;
            r.placed = true;
            if (!sameForm) {
                r.newHeadword = true;
                r.edit5 = "Nytt uppslagsord " + head;
                out.push_back(head);
                out.push_back(e);
                out.push_back(line);
                ++i;
                continue;
            }
            std::string kept = line;
            preferSmall(kept, w);
            out.push_back(kept);
            size_t j = i + 1;
            while (j < n && !startsWithDot(lines_[j])) ++j;
            std::vector<std::string> entry(lines_.begin() + i + 1, lines_.begin() + j);
            for (auto& s : reverseIntoEntry(entry, e, r.edit5)) out.push_back(std::move(s));
            i = j;
            continue;
        }
        out.push_back(line);
        ++i;
    }
    lines_ = std::move(out);
    return r;
}

// The index needs: letter entries and short lines only before the first
// compared headword, headwords in order, and an end marker.
void ReversalFile::tryIndex() {
    const size_t n = lines_.size();
    size_t firstDot = 0; // the letter entry, copied whole as a short line is
    while (firstDot < n && !startsWithDot(lines_[firstDot])) ++firstDot;
    size_t first = n, sentinel = n;
    std::string prevKey;
    for (size_t i = 0; i < n; ++i) {
        const std::string& s = lines_[i];
        if (!startsWithDot(s)) continue;
        if (isEndMarker(s)) { sentinel = i; break; }
        if (s.size() < 3 || i == firstDot) {
            if (first < n) return;
            continue;
        }
        if (first < n && keyOf(s) < prevKey) return;
        if (first == n) first = i;
        prevKey = keyOf(s);
    }
    if (sentinel == n) return;
    if (first == n) first = sentinel;
    buildIndex(first, sentinel, startsWithDot);
}

} // namespace vokabo
