// Where the program finds its default data and its companion browser. An
// installed program (the Debian package's in /usr, or `cmake --install` with
// any prefix) lies in PREFIX/bin with its data in PREFIX/share/vokabo and the
// companion in PREFIX/lib/vokabo; the package brings the desktop entry, so an
// installed program writes none for the user. A program run from its build
// tree takes the data of that tree and writes the user's desktop entry.
#pragma once

#include <filesystem>
#include <vector>

namespace vokabo {

struct InstallLayout {
    bool installed = false;                        // run from an installed prefix
    std::vector<std::filesystem::path> data;       // the fill's data folders, first wins
    std::vector<std::filesystem::path> companions; // the companion browser's candidates
};

// The paths of an installed program relative to its own folder.
struct InstallPaths {
    std::filesystem::path data;      // "../share/vokabo"
    std::filesystem::path companion; // "../lib/vokabo/webbrowser"
};

// The layout of the program `executable`: installed when the data folder
// `paths.data` lies beside it, else the build tree's data folders and the
// companion built beside the program.
InstallLayout installLayout(const std::filesystem::path& executable, const InstallPaths& paths,
                            const std::vector<std::filesystem::path>& buildTreeData);

// The data folders to fill `programFolder` from: the layout's, less the
// program folder itself (with `cmake --install --prefix ~/.local` the
// installed data is the user's program folder, which the install updates).
std::vector<std::filesystem::path> fillSources(const InstallLayout& layout,
                                               const std::filesystem::path& programFolder);

} // namespace vokabo
