// The program folder, its first filling and the desktop entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/desktop_entry.h"
#include "app/lexicon_folders.h"
#include "app/program_folder.h"
#include "textcode/files.h"
#include "textcode/sha256.h"
#include "temp_tree.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

struct Tmp : vokabo::testing::TempTree {
    Tmp() : TempTree("pf") {}
};

// The validator's exit status is the answer, and its output is thrown away. The single quotes keep
// a path with spaces in one piece.
bool validates(const fs::path& entry) {
    const std::string cmd = "desktop-file-validate '" + entry.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

} // namespace

TEST(ProgramFolder, ComesFromTheEnvironmentNotTheCurrentFolder) {
    // The first argument wins and is used as it stands; the second gets "vokabo" added; the third,
    // the home folder, gets ".local/share/vokabo" and serves when the others are null.
    EXPECT_EQ(programFolder("/v", "/x", "/h"), fs::path("/v"));
    EXPECT_EQ(programFolder("", "/x", "/h"), fs::path("/x/vokabo"));
    EXPECT_EQ(programFolder(nullptr, nullptr, "/h"), fs::path("/h/.local/share/vokabo"));
}

TEST(ProgramFolder, FirstStartFillsItAndLaterStartsKeepTheUsersFiles) {
    Tmp t;
    t.write("data/Tillb/vokabo.ini", "ini");
    t.write("data/Bruks/bruks.txt", "hjälp");
    const fs::path home = t.dir / "home";
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "none", t.dir / "data"}).filled);
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "ini");
    t.write("home/Tillb/vokabo.ini", "mine");
    t.write("data/Bruks/stav.txt", "ny hjälp");
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}).filled);
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "mine");
    EXPECT_EQ(readFile(home / "Bruks" / "stav.txt"), "ny hjälp"); // help added later arrives
    // A newer installed help text replaces the user's copy; an older one does not.
    t.write("data/Bruks/bruks.txt", "hjälp 2");
    const auto now = fs::last_write_time(t.dir / "data/Bruks/bruks.txt");
    fs::last_write_time(home / "Bruks" / "bruks.txt", now - std::chrono::hours(1));
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}).filled);
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "hjälp 2");
    t.write("home/Bruks/bruks.txt", "min hjälp");
    t.write("data/Bruks/bruks.txt", "hjälp 1");
    fs::last_write_time(t.dir / "data/Bruks/bruks.txt", now - std::chrono::hours(2));
    EXPECT_FALSE(fillProgramFolder(home, {t.dir / "data"}).filled);
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "min hjälp");
}

TEST(ProgramFolder, APackagesNewerHelpTextsReplaceThoseOfAnOlderPackage) {
    // A package's files carry its release time, long before a user's first
    // start: the copies keep it, so the next release's texts still arrive.
    Tmp t;
    t.write("data/Tillb/vokabo.ini", "ini");
    t.write("data/Bruks/bruks.txt", "hjälp 1");
    const auto now = fs::last_write_time(t.dir / "data/Bruks/bruks.txt");
    fs::last_write_time(t.dir / "data/Bruks/bruks.txt", now - std::chrono::hours(48));
    const fs::path home = t.dir / "home";
    ASSERT_TRUE(fillProgramFolder(home, {t.dir / "data"}).filled);
    EXPECT_EQ(fs::last_write_time(home / "Bruks" / "bruks.txt"), now - std::chrono::hours(48));
    t.write("data/Bruks/bruks.txt", "hjälp 2");
    fs::last_write_time(t.dir / "data/Bruks/bruks.txt", now - std::chrono::hours(24));
    fillProgramFolder(home, {t.dir / "data"});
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
    // The sources are given in order of rank, and the choice is made file by file: Tillb gets its
    // board from the build tree and its ini from the source tree. Taking whole folders would lose
    // one of them.
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "installed", t.dir / "build", t.dir / "src"}).filled);
    EXPECT_EQ(readFile(home / "Tillb" / "musteck2100.tab"), "built board");
    EXPECT_EQ(readFile(home / "lex" / "lexlista.tab"), "all pairs");
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "ini");
    EXPECT_EQ(readFile(home / "Bruks" / "bruks.txt"), "hjälp");
}

