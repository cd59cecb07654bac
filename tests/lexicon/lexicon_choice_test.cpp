/*
 * Checks how the lexicon list, a lexicon folder, its character table and the settings file are
 * read, all without a window. Small files go into a temporary folder and are opened through
 * openLexicon1 or openLexicon2, which change a LexiconState and return what the user interface
 * needs to show. A character table is applied in a second step by ButtonPTab1Click, which works on
 * the folder opened just before, so the order of these calls matters. The settings tests pass text
 * or a path to LasInst and look at the actions it returns.
 */
#include "lexicon/lexicon_choice.h"
#include "lexicon/settings_file.h"

#include "temp_lexicon.h"
#include "textcode/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace vokabo {
namespace {

TEST(Lexlista, NamesAndPairs) {
    std::istringstream in("Rubrik\nnamn\"Lexikon1\"Lexikon2\"\nLista\n"
                          "Svenska-Engelska\"lex/sven/aalt.lex\"lex/ensv/aalt.lex\"\n"
                          "ab\n"
                          "Utan citat!\n"
                          "Bara ett\"lex/sven/aalt.lex\"xxx\"\r\n");
    const auto lines = lexlistaLines(in);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lexlistaNames(lines),
              (std::vector<std::string>{"Svenska-Engelska", "Utan citat", "Bara ett"}));
    const auto p = lexlistaPair(lines[0]);
    EXPECT_EQ(p.lex1, "lex/sven/aalt.lex");
    EXPECT_EQ(p.lex2, "lex/ensv/aalt.lex");
    EXPECT_EQ(lexlistaPair(lines[3]).lex2, "xxx");
    EXPECT_EQ(lexlistaPair(lines[1]).lex1, ""); // a short line opens nothing
}

TEST(OpenLexicon, FolderOrFileAndLabelColours) {
    test::TempDir dir;
    dir.write("lex/sven/aalt.lex", "x\n");
    dir.write("lex/list/alist.lex", "x\n");
    dir.write("lex/empty/readme.txt", "x\n");
    LexiconState lex;
    PathStyle paths;
    // One LexiconState serves all the calls below, so each call must also clear what the one
    // before it set: Lex1Ok is true here and has to be false again after readme.txt.
    auto r = openLexicon1(lex, dir / "lex/sven/aalt.lex", paths);
    EXPECT_EQ(lex.Lex1Dir, dir / "lex/sven");
    EXPECT_EQ(lex.LexDir, lex.Lex1Dir);
    EXPECT_TRUE(lex.Lex1Ok);
    EXPECT_EQ(r.label.font, kBlack);
    r = openLexicon1(lex, dir / "lex/sven", paths);
    EXPECT_EQ(lex.Lex1Dir, dir / "lex/sven");
    EXPECT_EQ(r.label.font, kBlack);

    r = openLexicon1(lex, dir / "lex/empty/readme.txt", paths); // an existing other file
    // With no lexicon found, Lex1Dir keeps the whole path as given instead of being cut to its
    // folder.
    EXPECT_EQ(lex.Lex1Dir, dir / "lex/empty/readme.txt");
    EXPECT_EQ(r.label.font, kGreen);
    EXPECT_FALSE(lex.Lex1Ok);
    r = openLexicon1(lex, dir / "lex/none", paths);
    EXPECT_EQ(r.label.font, kRed);
    r = openLexicon1(lex, dir / "lex/list", paths);
    EXPECT_EQ(r.label.font, kFuchsia);
    EXPECT_TRUE(lex.Lex1Lista);

    auto r2 = openLexicon2(lex, dir / "lex/sven/aalt.lex", paths);
    EXPECT_EQ(lex.Lex2Dir, dir / "lex/sven");
    EXPECT_EQ(r2.label.font, kBlack);
    EXPECT_FALSE(r2.toggleSwitch);
    // A value that opens no second lexicon asks the caller to operate the Lexicon 2 switch; a real
    // lexicon, as above, leaves the switch alone.
    r2 = openLexicon2(lex, "x", paths);
    EXPECT_TRUE(r2.toggleSwitch);
    EXPECT_EQ(r2.label.font, kGreen);
}

