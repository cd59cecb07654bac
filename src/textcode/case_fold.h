// Lower-casing of UTF-8 text by Unicode's simple case mapping, for every
// script: a capital compares as its small letter wherever the program folds
// case on UTF-8 text (first letters of lexicon words, headword equality).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vokabo {

// The small letter of a capital; any other code point unchanged.
char32_t lowerCodePoint(char32_t cp);

// The capital of a small letter: the lowest code point whose small letter it
// is (K, not the Kelvin sign; I, not İ); any other code point unchanged.
char32_t upperCodePoint(char32_t cp);

// The length of the UTF-8 character at pos: 1 for ASCII and for a byte that
// starts no valid sequence, else 2 to 4. 0 at the end of the text.
size_t utf8CharLength(std::string_view s, size_t pos);

// Decodes the character at pos; false (cp untouched) when no valid sequence
// of two or more bytes starts there.
bool decodeUtf8(std::string_view s, size_t pos, char32_t& cp, size_t& len);

// The character at pos lower-cased and written back in UTF-8; a byte that
// starts no valid sequence stays as it is. Appends to out and returns the
// number of bytes read.
size_t appendLowerChar(std::string& out, std::string_view s, size_t pos);

// Every character lower-cased; bytes of broken sequences stay as they are.
std::string lowerUtf8(std::string_view s);
// Every character upper-cased, the same way.
std::string upperUtf8(std::string_view s);

} // namespace vokabo
