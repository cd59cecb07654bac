/*
 * Reorders the alternatives inside the entries of a lexicon on disk, leaving headwords and entries
 * where they are. The source lexicon is read first into a map of positions; then each entry of the
 * reversed lexicon is given positions from that map, plus counts and links where the optional
 * tables exist. reversedOrder sorts by position and compounding and hands that order to
 * commonFirst, which lets stronger alternatives move ahead. Both work on indexes alone, and
 * reorderEntries applies the result to the lines and writes the files.
 */
#include "freedict/lexicon_order.h"

#include "freedict/pair_lists.h"
#include "freedict/pivot.h"
#include "freedict/word_frequency.h"
#include "textcode/files.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <unordered_map>

namespace vokabo::freedict {
namespace {

bool isHeadLine(const std::string& l) { return l.size() >= 2 && l[0] == '.'; }

// The marker is a headword ending in three U+00FF characters, two bytes each in UTF-8; with the
// leading dot that makes at least seven bytes.
bool isEndMarker(const std::string& l) {
    return l.size() >= 7 && l.compare(l.size() - 6, 6, "\xC3\xBF\xC3\xBF\xC3\xBF") == 0;
}

// Bytes outside A-Z stay as they are, so UTF-8 sequences survive and the length never changes,
// which the size comparison in reversedOrder relies on.
std::string asciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

std::vector<std::filesystem::path> entryFiles(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& f : std::filesystem::directory_iterator(bytePath(folder))) {
        const std::string name = f.path().filename().string();
        if (name.size() > 7 && name.compare(name.size() - 7, 7, "alt.lex") == 0) out.push_back(f.path());
    }
    // Directory iteration has no specified order; sorting makes runs repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Calls f(headword, first alternative line, end) for each entry of the file
// between the placeholder and the end marker.
template <class F> void forEachEntry(std::vector<std::string>& lines, F f) {
    size_t i = 0;
    while (i < lines.size() && !isHeadLine(lines[i])) ++i;
    // The first head line of a file is its placeholder, so it is passed over together with the
    // lines under it.
    bool placeholder = true;
    while (i < lines.size()) {
        size_t j = i + 1;
        while (j < lines.size() && !isHeadLine(lines[j])) ++j;
        // The headword is passed as a copy without its dot, so f may overwrite the lines from i +
        // 1 up to j, but it must not add or remove any, since j is already fixed.
        if (!placeholder && !isEndMarker(lines[i])) f(lines[i].substr(1), i + 1, j);
        placeholder = false;
        i = j;
    }
}

// Puts each entry's alternatives in the order order(alternatives, headword)
// gives, rewriting only the files where something moved.
template <class F> OrderResult reorderEntries(const std::string& folder, F order) {
    OrderResult r;
    for (const auto& path : entryFiles(folder)) {
        std::vector<std::string> lines = readLines(path);
        bool any = false;
        forEachEntry(lines, [&](const std::string& head, size_t b, size_t e) {
            ++r.entries;
            if (e - b < 2) return;
            // A copy, because the loop below overwrites these same lines while still reading the
            // old ones. The order must be a permutation of the indexes, or an alternative would be
            // lost or doubled.
            const std::vector<std::string> alts(lines.begin() + static_cast<long>(b),
                                                lines.begin() + static_cast<long>(e));
            const auto idx = order(alts, head);
            bool moved = false;
            for (size_t k = 0; k < idx.size(); ++k) {
                moved = moved || idx[k] != k;
                lines[b + k] = alts[idx[k]];
            }
            r.reordered += moved;
            any = any || moved;
        });
        if (!any) continue;
        std::string text;
        for (const auto& l : lines) (text += l) += '\n';
        writeFileAtomic(path, text);
    }
    return r;
}

} // namespace

std::vector<size_t> commonFirst(const std::vector<long>& counts, const std::vector<int>& ranks,
                                const std::vector<int>& links, const std::vector<bool>& back) {
    constexpr long clearly = 3;
    auto rank = [&](size_t i) { return ranks.empty() ? 0 : ranks[i]; };
    // -1: English cannot tell, which stands between an alternative English
    // gives among few (2) and one it does not give (0): against 1 or 0 the
    // counts decide.
    auto link = [&](size_t i) { return links.empty() ? -1 : links[i]; };
    // Whether c, which stands later, may go before b. Rank is tested first, then link, then back
    // translation, and counts only when those leave it open.
    auto passes = [&](size_t c, size_t b) {
        if (rank(c) > rank(b)) return false;
        // An unknown link takes the other side's value, except that against 2 it becomes 1:
        // unknown against 2 loses, while unknown against 0 or 1 ties and falls through to the
        // counts.
        const int lc = link(c) < 0 ? (link(b) == 2 ? 1 : link(b)) : link(c);
        const int lb = link(b) < 0 ? (lc == 2 ? 1 : lc) : link(b);
        if (lc != lb) return lc > lb;
        // Counts alone never pass a translation the other direction confirms.
        if (!back.empty() && back[b] && !back[c]) return false;
        // With 10 for b, c needs 30; 29 is not enough. The first test keeps two unseen words in
        // their order, as 0 >= 3 * 0 would hold.
        return counts[c] > 0 && counts[c] >= clearly * counts[b];
    };
    std::vector<size_t> rest(counts.size()), out;
    std::iota(rest.begin(), rest.end(), 0);
    // Picked place by place rather than with std::sort, because passes is no strict weak ordering:
    // with counts 10, 20, 30 neither neighbour passes the other, yet 30 passes 10. Here that gives
    // 30, 10, 20.
    while (!rest.empty()) {
        size_t best = 0;
        for (size_t k = 1; k < rest.size(); ++k) {
            const size_t c = rest[k], b = rest[best];
            if (passes(c, b)) best = k;
        }
        out.push_back(rest[best]);
        rest.erase(rest.begin() + static_cast<long>(best));
    }
    return out;
}

std::vector<size_t> reversedOrder(const std::vector<std::string>& alternatives,
                                  const std::vector<int>& sourcePositions,
                                  const std::vector<long>& counts,
                                  const std::vector<int>& links) {
    std::vector<size_t> idx(alternatives.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::vector<bool> compound(alternatives.size(), false);
    for (size_t i = 0; i < alternatives.size(); ++i) {
        const std::string lc = asciiLower(alternatives[i]);
        for (const auto& u : alternatives) {
            // Parts under three bytes would turn up in too many words by chance; the second test
            // also keeps a word from matching itself.
            if (u.size() < 3 || u.size() >= lc.size()) continue;
            if (lc.find(asciiLower(u)) != std::string::npos) {
                compound[i] = true;
                break;
            }
        }
    }
    auto pos = [&](size_t i) {
        // A missing position sorts after every real one.
        return sourcePositions[i] < 0 ? 1 << 30 : sourcePositions[i];
    };
    // Stable, so that ties keep the order of the reversal.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        return std::pair(compound[a], pos(a)) < std::pair(compound[b], pos(b));
    });
    if (counts.empty()) return idx;
    std::vector<long> sorted;
    std::vector<int> sortedLinks;
    // commonFirst takes the place in its input as the order so far, so counts and links are first
    // put into sorted order; its results index idx and are mapped back through it.
    for (size_t i : idx) {
        sorted.push_back(counts[i]);
        if (!links.empty()) sortedLinks.push_back(links[i]);
    }
    std::vector<size_t> out;
    for (size_t k : commonFirst(sorted, {}, sortedLinks)) out.push_back(idx[k]);
    return out;
}

