#include "lexicon/lookup.h"

#include "lookup_rig.h"
#include "temp_lexicon.h"
#include "textcode/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vokabo {
namespace {

using test::letterFile;
using test::Rig;

// A one-byte (Latin-1) lexicon: ä words live in 5alt.lex, ö words in the
// file named by the byte 0xF6.
struct Latin1Lexicon : ::testing::Test {
    test::TempDir dir;
    std::string lex = dir / "sv";
    void SetUp() override {
        dir.write("sv/aalt.lex", letterFile("a", ".arm\narm\n"));
        dir.write("sv/halt.lex",
                  letterFile("h", ".hund\ndog\n.hus\nhouse\nhome\n.hytt\ncabin\n.h\xE4st\nhorse\n"));
        dir.write("sv/5alt.lex", letterFile("5", ".\xE4pple\napple\n.\xE4ta\neat\n"));
        dir.write("sv/\xF6" "alt.lex", letterFile("\xF6", ".\xF6ga\neye\n"));
    }
};

TEST_F(Latin1Lexicon, ExactWordShowsBlueNearestShowsRed) {
    Rig r(lex);
    r.lk.setEdit1("hus");
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"house", "home"}));
    EXPECT_EQ(r.view.box[0].font, kBlue);
    EXPECT_TRUE(r.st.Exakt);
    EXPECT_EQ(r.view.Edit2, "");           // only a UTF-8 lexicon fills the headword box
    EXPECT_EQ(r.view.Edit2Colour, kYellow);

    r.lk.setEdit1("hur");
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"house", "home"}));
    EXPECT_EQ(r.view.box[0].font, kRed);
    EXPECT_FALSE(r.st.Exakt);
    EXPECT_FALSE(r.st.ExaktNagon);
}

TEST_F(Latin1Lexicon, SwedishLettersCompareInTheLexiconsCode) {
    Rig r(lex);
    for (const char* w : {"h\xC3\xA4st", "\xC3\xA4pple", "\xC3\xB6ga"}) {
        r.lk.setEdit1(w);
        EXPECT_TRUE(r.st.Exakt) << w;
        EXPECT_TRUE(r.st.ExaktNagon) << w;
        EXPECT_EQ(r.view.box[0].font, kBlue) << w;
    }
    EXPECT_EQ(r.boxes(), std::vector<std::string>{"eye"});
    r.lk.setEdit1("\xC3\xA4ta");
    EXPECT_EQ(r.st.SokFil, lex + "/5alt.lex");
    EXPECT_EQ(r.slots(), (std::vector<std::string>{".\xE4ta", "eat"}));
}

TEST_F(Latin1Lexicon, MissingFilesChangeNothing) {
    Rig r(lex);
    r.lk.setEdit1("hus");
    r.lk.setEdit1("zebra"); // no zalt.lex
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"house", "home"}));
    r.lk.setEdit1("<b>");   // letter "?": nothing is looked up
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"house", "home"}));

    Rig gone(dir / "nothing-here");
    gone.lk.setEdit1("hus");
    EXPECT_EQ(gone.view.box[0].text, "Utordruta");

    // A letter file that is a folder is no file.
    std::filesystem::create_directories(dir / "odd/halt.lex");
    Rig odd(dir / "odd");
    odd.lk.setEdit1("hus");
    EXPECT_EQ(odd.view.box[0].text, "Utordruta");

    // One that cannot be read is an error the window shows.
    std::filesystem::create_directories(dir / "piped");
    ASSERT_EQ(::mkfifo((dir / "piped/halt.lex").c_str(), 0600), 0);
    Rig piped(dir / "piped");
    EXPECT_THROW(piped.lk.setEdit1("hus"), FileError);
}

