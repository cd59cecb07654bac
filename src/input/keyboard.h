// The on-screen keyboard's state and rules: 45 keys laid out like a Swedish
// keyboard, the shift offset and page levels that choose which table codes
// the keys show, and the typing box that presses the key at the place of
// each typed character.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vokabo {

constexpr int kBoardKeys = 45;

struct KeyboardState {
    bool TangShift = false;   // shift of the board
    int TangShiftOffs = 32;   // 0 or 32, see tangShiftOffs
    int TangBas = 191;        // base index of the keys
    int TangNiva = 0;         // page level 0..4
    int TangSidBas = 0;       // page base of the level
    bool SpecTeck = true;     // the typing box takes the focus
    std::string TvaByteForsta; // text of the last first choice (two-byte board)
    bool WubiFinns = false;   // Wubi files exist for Lexicon 1
    bool WubiPa = false;      // Wubi input is on
    std::string WubiKod;      // "." and the letters typed so far
    std::array<std::string, 10> WubiKand; // candidates for the digits 1..9, 0
    std::array<std::string, 10> WubiRest; // the code letters still to type for each
};

// Keyboards below 2000: 32 without shift (the lower-case letters of a code
// page lie 32 above the capitals), 0 with. From 2000 the other way round.
int tangShiftOffs(int TangbordNr, bool shift);

// UpdateKeyPaging: the page base of the level (0, 0, 63, 127, 191 for
// levels 0..4) and the shift offset.
void UpdateKeyPaging(KeyboardState& s, int TangbordNr);

// Key number (1..45) of key family member k (1..32) and of a bottom-row key.
inline int familyKey(int k) { return k + 1; }

// Where a legend and its key stand on the panel.
struct KeyPlace {
    int x, y;
};
KeyPlace keyPlace(int key); // key 1..45
// The Swedish legend of key 2..42 (key 35 is ">"); empty for the others.
std::string_view keyLegend(int key);

// What a character typed into the typing box does.
struct TypedKey {
    bool mapped = false; // presses a key (or raises the level), not written as text
    int key = 0;         // key 2..42 to press; 0: none
    bool raiseLevel = false; // "<" on the one-byte board
};
TypedKey typingBoxKey(std::string_view t, bool twoByteBoard);
// On the IPA board a small plain letter is itself a phonetic symbol: typed
// into the typing box it is written as typed, not as the key at its place.
bool writesItselfOnIpaBoard(std::string_view t);
constexpr int kIpaBoard = 180;

// The label of a comma entry on the two-byte board: from its third byte up to
// the first space after it, or the whole entry when it has 2 bytes or fewer.
std::string groupLabel(std::string_view entry);

} // namespace vokabo
