// The start's record: a start with nothing changed only looks at the recorded
// paths, and every change that gives the update something to do shows in them.
// The known sums: a newer build tells a lexicon folder the program put in
// place by its files' sizes, inodes and times, and reads every file that changed.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/known_sums.h"
#include "app/lexicon_folders.h"
#include "app/program_folder.h"
#include "app/start_record.h"
#include "textcode/files.h"
#include "textcode/sha256.h"
#include "temp_tree.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

struct Tmp : vokabo::testing::TempTree {
    Tmp() : TempTree("sc") {}
    // A start right after a build's write keeps no record: files changed in
    // the clock's current tick could change again unseen.
    static void waitATick() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
    void stamp(const std::string& lexFolder) const {
        const fs::path f = dir / "data/lex" / lexFolder;
        std::ofstream(f / kStampName, std::ios::trunc) << stampOf(f);
    }
};

const std::string kList = "Lexikonlista\nLista\n"
                          "Svenska-Ryska\"lex/svru/aalt.lex\"lex/rusv/aalt.lex\"\n"
                          "Ryska-Svenska\"lex/rusv/aalt.lex\"lex/svru/aalt.lex\"\n";

void buildData(const Tmp& t, const std::string& version) {
    for (const char* d : {"sven", "svru", "rusv"}) {
        t.build(std::string("data/lex/") + d + "/aalt.lex", version + " " + d);
        t.build(std::string("data/lex/") + d + "/balt.lex", "b");
        t.stamp(d);
    }
    t.build("data/lex/lexlista.tab", kList);
    t.build("data/lex/stavlista.txt", "hus\n");
    t.build("data/Tillb/vokabo.ini", "ini");
    t.build("data/Tillb/OrdFras.tab", "fras 1");
    t.build("data/Bruks/stav.txt", "hjälp 1");
}

} // namespace