TEST_F(Latin1Lexicon, ExtensionFoldersFollowTheLexicon) {
    dir.write("sva/halt.lex", letterFile("h", ".hus\ndwelling\n"));
    dir.write("svb/halt.lex", letterFile("h", ".hus\nresidence\n"));
    dir.write("svutv/halt.lex", letterFile("h", ".hus\nabode\n"));
    Rig r(dir / "sv");
    r.lk.setEdit1("hus");
    EXPECT_EQ(r.slots(), (std::vector<std::string>{".hus", "house", "home", ".hus", "dwelling",
                                                   ".hus", "residence", ".hus", "abode"}));
    EXPECT_TRUE(r.st.UtvFunnen);
    EXPECT_EQ(r.st.TillaggAntal, 3);
    EXPECT_TRUE(r.view.LabelPAlt2Visible);
    EXPECT_EQ(r.view.PanelColour, kClInactiveGradient);

    // A word starting with ä is searched once per folder, never twice.
    dir.write("sva/5alt.lex", letterFile("5", ".\xE4pple\n\xE4ppeltr\xE4" "d\n"));
    r.lk.setEdit1("\xC3\xA4ppl");
    EXPECT_EQ(r.slots(), (std::vector<std::string>{".\xE4pple", "apple", ".\xE4pple",
                                                   "\xE4ppeltr\xE4" "d"}));
}

TEST(Lookup, Utf8LexiconFillsHeadwordAndComments) {
    test::TempDir dir;
    dir.write("sv/halt.lex", letterFile("h", ".hus\nhouse\nhome\n.hytt\ncabin\n"));
    dir.write("sv/hcom.lex", ".h\nh\n.hund\nfel\n.hus\nEtt hus.\n@@ ett hus, huset\nRad 2\n"
                             ".hytt\nannat\n");
    Rig r(dir / "sv", true);
    r.lk.setEdit1("hus");
    EXPECT_EQ(r.view.Edit2, ".hus");
    EXPECT_EQ(r.view.Edit2Colour, kClWindow);
    EXPECT_EQ(r.view.box[0].font, kBlack);
    EXPECT_EQ(r.view.comments, (std::vector<std::string>{"Ett hus.", "Rad 2"}));
    EXPECT_TRUE(r.view.EditCom1Visible);
    EXPECT_EQ(r.view.EditCom1, "   ett hus, huset");

    r.lk.setEdit1("hu"); // nearest entry: its comments, the box in yellow
    EXPECT_EQ(r.view.Edit2, ".hus");
    EXPECT_EQ(r.view.Edit2Colour, kYellow);
    EXPECT_FALSE(r.st.Exakt);
}

// The end marker is no entry: a word after the last entry shows nothing, as
// a missing letter file, in the boxes, the headword box, the comments and
// the slots that paging reaches.
TEST(Lookup, AWordAfterTheLastEntryShowsNothing) {
    test::TempDir dir;
    dir.write("sv/halt.lex", letterFile("h", ".hus\nhouse\n.hz\nzed\n"));
    dir.write("sv/hcom.lex", letterFile("h", ".hus\nEtt hus.\n"));
    dir.write("sv/talt.lex", letterFile("t", ".tak\nroof\n"));
    dir.write("sva/halt.lex", letterFile("h", ".hus\ndwelling\n"));
    Rig r(dir / "sv", true);
    r.lk.setEdit1("hus");
    const std::vector<std::string> shown = r.boxes();
    r.lk.setEdit1("tz");
    EXPECT_EQ(r.boxes(), shown);
    EXPECT_EQ(r.view.Edit2, "");
    EXPECT_TRUE(r.view.comments.empty());
    EXPECT_FALSE(r.st.ExaktNagon);
    EXPECT_EQ(r.st.entriesRead, 0);

    r.lk.setEdit1("hz"); // after the extension folder's last entry
    EXPECT_EQ(r.slots(), (std::vector<std::string>{".hz", "zed"}));
}

// One-character headwords of signs compare alike (the first character
// counts as any other first letter): each typed sign finds its own entry,
// the full stop too, whichever stands first.
TEST(Lookup, EachOneCharacterSignFindsItsOwnEntry) {
    for (const std::string body : {"..\npunkt\n.,\nkomma\n.;\nsemikolon\n",
                                   ".;\nsemikolon\n.,\nkomma\n..\npunkt\n"}) {
        test::TempDir dir;
        dir.write("sv/{alt.lex", letterFile("{", body));
        Rig r(dir / "sv", true);
        for (const auto& [typed, alt] : std::vector<std::pair<std::string, std::string>>{
                 {".", "punkt"}, {",", "komma"}, {";", "semikolon"}}) {
            r.lk.setEdit1(typed);
            EXPECT_EQ(r.slots(), (std::vector<std::string>{"." + typed, alt})) << typed << body;
        }
    }
}

