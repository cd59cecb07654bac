// The scan of one letter file: from the top to the first entry whose headword
// is not less than the key. This is the only implementation of the scan; the
// window, vokabo-lex and the benchmark all use it.
#pragma once

#include "lexicon/lookup_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace vokabo {

// The comparison key of a word: "." + word with its first character replaced
// by "A", so that the case and accent of the first letter do not count.
std::string lookupKey(std::string_view sokOrd);

// Scans the content of a letter file into the result list, starting at slot
// st.AltStart. Sets Alt, AltAntal, AltVisa, AltNy and LexRad, and, when
// countLines, RadNrBytes. Returns false when the file holds no entry.
bool scanLetterFile(std::string_view content, std::string_view key, LookupState& st,
                    bool countLines);

// The same scan over a file that arrives in pieces: readSome(dst, max) gives
// up to max bytes, 0 at its end. Reading stops at the headword line after the
// entry found. buf is working room, kept between scans.
using ReadSome = std::function<size_t(char* dst, size_t max)>;
bool scanLetterStream(const ReadSome& readSome, size_t sizeHint, std::string& buf,
                      std::string_view key, LookupState& st, bool countLines);

// Opens and scans a letter file. Returns false when there is no such file
// (nothing changes); hadEntry tells whether it held an entry. Throws
// FileError when the file cannot be read.
bool scanLetterFileAt(const std::string& path, std::string& buf, std::string_view key,
                      LookupState& st, bool countLines, bool& hadEntry);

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