TEST(StartRecord, OrdinaryUseLeavesItHoldingAndEveryChangeThatMattersShows) {
    using Check = std::function<void(const Tmp&)>;
    struct Case {
        const char* what;
        Check change, after;
    };
    const fs::path homeRel = "home";
    const Case cases[] = {
        {"a default file the user deleted comes back", [](const Tmp& t) { fs::remove(t.dir / "home/Tillb/OrdFras.tab"); },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "fras 1"); }},
        {"a default lexicon folder the user deleted comes back",
         [](const Tmp& t) { fs::remove_all(t.dir / "home/lex/svru"); },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/lex/svru/aalt.lex"), "v1 svru"); }},
        {"a list line the user deleted comes back",
         [](const Tmp& t) {
             std::ofstream(t.dir / "home/lex/lexlista.tab", std::ios::trunc)
                 << "Lexikonlista\nLista\nSvenska-Ryska\"lex/svru/aalt.lex\"lex/rusv/aalt.lex\"\n";
         },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/lex/lexlista.tab"), kList); }},
        {"a data file rebuilt in place reaches the copy the user never changed",
         [](const Tmp& t) { t.build("data/Tillb/OrdFras.tab", "fras 2", 1); },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "fras 2"); }},
        {"a rebuilt lexicon replaces the folder the user never changed",
         [](const Tmp& t) {
             t.build("data/lex/svru/aalt.lex", "v2 svru", 1);
             t.stamp("svru");
         },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/lex/svru/aalt.lex"), "v2 svru"); }},
        {"an upgrade that puts a new data folder in place brings its help texts",
         [](const Tmp& t) {
             fs::copy(t.dir / "data", t.dir / "data.new", fs::copy_options::recursive);
             t.build("data.new/Bruks/stav.txt", "hjälp 2", 1);
             fs::rename(t.dir / "data", t.dir / "data.old");
             fs::rename(t.dir / "data.new", t.dir / "data");
         },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/Bruks/stav.txt"), "hjälp 2"); }},
        {"a help text set back to an older copy gives way to the installed one",
         [](const Tmp& t) { t.build("home/Bruks/stav.txt", "gammal hjälp", 72); },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/Bruks/stav.txt"), "hjälp 1"); }},
        {"a copy of the folder, its times lost, is looked at in full",
         [](const Tmp& t) {
             fs::rename(t.dir / "home", t.dir / "home.old");
             fs::copy(t.dir / "home.old", t.dir / "home", fs::copy_options::recursive);
             fs::remove_all(t.dir / "home.old");
             fs::remove(t.dir / "home/Tillb/OrdFras.tab");
         },
         [](const Tmp& t) { EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "fras 1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tmp t;
        buildData(t, "v1");
        t.waitATick();
        const fs::path home = t.dir / homeRel;
        const std::vector<fs::path> data = {t.dir / "data", t.dir / "media"};
        ASSERT_TRUE(fillProgramFolder(home, data).filled);
        EXPECT_TRUE(StartRecord::holds(home, data));
        // What the program and the user do between starts: a lexicon tool
        // rewrites a letter file, the settings are saved, a text is saved.
        writeFileAtomic(home / "lex/sven/aalt.lex", "mitt ord");
        writeFileAtomic(home / "Tillb/vokabo.ini", "mina inställningar");
        writeFileAtomic(home / "min text.txt", "text");
        EXPECT_TRUE(StartRecord::holds(home, data)) << "ordinary use";
        EXPECT_FALSE(StartRecord::holds(home, {t.dir / "data"})) << "other data folders";

        c.change(t);
        t.waitATick();
        EXPECT_FALSE(StartRecord::holds(home, data));
        const FillResult r = fillProgramFolder(home, data);
        EXPECT_FALSE(r.filled);
        EXPECT_TRUE(r.notes.empty()) << r.notes.front();
        c.after(t);
        EXPECT_EQ(t.read("home/lex/sven/aalt.lex"), "mitt ord");
        EXPECT_EQ(t.read("home/Tillb/vokabo.ini"), "mina inställningar");
        EXPECT_TRUE(StartRecord::holds(home, data)) << "settled again";
    }
}

// A default folder the user changed is kept, with its sprak.txt added; a
// sprak.txt deleted from it later comes back at the next start.
TEST(StartRecord, AKeptFoldersLanguagesComeBack) {
    Tmp t;
    buildData(t, "v1");
    const fs::path home = t.dir / "home";
    const std::vector<fs::path> data = {t.dir / "data"};
    fillProgramFolder(home, data);
    t.write("home/lex/svru/aalt.lex", "mitt ord");
    buildData(t, "v2");
    t.build("data/lex/svru/sprak.txt", "sv_SE\nru_RU\n");
    t.stamp("svru");
    t.waitATick();
    EXPECT_EQ(fillProgramFolder(home, data).notes.size(), 1u);
    EXPECT_TRUE(StartRecord::holds(home, data));
    fs::remove(home / "lex/svru/sprak.txt");
    EXPECT_FALSE(StartRecord::holds(home, data));
    EXPECT_TRUE(fillProgramFolder(home, data).notes.empty());
    EXPECT_EQ(t.read("home/lex/svru/sprak.txt"), "sv_SE\nru_RU\n");
    EXPECT_EQ(t.read("home/lex/svru/aalt.lex"), "mitt ord");
}

TEST(StartRecord, ARecordCutOffOrTakenWhileTheDataChangesIsNone) {
    Tmp t;
    buildData(t, "v1");
    const fs::path home = t.dir / "home";
    const std::vector<fs::path> data = {t.dir / "data"};
    fillProgramFolder(home, data);
    EXPECT_FALSE(StartRecord::holds(home, data)) << "the data was written in this tick";
    t.waitATick();
    fillProgramFolder(home, data);
    ASSERT_TRUE(StartRecord::holds(home, data));
    const std::string text = t.read("home/.startkoll");
    for (const std::string& broken : {text.substr(0, text.size() - 1), text.substr(0, text.rfind("summa")),
                                      std::string("vokabo-startkoll 1\nsumma 0\n"), std::string()}) {
        std::ofstream(home / kStartRecord, std::ios::trunc) << broken;
        EXPECT_FALSE(StartRecord::holds(home, data)) << broken.size();
    }
}

// The sums the program knows stand for the files only while each file has the
// size, inode and times it had then: a file written since, even with its size
// and modification time put back, is read again.
TEST(KnownSums, ANewerBuildTellsTheFoldersByTheirFilesAsTheProgramSawThem) {
    Tmp t;
    buildData(t, "v1");
    const fs::path home = t.dir / "home";
    const std::vector<fs::path> data = {t.dir / "data"};
    fillProgramFolder(home, data);
    t.waitATick();
    {
        KnownSums known(home);
        // A sum other than the file's, to show that an unchanged file is not read.
        known.wrote("lex/sven/aalt.lex", sha256Hex("not these bytes"));
        known.wrote("lex/svru/aalt.lex", sha256Hex("v1 svru"));
        known.wrote("lex/rusv/aalt.lex", sha256Hex("v1 rusv"));
        known.save();
    }
    const auto when = fs::last_write_time(home / "lex/svru/aalt.lex");
    std::ofstream(home / "lex/svru/aalt.lex", std::ios::in | std::ios::out) << "v1 SVRU"; // same size
    fs::last_write_time(home / "lex/svru/aalt.lex", when);
    fs::copy_file(home / "lex/rusv/aalt.lex", t.dir / "copy");
    fs::last_write_time(t.dir / "copy", fs::last_write_time(home / "lex/rusv/aalt.lex"));
    fs::rename(t.dir / "copy", home / "lex/rusv/aalt.lex"); // the same bytes and times, another file

    buildData(t, "v2");
    const FillResult r = fillProgramFolder(home, data);
    EXPECT_EQ(t.read("home/lex/sven/aalt.lex"), "v1 sven");
    EXPECT_EQ(t.read("home/lex/svru/aalt.lex"), "v1 SVRU");
    EXPECT_EQ(t.read("home/lex/rusv/aalt.lex"), "v2 rusv");
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("lex/sven (aalt.lex), lex/svru (aalt.lex)"), std::string::npos) << r.notes[0];
}