// Folder names are UTF-8 as given; one made elsewhere under its one-byte
// name is still found.
TEST(OpenLexicon, Utf8AndOneByteFolderNames) {
    test::TempDir dir;
    dir.write("lex/sv\xC3\xA4/aalt.lex", "x\n");
    dir.write("lex/gr\xE5/aalt.lex", "x\n");
    LexiconState lex;
    PathStyle paths;
    auto r = openLexicon1(lex, dir / "lex/sv\xC3\xA4/aalt.lex", paths);
    EXPECT_EQ(lex.Lex1Dir, dir / "lex/sv\xC3\xA4");
    EXPECT_TRUE(lex.Lex1Ok);
    EXPECT_EQ(r.label.caption, dir / "lex/sv\xC3\xA4");
    r = openLexicon1(lex, dir / "lex/gr\xC3\xA5", paths);
    // The state holds the name as it is on disk, byte E5, because later file access needs it,
    // while the label caption stays in UTF-8 as C3 A5.
    EXPECT_EQ(lex.Lex1Dir, dir / "lex/gr\xE5");
    EXPECT_TRUE(lex.Lex1Ok);
    EXPECT_EQ(r.label.caption, dir / "lex/gr\xC3\xA5");
    openLexicon2(lex, dir / "lex/sv\xC3\xA4", paths);
    EXPECT_EQ(lex.Lex2Dir, dir / "lex/sv\xC3\xA4");
}

TEST(OpenLexicon, CharacterTableQuestionAndCodeLine) {
    test::TempDir dir;
    // The code line is the one after "Kodtext" and ten more lines, so each table below appends its
    // code straight after this block.
    const std::string block = "Kodtext\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    dir.write("both/teck.tab", block + "UTF\n");
    dir.write("both/teckx.tab", block + "UTF\n");
    dir.write("onlyx/teckx.tab", "rubrik\n" + block + ".204\n12\n130\n");
    LexiconState lex;
    CodeSettings code;
    PathStyle paths;
    auto r = openLexicon1(lex, dir / "both", paths);
    // When teck.tab is there the user has to be asked first; teckx.tab alone is to be run at once.
    // The result only tells the caller which of the two applies, and the table is read by
    // ButtonPTab1Click.
    EXPECT_TRUE(r.askTeck);
    EXPECT_FALSE(r.runTeckNow);
    ButtonPTab1Click(lex, code, paths);
    EXPECT_TRUE(lex.UtfLex);
    EXPECT_FALSE(lex.PunktLex);

    r = openLexicon1(lex, dir / "onlyx", paths);
    EXPECT_FALSE(r.askTeck);
    EXPECT_TRUE(r.runTeckNow);
    const CodeBlock b = ButtonPTab1Click(lex, code, paths);
    // The keyboard line is the second one after the code line: .204, then 12, then 130.
    EXPECT_EQ(b.keyboard, "130");
    EXPECT_EQ(lex.Lex1Bias, 848);
    EXPECT_EQ(lex.Lex2Bias, 848);
    EXPECT_EQ(lex.TeckBias, 848);
    EXPECT_FALSE(lex.UtfLex);
    EXPECT_TRUE(lex.PunktLex);

    // A table whose code block ends early keeps the code kind read before.
    dir.write("short/teckx.tab", "Kodtext\n1\n");
    openLexicon1(lex, dir / "short", paths);
    ButtonPTab1Click(lex, code, paths);
    EXPECT_EQ(lex.KodTyp, ".204");
    EXPECT_EQ(lex.Lex1Bias, 848);

    const std::pair<const char*, int> kinds[] = {{"161", 720}, {".161", 720}, {"255", 0}};
    for (auto [k, bias] : kinds) {
        // A fresh state for each kind keeps a bias or flag of the previous kind from passing the
        // checks. The leading dot changes PunktLex only: 161 and .161 both give 720.
        LexiconState l;
        applyCodeLine(l, k);
        EXPECT_EQ(l.Lex1Bias, bias) << k;
        EXPECT_EQ(l.UtfLex, bias == 0) << k;
        EXPECT_EQ(l.PunktLex, k[0] == '.') << k;
    }
}

TEST(CodeBlock, KeyboardLine) {
    // Three codes are translated, 220 and 221 to 101 and 121 to 2001; the other numbers pass
    // unchanged, with blanks around them ignored. An empty line, a letter O among the digits and a
    // number too large for an int give no value, which is distinct from the valid 0.
    const std::pair<const char*, std::optional<int>> lines[] = {
        {"220", 101}, {"221", 101}, {"121", 2001}, {"0", 0},       {"130", 130},
        {"2100", 2100}, {" 110 ", 110}, {"-3", -3}, {"", std::nullopt}, {"13O", std::nullopt},
        {"99999999999", std::nullopt}};
    for (const auto& [line, nr] : lines) EXPECT_EQ(keyboardNumberOf(line), nr) << line;
}

