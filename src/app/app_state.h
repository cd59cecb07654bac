// Process-wide state of the shell, owned by the main window. Features read
// and set these flags; each starts at the value start-up gives it.
#pragma once

#include <array>
#include <string>

namespace vokabo {

struct AppState {
    std::string ProgDir;    // the current directory at start-up
    std::string Sep = "\\"; // "/" when LinuxMod
    bool LinuxMod = false;  // the Tillb folder was found with "/" paths
    std::string TillbDir;   // ProgDir + Sep + "Tillb"
    bool FirstActivate = true;
    int UtfilHojd = 320;                    // height of the Output box
    int TangbordBias = 64;                  // keyboard bias, hexadecimal in the settings file
    bool MarkSokOk = true;                  // a selection in the Output box may be looked up
    bool SokBytMod = false;                 // search mode blocks the look-up keys
    int FontCharset = 0;                    // character set chosen in the font panel
    std::array<std::string, 256> KodOmvTab; // text written for each typed byte
    bool KodOmvPa = false;                  // code conversion on
    // Flags of features that read them before they exist; start values.
    bool HtmlVisas = false;             // the HTML reader is shown
    bool UtfilOuppdat = false;          // the Output box changed since the reader saved it
    bool SpecTeck = false;              // the on-screen keyboard's typing box takes the focus
    bool OrdMod = false;                // look-up mode in the Output box
    bool StavPa = false, PrePa = false; // spelling and prediction on
    std::string StavX, StavOrd;
    bool UtvidgLank = false;     // a media-link flag
    std::string SpspDelim = " "; // spelled-speech delimiter
    bool SpspAuto = false, SpspPa = false;
    bool TangFlag = true; // a keyboard flag set at start-up
    bool HexMod = false, KlickMod = true, MusKlickad = false;
    std::array<int, 257> SortIndex{}; // maintenance tools' table 0..256
};

} // namespace vokabo
