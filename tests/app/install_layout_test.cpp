// Where the program finds its data and companion, and whether it is installed.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "app/install_layout.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

struct Tmp {
    fs::path dir = fs::temp_directory_path() / ("vokabo-il-" + std::to_string(::getpid()));
    Tmp() { fs::create_directories(dir); }
    ~Tmp() { fs::remove_all(dir); }
    void write(const fs::path& rel) const {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << "x";
    }
};

const InstallPaths kPaths{"../share/vokabo", "../lib/vokabo/webbrowser"};

} // namespace

TEST(InstallLayout, AProgramBesideItsInstalledDataIsInstalled) {
    Tmp t;
    const std::vector<fs::path> buildTree{t.dir / "src/build/data", t.dir / "src/data"};
    // The package's /usr, a user's ~/.local, and a build tree next to neither.
    t.write("usr/share/vokabo/Tillb/musteck110.tab");
    t.write("usr/lib/vokabo/webbrowser");
    t.write("home/.local/share/vokabo/Tillb/musteck110.tab");
    t.write("src/build/data/lex/lexlista.tab");
    struct Case {
        const char* exe;
        bool installed;
        std::vector<fs::path> data;
        std::vector<fs::path> companions;
    } cases[] = {
        {"usr/bin/vokabo", true, {t.dir / "usr/share/vokabo"}, {t.dir / "usr/lib/vokabo/webbrowser"}},
        {"home/.local/bin/vokabo", true, {t.dir / "home/.local/share/vokabo"},
         {t.dir / "home/.local/lib/vokabo/webbrowser"}},
        {"src/build/vokabo", false, buildTree, {t.dir / "src/build/webbrowser"}},
        // A program copied elsewhere has no installed data: it is no installed one.
        {"opt/bin/vokabo", false, buildTree, {t.dir / "opt/bin/webbrowser"}},
    };
    for (const Case& c : cases) {
        const InstallLayout l = installLayout(t.dir / c.exe, kPaths, buildTree);
        EXPECT_EQ(l.installed, c.installed) << c.exe;
        EXPECT_EQ(l.data, c.data) << c.exe;
        EXPECT_EQ(l.companions, c.companions) << c.exe;
    }
}

TEST(InstallLayout, TheProgramFolderIsNeverFilledFromItself) {
    Tmp t;
    t.write("home/.local/share/vokabo/Tillb/musteck110.tab");
    const InstallLayout l = installLayout(t.dir / "home/.local/bin/vokabo", kPaths, {});
    // ~/.local/share/vokabo is both the installed data and the program folder.
    EXPECT_TRUE(fillSources(l, t.dir / "home/.local/share/vokabo/").empty());
    EXPECT_TRUE(fillSources(l, t.dir / "home/.local/share/../share/vokabo").empty());
    EXPECT_EQ(fillSources(l, t.dir / "other"), l.data);
}
