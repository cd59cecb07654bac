// The window's own state, owned by TForm1: the program folder, its path
// style and the Output box's height. Each feature keeps its own state in its
// own struct (LookupState, DocumentState, ...); nothing here is a copy of it.
#pragma once

#include <string>

#include "lexicon/lookup.h"

namespace vokabo {

// Sep ("/" when LinuxMod, else "\") and LinuxMod (the Tillb folder was found
// with "/" paths) are the path style that every feature reads.
struct AppState : PathStyle {
    AppState() {
        Sep = "\\";
        LinuxMod = false;
    }
    std::string ProgDir;  // the current directory at start-up
    std::string TillbDir; // ProgDir + Sep + "Tillb"
    bool FirstActivate = true;
    int UtfilHojd = 320; // height of the Output box
};

} // namespace vokabo
