// The physical keyboard's own aids: a character by Alt and its number, a
// phrase for one key (OrdFras.tab), a block of lines for a short code
// (OrdFras2.tab), and the last key in Latin-1 form that the code conversion
// reads. The formats are in docs/formats/phrase-tables.md.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace vokabo {

struct PhysicalKeyState {
    std::string AltTecken;   // the digits typed while Alt alone is held
    bool AltFras = false;    // Alt-phrase mode is armed
    bool FrasPerm = false;   // the phrase modes stay on after use
    bool FrasKodMod = false; // the phrase-code box is active
    int SenastTangent = 0;   // the last key, in Latin-1 form
};

// Key codes with a meaning here (the classic desktop codes).
namespace pk {
inline constexpr int Shift = 16, Alt = 18, Period = 190, OeKey = 192, AaKey = 221, AeKey = 222,
                     LessKey = 226;
}

// The last key in Latin-1 form: letters as a..z, or A..Z with Shift, the
// å, ä and ö keys as their letters.
int senastTangent(int key, bool shift);

// A key pressed while Alt alone is held adds its code's low byte to the
// digits, except Alt, Shift and the key left of Z.
void collectAltKey(PhysicalKeyState& s, int key);

// What Alt and its digits write once Alt is let go (UTF-8, or empty):
// "&#digits;" after a leading 0, the character of a number 129..64999, the
// digits themselves for any other number of three digits or more.
std::string altNumberText(std::string_view altTecken);

// The phrase of a one-character code in OrdFras.tab: the rest of the first
// line that begins with the code and a space; empty when there is none.
std::string LookupOrdFras(std::istream& in, char code);
std::string LookupOrdFras(const std::string& path, char code);

// The block of OrdFras2.tab under a code, as text with LF line ends, and how
// many characters the caret moves back after it is inserted.
struct PhraseBlock {
    bool found = false;
    std::string text;
    int back = 0;
};
// The code as typed: an empty code is "@@@", and "." is put in front.
std::string phraseCodeLine(std::string_view typed);
PhraseBlock readPhraseBlock(std::istream& in, std::string_view typed);
// A missing file gives found == false and no text.
PhraseBlock readPhraseBlock(const std::string& path, std::string_view typed);

} // namespace vokabo
