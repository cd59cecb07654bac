// A lexicon is a folder of letter files: L + "alt.lex" for entries and
// L + "com.lex" for comments, one pair per first letter. This header holds the
// rule that maps a word to its letter, the walk over all letters and the
// template of a new letter file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// The letter of a word (internal code, or UTF-8 when utfLex): one character,
// or two bytes for the UTF-8 letters ä, å, ö; "?" when nothing is to be
// looked up (empty word, "<", ">").
std::string FilBokstav(std::string_view word, bool utfLex, int lex1Bias);

// The next letter of the walk 1-9, a-z, ä å ö ü (Latin-1 bytes); any other
// letter is followed by '{', which ends a walk.
unsigned char NastaBokstav(unsigned char letter);

// The 39 letters of the walk, in order.
const std::vector<unsigned char>& letterSequence();

// The 40 letters SkapaLexFil prepares: the walk and its end letter '{'.
std::vector<unsigned char> skapaLexFilLetters();

// The four lines of a new, empty letter file of letter L.
std::string letterFileTemplate(std::string_view letter);

// The end marker's headword line: "." + L + three ÿ written as UTF-8.
std::string endMarkerLine(std::string_view letter);
inline constexpr std::string_view kEndMarkerText = "Filslutsindikering";

// Headword lines compare with their first letter replaced by 'A', so that
// case and accent of the first letter take no part in the order.
std::string comparisonForm(std::string_view headwordLine);

// Creates the comment file and then the entry file of each of the 40 letters
// in folder, unless it exists. Throws FileError when a file cannot be made.
void SkapaLexFil(const std::string& folder, const std::string& sep, bool linuxMod);

} // namespace vokabo
