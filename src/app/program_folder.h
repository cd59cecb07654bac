// The program folder: $VOKABO_HOME, or "vokabo" in the user's data folder,
// whatever folder the program is started from; the first start of each user
// fills it from the installed data, and every start brings it up to date.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vokabo {

// The folder from the environment's values (empty or null when unset).
std::filesystem::path programFolder(const char* vokaboHome, const char* xdgDataHome,
                                    const char* home);

// What a start did to the program folder, and what the user should read.
struct FillResult {
    bool filled = false;            // the folder was new and is filled now
    std::vector<std::string> notes; // Swedish notes for the user, once each
};

// Fills the folder when it has no "Tillb" yet: every data folder of the list
// that exists adds the files the earlier ones lack. At every start the
// default lexicon folders follow their rule (lexicon_folders.h) and the
// lexicon-list lines are added; the help texts of the first data folder with
// a "Bruks" replace older copies, and a pause recording of spelled speech
// that an older build made empty is replaced by the installed one; every
// other default file follows its rule (default_files.h): a missing one is
// added, one the user never changed follows a newer build, one the user
// changed is kept with a note. A start whose record of the last one still
// holds (start_record.h: nothing changed since) looks no further. Throws
// FileError with the reason.
FillResult fillProgramFolder(const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& dataFolders);

// Puts a file that belongs to the program (the companion browser, the
// characters' names in Tillb) into the folder: the first of the candidates
// that exists is copied over the target when the target is missing or older.
// Returns true when it copied.
bool updateCompanion(const std::filesystem::path& target,
                     const std::vector<std::filesystem::path>& candidates);

} // namespace vokabo
