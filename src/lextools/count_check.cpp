/*
 * Three text tools that read files line by line and hand each result line to the caller's
 * LineSink. The count walks the letter files of a lexicon folder and adds up headwords and other
 * lines. The text check cuts a text into words, asks the LookupFn it is given about them and
 * passes on the unknown ones. The merge pairs the lines of two lists. No tool keeps state between
 * calls, and a missing input file ends the check or the merge with ToolResult::stop(), while the
 * count goes on with zeros.
 */
#include "lextools/count_check.h"

#include "lexicon/letter_files.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vokabo {
namespace {

// The letters counted: every letter file SkapaLexFil makes, upper-case
// without "/" paths (as the program has always named them, with "&" too),
// lower-case with.
std::vector<std::string> countLetters(bool linuxMod) {
    std::vector<std::string> v;
    for (char c = 'a'; c <= 'z'; ++c)
        v.emplace_back(1, linuxMod ? c : static_cast<char>(c - 'a' + 'A'));
    for (char c = '1'; c <= '9'; ++c) v.emplace_back(1, c);
    for (unsigned char c : {0xE4, 0xE5, 0xF6, 0xFC}) v.emplace_back(1, static_cast<char>(c));
    if (!linuxMod) v.emplace_back("&");
    for (const char* c : {"{", "|", "}"}) v.emplace_back(c);
    return v;
}

// The separators end a word and are not part of it; other characters, such as a hyphen, stay in
// the word.
bool isWordSeparator(unsigned char c) {
    return c == ' ' || c == '!' || c == '"' || c == ',' || c == '.' || c == ':' || c == ';' ||
           c == '?';
}

// One such character anywhere keeps the whole word from being looked up, unless the word begins
// with "&".
bool makesUnlistable(unsigned char c) {
    return c == '(' || c == ')' || c == '/' || (c >= '0' && c <= '9') || c == '<' || c == '>' ||
           c == '[' || c == '\\' || c == ']' || c == '_' || c == '{' || c == '}';
}

} // namespace

ToolResult RaknaOrd(const CountJob& job, const LineSink& out) {
    long sumHead = 0, sumOther = 0;
    for (const auto& L : countLetters(job.linuxMod)) {
        long heads = 0, others = 0;
        bool emptyLine = false;
        const std::string name = letterFilePath(job.folder, job.sep, L, "alt.lex");
        if (fileExists(name)) {
            std::ifstream in = openForReading(name);
            std::string line;
            bool prevEmpty = false;
            // The file's own lines are no words: the end marker and what
            // follows it, and the letter entry's line of its letter (the entry
            // counts only when a word was stored in it, as the look-up shows it).
            int head = 0;        // headword lines so far
            std::string letter;  // the letter entry's letter while in it
            // -1 means outside the letter entry; from 0 up it counts that entry's lines, leaving
            // out the letter itself.
            long letterLines = -1; // lines of the letter entry that count
            while (readLine(in, line)) {
                const bool dot = !line.empty() && line[0] == '.';
                if (dot && isEndMarker(line)) break;
                if (dot) {
                    // The first headword is counted at once and taken back here if nothing was
                    // stored under it. With the lines ".a", "a", ".abc", "x" the count goes 1, 0,
                    // 1, which leaves one headword and one other line.
                    if (letterLines == 0) --heads; // the letter entry held nothing
                    letterLines = -1;
                    if (++head == 1) {
                        letter = line.substr(1);
                        letterLines = 0;
                    }
                    ++heads;
                } else if (letterLines >= 0 && line == letter) {
                    // the letter's own line
                } else {
                    ++others;
                    if (letterLines >= 0) ++letterLines;
                }
                // An empty line is reported only when text follows it before the end marker, so
                // trailing empty lines give no note.
                if (prevEmpty && !line.empty()) emptyLine = true;
                prevEmpty = line.empty();
            }
            // The same correction when the letter entry is the last one, since no later headword
            // makes it.
            if (letterLines == 0) --heads;
            // The loop also ends on a read error, and a count cut short must not pass for a full
            // one.
            if (in.bad()) throw FileError::cannotRead(bytePath(name));
        }
        std::string text = letterName(L) + "  Uppslagsord     " + std::to_string(heads) +
                           "   Utord    " + std::to_string(others);
        if (emptyLine) text += "  Inneh\xC3\xA5ller tomrad";
        out(text);
        sumHead += heads;
        sumOther += others;
    }
    out("Summa  Uppslagsord     " + std::to_string(sumHead) + "   Utord    " +
        std::to_string(sumOther));
    return {};
}

