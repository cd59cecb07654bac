// The default files outside the lexicon folders: a newer build replaces the
// ones the user never changed and keeps, with one note, the ones the user did.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/default_files.h"
#include "app/program_folder.h"
#include "textcode/files.h"
#include "textcode/sha256.h"
#include "temp_tree.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

struct Tmp : vokabo::testing::TempTree {
    Tmp() : TempTree("df") {}
};

// Larger than the files whose sums a copy records at once.
const std::string kOldList(300 * 1024, 'o'), kNewList = "hur\t1\nhus\t2\n";

} // namespace

TEST(DefaultFiles, ANewerBuildReachesTheFilesTheUserNeverChanged) {
    Tmp t;
    t.build("data/Tillb/vokabo.ini", "ini", 48);
    t.build("data/lex/prelista.txt", kOldList, 48);
    t.build("data/lex/stavlista.txt", " hus \n", 48);
    t.build("data/Tillb/KodOmv.tab", "kod 1", 48);
    t.build("data/Tillb/OrdFras.tab", "fras 1", 48);
    t.build("data/Bruks/stav.txt", "hjälp 1", 48);
    const fs::path home = t.dir / "home";
    const FillResult first = fillProgramFolder(home, {t.dir / "data"});
    ASSERT_TRUE(first.filled);
    EXPECT_TRUE(first.notes.empty());
    EXPECT_EQ(t.read("home/lex/prelista.txt"), kOldList);
    // The user edits one table and copies another back without its time.
    t.write("home/Tillb/OrdFras.tab", "min fras");
    t.write("home/Tillb/KodOmv.tab", "kod 1");
    // An unchanged data folder: nothing is read, even a file changed behind the data's time.
    t.write("home/lex/stavlista.txt", " hus \n");
    const auto before = fs::last_write_time(home / kDefaultsRecord);
    const auto listTime = fs::last_write_time(t.dir / "data/lex/stavlista.txt");
    t.write("data/lex/stavlista.txt", " hut \n");
    fs::last_write_time(t.dir / "data/lex/stavlista.txt", listTime);
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty());
    EXPECT_EQ(t.read("home/lex/stavlista.txt"), " hus \n");
    EXPECT_EQ(fs::last_write_time(home / kDefaultsRecord), before);
    t.build("data/lex/stavlista.txt", " hus \n", 48);

    // The newer build.
    for (const char* f : {"lex/prelista.txt", "Tillb/KodOmv.tab", "Tillb/OrdFras.tab", "Bruks/stav.txt"})
        t.build("data" / fs::path(f), std::string("ny ") + f, 24);
    t.build("data/lex/prelista.txt", kNewList, 24);
    t.build("data/lex/prelista_de_DE.txt", "Haus\t1\n", 24);
    const FillResult r = fillProgramFolder(home, {t.dir / "data"});
    EXPECT_EQ(t.read("home/lex/prelista.txt"), kNewList);
    EXPECT_EQ(t.read("home/lex/prelista_de_DE.txt"), "Haus\t1\n");
    EXPECT_EQ(t.read("home/Tillb/KodOmv.tab"), "ny Tillb/KodOmv.tab");
    EXPECT_EQ(t.read("home/Bruks/stav.txt"), "ny Bruks/stav.txt");
    EXPECT_EQ(t.read("home/lex/stavlista.txt"), " hus \n");
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "min fras");
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0], "En nyare utgåva finns av 1 fil som du har ändrat: Tillb/OrdFras.tab. Dina ändringar "
                          "har behållits, och den nya utgåvan har inte lagts in. Byt namn på filen och starta "
                          "om Vokabo om du vill ha den nya.");
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty()) << "the note comes once";
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "min fras");
    // Renamed as the note says, the file makes way for the newer build's.
    fs::rename(home / "Tillb/OrdFras.tab", home / "Tillb/OrdFras-min.tab");
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty());
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "ny Tillb/OrdFras.tab");
    EXPECT_EQ(t.read("home/Tillb/OrdFras-min.tab"), "min fras");
    // The user's edit of the newer copy is kept from the build after it too.
    t.write("home/Tillb/OrdFras.tab", "min fras 2");
    t.build("data/Tillb/OrdFras.tab", "fras 3", 12);
    EXPECT_EQ(fillProgramFolder(home, {t.dir / "data"}).notes.size(), 1u);
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "min fras 2");
    // Copied back from the data, it is a default again and follows the next build.
    t.write("home/Tillb/OrdFras.tab", "fras 3");
    t.build("data/Tillb/OrdFras.tab", "fras 4", 6);
    EXPECT_TRUE(fillProgramFolder(home, {t.dir / "data"}).notes.empty());
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "fras 4");
}