// A first start stopped half-way leaves a hidden staging folder or a folder
// without "Tillb"; the next start finishes it with whole files.
TEST(ProgramFolder, AnInterruptedFirstStartIsFinished) {
    Tmp t;
    t.write("data/Tillb/vokabo.ini", "ini");
    t.write("data/Tillb/musteck110.tab", std::string(5000, 'm'));
    t.write("data/Bruks/bruks.txt", "hjälp");
    const fs::path home = t.dir / "home";
    // What a kill during the copy leaves: a truncated file in the staging folder,
    // and one entry already moved into place.
    t.write("home/.fyllning.new/Tillb/musteck110.tab", "mm");
    t.write("home/Bruks/bruks.txt", "hjälp");
    // A list copy that was cut off, and left read-only, beside the lexicon folders.
    t.write("data/lex/stavlista.txt", "stavning");
    t.write("home/lex/.stavlista.txt.new", "st");
    fs::permissions(home / "lex" / ".stavlista.txt.new", fs::perms::owner_read);
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).filled);
    EXPECT_EQ(readFile(home / "Tillb" / "musteck110.tab"), std::string(5000, 'm'));
    EXPECT_EQ(readFile(home / "Tillb" / "vokabo.ini"), "ini");
    EXPECT_EQ(readFile(home / "lex" / "stavlista.txt"), "stavning");
    EXPECT_FALSE(fs::exists(home / "lex" / ".stavlista.txt.new"));
    EXPECT_FALSE(fs::exists(home / ".fyllning.new"));
}

TEST(ProgramFolder, AFailedFillSaysWhyInSwedish) {
    Tmp t;
    t.write("data/Tillb/vokabo.ini", "ini");
    // A plain file in the folder's place makes the creation fail for any user, which withdrawn
    // permissions would not do for root.
    t.write("home", "a file where the folder should be");
    try {
        fillProgramFolder(t.dir / "home", {t.dir / "data"});
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        // Looks for the fixed part of the message only; what follows the colon is left open.
        EXPECT_NE(std::string(e.what()).find("kan inte skapas: "), std::string::npos) << e.what();
    }
}

namespace {

// A data folder with a built lexicon pair and its list.
void writeBuilt(const Tmp& t, const std::string& version) {
    for (const char* d : {"sven", "svru", "rusv"}) {
        t.write(std::string("data/lex/") + d + "/aalt.lex", version + " " + d);
        t.write(std::string("data/lex/") + d + "/balt.lex", "b");
        const fs::path f = t.dir / "data/lex" / d;
        // Written after both word files, because the stamp holds their checksums. A second call
        // with another version renews files and stamp together, as a new build would.
        std::ofstream(f / ".stamp") << stampOf(f);
    }
    t.write("data/lex/stavlista.txt", "hus");
    // The list names four folders, but "ensv" is not made above; that is how a test sees what
    // becomes of a line whose folder is missing.
    t.write("data/lex/lexlista.tab", "Lexikonlista\nLista\n"
                                     "Svenska-Engelska\"lex/sven/aalt.lex\"lex/ensv/aalt.lex\"\n"
                                     "Svenska-Ryska\"lex/svru/aalt.lex\"lex/rusv/aalt.lex\"\n"
                                     "Ryska-Svenska\"lex/rusv/aalt.lex\"lex/svru/aalt.lex\"\n");
    t.write("data/Tillb/vokabo.ini", "ini");
}

} // namespace

