// The Output box as a document: which file it belongs to, whether it holds
// unsaved changes and what waits for the answer to the save question.
#pragma once

#include <map>
#include <string>

#include "document/output_files.h"

namespace vokabo {

// What the save question resumes after "Nej".
enum ExitActionKind { ExitQuit = 1, ExitNew = 2, ExitLoadUtf8 = 3, ExitLoadAnsi = 4 };

inline constexpr const char* kMirrorName = "VokaboTrans2Qvaolett.htm";

struct DocumentState {
    std::string UtfilNamn = kMirrorName; // UTF-8 name of the current file
    bool UtfilChanged = false;
    int ExitAction = ExitQuit;
    bool WelcomeCleared = false; // the welcome text is gone
    bool LoadAnsi = false;       // coding of the load under way
    bool UtfilAnsi = false;      // the current file is stored one byte per character
    std::string UtfilDir;        // folder of the current file, at most 255 bytes
    std::string HackFil;         // name of the last save
    std::string lastOpenName;    // the open dialog keeps its last choice
    // The files as this window last read or wrote them (absolute name to
    // stamp), so that a write over another window's text asks first.
    std::map<std::string, FileStamp> known;
};

} // namespace vokabo
