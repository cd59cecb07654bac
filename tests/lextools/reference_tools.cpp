/*
 * Merges a word list into letter files and reverses one lexicon into another by the slow, plain
 * way. For each entry or pair the letter file is moved to its backup, read as lines, copied with
 * the change and written back under its own name, so what one step wrote is what the next one
 * reads. mergeOne does this for insertion and reverseOne for reversal. Both walk the headwords in
 * file order and stop searching at the first suitable place, so the files must be sorted as
 * insertFirst and reverseFirst compare. The merges do not create an absent letter file.
 */
#include "reference_tools.h"

#include "lexicon/letter_files.h"
#include "lextools/letter_merge.h"
#include "lextools/tool_common.h"
#include "lextools/word_list.h"
#include "textcode/case_fold.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace vokabo::reference {
namespace {

namespace fs = std::filesystem;

// 1-based byte access, as the comparisons are written.
unsigned char at1(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i - 1]); }

// The comparisons below read the first letter of both words as equal: they
// are given the comparison forms, in which it is folded and replaced.
std::string wordForm(const std::string& h, bool utf) {
    // The dot is added so that the word gets the same folding as a headword line, then cut off:
    // byte k of the word stands against byte k + 1 of the line.
    return comparisonForm("." + h, utf).substr(1);
}

// Tells whether h0 belongs before the line L0. Byte j - 1 of h is compared with byte j of L, from
// j = 3 because the first letters count as equal. For hund against .hus, u matches at j = 3 and n
// < s at j = 4 gives true. For huset against .hus the line runs out first, which gives false, so
// the longer word comes later.
bool insertFirst(const std::string& h0, const std::string& L0, bool utf) {
    if (isEndMarker(L0)) return true;
    const std::string h = wordForm(h0, utf), L = comparisonForm(L0, utf);
    const size_t hn = h.size(), Ln = L.size();
    // A one-letter word follows the letter entry and the one-letter entries
    // already there, and comes before every longer headword.
    if (hn == 1) return Ln > 2;
    bool first = false;
    if (Ln > 2 && hn > 1 && at1(h, 2) < at1(L, 3)) first = true;
    // A two-byte word that begins a longer headword goes before it. The loop below cannot settle
    // this, as limit is then 3 and it runs only above 3.
    if (Ln > 3 && hn == 2 && at1(h, 2) == at1(L, 3)) first = true;
    const size_t limit = std::min(hn + 1, Ln);
    size_t j = 3;
    while (limit > 3 && j <= limit && at1(h, j - 1) == at1(L, j)) ++j;
    if (j > hn + 1) first = true;
    else if (j <= limit && at1(h, j - 1) < at1(L, j)) first = true;
    return first;
}

// Compares the whole words in small letters, not their comparison forms, so words that merely sort
// alike keep separate entries. The end marker never matches, so nothing is merged into it.
bool insertFound(const std::string& h, const std::string& L, bool utf) {
    if (isEndMarker(L)) return false;
    auto fold = [&](const std::string& x) { return utf ? lowerUtf8(x) : Gemener(x); };
    return fold(h) == fold(TrimSkiljetecken(L));
}

// Orders as insertFirst does, but also answers true for equal two-byte words: j = 3 matches and j
// becomes 4, past wn + 1 = 3. reverseOne needs true for equal forms, because it stops at the line
// first and then checks whether the entry is w's own.
bool reverseFirst(const std::string& w0, const std::string& L0, bool utf) {
    if (L0.size() >= 3 && isEndMarker(L0)) return !w0.empty();
    const std::string w = wordForm(w0, utf), L = comparisonForm(L0, utf);
    const size_t wn = w.size(), Ln = L.size();
    // A one-byte word goes before every longer headword, as the insertion's.
    if (wn == 1) return Ln > 2;
    const size_t limit = std::min(wn + 1, Ln);
    size_t j = 3;
    bool first = false;
    if (3 <= limit && at1(L, 3) > at1(w, 2)) first = true;
    if (limit == 3 && Ln > 3 && at1(L, 3) == at1(w, 2)) first = true;
    while (!first && limit > 2 && j <= limit && at1(L, j) == at1(w, j - 1)) {
        ++j;
        if (j > wn + 1) first = true;
        else if (j <= limit && at1(L, j) > at1(w, j - 1)) first = true;
    }
    return first;
}

bool isHead(const std::string& s) { return s.size() >= 2 && s[0] == '.'; }

// Moves the letter file to its backup and returns the backup's lines.
bool toBackup(const std::string& path, std::vector<std::string>& lines) {
    if (!fileExists(path)) return false;
    const std::string bak = backupPath(path);
    // An old backup must not stand in the way of the rename. From here until writeLines the letter
    // file is gone from its own path, so a caller that gets true has to write it again.
    fs::remove(bak);
    fs::rename(path, bak);
    lines = readLines(fs::path(bak));
    return true;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& s : lines) out << s << '\n';
}