TEST(ProgramFolder, EveryDefaultLexiconFolderGetsItsListLines) {
    Tmp t;
    writeBuilt(t, "v1");
    const fs::path home = t.dir / "home";
    // The user's own list, with CR LF and no last line break, names none of the
    // Russian pair; the folders are there (a run stopped after moving them).
    t.write("home/Tillb/vokabo.ini", "mine");
    t.write("home/lex/lexlista.tab", "Lista\r\nMitt par\"lex/sven/aalt.lex\"xxx\"");
    t.write("home/lex/stavlista.txt", "mina ord");
    fillProgramFolder(home, {t.dir / "data"});
    const std::string list = readFile(home / "lex" / "lexlista.tab");
    // The unfinished last line is closed first, then the two new lines follow with the list's own
    // CR LF, though the data list uses LF. Without the closing break the first new line would run
    // on from "xxx".
    EXPECT_EQ(list, "Lista\r\nMitt par\"lex/sven/aalt.lex\"xxx\"\r\n"
                    "Svenska-Ryska\"lex/svru/aalt.lex\"lex/rusv/aalt.lex\"\r\n"
                    "Ryska-Svenska\"lex/rusv/aalt.lex\"lex/svru/aalt.lex\"\r\n")
        << "no line for the missing ensv";
    EXPECT_EQ(readFile(home / "lex" / "stavlista.txt"), "mina ord");
    // The user's lex folder held nothing but two text files at the start, so this word file can
    // only have come from data.
    EXPECT_EQ(readFile(home / "lex" / "svru" / "aalt.lex"), "v1 svru");
    fillProgramFolder(home, {t.dir / "data"});
    EXPECT_EQ(readFile(home / "lex" / "lexlista.tab"), list) << "a second start adds nothing";
}

TEST(ProgramFolder, ANewerBuildReplacesUnchangedLexiconsAndKeepsChangedOnes) {
    Tmp t;
    writeBuilt(t, "v1");
    const fs::path home = t.dir / "home";
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty());
    t.write("home/lex/svru/aalt.lex", "my word");           // the user changed svru
    // Word lists in a subfolder are no part of the stamp, so sven still counts as unchanged and is
    // replaced; the added list must survive that.
    t.write("home/lex/sven/lista/lista.txt", "hus / house"); // and added a word list to sven
    // An old folder from a version without stamps, copied at once and never changed.
    fs::remove(home / "lex" / "rusv" / ".stamp");
    writeBuilt(t, "v2");
    const FillResult r = fillProgramFolder(home, {t.dir / "data"});
    EXPECT_EQ(readFile(home / "lex" / "sven" / "aalt.lex"), "v2 sven");
    EXPECT_EQ(readFile(home / "lex" / "sven" / "lista" / "lista.txt"), "hus / house");
    EXPECT_EQ(readFile(home / "lex" / "rusv" / "aalt.lex"), "v2 rusv");
    EXPECT_EQ(readFile(home / "lex" / "svru" / "aalt.lex"), "my word");
    // An assertion that ends the test, since the next line reads the first note. One note is
    // right: svru alone was both changed by the user and renewed in data.
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("lex/svru (aalt.lex)"), std::string::npos) << r.notes[0];
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty()) << "the note comes once";
    EXPECT_EQ(readFile(home / "lex" / "svru" / "aalt.lex"), "my word");
}

// An earlier build wrote rusv's board table after the stamp; the newer one
// stamps it and gives svru one too. Both folders are still the build's.
TEST(ProgramFolder, ATableWrittenAfterTheStampIsNoChangeOfTheUsers) {
    Tmp t;
    writeBuilt(t, "v1");
    t.write("data/lex/rusv/teck.tab", "board 110");
    const fs::path home = t.dir / "home";
    fillProgramFolder(home, {t.dir / "data"});
    writeBuilt(t, "v2");
    for (const char* d : {"rusv", "svru"}) {
        t.write(std::string("data/lex/") + d + "/teck.tab", "board 110");
        std::ofstream(t.dir / "data/lex" / d / ".stamp") << stampOf(t.dir / "data/lex" / d);
    }
    t.write("home/lex/sven/teck.tab", "my own table"); // not the build's
    const FillResult r = fillProgramFolder(home, {t.dir / "data"});
    for (const char* d : {"rusv", "svru"}) {
        EXPECT_EQ(readFile(home / "lex" / d / "aalt.lex"), std::string("v2 ") + d);
        EXPECT_EQ(readFile(home / "lex" / d / "teck.tab"), "board 110");
    }
    EXPECT_EQ(readFile(home / "lex" / "sven" / "aalt.lex"), "v1 sven");
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("lex/sven (teck.tab)"), std::string::npos) << r.notes[0];
    // A file the stamp leaves out, with other bytes than the newer build's, is the user's.
    std::string stamp = readFile(home / "lex/rusv/.stamp");
    stamp.erase(stamp.find(sha256File(home / "lex/rusv/teck.tab")));
    std::ofstream(home / "lex/rusv/.stamp", std::ios::trunc) << stamp;
    writeBuilt(t, "v3");
    t.write("data/lex/rusv/teck.tab", "board 130");
    std::ofstream(t.dir / "data/lex/rusv/.stamp") << stampOf(t.dir / "data/lex/rusv");
    fillProgramFolder(home, {t.dir / "data"});
    EXPECT_EQ(readFile(home / "lex" / "rusv" / "aalt.lex"), "v2 rusv");
    EXPECT_EQ(readFile(home / "lex" / "svru" / "aalt.lex"), "v3 svru");
}

