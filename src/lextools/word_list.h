// The insertion list: one entry per line, "hus / house / home \ building",
// with a continuation mark that carries an item on to the next line. Shared
// by the insertion and the list reversal.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vokabo {

// The three one-byte separators of a list; -1 where a field held only spaces.
struct ListSeparators {
    int before = '/';      // before a translation
    int comment = '\\';    // before a comment
    int continuation = '+';
    // Items are taken as written, only spaces trimmed: a list made by a
    // program keeps "Mrs." and "... ago" whole. Lists typed by hand have
    // their punctuation trimmed.
    bool exactItems = false;
};

// Builds the separators from the panel's three fields: a non-empty field
// replaces its default, spaces are removed, and a separator still longer than
// one byte is refused (nullopt).
std::optional<ListSeparators> listSeparators(const std::string& f1, const std::string& f2,
                                             const std::string& f3,
                                             const ListSeparators& defaults = {});

inline constexpr size_t kListLineMax = 255;
inline constexpr size_t kItemMax = 250;
inline constexpr size_t kItemsPerEntry = 103;

struct ListEntry {
    std::string headword;
    std::vector<std::string> translations;
    std::vector<std::string> comments;
};

// Reads entries from a list stream. Lines of three bytes or fewer are passed
// over; every line read (continuations included) counts for the progress.
class ListReader {
public:
    ListReader(std::istream& in, const ListSeparators& seps) : in_(in), seps_(seps) {}
    bool next(ListEntry& entry);
    long linesRead() const { return linesRead_; }

private:
    bool readRaw(std::string& line);
    std::istream& in_;
    ListSeparators seps_;
    long linesRead_ = 0;
};

// True when the start of the stream looks like text: no NUL byte, and at most
// one control byte in a hundred besides tab, line feed, carriage return and
// form feed, and besides the list's own separators (a list made by a program
// may separate its items with control bytes). A program or an image is no
// list. The stream is rewound.
bool looksLikeText(std::istream& in, const ListSeparators& seps = {});

// Counts the lines of a stream (for the progress bar), then rewinds it.
long countLines(std::istream& in);

} // namespace vokabo
