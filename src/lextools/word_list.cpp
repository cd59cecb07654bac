/*
 * Turns the lines of an insertion list into entries and checks beforehand that a stream is fit to
 * be read as one. ListReader::next takes one line through readRaw, splits it at the separators and
 * pulls in further lines when an item is continued; finishItem cleans and stores each piece.
 * countLines and looksLikeText both rewind the stream, so they belong before the reading starts,
 * not in the middle of it.
 */
#include "lextools/word_list.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

// An empty field keeps its default, while one holding only spaces gives -1, which no byte equals,
// so that separator is switched off. Thus " / ", "" and " " give '/', the default comment mark and
// no continuation. The limit is in bytes: a letter of two UTF-8 bytes is refused like "//".
std::optional<ListSeparators> listSeparators(const std::string& f1, const std::string& f2,
                                             const std::string& f3,
                                             const ListSeparators& defaults) {
    ListSeparators out = defaults;
    int* slots[3] = {&out.before, &out.comment, &out.continuation};
    const std::string* fields[3] = {&f1, &f2, &f3};
    for (int i = 0; i < 3; ++i) {
        if (fields[i]->empty()) continue;
        std::string s;
        for (char c : *fields[i])
            if (c != ' ') s.push_back(c);
        if (s.size() > 1) return std::nullopt;
        *slots[i] = s.empty() ? -1 : static_cast<unsigned char>(s[0]);
    }
    return out;
}

bool ListReader::readRaw(std::string& line) {
    if (!readLine(in_, line)) return false;
    ++linesRead_;
    // The rest of an overlong line is dropped; it does not come back as the next line.
    if (line.size() > kListLineMax) line.resize(kListLineMax);
    return true;
}

namespace {

std::string trimSpaces(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // Without this test a string of only spaces would make substr throw.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// An item trimmed; a CR at its end goes too, since a letter file would read
// it back as part of the line end.
std::string itemText(const std::string& s, bool exact) {
    std::string t = exact ? trimSpaces(s) : TrimSkiljetecken(s);
    // Trimming is repeated after each CR removed, since spaces may stand before it: "house \r"
    // becomes "house " and then "house".
    while (!t.empty() && t.back() == '\r') {
        t.pop_back();
        t = exact ? trimSpaces(t) : TrimSkiljetecken(t);
    }
    return t;
}

// Empties cur in every case, so the next item starts clean. Empty items leave no entry, and
// translations and comments are each counted against the limit on their own.
void finishItem(std::string& cur, bool comment, bool exact, ListEntry& e) {
    std::string t = itemText(cur, exact);
    cur.clear();
    if (t.size() > kItemMax) t.resize(kItemMax);
    if (t.empty()) return;
    auto& v = comment ? e.comments : e.translations;
    if (v.size() < kItemsPerEntry) v.push_back(std::move(t));
}

} // namespace

bool ListReader::next(ListEntry& e) {
    std::string line;
    for (;;) {
        if (!readRaw(line)) return false;
        if (line.size() > 3) break;
    }
    e = ListEntry{};
    const auto at = [&](size_t i) { return static_cast<unsigned char>(line[i]); };
    size_t first = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i) {
        if (at(i) == seps_.before) { first = i; break; }
    }
    std::string head = line.substr(0, first);
    // Full stops vanish from the whole headword, not just its end: "t.ex." becomes "tex". The
    // headword also has its punctuation trimmed when exactItems is set.
    std::erase(head, '.');
    e.headword = itemText(head, false);
    // With no translation mark the whole line is the headword, even if it holds a comment or
    // continuation mark.
    if (first == std::string::npos) return true;

    std::string cur;
    bool comment = false;
    size_t i = first > 0 ? first - 1 : 0;
    while (i <= line.size()) {
        // The loop runs one step past the last byte so that the final item, which no separator
        // closes, is stored too.
        if (i == line.size()) {
            finishItem(cur, comment, seps_.exactItems, e);
            break;
        }
        const unsigned char c = at(i);
        if (c == seps_.before) {
            finishItem(cur, comment, seps_.exactItems, e);
            comment = false;
        } else if (c == seps_.comment) {
            finishItem(cur, comment, seps_.exactItems, e);
            // Continuation marks do not reset this, so a continued comment stays a comment. With
            // '+' as the mark, "hou+" followed by "se / home" gives "house" and "home".
            comment = true;
        } else if (c == seps_.continuation && !(c == '#' && i > 0 && line[i - 1] == '&')) {
            // The item goes on with the next non-empty line; the rest is dropped.
            std::string nextLine;
            bool got = false;
            while (readRaw(nextLine)) {
                if (!nextLine.empty()) { got = true; break; }
            }
            // The list ended after a continuation mark: what has been gathered is kept and the
            // entry still counts; the next call returns false.
            if (!got) {
                finishItem(cur, comment, seps_.exactItems, e);
                break;
            }
            line = std::move(nextLine);
            i = 0;
            continue;
        } else {
            cur.push_back(static_cast<char>(c));
        }
        ++i;
    }
    return true;
}

long countLines(std::istream& in) {
    long n = 0;
    std::string line;
    while (readLine(in, line)) ++n;
    // Reading to the end leaves the fail bit set, and seekg would do nothing until it is cleared.
    in.clear();
    in.seekg(0);
    return n;
}

} // namespace vokabo

namespace vokabo {

// Judges the first 65536 bytes at most. NUL is tested before the separators, so it is refused even
// if named as one.
bool looksLikeText(std::istream& in, const ListSeparators& seps) {
    char buf[1 << 16];
    in.read(buf, sizeof buf);
    const std::streamsize n = in.gcount();
    in.clear();
    in.seekg(0);
    std::streamsize control = 0;
    for (std::streamsize i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c == 0) return false;
        if (c == seps.before || c == seps.comment || c == seps.continuation) continue;
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F) ++control;
    }
    // In 200 bytes two control bytes pass (200 <= 200) and three fail (300 > 200). An empty stream
    // passes, as 0 <= 0.
    return control * 100 <= n;
}

} // namespace vokabo