TEST(Lookup, PhraseAfterTheEntryTurnsThePanelYellow) {
    test::TempDir dir;
    dir.write("sv/galt.lex", letterFile("g", ".god\ngood\n.god morgon\ngood morning\n.gul\nyellow\n"));
    Rig r(dir / "sv");
    r.lk.setEdit1("god");
    EXPECT_TRUE(r.st.FrasFlagga);
    EXPECT_EQ(r.view.PanelColour, kYellow);
    r.lk.setEdit1("gul");
    EXPECT_EQ(r.view.PanelColour, kClInactiveGradient);

    r.lex.LexDir = r.lex.Lex2Dir = dir / "sv";
    r.lex.Lex1Dir = dir / "other";
    r.lk.setEdit1("gu");
    EXPECT_EQ(r.view.PanelColour, kBlue); // Lexicon 2 shows on a blue panel
}

TEST(Lookup, PagingMovesTheWindowOneSlot) {
    test::TempDir dir;
    dir.write("sv/balt.lex", letterFile("b", ".bra\ngood\nwell\n#k fine\nnice\ngreat\n"));
    Rig r(dir / "sv");
    r.lk.setEdit1("bra");
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"good", "well", "fine"}));
    EXPECT_EQ(r.view.box[2].background, kFuchsia);
    EXPECT_TRUE(r.view.LabelPAlt2Visible);
    EXPECT_FALSE(r.view.LabelPAlt1Visible);
    r.lk.LabelPAlt2Click();
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"well", "fine", "nice"}));
    EXPECT_EQ(r.view.box[1].background, kFuchsia);
    EXPECT_EQ(r.view.box[2].background, kClWindow);
    EXPECT_TRUE(r.view.LabelPAlt1Visible);
    r.lk.LabelPAlt2Click();
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"fine", "nice", "great"}));
    EXPECT_FALSE(r.view.LabelPAlt2Visible);
    r.lk.LabelPAlt1Click();
    r.lk.LabelPAlt1Click();
    EXPECT_EQ(r.boxes(), (std::vector<std::string>{"good", "well", "fine"}));
    EXPECT_FALSE(r.view.LabelPAlt1Visible);
    EXPECT_TRUE(r.view.LabelPAlt2Visible);
}

// A colour-coded box keeps the text colour of its code: white on red and
// lime, black on yellow, when the word is found exactly in a UTF-8 lexicon
// (black text for the others) and after paging there and back.
TEST(Lookup, ColourCodedBoxesKeepTheirTextColour) {
    test::TempDir dir;
    dir.write("sv/falt.lex", letterFile("f", ".f\xC3\xA4rg\n#x red\n#o lime\n#z yellow\nplain\n"));
    Rig r(dir / "sv", true);
    r.lk.setEdit1("f\xC3\xA4rg");
    auto look = [&] {
        std::vector<std::pair<Colour, Colour>> v;
        for (const auto& b : r.view.box) v.emplace_back(b.background, b.font);
        return v;
    };
    const std::vector<std::pair<Colour, Colour>> first = {
        {kRed, kWhite}, {0x00FF00, kWhite}, {kYellow, kBlack}};
    EXPECT_EQ(look(), first);
    r.lk.LabelPAlt2Click();
    EXPECT_EQ(r.view.box[2].text, "plain");
    EXPECT_EQ(r.view.box[2].font, kBlack);
    r.lk.LabelPAlt1Click();
    EXPECT_EQ(look(), first);
}

TEST(Lookup, RichTextCommentIsCleaned) {
    test::TempDir dir;
    dir.write("sv/aalt.lex", letterFile("a", ".aa\n&#229;\n"));
    dir.write("sv/acom.lex", ".a\na\n.aa\nQFZ\n{\\rtf1 \\'e5ngen\\par}\nh\\'f6st\n");
    Rig r(dir / "sv", true);
    r.lk.setEdit1("aa");
    ASSERT_EQ(r.view.comments.size(), 4u);
    EXPECT_EQ(r.view.comments[0], "QFZ    \\u229?;");
    EXPECT_EQ(r.view.comments[1], " ");
    EXPECT_EQ(r.view.comments[2], "{\\rtf1 \xC3\xA5ngen        ");
    EXPECT_EQ(r.view.comments[3], "h\xC3\xB6st   ");
}

} // namespace
} // namespace vokabo
