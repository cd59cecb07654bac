// The program folder, its first filling and the desktop entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "app/program_folder.h"
#include "textcode/files.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

struct Tmp {
    fs::path dir = fs::temp_directory_path() / ("vokabo-pf-" + std::to_string(::getpid()));
    Tmp() { fs::create_directories(dir); }
    ~Tmp() { fs::remove_all(dir); }
    void write(const fs::path& rel, const std::string& text) const {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
};

bool validates(const fs::path& entry) {
    const std::string cmd = "desktop-file-validate '" + entry.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

} // namespace

TEST(ProgramFolder, ComesFromTheEnvironmentNotTheCurrentFolder) {
    EXPECT_EQ(programFolder("/v", "/x", "/h"), fs::path("/v"));
    EXPECT_EQ(programFolder("", "/x", "/h"), fs::path("/x/vokabo"));
    EXPECT_EQ(programFolder(nullptr, nullptr, "/h"), fs::path("/h/.local/share/vokabo"));
}

TEST(ProgramFolder, FirstStartFillsItAndLaterStartsKeepTheUsersFiles) {
    Tmp t;
    t.write("data/Tillb/vokabo.ini", "ini");
    t.write("data/Bruks/bruks.txt", "hjälp");
    const fs::path home = t.dir / "home";
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "none", t.dir / "data"}));
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "ini");
    t.write("home/Tillb/vokabo.ini", "mine");
    t.write("data/Bruks/stav.txt", "ny hjälp");
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}));
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "mine");
    EXPECT_EQ(readFile(home / "Bruks" / "stav.txt"), "ny hjälp"); // help added later arrives
    // A newer installed help text replaces the user's copy; an older one does not.
    t.write("data/Bruks/bruks.txt", "hjälp 2");
    const auto now = fs::last_write_time(t.dir / "data/Bruks/bruks.txt");
    fs::last_write_time(home / "Bruks" / "bruks.txt", now - std::chrono::hours(1));
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}));
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "hjälp 2");
    t.write("data/Bruks/bruks.txt", "hjälp 1");
    fs::last_write_time(t.dir / "data/Bruks/bruks.txt", now - std::chrono::hours(2));
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}));
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "hjälp 2");
}

TEST(ProgramFolder, BuiltDataIsLaidOverTheSourceData) {
    // A build tree's data holds only what was built; the source tree the rest.
    Tmp t;
    t.write("build/Tillb/musteck2100.tab", "built board");
    t.write("build/lex/lexlista.tab", "all pairs");
    t.write("src/Tillb/musteck2100.tab", "placeholder");
    t.write("src/Tillb/vokabo.ini", "ini");
    t.write("src/lex/lexlista.tab", "two pairs");
    t.write("src/Bruks/bruks.txt", "hjälp");
    const fs::path home = t.dir / "home";
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "installed", t.dir / "build", t.dir / "src"}));
    EXPECT_EQ(readFile(home / "Tillb" / "musteck2100.tab"), "built board");
    EXPECT_EQ(readFile(home / "lex" / "lexlista.tab"), "all pairs");
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "ini");
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "hjälp");
}

TEST(ProgramFolder, CompanionProgramIsKeptUpToDate) {
    Tmp t;
    const fs::path target = t.dir / "home/Tillb/webbrowser";
    EXPECT_FALSE(updateCompanion(target, {t.dir / "none"}));
    t.write("build/webbrowser", "v1");
    fs::permissions(t.dir / "build/webbrowser", fs::perms::owner_all);
    EXPECT_TRUE(updateCompanion(target, {t.dir / "none", t.dir / "build/webbrowser"}));
    EXPECT_EQ(readFile(target), "v1");
    EXPECT_TRUE((fs::status(target).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_FALSE(updateCompanion(target, {t.dir / "build/webbrowser"})) << "already there";
    t.write("build/webbrowser", "v2");
    fs::last_write_time(t.dir / "build/webbrowser", fs::last_write_time(target) + std::chrono::seconds(5));
    EXPECT_TRUE(updateCompanion(target, {t.dir / "build/webbrowser"}));
    EXPECT_EQ(readFile(target), "v2");
}

TEST(DesktopEntry, InstalledFileIsTheEntryTheProgramWrites) {
    EXPECT_EQ(readFile(fs::path(VOKABO_SOURCE_DIR) / "desktop" / "vokabo.desktop"),
              desktopEntry("vokabo", "vokabo"));
}

TEST(DesktopEntry, UserEntryQuotesItsPathAndValidates) {
    Tmp t;
    const fs::path exe = t.dir / "mina program" / "vokabo";
    ASSERT_TRUE(writeUserDesktopEntry(t.dir / "share", exe, "<svg/>"));
    const fs::path entry = t.dir / "share" / "applications" / "vokabo.desktop";
    const std::string text = readFile(entry);
    EXPECT_NE(text.find("Exec=\"" + exe.string() + "\" %f\n"), std::string::npos);
    EXPECT_EQ(readFile(t.dir / "share/icons/hicolor/scalable/apps/vokabo.svg"), "<svg/>");
    EXPECT_FALSE(writeUserDesktopEntry(t.dir / "share", exe, "<svg/>")); // already there
    EXPECT_NE(desktopEntry("/a/$x\"y", "i").find("Exec=\"/a/\\\\$x\\\\\"y\" %f"), std::string::npos);
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_TRUE(validates(entry));
    EXPECT_TRUE(validates(fs::path(VOKABO_SOURCE_DIR) / "desktop" / "vokabo.desktop"));
}
