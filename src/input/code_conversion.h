// The code conversion: a table (KodOmv.tab) that replaces each typed letter
// by a text of its own, so that the Swedish keys type another alphabet. The
// format is in docs/formats/code-block.md.
#pragma once

#include <array>
#include <istream>
#include <string>

namespace vokabo {

struct KodOmvState {
    // The text written for each key code (the last key in Latin-1 form):
    // at first the Latin-1 character itself.
    std::array<std::string, 256> KodOmvTab = startTable();
    bool KodOmvPa = false; // the conversion is on

    static std::array<std::string, 256> startTable();
};

// Reads a table over the entries read before; KodOmvPa follows its second
// line ("On").
void LoadKodOmv(std::istream& in, KodOmvState& s);
// Throws FileError when the file cannot be read; a missing file changes nothing.
void LoadKodOmv(const std::string& path, KodOmvState& s);

// The keys that are converted: A..Z, a..z, 127, and Ä Å Ö ä å ö.
bool inConversionKeySet(int code);

} // namespace vokabo
