// The settings file "vokabo.ini" in the Tillb folder: key lines, each followed
// by its value line. It is read at every activation of the window and never
// written. The reader turns it into actions that the window carries out.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vokabo {

struct SettingsAction {
    enum Kind { Preon, Stavon, Top, Left, Height, Width, Lex1, Lex2, TangbordBias };
    Kind kind;
    long number = 0;   // window edges, and the keyboard bias
    std::string value; // a lexicon folder, in the internal code
};

std::vector<SettingsAction> LasInst(std::istream& in);
// Reads the file when it exists; no file gives no actions. A pipe, a device
// or a file above 1 MB is refused with FileError.
std::vector<SettingsAction> LasInst(const std::string& path);

} // namespace vokabo