// Adds elems to the entry of h, or makes that entry if allowNew is set, and returns whether either
// happened. elems is a copy because elements already present are blanked in it, and write then
// drops them as empty.
bool mergeOne(const std::string& path, const std::string& h, std::vector<std::string> elems,
              bool allowNew, bool utf) {
    std::vector<std::string> in;
    if (!toBackup(path, in)) return false;
    std::vector<std::string> out;
    std::string last;
    auto write = [&](const std::string& s) {
        if (s.empty() || s == last) return;
        out.push_back(s);
        last = s;
    };
    bool searching = true, placed = false, firstHead = true;
    size_t i = 0;
    // The last line stays out of the loop and is added afterwards without passing through write,
    // so it survives even if empty or equal to the line before it.
    while (in.size() >= 1 && i + 1 < in.size()) {
        const std::string line = in[i];
        // Nothing goes before the first headword, which the look-up passes over.
        const bool letterEntry = firstHead && isHead(line) && !isEndMarker(line);
        if (isHead(line)) firstHead = false;
        if (searching && isHead(line)) {
            const bool found = insertFound(h, line, utf);
            if (found || (!letterEntry && insertFirst(h, line, utf))) {
                searching = false;
                if (!found) {
                    if (allowNew && !h.empty()) {
                        placed = true;
                        write("." + h);
                        for (const auto& el : elems) write(el);
                    }
                    write(line);
                    ++i;
                    continue;
                }
                placed = true;
                write(line);
                ++i;
                while (i + 1 < in.size() && !isHead(in[i])) {
                    // The trimmed line is used for comparing, the untrimmed one is written. If the
                    // entry has house and elems are house and home, house is blanked and home
                    // alone follows the old lines.
                    const std::string t = TrimSkiljetecken(in[i]);
                    for (auto& el : elems)
                        if (el == t) el.clear();
                    write(in[i]);
                    ++i;
                }
                for (const auto& el : elems) write(el);
                continue;
            }
        }
        write(line);
        ++i;
    }
    if (!in.empty()) out.push_back(in.back());
    writeLines(path, out);
    return placed;
}

bool startsDot(const std::string& s) { return !s.empty() && s[0] == '.'; }

PairOutcome reverseOne(const std::string& path, const std::string& w, const std::string& e,
                       bool utf, int bias) {
    PairOutcome r;
    std::vector<std::string> in;
    if (!toBackup(path, in)) return r;
    std::vector<std::string> out;
    bool searching = true;
    bool firstHead = true;
    for (size_t i = 0; i < in.size();) {
        const std::string line = in[i];
        // The first headword (the letter entry) is copied whole, as short ones are.
        const bool letterEntry = firstHead && startsDot(line) && !isEndMarker(line);
        if (startsDot(line)) firstHead = false;
        // ... unless it is w's own: a one-letter w that is its headword.
        const bool oneLetter = !w.empty() && (utf ? utf8CharLength(w, 0) == w.size() : w.size() == 1);
        auto isW = [&](const std::string& l) {
            return foldFirstLetter(l.substr(1), utf, bias) == foldFirstLetter(w, utf, bias);
        };
        const bool shortLine = line.size() == 2 && line[0] == '.';
        const bool ownLetter = (letterEntry || shortLine) && searching && oneLetter && isW(line);
        // Copying these entries without asking reverseFirst keeps w behind the letter entry and
        // the one-byte headwords, whatever the comparison would say.
        if ((shortLine || letterEntry) && !ownLetter) {
            out.push_back(line);
            for (++i; i < in.size() && !startsDot(in[i]); ++i) out.push_back(in[i]);
            continue;
        }
        // Another one-letter headword that compares as w does is passed.
        if (searching && startsDot(line) && !ownLetter && oneLetter && !isEndMarker(line) &&
            comparisonForm(line, utf) == comparisonForm("." + w, utf) && !isW(line)) {
            out.push_back(line);
            ++i;
            continue;
        }
        if (searching && startsDot(line) && (ownLetter || reverseFirst(w, line, utf))) {
            searching = false;
            r.placed = true;
            // A headword the look-up cannot tell from w's is w's entry; it
            // takes w's line when only that has a small first letter.
            if (comparisonForm(line, utf) == comparisonForm("." + w, utf) && !isEndMarker(line)) {
                auto small = [&](const std::string& x) { return foldFirstLetter(x, utf, bias) == x; };
                // With w pan, a line .Pan becomes .pan; with w Pan, a line .pan stays as it is.
                out.push_back(small(w) && !small(line.substr(1)) ? "." + w : line);
                std::vector<std::string> entry;
                for (++i; i < in.size() && !startsDot(in[i]); ++i) entry.push_back(in[i]);
                for (auto& s : reverseIntoEntry(entry, e, r.edit5)) out.push_back(s);
                continue;
            }
            r.newHeadword = true;
            r.edit5 = "Nytt uppslagsord ." + w;
            out.push_back("." + w);
            out.push_back(e);
        }
        out.push_back(line);
        ++i;
    }
    writeLines(path, out);
    return r;
}

} // namespace

