// Reading FreeDict's dictd files: the .index (headword, offset and length in
// base-64 digits) and the articles of the uncompressed .dict text.
//
// An article is a header line "word /pron/ /pron/ <grammar>" and then its
// senses. Older dictionaries write one line per sense ("1. a, b"); WikDict's
// write each sense's translations on one line followed by lines that explain
// the sense in the source language. Both shapes are read into one form.
#pragma once

#include "freedict/line_language.h"

#include <functional>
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
    std::vector<std::string> placeholders; // lines of the old "%h" shorthand, dropped
    // Numbered lines whose language gave them another role than their number.
    std::vector<std::string> judgedSenses, judgedNotes;
};

// The number written in dictd's base-64 digits; -1 for a foreign digit.
long long decodeNumber(std::string_view digits);

struct IndexLine {
    std::string word;
    long long offset = -1, length = -1;
};

// The index lines, the dictionary's own 00-database entries left out.
std::vector<IndexLine> readIndex(std::istream& in);

// Tells the language of a numbered line after the first. A line in the
// target language starts a sense whatever its number; a line in the source
// language explains the sense before it. Where the judge cannot tell (or
// there is none), a line with the next number in the count starts a sense.
using LanguageJudge = std::function<LineLanguage(std::string_view line)>;

Article parseArticle(std::string_view text, const LanguageJudge& judge = {});

// The translations of a line, split at ", " outside brackets.
std::vector<std::string> splitTranslations(std::string_view line);

// A word without the stress marks (combining acute and grave accents) that
// Russian and Bulgarian dictionaries put on Cyrillic vowels, and of such a
// mark that stands at the start of a word, where it marks nothing.
std::string withoutStressMarks(std::string_view word);

} // namespace vokabo::freedict
