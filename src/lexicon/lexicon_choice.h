// Choosing the two lexicons: the lexicon list, opening a lexicon folder (what
// its marker files say and how its label is coloured), and the code line of a
// lexicon's character table, which sets the biases and the text mode.
#pragma once

#include "lexicon/lexicon_state.h"
#include "lexicon/lookup.h"
#include "lexicon/lookup_state.h"
#include "textcode/code_block.h"
#include "textcode/textcode.h"

#include <istream>
#include <string>
#include <vector>

namespace vokabo {

// ---- The lexicon list ("lexlista.tab")

// The lines after the line "Lista" (all of them, short ones too).
std::vector<std::string> lexlistaLines(std::istream& in);
// Reads the file (a pipe, a device or a file above 1 MB is refused with
// FileError); a missing file gives no lines.
std::vector<std::string> lexlistaLines(const std::string& path);
// The display names of the list boxes: lines longer than two characters.
std::vector<std::string> lexlistaNames(const std::vector<std::string>& lines);

struct LexlistaPair {
    std::string lex1, lex2; // the fields as written ("xxx": no Lexicon 2)
};
LexlistaPair lexlistaPair(const std::string& line);

// ---- Opening a lexicon

// What the window shows after a lexicon was chosen.
struct LexLabel {
    std::string caption; // UTF-8
    Colour font = kBlack;
};

struct OpenLex1Result {
    LexLabel label;
    bool askTeck = false;    // show the question panel about teck.tab
    bool runTeckNow = false; // only teckx.tab: run it at once
    bool bild = false;       // the folder holds bild.jpg
    bool kodOmv = false;     // the folder holds KodOmv.tab (now KodOmvFil)
};

// OK of the Lexicon 1 panel, over the text of its path box (UTF-8).
OpenLex1Result openLexicon1(LexiconState& lex, const std::string& editPLex1,
                            const PathStyle& paths);

struct OpenLex2Result {
    LexLabel label;
    bool toggleSwitch = false; // the path box held less than 3 characters
};
OpenLex2Result openLexicon2(LexiconState& lex, const std::string& editP2Lex1,
                            const PathStyle& paths);

// Browse for Lexicon 1: fileName is what the dialog holds (picked or not).
LexLabel browseLexicon1(LexiconState& lex, const std::string& fileName, bool picked);

// Phrase tables: the folder of Lexicon 2, then of Lexicon 1, may supply them.
void pickPhraseTables(LexiconState& lex, const PathStyle& paths);

// The Lexicon 2 switch; returns whether it is now on.
bool Lex2offClick(LexiconState& lex);

// ---- The character table's code line

// The code block itself is read by readCodeBlock (textcode/code_block.h).

// Applies a code line: resets the bias of the lexicon looked up, then the
// code-kind rules and PunktLex.
void applyCodeLine(LexiconState& lex, const std::string& kodTyp);

// The "Ja" answer: clears the text modes, then applies the table TeckFil.
// Returns the table's code block (its keyboard line is for the keyboards).
CodeBlock ButtonPTab1Click(LexiconState& lex, CodeSettings& code, const PathStyle& paths);

} // namespace vokabo