// A folder that an earlier version filled has no record and the times of
// that version's copies; its files are told by the sums earlier builds shipped.
TEST(DefaultFiles, AFolderOfAnEarlierVersionIsToldByTheSumsItShipped) {
    Tmp t;
    const std::string oldHelp = "hjälp e46", olderHelp = "hjälp c30";
    const std::string earlier = sha256Hex(kOldList) + "  lex/prelista.txt\n" + sha256Hex(olderHelp) +
                                "  Bruks/stav.txt\n" + sha256Hex(oldHelp) + "  Bruks/stav.txt\n" +
                                sha256Hex("kod e46") + "  Tillb/KodOmv.tab\n" + sha256Hex("tabell e46") +
                                "  Tillb/musteck110.tab\n";
    t.write("home/lex/prelista.txt", kOldList);   // the earlier build's list
    t.write("home/Bruks/stav.txt", oldHelp);       // an earlier help text
    t.write("home/Tillb/KodOmv.tab", "min kod");  // the user's own table
    t.write("home/Tillb/OrdFras.tab", "kod e46"); // a sum of another file's path is no proof
    t.write("home/lex/stavlista.txt", " hus \n"); // as the newer build has it
    t.write("home/Tillb/musteck110.tab", "min tabell"); // the user's, and the build's is as before
    t.build("data/Tillb/musteck110.tab", "tabell e46", 1);
    t.build("data/lex/prelista.txt", kNewList, 1);
    t.build("data/Bruks/stav.txt", "hjälp ny", 1);
    t.build("data/Tillb/KodOmv.tab", "kod ny", 1);
    t.build("data/Tillb/OrdFras.tab", "fras ny", 1);
    t.build("data/lex/stavlista.txt", " hus \n", 1);
    const std::vector<std::string> notes = updateDefaultFiles(t.dir / "home", {t.dir / "data"}, earlier);
    EXPECT_EQ(t.read("home/lex/prelista.txt"), kNewList);
    EXPECT_EQ(t.read("home/Bruks/stav.txt"), "hjälp ny");
    EXPECT_EQ(t.read("home/Tillb/KodOmv.tab"), "min kod");
    EXPECT_EQ(t.read("home/Tillb/OrdFras.tab"), "kod e46");
    EXPECT_EQ(t.read("home/Tillb/musteck110.tab"), "min tabell");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("av 2 filer som du har ändrat: Tillb/KodOmv.tab, Tillb/OrdFras.tab."), std::string::npos)
        << notes[0];
    EXPECT_NE(notes[0].find("Byt namn på en fil"), std::string::npos) << notes[0];
    EXPECT_TRUE(updateDefaultFiles(t.dir / "home", {t.dir / "data"}, earlier).empty());
}

TEST(DefaultFiles, TheLexiconFoldersAndTheirListAreNotAmongThem) {
    Tmp t;
    t.write("a/lex/sven/aalt.lex", "a");
    t.write("a/lex/lexlista.tab", "lista");
    t.write("a/lex/.prelista.txt.new", "half");
    t.write("a/lex/prelista.txt", "a");
    t.write("a/Tillb/spsp/a.wav", "a");
    t.write("b/lex/prelista.txt", "b");
    t.write("b/Bruks/stav.txt", "b");
    std::vector<std::string> names;
    for (const auto& [rel, from] : defaultFiles({t.dir / "a", t.dir / "b"}))
        names.push_back(rel + " " + readFile(from));
    EXPECT_EQ(names, (std::vector<std::string>{"Bruks/stav.txt b", "Tillb/spsp/a.wav a", "lex/prelista.txt a"}));
}

// The sums of the earlier versions' defaults are well formed, name no lexicon
// folder, and hold the Swedish prediction list of the version before lists were ranked.
TEST(DefaultFiles, EarlierSumsAreWhatSha256sumWritesOfAFilledFolder) {
    std::istringstream in{std::string(earlierDefaultSums())};
    std::string line;
    int lines = 0;
    const std::regex form("[0-9a-f]{64}  [^/ ].*");
    while (readLine(in, line)) {
        if (line.empty()) continue;
        ++lines;
        EXPECT_TRUE(std::regex_match(line, form)) << line;
        EXPECT_FALSE(std::regex_match(line, std::regex(".*  lex/[^/]+/.*|.*  lex/lexlista.*"))) << line;
    }
    EXPECT_GT(lines, 100);
    EXPECT_NE(earlierDefaultSums().find("5c1d28dafd33364e0710d4b34124b3cff89f7b836655bf5460a7e40c4d15afb4  lex/prelista.txt\n"),
              std::string_view::npos);
}