void forEachLexiconEntry(
    const std::string& folder,
    const std::function<void(const std::string& head, const std::vector<std::string>& alts)>& f) {
    for (const auto& path : entryFiles(folder)) {
        std::vector<std::string> lines = readLines(path);
        forEachEntry(lines, [&](const std::string& head, size_t b, size_t e) {
            f(head, std::vector<std::string>(lines.begin() + static_cast<long>(b),
                                             lines.begin() + static_cast<long>(e)));
        });
    }
}

OrderResult orderReversedLexicon(const std::string& folder, const std::string& source,
                                 const WordFrequency* frequency, const EnglishLinks* headLinks,
                                 const EnglishLinks* alternativeLinks) {
    // Where each word stands among the translations of each source headword.
    std::unordered_map<std::string, std::unordered_map<std::string, int>> where;
    forEachLexiconEntry(source, [&](const std::string& head, const std::vector<std::string>& alts) {
        auto& m = where[entryKey(head)];
        // emplace keeps the first position when a translation is repeated or two headwords share a
        // key.
        for (size_t k = 0; k < alts.size(); ++k) m.emplace(entryKey(alts[k]), static_cast<int>(k));
    });
    return reorderEntries(folder, [&](const std::vector<std::string>& alts,
                                      const std::string& head) {
        std::vector<int> positions;
        std::vector<long> counts;
        std::vector<int> links;
        const std::string key = entryKey(head);
        // The lookup runs backwards: the alternative is the source headword, and this entry's head
        // is sought among its translations. Under дом, hus gets 0 and bostad 1.
        for (const auto& a : alts) {
            const auto it = where.find(entryKey(a));
            int p = -1;
            if (it != where.end()) {
                const auto jt = it->second.find(key);
                if (jt != it->second.end()) p = jt->second;
            }
            positions.push_back(p);
            const bool bridged = headLinks && alternativeLinks;
            // As in the pairs: a shared English word doubles the count.
            const int shared = bridged ? sharedEnglish(*headLinks, head, *alternativeLinks, a) : 0;
            // With equal links, a count of 15 doubled to 30 can pass a 10, which 15 alone could
            // not. Without a table, counts stays empty and reversedOrder skips commonFirst.
            if (frequency) counts.push_back(frequency->score(a) * (shared > 0 ? 2 : 1));
            if (bridged) links.push_back(plainEnglishLink(*headLinks, head, *alternativeLinks, a));
        }
        return reversedOrder(alts, positions, counts, links);
    });
}

} // namespace vokabo::freedict