ToolResult TextKontroll(const CheckJob& job, const LookupFn& lookup, const LineSink& out,
                        const std::function<void()>& clearBox) {
    ToolResult r;
    if (!fileExists(job.file)) return ToolResult::stop();
    std::ifstream in = openForReading(job.file);
    if (job.once && clearBox) clearBox();

    // A word's answer does not change during the run, so each is asked once.
    std::unordered_map<std::string, LookupAnswer> answers;
    // The returned reference stays valid when later words are added, because an unordered_map does
    // not move its elements.
    auto ask = [&](const std::string& w) -> const LookupAnswer& {
        auto it = answers.find(w);
        if (it == answers.end()) it = answers.emplace(w, lookup(w)).first;
        return it->second;
    };
    std::unordered_set<std::string> listed;
    auto endWord = [&](const std::string& w, bool listable) {
        if (!w.empty() && w[0] == '&') listable = true;
        if (!listable) return;
        const LookupAnswer* a = &ask(w);
        // The headword box shows the word exactly as written, so it is known.
        if (a->edit2 == "." + w) return;
        // A capital may only mark the start of a sentence: "Hus" is tried again as "hus", and that
        // second answer decides.
        if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') {
            std::string lower = w;
            lower[0] = static_cast<char>(Gemener(static_cast<unsigned char>(lower[0])));
            a = &ask(lower);
        }
        // Words under three bytes are never listed.
        if (a->exaktNagon || w.size() < 3) return;
        const std::string shown = job.toUtf8 ? KodToUtf8(w, job.bias) : w;
        if (job.once && !listed.insert(shown).second) return;
        out(shown);
    };
    std::string line;
    while (readLine(in, line)) {
        if (line.size() > 250) line.resize(250);
        std::string word;
        bool listable = true;
        // The loop runs one step past the last byte so that a word at the line's end is closed
        // too.
        for (size_t i = 0; i <= line.size(); ++i) {
            const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
            if (i == line.size() || isWordSeparator(c)) {
                endWord(word, listable);
                word.clear();
                listable = true;
                continue;
            }
            word.push_back(static_cast<char>(c));
            if (makesUnlistable(c)) listable = false;
        }
    }
    if (in.bad()) throw FileError::cannotRead(bytePath(job.file));
    return r;
}

long wholeNumber(std::string_view text) {
    long v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars takes a minus sign but no plus, so "+40" needs this step to give 40.
    if (b != e && *b == '+') ++b;
    auto res = std::from_chars(b, e, v);
    // Trailing characters, an empty text and overflow all give 0: "40 " is 0, not 40.
    if (res.ec != std::errc() || res.ptr != e || b == e) return 0;
    return v;
}

ToolResult ListSammanlaggning(const MergeJob& job, const LineSink& out) {
    ToolResult r;
    const long W = std::min(wholeNumber(job.width), kMergeWidthMax);
    if (!fileExists(job.file1) || !fileExists(job.file2)) return ToolResult::stop();
    std::ifstream a = openForReading(job.file1);
    std::ifstream b = openForReading(job.file2);
    std::string la, lb;
    // Stops at the end of the shorter list; the rest of the longer one is not written.
    while (readLine(a, la) && readLine(b, lb)) {
        // Widths are in bytes. With W = 40, lines of up to 40 bytes become 41 long, and longer
        // ones are kept whole. A negative W pads nothing.
        if (static_cast<long>(la.size()) <= W) la.resize(W + 1, ' ');
        out(la + job.sep + lb);
    }
    return r;
}

} // namespace vokabo
