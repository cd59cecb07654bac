// The program's place in the desktop's application menu. The package (or
// `cmake --install`) brings the desktop entry "vokabo.desktop"; a program run
// from its build tree writes one for the user, so that Vokabo is in the menu
// and opens text files, with a line that marks it as the build tree's. An
// installed program removes such an entry: of the same name, it would hide
// the package's own and break once the build tree goes. So does a build-tree
// start while the package is installed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vokabo {

// A desktop entry that starts `exec` with a file and shows `icon`.
std::string desktopEntry(std::string_view exec, std::string_view icon);

// True when `text` is an entry a build-tree start wrote into the user's data
// folder `userDataFolder`: exactly the writer's text for the program it
// names, with the writer's mark or, from versions before the mark, without.
// An entry the user changed, or one an install put there, is none.
bool isBuildTreeDesktopEntry(std::string_view text, const std::filesystem::path& userDataFolder);

// Writes the user's desktop entry and icon under the data folder
// (applications/vokabo.desktop, icons/hicolor/scalable/apps/vokabo.svg)
// unless this entry is there already; an entry of that name that a build
// tree did not write (the user's own, an install's) is left as it is.
// Returns true when written.
bool writeUserDesktopEntry(const std::filesystem::path& userDataFolder,
                           const std::filesystem::path& executable, std::string_view iconSvg);

// True when an install put "vokabo.desktop" into one of the system's data
// folders (`xdgDataDirs`, the desktop's XDG_DATA_DIRS: folders separated by
// ':', /usr/local/share and /usr/share when unset or empty). A build-tree
// start then writes no entry of its own, which would hide the package's.
bool installedDesktopEntryExists(const char* xdgDataDirs);

// Removes the user's desktop entry when a build-tree start wrote it, and its
// icon when that is the program's own (`iconSvg` gives it, asked only then).
// Returns true when the entry went.
bool removeBuildTreeDesktopEntry(const std::filesystem::path& userDataFolder,
                                 const std::function<std::string()>& iconSvg);

} // namespace vokabo