Outcome insertList(const std::string& listFile, const std::string& folder, bool utfLex,
                   int bias) {
    Outcome r;
    SkapaLexFil(folder, "/", true, utfLex);
    std::ifstream in(listFile, std::ios::binary);
    ListReader reader(in, ListSeparators{});
    ListEntry e;
    while (reader.next(e)) {
        const bool hasT = !e.translations.empty();
        if (e.headword.empty()) {
            r.unplaced += hasT;
            continue;
        }
        const std::string L = FilBokstav(e.headword, utfLex, bias);
        // hasT doubles as allowNew: a headword without translations makes no entry, though its
        // comments can still join one that exists. It is not counted as unplaced either.
        const bool placed =
            mergeOne(letterFilePath(folder, "/", L, "alt.lex"), e.headword, e.translations, hasT,
                     utfLex);
        if (hasT && !placed) ++r.unplaced;
        if (!e.comments.empty())
            mergeOne(letterFilePath(folder, "/", L, "com.lex"), e.headword, e.comments, hasT, utfLex);
    }
    return r;
}

Outcome reverseLexicon(const std::string& source, const std::string& target, bool utfLex,
                       int bias) {
    Outcome r;
    SkapaLexFil(target, "/", true, utfLex);
    for (unsigned char c : letterSequence()) {
        const std::string name =
            letterFilePath(source, "/", std::string(1, static_cast<char>(c)), "alt.lex");
        if (!fileExists(name)) continue;
        const auto lines = readLines(fs::path(name));
        size_t i = 0;
        while (i < lines.size() && !startsDot(lines[i])) ++i;
        if (i == lines.size()) continue;
        std::string h;
        bool first = true;
        while (i < lines.size()) {
            const std::string L = lines[i];
            if (L.size() > 1) h = L.substr(1);
            std::vector<std::string> ts, words;
            bool own = first; // the letter entry's line of its letter is no word
            first = false;
            for (++i; i < lines.size() && !startsDot(lines[i]); ++i) {
                std::string t = lines[i];
                // A first byte above 32 also guarantees that the trimming below stops before t is
                // empty.
                if (t.empty() || static_cast<unsigned char>(t[0]) <= 32) continue;
                while (static_cast<unsigned char>(t.back()) <= 32) t.pop_back();
                ts.push_back(t);
                if (own && t == h) own = false;
                else words.push_back(t);
            }
            // When no headword follows, this is the closing entry: its lines are not reversed, but
            // it still gets its output line.
            if (i < lines.size()) {
                // Its headword in two cases (natt, Natt): each goes back to itself.
                auto fold = [&](const std::string& x) { return foldFirstLetter(x, utfLex, bias); };
                // Under .Natt the lines natt and Natt are two spellings, so each is filed under
                // itself. Natt alone under .natt is one spelling and goes back to h.
                std::set<std::string> cases;
                for (const auto& t : words)
                    if (fold(t) == fold(h)) cases.insert(t);
                for (const auto& t : words) {
                    const std::string back = cases.size() >= 2 && cases.count(t) ? t : h;
                    r.editPAlt1 = back;
                    const std::string path =
                        letterFilePath(target, "/", FilBokstav(t, utfLex, bias), "alt.lex");
                    if (!fileExists(path)) {
                        ++r.unplaced;
                        continue;
                    }
                    const PairOutcome o = reverseOne(path, t, back, utfLex, bias);
                    if (o.edit5 == "Uppslagsordet och ordet fanns") r.editPAlt1.clear();
                    if (!o.placed) ++r.unplaced;
                    if (!o.edit5.empty()) r.edit5 = o.edit5;
                    if (o.newHeadword) r.edit2 = "." + t;
                }
            }
            std::string o = L + "      ";
            for (const auto& t : ts) {
                // With o at 240 bytes a word of 9 still fits and makes 250 with its slash. A word
                // of 10 ends the line, and shorter words after it are left out too.
                if (t.size() + o.size() >= 250) break;
                o += "/" + t;
            }
            r.output.push_back(o);
        }
    }
    return r;
}

} // namespace vokabo::reference
