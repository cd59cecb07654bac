// Reading FreeDict's dictd files: the .index (headword, offset and length in
// base-64 digits) and the articles of the uncompressed .dict text.
//
// An article is a header line "word /pron/ /pron/ <grammar>" and then its
// senses. Older dictionaries write one line per sense ("1. a, b"); WikDict's
// write each sense's translations on one line followed by lines that explain
// the sense in the source language. Both shapes are read into one form.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo::freedict {

struct Sense {
    std::vector<std::string> translations;
    std::vector<std::string> notes; // explanations of the sense
};

struct Article {
    std::string headword; // as written in the header
    std::vector<std::string> pronunciations;
    std::string grammar; // the text between < and > of the header
    std::vector<Sense> senses;
};

// The number written in dictd's base-64 digits; -1 for a foreign digit.
long long decodeNumber(std::string_view digits);

struct IndexLine {
    std::string word;
    long long offset = -1, length = -1;
};

// The index lines, the dictionary's own 00-database entries left out.
std::vector<IndexLine> readIndex(std::istream& in);

Article parseArticle(std::string_view text);

// The translations of a line, split at ", " outside brackets.
std::vector<std::string> splitTranslations(std::string_view line);

// A word without the stress marks (combining acute and grave accents) that
// Russian and Bulgarian dictionaries put on Cyrillic vowels.
std::string withoutStressMarks(std::string_view word);

} // namespace vokabo::freedict
