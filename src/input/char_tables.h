// Character tables: what every key of the on-screen boards and every cell of
// the mouse grid shows and writes. A table file (docs/formats/char-tables.md)
// holds one-byte entries, comma entries (the two-byte groups), dot entries
// (the characters of a two-byte group) and a keyboard name; entries may name
// a code point relative to the keyboard bias. This is the input subsystem's
// main header: the boards, the grid and the keyboard choice read their tables
// here.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textcode/textcode.h"

namespace vokabo {

// The UTF-8 form of a code point; empty outside 0..0x10FFFF and for the
// surrogates U+D800..U+DFFF, which are no characters.
std::string CodePointToUtf8(long c);

// An entry or an internal-code text as UTF-8 that a widget can show: valid
// UTF-8 passes, a single byte from 0xC0 is the code point byte + bias, other
// stray bytes are their Latin-1 characters, and encoded surrogates vanish.
std::string displayText(std::string_view entry, int bias);

// The tables that loading fills (TeckenTab, TeckenVisTab, TeckenSidTab).
struct CharTables {
    std::array<std::string, 256> TeckenTab;    // one-byte entries; unset: the byte itself
    std::array<std::string, 256> TeckenVisTab; // comma entries as loaded
    std::array<std::string, 256> TeckenSidTab; // working copy; 1..63 hold the current page
    std::string TangbordNamn; // from the last name line
    bool hexForm = false;     // an entry named its character by a hex number
    std::vector<std::string> dotLines; // the dot lines longer than 5 bytes, in file order
    // The dot lines in the internal code for one bias, made at the first
    // look-up with that bias: a page fill compares them 63 times.
    mutable std::vector<std::string> dotKod;
    mutable std::optional<int> dotKodBias;

    CharTables() { reset(); }
    // Every code holds its own byte; the comma tables take those bytes too
    // (entry 0 of them keeps its value).
    void reset();
};

// Reads a table file's lines into `t` (which the caller has reset); entries
// with "+" and four hex digits are placed with `bias` (TangbordBias).
void readCharTable(std::istream& in, CharTables& t, long bias);
// The file as given; throws FileError when it cannot be read.
void readCharTable(const std::string& path, CharTables& t, long bias);

// The table files for a keyboard, in the order in which they are tried: the
// general mustecken.tab in the program, Tillb and Lexicon 1 folders, then the
// keyboard's own files in the Tillb folder. The last one that exists is used.
std::vector<std::string> charTableCandidates(int TangbordNr, const std::string& progDir,
                                             const std::string& tillbDir,
                                             const std::string& lex1Dir, const std::string& sep);
// The keyboard numbers that have a choice box, in box order (110 .. 190, 2100 .. 2900: 18 boxes).
const std::array<int, 18>& keyboardNumbers();
// The file of a keyboard with a choice box.
std::string keyboardFile(int TangbordNr, const std::string& tillbDir, const std::string& sep);

// The name a choice box shows: read until the first line holding the
// keyword; that line gives the name when it begins with the keyword and is
// longer than 19 bytes, else an empty text. An empty file gives nothing.
std::optional<std::string> keyboardChoiceName(std::istream& in);

// The two-byte composition shared by the mouse grid and the boards.
struct TwoByteState {
    bool ShiftMod = false;     // the grid's shift; a first choice on a board sets it
    std::string MusValTecken;  // text of the selected character
    unsigned char MusValKod = 0; // its code
    std::string TvaByteBuf;    // the first byte chosen
    std::string TvaByteRes;    // the code being resolved, then the text to write
    std::string TvaByteVis;    // display text of the resolved entry
    std::string TvaByteAlt;    // a two-byte alternative (written instead when set)
    bool TvaByteKlar = false;  // an entry of form B or C resolved the code
};

struct TwoByteContext {
    const CharTables& tables;
    bool hasFile;       // a table file is in use
    CodeSettings code;  // Bias, TvaByteMod, AllaByteMod
    long TangbordBias;
    bool gridAllBytes;  // the mouse grid is shown and AllaByteMod is set
};

// LookupTwoByteCode: resolves TvaByteRes by the table's dot entries, or
// converts the byte pair when none matches. Returns true when a "+" entry
// was read (the bias controls are then shown).
bool LookupTwoByteCode(TwoByteState& st, const TwoByteContext& cx);

// FillTwoBytePage: while ShiftMod is set, resolves codes 1..63 of the group
// in TvaByteBuf into TeckenSidTab[1..63] and returns them (index k - 1);
// otherwise returns nothing.
std::vector<std::string> FillTwoBytePage(TwoByteState& st, CharTables& t, bool hasFile,
                                         const CodeSettings& code, long TangbordBias,
                                         bool gridAllBytes);

} // namespace vokabo
