// The scan of one letter file: from the top to the first entry whose headword
// is not less than the key. This is the only implementation of the scan; the
// window, vokabo-lex and the benchmark all use it.
#pragma once

#include "lexicon/lookup_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace vokabo {

// The comparison key of a word: "." + word in the comparison form of
// headword lines (comparisonForm), so that the case of the first letter does
// not count, nor, in the one-byte code, its accent.
std::string lookupKey(std::string_view sokOrd, bool utfLex = false);

// How a letter file is scanned.
struct ScanOptions {
    bool utfLex = false; // UTF-8 headwords: a multi-byte capital compares as its small letter
    int bias = 0;        // the lexicon's bias, for folding a one-byte first letter
    // The word, first letter folded, when it is a single letter: the letter
    // entry at the top of the file is taken for it when it holds more than
    // the letter itself (a one-letter headword merged into it). Else empty.
    std::string oneLetter;
};

// Scans the content of a letter file into the result list, starting at slot
// st.AltStart. Sets Alt, AltAntal, AltVisa, AltNy and LexRad, and, when
// countLines, RadNrBytes. Returns false when the file holds no entry.
bool scanLetterFile(std::string_view content, std::string_view key, LookupState& st,
                    bool countLines, const ScanOptions& opt = {});

// The same scan over a file that arrives in pieces: readSome(dst, max) gives
// up to max bytes, 0 at its end. Reading stops at the headword line after the
// entry found. buf is working room, kept between scans.
using ReadSome = std::function<size_t(char* dst, size_t max)>;
bool scanLetterStream(const ReadSome& readSome, size_t sizeHint, std::string& buf,
                      std::string_view key, LookupState& st, bool countLines,
                      const ScanOptions& opt = {});

// Opens and scans a letter file. Returns false when there is no such file
// (nothing changes); hadEntry tells whether it held an entry. Throws
// FileError when the file cannot be read.
bool scanLetterFileAt(const std::string& path, std::string& buf, std::string_view key,
                      LookupState& st, bool countLines, bool& hadEntry,
                      const ScanOptions& opt = {});

// Drops a trailing placeholder entry (when the "utv" folder is next) and every
// "#?#" slot with the slot before it; slots are cut to 255 bytes on the way.
void cleanUpResult(LookupState& st, bool utvNext);

// The lines in the first bytes of a letter file's content (a last line
// without LF counts too).
int linesIn(std::string_view content, size_t bytes);
// The number of lines the last look-up read from its entry file (RadNr).
int RadNr(const LookupState& st);

// Reads a letter file into buf (its capacity is reused between look-ups).
// Returns false when there is no such file (a folder is no file); throws
// FileError when it exists but cannot be read (or is no regular file).
bool readLetterFile(const std::string& path, std::string& buf);

} // namespace vokabo
