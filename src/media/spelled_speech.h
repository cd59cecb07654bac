// Spelled speech: a text is cut into tokens at spaces, line ends, "<" and
// ">", and every character of a token is spoken by playing a recording named
// after it ("a.wav", "dot.wav", "paus1.wav" ...), a longer recording (a
// syllable, a whole word) winning where one exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// The sound name of a character: "dot", "frg", "utrp", "tgon", "tgoff",
// "paus1" (space), "paus3" (line feed inside a token), "nyrad" (line end,
// carriage return), otherwise the character itself (UTF-8).
std::string soundName(char32_t c);

// The next token of a text from the caret (a count of characters before it):
// the character just after the caret is the delimiter that ended the last
// token and is skipped; the token runs to the next space, line end, "<" or
// ">", or to the end of the text.
struct NextToken {
    bool found = false;  // false at the end of the text
    std::u32string token;
    int caret = 0;       // the new caret, before the delimiter
    char32_t pending = 0; // a line end ("\r"), "<" or ">" to speak next; 0 for a space or the end
};
NextToken takeToken(std::u32string_view text, int caret);

// Where the recordings are looked for, in order; the last folder holding
// a recording wins. `soundFolder` (the user's or the last one found) comes
// eighth, UtfilDir/ljud ninth.
struct SpeechFolders {
    std::vector<std::string> before; // Lex1Dir/spsp ... UtfilDir/spsp
    std::string UtfilDir;
    std::string Sep = "/";
};

struct SpokenLine {
    std::vector<std::string> list;    // files in speaking order, at most 255
    std::string LjudMapp;             // the sound folder afterwards
    std::vector<std::string> lookups; // joined names found in UtfilDir/ljud (UTF-8)
};

// The play list of a work line (UTF-8; "\r" is a line end). Characters whose
// internal code (code point - bias) is 256 or more have no recording.
SpokenLine SpeakWorkLine(std::string_view workLine, int bias, const SpeechFolders& folders,
                         std::string LjudMapp, bool LjudMappFast);

} // namespace vokabo
