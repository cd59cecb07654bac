// The program folder and the program's place in the desktop. The program
// folder is $VOKABO_HOME, or "vokabo" in the user's data folder, whatever
// folder the program is started from; the first start of each user fills it
// from the installed data. The same start writes a desktop entry and an icon
// for the user, so that Vokabo is in the application menu and opens text files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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
// changed is kept with a note. Throws FileError with the reason.
FillResult fillProgramFolder(const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& dataFolders);

// Puts a file that belongs to the program (the companion browser, the
// characters' names in Tillb) into the folder: the first of the candidates
// that exists is copied over the target when the target is missing or older.
// Returns true when it copied.
bool updateCompanion(const std::filesystem::path& target,
                     const std::vector<std::filesystem::path>& candidates);

// A desktop entry that starts `exec` with a file and shows `icon`.
std::string desktopEntry(std::string_view exec, std::string_view icon);

// Writes the user's desktop entry and icon under the data folder
// (applications/vokabo.desktop, icons/hicolor/scalable/apps/vokabo.svg)
// unless an entry for this program is there already. Returns true when written.
bool writeUserDesktopEntry(const std::filesystem::path& userDataFolder,
                           const std::filesystem::path& executable, std::string_view iconSvg);

} // namespace vokabo
