// Turns a dictd dictionary (FreeDict's .index and the uncompressed .dict)
// into an insertion list: headword, translations, and the pronunciation as a
// comment. The list is written in one-byte code when every character fits,
// in UTF-8 otherwise.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vokabo::freedict {

struct Article {
    std::string headword, pronunciation;
    std::vector<std::string> translations;
};

// The number written in dictd's base-64 digits; -1 for a character that is
// no digit or a number above 2^48.
long long decodeNumber(const std::string& digits);

// One article's text: "word /pron/" on the first line, then one line per
// sense ("1. a, b"), alternatives separated by ", ".
Article parseArticle(const std::string& text);

struct ListSeps {
    char translation = '|', comment = '~', continuation = '^';
};

struct Conversion {
    long articles = 0;
    long skipped = 0;       // articles that cannot be written as a list entry
    bool utf8 = false;      // some character does not fit the one-byte code
    std::vector<std::string> lines;
    std::vector<std::string> skippedWords;
};

// Reads the index and the dictionary text and builds the list lines.
Conversion convert(std::istream& index, const std::string& dict, const ListSeps& seps = {});

// The character table that declares a UTF-8 lexicon: its code line, the
// eleventh line after "Kodtext", says "UTF".
std::string utfCharacterTable();

} // namespace vokabo::freedict
