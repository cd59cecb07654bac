// The state of the two active lexicons, owned by the main window and read by
// the look-up, the tools and the settings reader. Folders are byte names in
// the internal code.
#pragma once

#include <string>

namespace vokabo {

struct LexiconState {
    std::string Lex1Dir, Lex2Dir, LexDir; // LexDir: the folder of the next look-up
    int Lex1Bias = 0, Lex2Bias = 0, TeckBias = 0;
    bool UtfLex = false;   // entry files hold UTF-8 and keys are not converted
    bool PunktLex = false; // a space in look-up mode chooses the first alternative
    bool Lex1Ok = false;   // Lex1Dir holds "aalt.lex"
    bool Lex1Lista = false; // Lex1Dir holds "alist.lex"
    std::string ListFil;
    bool Lex2Aktiv = true; // the user's Lexicon 2 switch
    bool Lex2Sok = true;   // the current event may look a selection up in Lexicon 2
    std::string TeckFil;
    std::string KodTyp; // the code line last read from a character table
    std::string OrdFrasFil, OrdFras2Fil, KodOmvFil, LexlistaFil;
};

} // namespace vokabo
