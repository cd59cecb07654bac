// A lexicon is a folder of letter files: L + "alt.lex" for entries and
// L + "com.lex" for comments, one pair per first letter. This header holds the
// rule that maps a word to its letter, the walk over all letters, the names
// of letter files and the template of a new letter file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// The word with its first letter (after up to two leading full stops) in
// lower case: by Unicode in a UTF-8 lexicon, by the code point the byte
// stands for (byte + bias) in the one-byte code.
std::string foldFirstLetter(std::string_view word, bool utfLex, int bias);

// The letter of a word (internal code, or UTF-8 when utfLex): one character,
// or two bytes for the UTF-8 letters ä, å, ö; "?" when nothing is to be
// looked up (empty word, "<", ">"). A capital gets the letter of its small
// letter. Every letter it gives is one of letterSequence(): a first
// character that the rule maps to no letter of the walk goes to "{".
std::string FilBokstav(std::string_view word, bool utfLex, int lex1Bias);

// The next letter of the walk 1-9, a-z, ä å ö ü (Latin-1 bytes), { | };
// the successor of '}' and of any other byte is '~', which ends a walk.
unsigned char NastaBokstav(unsigned char letter);

// The 42 letters of the walk, in order: every letter FilBokstav can give.
const std::vector<unsigned char>& letterSequence();

// The letter as file names write it: UTF-8 ("ä" for the byte 0xE4 as well).
std::string letterName(std::string_view letter);

// The letter file of letter L: folder + sep + L + kind ("alt.lex", ...).
// The name is UTF-8 ("äalt.lex"); when only the one-byte name that a
// lexicon made elsewhere has ("\xE4alt.lex") exists, that one.
std::string letterFilePath(const std::string& folder, const std::string& sep,
                           std::string_view letter, std::string_view kind);
// The same, asking exists whether a file is there.
std::string letterFilePath(const std::string& folder, const std::string& sep,
                           std::string_view letter, std::string_view kind,
                           const std::function<bool(const std::string&)>& exists);

// The four lines of a new, empty letter file of letter L.
std::string letterFileTemplate(std::string_view letter);

// The end marker's headword line: "." + L + three ÿ written as UTF-8.
std::string endMarkerLine(std::string_view letter);
inline constexpr std::string_view kEndMarkerText = "Filslutsindikering";

// The end marker "." + letter + ÿÿÿ (ÿ in UTF-8 or as the byte 0xFF): the
// file's sentinel, never a word. It compares greater than every headword,
// so nothing is ever placed after it.
bool isEndMarker(std::string_view line);

// Headword lines compare with their first letter in lower case and its first
// byte replaced by 'A', so that the case of the first letter takes no part in
// the order, nor, in the one-byte code, its accent. In a UTF-8 lexicon the
// rest of a multi-byte first letter still counts.
std::string comparisonForm(std::string_view headwordLine, bool utfLex);

// Creates the comment file and then the entry file of each letter of the
// walk in folder, unless it exists under either name. New files get UTF-8
// names; in a UTF-8 lexicon (utfLex) their letter entry and end marker write
// the letter in UTF-8 too ("ä", not the byte 0xE4). Throws FileError when a
// file cannot be made.
void SkapaLexFil(const std::string& folder, const std::string& sep, bool linuxMod,
                 bool utfLex = false);

} // namespace vokabo