TEST(ProgramFolder, AChangedDefaultLexiconGetsTheLanguagesItLacksAndNothingElse) {
    Tmp t;
    writeBuilt(t, "v1"); // a build without sprak.txt
    const fs::path home = t.dir / "home";
    fillProgramFolder(home, {t.dir / "data"});
    t.write("home/lex/svru/aalt.lex", "my word");
    t.write("home/lex/rusv/aalt.lex", "mitt ord");
    t.write("home/lex/rusv/sprak.txt", "ru_RU\n"); // the user's own
    fillProgramFolder(home, {t.dir / "data"}); // no newer build: nothing to add
    EXPECT_FALSE(fs::exists(home / "lex" / "svru" / "sprak.txt"));
    writeBuilt(t, "v2");
    for (const char* d : {"sven", "svru", "rusv"}) {
        const fs::path f = t.dir / "data/lex" / d;
        std::ofstream(f / "sprak.txt") << (std::string(d) == "rusv" ? "ru_RU\nsv_SE\n" : "sv_SE\nru_RU\n");
        std::ofstream(f / ".stamp") << stampOf(f);
    }
    // The first start with the newer build keeps svru and rusv with a note; a
    // folder kept before this version (its .stamp-kept already the newest) too.
    const fs::path keptBefore = home / "lex" / "svru";
    const FillResult r = fillProgramFolder(home, {t.dir / "data"});
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(readFile(home / "lex" / "sven" / "sprak.txt"), "sv_SE\nru_RU\n") << "replaced";
    EXPECT_EQ(readFile(keptBefore / "sprak.txt"), "sv_SE\nru_RU\n") << "added";
    EXPECT_EQ(readFile(keptBefore / "aalt.lex"), "my word");
    EXPECT_EQ(readFile(keptBefore / "balt.lex"), "b");
    EXPECT_EQ(readFile(home / "lex" / "rusv" / "sprak.txt"), "ru_RU\n") << "the user's own stays";
    EXPECT_EQ(readFile(home / "lex" / "rusv" / "aalt.lex"), "mitt ord");
    fs::remove(keptBefore / "sprak.txt");
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty());
    EXPECT_EQ(readFile(keptBefore / "sprak.txt"), "sv_SE\nru_RU\n") << "as a missing help text";
    EXPECT_EQ(readFile(keptBefore / "aalt.lex"), "my word");
}

TEST(ProgramFolder, AReplacementStoppedBetweenItsMovesPutsTheOldFolderBack) {
    Tmp t;
    writeBuilt(t, "v1");
    const fs::path home = t.dir / "home";
    fillProgramFolder(home, {t.dir / "data"});
    t.write("home/lex/svru/aalt.lex", "my word");
    // The moment between the two moves: the old folder is set aside and the new one is not yet in
    // place. The user's word now exists in ".svru.old" alone, so clearing that away before putting
    // it back would lose it.
    fs::rename(home / "lex" / "svru", home / "lex" / ".svru.old");
    t.write("home/lex/.svru.new/aalt.lex", "half");
    // A newer build is waiting at the same time; the restored folder must then pass the usual
    // check and be kept as changed.
    writeBuilt(t, "v2");
    fillProgramFolder(home, {t.dir / "data"});
    EXPECT_EQ(readFile(home / "lex" / "svru" / "aalt.lex"), "my word");
    EXPECT_FALSE(fs::exists(home / "lex" / ".svru.new"));
    EXPECT_FALSE(fs::exists(home / "lex" / ".svru.old"));
}

