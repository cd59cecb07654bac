// The web links of a lexicon. "web.txt" holds link templates that a look-up
// appends to its alternatives, "weblista.txt" the items of the web list.
// Both are read line by line: replacement lines ("å=%E5"), number lines (the
// limit on alternatives, then the source of the word) and link lines ("<" a
// web address, ">" a file in the lexicon folder, quoted parts copied and the
// placeholder between the second and third quotation mark replaced by the
// word), up to the end line of five code-255 characters. The format is
// described in docs/formats/web-links.md.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vokabo {

inline constexpr int kWebRecords = 10;      // link records of web.txt
inline constexpr int kWebListRecords = 100; // items of weblista.txt
inline constexpr int kWebPairs = 10;        // replacement lines of one run

using WebPairs = std::vector<std::pair<std::string, std::string>>; // character -> text

// One link line with what was in force when it was read.
struct WebPost {
    int A = 0;       // the limit on the number of alternatives
    int B = 0;       // the word: 1 the headword box, 2 the first result box, else Edit1
    std::string raw; // the line as the file holds it (the lexicon's code)
    std::string S;   // the line as UTF-8
    WebPairs pairs;  // the replacement lines in force, as UTF-8
};

struct WebLinks {
    std::vector<WebPost> records;
    int WebA = 0, WebB = 0; // the numbers in force after the last line
};

// Turns a line of the file into UTF-8 (the lexicon's conversion).
using WebLineDecoder = std::function<std::string(const std::string& raw)>;

// Reads web.txt. `altAntal` alternatives exist already; a link is taken
// while fewer than 101 are there, fewer than WebA (when WebA is set),
// WebB is below 5 and fewer than 10 links were taken. Other lines that fit
// no kind, and numbers that do not parse, are skipped.
WebLinks readWebTxt(std::istream& in, int altAntal, const WebLineDecoder& toUtf8);
// Reads weblista.txt: its links begin with "<" or ">", at most 100; `webA`
// is the limit left in force. A link naming an earlier item by the number in
// its second (and third) character takes that item's replacement lines.
WebLinks readWebList(std::istream& in, int webA, const WebLineDecoder& toUtf8);
// The same from a file (FileError when it cannot be opened).
WebLinks readWebTxt(const std::string& path, int altAntal, const WebLineDecoder& toUtf8);
WebLinks readWebList(const std::string& path, int webA, const WebLineDecoder& toUtf8);

// The record (1-based) named by the number in the link's second (and third)
// character when the link is longer than 3 characters; 0 when it names none
// of the `count` records.
int namedRecord(std::string_view link, int count);

// The address of a link template for a word: the quoted parts copied, the
// word inserted at each placeholder with the replacement lines applied and
// every other character of it percent-encoded (kept as it is in a local
// file name). No control character gets in. Empty when nothing is quoted.
std::string buildLink(std::string_view link, std::string_view word, const WebPairs& pairs);

// Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~.
std::string percentEncode(std::string_view text);

} // namespace vokabo