TEST(Lex2Switch, TogglesBothFlags) {
    LexiconState lex;
    // The return value is the state after the click, so the first click reports off and the second
    // on again.
    EXPECT_FALSE(Lex2offClick(lex));
    EXPECT_FALSE(lex.Lex2Sok);
    EXPECT_TRUE(Lex2offClick(lex));
    EXPECT_TRUE(lex.Lex2Aktiv);
}

std::vector<SettingsAction> settings(const std::string& text) {
    // LasInst takes a plain string as a path, so text has to reach it as a stream.
    std::istringstream in(text);
    return LasInst(in);
}

TEST(LasInst, KeysValuesAndBadLines) {
    auto a = settings("Form1.Left\n10\nLex1\nlex/enfr\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].kind, SettingsAction::Left);
    EXPECT_EQ(a[0].number, 10);
    EXPECT_EQ(a[1].kind, SettingsAction::Lex1);
    EXPECT_EQ(a[1].value, "lex/enfr");

    struct Case {
        const char* text;
        size_t actions;
    };
    const Case cases[] = {
        {"Form1.Top\n", 0},                    // a key without value at the end
        {"Preon\ntrue\n", 0},                  // values are case-sensitive
        {"Preon\nTrue\nStavon\nTrue\n", 2},
        {"Form1.Top\n\n40\n", 0},              // the blank line is the value
        {"Form1.Top\nabc\nForm1.Width\n-5x\n", 0},
        {"okänd\nForm1.Height\n300\n", 1},     // an unknown line is skipped alone
        {"Lex1\nx\nLex2\nlex/ensv\nTangbordBias\n4\n", 1},
        {" Form1.Top\n20\n", 0},               // keys are not trimmed
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(settings(c.text).size(), c.actions) << c.text;

    // The bias is read as hexadecimal, 3a0 being 928, but the window width as decimal. The
    // carriage returns belong to neither key nor value.
    a = settings("TangbordBias\n3a0\r\nForm1.Width\r\n700\r\n");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].number, 0x3a0);
    EXPECT_EQ(a[1].number, 700);
    // A missing settings file is no error: it gives no actions.
    EXPECT_TRUE(LasInst(std::string("/nonexistent/vokabo.ini")).empty());
}

// Every reader of a settings-like file refuses a pipe and a device at once,
// instead of waiting on it or filling the memory, and a file above its limit.
TEST(SmallFileReaders, RefusePipesDevicesAndLargeFiles) {
    test::TempDir dir;
    const std::string fifo = dir / "fifo";
    // Opening a pipe for reading normally blocks until someone writes to it, so a reader that
    // opened this one plainly would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.write("big", "Kodtext\n" + std::string(kSettingsFileMax, 'x'));
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& p) { LasInst(p); },
        [](const std::string& p) { lexlistaLines(p); },
        [](const std::string& p) { readCodeBlock(p); },
    };
    for (const auto& read : readers) {
        for (const std::string& p : {fifo, std::string("/dev/zero"), big})
            EXPECT_THROW(read(p), FileError) << p;
    }
    // At the limit the file is read.
    dir.write("ok.ini", "Form1.Left\n10\n" + std::string(kSettingsFileMax - 14, '\n'));
    // "Form1.Left\n10\n" is 14 characters, so with the newlines the file is exactly
    // kSettingsFileMax long. The limit itself is allowed, and the blank lines add no actions.
    EXPECT_EQ(LasInst(dir / "ok.ini").size(), 1u);
}

// A keyboard bias of more hex digits than a number holds is no bias.
TEST(LasInst, AnOverlongKeyboardBiasIsIgnored) {
    // The first two values would become -1 or 0 if they wrapped in 64 bits, and 110000 is one
    // above 10FFFF, the last Unicode code point, which is accepted below.
    for (const char* value : {"ffffffffffffffff", "10000000000000000000", "110000"})
        EXPECT_TRUE(settings(std::string("TangbordBias\n") + value + "\n").empty()) << value;
    const auto a = settings("TangbordBias\n10ffff\n");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].number, 0x10FFFF);
}

} // namespace
} // namespace vokabo