TEST(LexiconStamp, IsWhatSha256sumWrites) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A million bytes fill exactly 15,625 blocks of 64, so the padding needs a block of its own;
    // "abc" and its padding fit in one.
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    Tmp t;
    // Written before a.lex, while the stamp must list a.lex first, as the command below does.
    t.write("lex/b.lex", std::string(100, 'b'));
    t.write("lex/a.lex", "abc");
    t.write("lex/lista/l.txt", "not listed");
    // Run inside the folder so that the names come out bare, with the result put outside it, away
    // from the files being summed.
    const std::string cmd = "cd '" + (t.dir / "lex").string() + "' && sha256sum a.lex b.lex > ../want";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(stampOf(t.dir / "lex"), readFile(t.dir / "want"));
    EXPECT_TRUE(matchesStamp(t.dir / "lex", stampOf(t.dir / "lex")));
}

// The empty pauses of older builds give way to the new recordings, as every
// default file nobody changed does; a pause the user recorded stays.
TEST(ProgramFolder, EmptyPauseRecordingsOfAnOlderBuildAreReplaced) {
    Tmp t;
    const std::string empty(44 + 396, '\0'), sound(11068, 's'), mine(5000, 'm');
    t.write("data/Tillb/vokabo.ini", "ini");
    t.write("media/Tillb/spsp/paus1.wav", empty);
    t.write("media/Tillb/spsp/paus3.wav", empty);
    const fs::path home = t.dir / "home";
    fillProgramFolder(home, {t.dir / "data", t.dir / "media"});
    t.write("home/Tillb/spsp/paus3.wav", mine);
    t.write("media/Tillb/spsp/paus1.wav", sound);
    t.write("media/Tillb/spsp/paus3.wav", sound);
    fillProgramFolder(home, {t.dir / "data", t.dir / "media"});
    EXPECT_EQ(readFile(home / "Tillb/spsp/paus1.wav"), sound);
    EXPECT_EQ(readFile(home / "Tillb/spsp/paus3.wav"), mine);
}

