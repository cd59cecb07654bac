#include "lexicon/lookup.h"
#include "lextools/insertion.h"

#include "temp_lexicon.h"
#include "textcode/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vokabo {
namespace {

using test::letterFile;

// A window's worth of look-up state over one lexicon folder.
struct Rig {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    Lookup lk{lex, st, view, code, paths};

    explicit Rig(const std::string& dir, bool utf = false) {
        lex.Lex1Dir = lex.LexDir = dir;
        lex.Lex2Dir = dir + "-2";
        lex.Lex1Ok = true;
        lex.UtfLex = utf;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> r;
        for (const auto& b : view.box)
            if (b.visible) r.push_back(b.text);
        return r;
    }
    std::vector<std::string> slots() const {
        return {st.Alt.begin(), st.Alt.begin() + st.AltAntal};
    }
};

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

// A UTF-8 lexicon made by the insertion: a word typed with a capital finds
// its entry in every script, and a capitalised headword is found either way.
TEST(Lookup, CapitalFirstLettersFindTheirEntriesInUtf8Lexicons) {
    test::TempDir dir;
    const std::string list = dir.write(
        "list.txt",
        "\xC3\xB6ga / eye\n\xC3\x96sterrike / Austria\n\xC3\xB6vrig / other\n"
        "\xC3\xA5ka / go\n\xC3\xA4gg / egg\n\xC3\x84ngelholm / a town\n"
        "\xD0\xB4\xD0\xBE\xD0\xBC / house\n\xD0\x94\xD1\x83\xD0\xBD\xD0\xB0\xD0\xB9 / Danube\n"
        "\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0 / mum\n\xCE\xBD\xCE\xB5\xCF\x81\xCF\x8C / water\n");
    InsertionJob job;
    job.listFile = list;
    job.folder = dir / "sv";
    job.utfLex = true;
    std::filesystem::create_directories(job.folder);
    ASSERT_EQ(Insortering(job).unplaced, 0);
    Rig r(dir / "sv", true);
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3\x96ga", "eye"},            // Öga
        {"\xC3\x96GA", ""},               // later letters keep their case
        {"\xC3\xB6sterrike", "Austria"},  // österrike finds Österrike
        {"\xC3\x96vrig", "other"},
        {"\xC3\x85ka", "go"},
        {"\xC3\x84gg", "egg"},
        {"\xC3\xA4ngelholm", "a town"},
        {"\xD0\x94\xD0\xBE\xD0\xBC", "house"},      // Дом
        {"\xD0\xB4\xD1\x83\xD0\xBD\xD0\xB0\xD0\xB9", "Danube"},
        {"\xD0\x9C\xD0\xB0\xD0\xBC\xD0\xB0", "mum"}, // Мама
        {"\xCE\x9D\xCE\xB5\xCF\x81\xCF\x8C", "water"}, // Νερό
    };
    for (const auto& [word, first] : cases) {
        r.lk.setEdit1(word);
        EXPECT_EQ(r.st.Exakt, !first.empty()) << word;
        EXPECT_EQ(r.st.ExaktNagon, !first.empty()) << word;
        if (!first.empty()) {
            EXPECT_EQ(r.view.box[0].text, first) << word;
        }
    }
}

// A one-letter headword merges into the letter entry at the top of its file;
// the look-up shows it there, and only where it holds more than the letter.
TEST(Lookup, OneLetterHeadwordsAreFound) {
    for (bool utf : {false, true}) {
        test::TempDir dir;
        dir.write("sv/ialt.lex", letterFile("i", ".ibland\nsometimes\n"));
        dir.write("sv/aalt.lex", letterFile("a", ".arm\narm\n"));
        const std::string list = dir.write("list.txt", "i / in / into\nis / ice\n");
        InsertionJob job;
        job.listFile = list;
        job.folder = dir / "sv";
        job.utfLex = utf;
        Insortering(job);
        Rig r(dir / "sv", utf);
        for (const char* w : {"i", "I"}) {
            r.lk.setEdit1(w);
            EXPECT_EQ(r.slots(), (std::vector<std::string>{".i", "in", "into"})) << utf << w;
            EXPECT_TRUE(r.st.Exakt) << utf << w;
        }
        r.lk.setEdit1("ib");
        EXPECT_EQ(r.boxes(), std::vector<std::string>{"sometimes"});
        r.lk.setEdit1("a"); // the letter alone: the first entry after it, as always
        EXPECT_EQ(r.slots(), (std::vector<std::string>{".arm", "arm"})) << utf;
        EXPECT_FALSE(r.st.Exakt);
    }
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
