/*
 * Works out from paths alone whether the program runs installed, and which data folders may fill
 * the program folder; the result of installLayout feeds fillSources.
 */
#include "app/install_layout.h"

#include "textcode/files.h"

namespace vokabo {

namespace fs = std::filesystem;

InstallLayout installLayout(const fs::path& executable, const InstallPaths& paths,
                            const std::vector<fs::path>& buildTreeData) {
    const fs::path dir = executable.parent_path();
    // The ".." is resolved as text, without following links: /usr/bin with "../share/vokabo" gives
    // /usr/share/vokabo.
    const fs::path data = (dir / paths.data).lexically_normal();
    InstallLayout layout;
    if (dirExists(data)) {
        layout.installed = true;
        layout.data = {data};
        layout.companions = {(dir / paths.companion).lexically_normal()};
    } else {
        layout.data = buildTreeData;
        layout.companions = {dir / "webbrowser"};
    }
    return layout;
}

std::vector<fs::path> fillSources(const InstallLayout& layout, const fs::path& programFolder) {
    std::vector<fs::path> out;
    for (const fs::path& d : layout.data) {
        std::error_code ec;
        // A comparison that fails gives false, so a folder that cannot be compared stays in the
        // list.
        if (!fs::equivalent(d, programFolder, ec)) out.push_back(d);
    }
    return out;
}

} // namespace vokabo