TEST(ProgramFolder, CompanionProgramIsKeptUpToDate) {
    Tmp t;
    const fs::path target = t.dir / "home/Tillb/webbrowser";
    EXPECT_FALSE(updateCompanion(target, {t.dir / "none"}));
    t.write("build/webbrowser", "v1");
    // The copy must carry the execute right over, or the companion could not be started; it is
    // checked on the target below.
    fs::permissions(t.dir / "build/webbrowser", fs::perms::owner_all);
    EXPECT_TRUE(updateCompanion(target, {t.dir / "none", t.dir / "build/webbrowser"}));
    EXPECT_EQ(readFile(target), "v1");
    EXPECT_TRUE((fs::status(target).permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_FALSE(updateCompanion(target, {t.dir / "build/webbrowser"})) << "already there";
    t.write("build/webbrowser", "v2");
    // Set five seconds past the target's own time, so that the source is surely newer however
    // coarse the file system's clock is.
    fs::last_write_time(t.dir / "build/webbrowser", fs::last_write_time(target) + std::chrono::seconds(5));
    EXPECT_TRUE(updateCompanion(target, {t.dir / "build/webbrowser"}));
    EXPECT_EQ(readFile(target), "v2");
}

TEST(DesktopEntry, InstalledFileIsTheEntryTheProgramWrites) {
    // Compared byte for byte, so a change to desktopEntry has to be made in the installed file as
    // well.
    EXPECT_EQ(readFile(fs::path(VOKABO_SOURCE_DIR) / "desktop" / "vokabo.desktop"),
              desktopEntry("vokabo", "vokabo"));
}

TEST(DesktopEntry, UserEntryQuotesItsPathAndValidates) {
    Tmp t;
    // The space in the folder name is what makes the quotes in the Exec line necessary.
    const fs::path exe = t.dir / "mina program" / "vokabo";
    ASSERT_TRUE(writeUserDesktopEntry(t.dir / "share", exe, "<svg/>"));
    const fs::path entry = t.dir / "share" / "applications" / "vokabo.desktop";
    const std::string text = readFile(entry);
    EXPECT_NE(text.find("Exec=\"" + exe.string() + "\" %f\n"), std::string::npos);
    EXPECT_EQ(readFile(t.dir / "share/icons/hicolor/scalable/apps/vokabo.svg"), "<svg/>");
    EXPECT_FALSE(writeUserDesktopEntry(t.dir / "share", exe, "<svg/>")); // already there
    // Escaping happens twice: a backslash goes before "$" and before the quote mark, and that
    // backslash is then doubled, as desktop entry strings require. The path /a/$x"y thus has two
    // backslashes before each of the two signs.
    EXPECT_NE(desktopEntry("/a/$x\"y", "i").find("Exec=\"/a/\\\\$x\\\\\"y\" %f"), std::string::npos);
    // Comes after the checks that need no outside tool, so they still run where the validator is
    // not installed.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_TRUE(validates(entry));
    EXPECT_TRUE(validates(fs::path(VOKABO_SOURCE_DIR) / "desktop" / "vokabo.desktop"));
}

// An installed program removes the menu entry a build-tree start wrote, of
// this version (with its mark) or an earlier one, and never an entry the user
// wrote or changed, nor the one `cmake --install --prefix ~/.local` put there.
TEST(DesktopEntry, AnInstalledProgramRemovesOnlyTheEntryABuildTreeStartWrote) {
    Tmp t;
    const fs::path share = t.dir / "share", entry = share / "applications/vokabo.desktop",
                   icon = share / "icons/hicolor/scalable/apps/vokabo.svg";
    const std::string tree = "/home/a/vokabo \"ny\"/build/vokabo", svg = "<svg>vokabo</svg>";
    const std::string earlier = desktopEntry(tree, icon.string()); // what versions before the mark wrote
    std::string renamed = earlier;
    renamed.replace(renamed.find("Name=Vokabo"), 11, "Name=Mitt Vokabo");
    const struct {
        const char* what;
        std::string text, iconText;
        bool removed;
    } cases[] = {
        {"this version's", "", svg, true},
        {"an earlier version's", earlier, svg, true},
        {"one whose icon the user replaced", "", "<svg>min</svg>", true},
        {"the user's own change of it", renamed, svg, false},
        {"the user's own, naming the build tree's program", earlier + "X-Mine=1\n", svg, false},
        {"an install's into ~/.local", desktopEntry("vokabo", "vokabo"), svg, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(share);
        ASSERT_TRUE(writeUserDesktopEntry(share, tree, svg));
        if (!c.text.empty()) std::ofstream(entry, std::ios::trunc) << c.text;
        std::ofstream(icon, std::ios::trunc) << c.iconText;
        const std::string before = readFile(entry);
        EXPECT_EQ(isBuildTreeDesktopEntry(before, share), c.removed);
        EXPECT_EQ(removeBuildTreeDesktopEntry(share, [&] { return svg; }), c.removed);
        EXPECT_EQ(fs::exists(entry) ? readFile(entry) : "", c.removed ? "" : before);
        EXPECT_EQ(fs::exists(icon), !c.removed || c.iconText != svg) << "the icon goes with the entry, if it is ours";
        // A build-tree start puts its own back, or leaves the user's alone.
        EXPECT_EQ(writeUserDesktopEntry(share, tree, svg), c.removed);
        EXPECT_EQ(readFile(entry) == before, !c.removed || c.text.empty());
    }
    EXPECT_FALSE(removeBuildTreeDesktopEntry(t.dir / "none", [] { return std::string(); }));
}

// A build-tree start while the package is installed writes no entry: the
// package's, in a system data folder, is the one in the menu.
TEST(DesktopEntry, TheInstalledEntryIsFoundInTheSystemDataFolders) {
    Tmp t;
    const fs::path with = t.dir / "usr/share", without = t.dir / "opt/share";
    fs::create_directories(with / "applications");
    fs::create_directories(without / "applications");
    std::ofstream(with / "applications/vokabo.desktop") << desktopEntry("vokabo", "vokabo");
    const struct {
        std::string dirs;
        bool found;
    } cases[] = {
        {without.string() + ":" + with.string(), true},
        {"::" + with.string() + ":", true},
        {without.string(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(installedDesktopEntryExists(c.dirs.c_str()), c.found) << c.dirs;
}
