#include "lexicon/letter_files.h"
#include "lextools/insertion.h"
#include "lextools/letter_merge.h"
#include "lextools/reversal.h"
#include "lextools/word_list.h"
#include "textcode/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace vokabo {
namespace {

using testing::slurp;
using testing::TempFolder;

std::vector<ListEntry> parse(const std::string& text, ListSeparators seps = {}) {
    std::istringstream in(text);
    ListReader r(in, seps);
    std::vector<ListEntry> out;
    ListEntry e;
    while (r.next(e)) out.push_back(e);
    return out;
}

TEST(WordList, ParsesItemsSeparatorsAndContinuations) {
    auto v = parse("hus / house / home \\ building\n"
                   "\n"
                   "abc\n"
                   "hus/house\n"
                   "l.ng / very long trans+dropped\n"
                   "\n"
                   "lation / x\n"
                   "ab / &#229;\n");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].headword, "hus");
    EXPECT_EQ(v[0].translations, (std::vector<std::string>{"house", "home"}));
    EXPECT_EQ(v[0].comments, (std::vector<std::string>{"building"}));
    // Without the space the last headword letter becomes an item of its own.
    EXPECT_EQ(v[1].translations, (std::vector<std::string>{"s", "house"}));
    // Full stops leave the headword; the item goes on with the next non-empty line.
    EXPECT_EQ(v[2].headword, "lng");
    EXPECT_EQ(v[2].translations, (std::vector<std::string>{"very long translation", "x"}));
    EXPECT_EQ(v[3].translations, (std::vector<std::string>{"&#229"})); // trimmed

    // With "#" as continuation, "&#" belongs to a character reference.
    ListSeparators hash;
    hash.continuation = '#';
    auto h = parse("ab / &#229;x#\nyz\n", hash);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].translations, (std::vector<std::string>{"&#229;xyz"}));
}

// Found by fuzzing: an item or headword ending in CR (a CR inside a list
// line) would be written into a letter file and read back without it, so
// the fast insertion and the per-entry process disagreed. The CR goes.
TEST(WordList, ACarriageReturnAtAnItemsEndGoes) {
    auto v = parse("hus\r / house\r / home \r\\ building\r\r\n");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].headword, "hus");
    EXPECT_EQ(v[0].translations, (std::vector<std::string>{"house", "home"}));
    EXPECT_EQ(v[0].comments, (std::vector<std::string>{"building"}));
    ListSeparators exact;
    exact.exactItems = true;
    EXPECT_EQ(parse("hus / house \r\n", exact)[0].translations, (std::vector<std::string>{"house"}));
}

TEST(WordList, LimitsItemsAndSeparators) {
    std::string line = "ord";
    for (int i = 0; i < 60; ++i) line += " / a" + std::to_string(i) + " \\ c" + std::to_string(i);
    auto v = parse(line.substr(0, 255) + "\n");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_LE(v[0].translations.size(), kItemsPerEntry);

    EXPECT_FALSE(listSeparators(" // ", "", ""));
    auto s = listSeparators(" ; ", "", " ");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, ';');
    EXPECT_EQ(s->comment, '\\');
    EXPECT_EQ(s->continuation, -1);
}

struct Lex {
    TempFolder tmp;
    std::string folder = tmp.sub("lex");
    ToolResult insert(const std::string& list, InsertionJob job = {}) {
        job.listFile = tmp.write("list.txt", list);
        job.folder = folder;
        return Insortering(job);
    }
    std::string file(const std::string& name) const { return slurp(folder + "/" + name); }
};

const std::string kEnd = "\xC3\xBF\xC3\xBF\xC3\xBF";

TEST(Insertion, IntoEmptyFolderMakesAllFilesAndEntries) {
    Lex lex;
    auto r = lex.insert("hus / house / home \\ building\n");
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.unplaced, 0);
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(lex.folder))
        files += e.path().extension() == ".lex";
    EXPECT_EQ(files, 84u);
    EXPECT_EQ(lex.file("halt.lex"), ".h\nh\n.hus\nhouse\nhome\n.h" + kEnd + "\nFilslutsindikering\n");
    EXPECT_EQ(lex.file("hcom.lex"), ".h\nh\n.hus\nbuilding\n.h" + kEnd + "\nFilslutsindikering\n");
    // The backup holds the file before the last entry that touched it.
    EXPECT_EQ(lex.file("halt.bak"), letterFileTemplate("h"));
}

TEST(Insertion, MergesWithExistingEntries) {
    Lex lex;
    lex.insert("hus / house\n");
    lex.insert("hus / house / hut\nHus / cottage\nhu / prefix\nabc\n");
    EXPECT_EQ(lex.file("halt.lex"), ".h\nh\n.hu\nprefix\n.hus\nhouse\nhut\ncottage\n.h" + kEnd +
                                        "\nFilslutsindikering\n");
    // A line without a separator enters nothing but cleans its letter file.
    std::string messy = ".g\ng\n\n.gas\ngas\ngas\n\n.g" + kEnd + "\nFilslutsindikering\n";
    lex.tmp.write("lex/galt.lex", messy);
    lex.insert("gurka\n");
    EXPECT_EQ(lex.file("galt.lex"), ".g\ng\n.gas\ngas\n.g" + kEnd + "\nFilslutsindikering\n");
    EXPECT_EQ(lex.file("galt.bak"), messy);
}

TEST(Insertion, OneByteWordsAfterTheFirstLetterArePlacedBeforeTheEndMarker) {
    Lex lex;
    // l\xE5ng, m\xE5nga: the second byte is above 0xC3 in the one-byte code.
    auto r = lex.insert("l\xE5ng / long\nm\xE5nga / many\ns\xE4ga / say\n");
    EXPECT_EQ(r.unplaced, 0);
    EXPECT_EQ(lex.file("lalt.lex"), ".l\nl\n.l\xE5ng\nlong\n.l" + kEnd + "\nFilslutsindikering\n");
    EXPECT_NE(lex.file("salt.lex").find(".s\xE4ga\nsay\n.s" + kEnd), std::string::npos);
}

TEST(Insertion, StopsWithItsMessages) {
    Lex lex;
    InsertionJob job;
    job.sep1 = " // ";
    auto r = lex.insert("hus / house\n", job);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.status, kSepMessageInsert);
    EXPECT_EQ(lex.file("halt.lex"), letterFileTemplate("h")); // letter files are still made

    job = {};
    job.listFile = lex.tmp.str() + "/missing.txt";
    job.folder = lex.folder;
    r = Insortering(job);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.status, kSourceMissing);
}

TEST(Insertion, CountsEntriesWithoutAPlace) {
    Lex lex;
    // A file without end marker has no place. Words whose first character
    // has no letter of its own ("-", "0") share the file of "{".
    lex.tmp.write("lex/kalt.lex", ".k\nk\n");
    auto r = lex.insert("-ism / ism\n0ord / zero\nkatt / cat\nhus / house\n");
    EXPECT_EQ(r.unplaced, 1);
    EXPECT_NE(r.status.find("1 poster"), std::string::npos);
    EXPECT_EQ(lex.file("kalt.lex"), ".k\nk\n");
    EXPECT_EQ(lex.file("{alt.lex"), ".{\n{\n.-ism\nism\n.0ord\nzero\n.{" + kEnd +
                                        "\nFilslutsindikering\n");
}

TEST(Insertion, APipeInPlaceOfALetterFileIsAFileErrorNotAHang) {
    Lex lex;
    lex.insert("hus / house\n");
    std::filesystem::remove(lex.folder + "/halt.lex");
    ASSERT_EQ(::mkfifo((lex.folder + "/halt.lex").c_str(), 0600), 0);
    EXPECT_THROW(lex.insert("hus / home\n"), FileError);
    EXPECT_EQ(lex.file("galt.lex"), letterFileTemplate("g")); // nothing half-done
}

TEST(Insertion, UtfLexiconFilesLettersByTheirLookupLetter) {
    Lex lex;
    InsertionJob job;
    job.utfLex = true;
    lex.insert("\xC3\xA4gg / egg\n\xC3\xA9t\xC3\xA9 / summer\n", job);
    EXPECT_NE(lex.file("\xC3\xA4" "alt.lex").find(".\xC3\xA4gg\negg\n"), std::string::npos);
    EXPECT_NE(lex.file("aalt.lex").find(".\xC3\xA9t\xC3\xA9\nsummer\n"), std::string::npos);
    // A capital goes where its small letter goes and merges with its entry;
    // м, н have files of their own.
    lex.insert("\xC3\x84gg / Egg\n\xC3\x96sterrike / Austria\n\xC3\xB6ga / eye\n"
               "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 / Moscow\n"
               "\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0 / mum\n\xD0\xBD\xD0\xB5\xD1\x82 / no\n", job);
    EXPECT_NE(lex.file("\xC3\xA4" "alt.lex").find(".\xC3\xA4gg\negg\nEgg\n"), std::string::npos);
    EXPECT_NE(lex.file("\xC3\xB6" "alt.lex").find(".\xC3\xB6ga\neye\n.\xC3\x96sterrike\nAustria\n"),
              std::string::npos);
    EXPECT_NE(lex.file("|alt.lex").find(".\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0\nmum\n"
                                        ".\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\nMoscow\n"),
              std::string::npos);
    EXPECT_NE(lex.file("}alt.lex").find(".\xD0\xBD\xD0\xB5\xD1\x82\nno\n"), std::string::npos);
}

TEST(Insertion, AnExactListMergesOnlyWhatTheLookUpCannotTellApart) {
    Lex lex;
    InsertionJob job;
    job.utfLex = job.exactItems = true;
    job.sep1 = " / ";
    lex.insert("NATO / OTAN\nNato / Nato-land\nnATO / OTAN-land\n", job);
    const std::string n = lex.file("nalt.lex");
    EXPECT_NE(n.find(".NATO\nOTAN\nOTAN-land\n"), std::string::npos) << n;
    EXPECT_NE(n.find(".Nato\nNato-land\n"), std::string::npos) << n;
    // A hand-made list keeps the old rule: every letter's case folded.
    Lex hand;
    hand.insert("NATO / OTAN\nNato / Nato-land\n", {});
    EXPECT_EQ(hand.file("nalt.lex").find(".Nato"), std::string::npos);
}

// A program or an image is no list: nothing of it reaches the letter files.
TEST(Insertion, ABinaryFileIsNoList) {
    Lex lex;
    std::string binary = "\x7F" "ELF\x02\x01\x01";
    binary += std::string(40, '\0') + "hus / house\n";
    const ToolResult r = lex.insert(binary);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.status, kSourceNotText);
    EXPECT_EQ(lex.file("halt.lex").find("hus"), std::string::npos);
    ListReverseJob job;
    job.listFile = lex.tmp.str() + "/list.txt";
    int lines = 0;
    const ToolResult w = Listomvandning(job, [&](std::string_view) { ++lines; });
    EXPECT_EQ(w.status, kSourceNotText);
    EXPECT_EQ(lines, 0);
    // Text with accents, tabs and CR LF is a list.
    EXPECT_FALSE(lex.insert("h\xC3\xA4st\t/ horse\r\nhus / house\f\n").stopped);
    // So is a list whose chosen separators are control bytes.
    InsertionJob ctl;
    ctl.sep1 = "\x1F";
    ctl.sep2 = "\x1E";
    ctl.sep3 = "\x1D";
    ctl.exactItems = true;
    EXPECT_FALSE(lex.insert("bil \x1F car \x1E a note\nbok \x1F book\n", ctl).stopped);
    EXPECT_NE(lex.file("balt.lex").find(".bil\ncar\n"), std::string::npos) << lex.file("balt.lex");
}

// A read-only letter file stops the run with its name and nothing changes;
// a letter file that is a link gets the entry in the file it points to.
TEST(Insertion, KeepsReadOnlyLetterFilesAndWritesThroughLinks) {
    Lex lex;
    lex.insert("hus / house\n");
    const std::string halt = lex.folder + "/halt.lex";
    const std::string before = lex.file("halt.lex"), bak = lex.file("halt.bak");
    ::chmod(halt.c_str(), 0444);
    try {
        lex.insert("hund / dog\n");
        ADD_FAILURE() << "a read-only letter file was replaced";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(halt), std::string::npos) << e.what();
    }
    EXPECT_EQ(lex.file("halt.lex"), before);
    EXPECT_EQ(lex.file("halt.bak"), bak);
    ::chmod(halt.c_str(), 0644);

    const std::string shared = lex.tmp.sub("shared") + "/halt.lex";
    std::filesystem::rename(halt, shared);
    std::filesystem::create_symlink(shared, halt);
    lex.insert("hund / dog\n");
    EXPECT_TRUE(std::filesystem::is_symlink(halt));
    EXPECT_NE(slurp(shared).find(".hund\ndog\n.hus\nhouse\n"), std::string::npos) << slurp(shared);
}

TEST(LetterMerge, OrderRulesAndEndMarker) {
    EXPECT_TRUE(insertionComesFirst("hu", ".hus"));
    EXPECT_TRUE(insertionComesFirst("hus", ".hus"));
    EXPECT_FALSE(insertionComesFirst("hu", ".hu"));
    EXPECT_FALSE(insertionComesFirst("hut", ".hus"));
    // A one-letter word follows the letter entry and the one-letter entries.
    EXPECT_FALSE(insertionComesFirst("h", ".h"));
    EXPECT_FALSE(insertionComesFirst("\xE9", ".a"));
    EXPECT_TRUE(insertionComesFirst("\xE9", ".ab"));
    EXPECT_TRUE(insertionComesFirst("l\xE5ng", ".l" + kEnd));
    EXPECT_TRUE(insertionFound("Hus", ".hus"));
    EXPECT_TRUE(insertionFound("h", ".H"));
    EXPECT_FALSE(insertionFound("\xE9", ".a")); // é is no a
    EXPECT_FALSE(insertionFound("h" + kEnd.substr(0, 4), ".h" + kEnd));
    EXPECT_TRUE(reversalComesFirst("hus", ".hus"));
    EXPECT_TRUE(reversalComesFirst("hu", ".hu"));
    EXPECT_TRUE(reversalComesFirst("a", ".ab")); // as the insertion: after the one-letter entries
    EXPECT_FALSE(reversalComesFirst("a", ".\xE9"));
    EXPECT_FALSE(reversalComesFirst("hut", ".hus"));
    EXPECT_TRUE(isEndMarker(".\xC3\xA4" + kEnd));
    // Clean sorted files are indexed; hand-written disorder takes the plain pass.
    EXPECT_TRUE(InsertionFile({".h", "h", ".ha", "x", ".hu", "y", ".h" + kEnd, "F"}).indexed());
    EXPECT_FALSE(InsertionFile({".h", "h", ".hu", "x", ".ha", "y", ".h" + kEnd, "F"}).indexed());
    EXPECT_FALSE(InsertionFile({".h", "h", "", ".hu", "y", ".h" + kEnd, "F"}).indexed());
    EXPECT_TRUE(ReversalFile({".h", "h", ".ha", "", ".hu", "y", ".h" + kEnd, "F"}).indexed());
    // A short line after a compared headword; the first headword is the letter entry.
    EXPECT_FALSE(ReversalFile({".h", "h", ".ha", "x", ".h", "h", ".h" + kEnd, "F"}).indexed());
    EXPECT_TRUE(ReversalFile({".ha", "x", ".h", "h", ".h" + kEnd, "F"}).indexed());
    EXPECT_FALSE(isEndMarker(".hus" + kEnd));
}

TEST(LetterMerge, AnExactListKeepsApartWhatTheLookUpTellsApart) {
    // The look-up folds only the first letter: "Nato" merged into NATO (or
    // "us" into US) could never be found again.
    const std::vector<std::string> file = {".n", "n", ".NATO", "OTAN", ".n" + kEnd, "F"};
    const HeadwordEquality lookUp{true, 0};
    for (bool indexed : {true, false}) {
        std::vector<std::string> lines = file;
        if (!indexed) lines.insert(lines.begin() + 4, {".nz", "x", ".nb", "y"}); // the plain pass
        InsertionFile exact(lines, true, lookUp);
        ASSERT_EQ(exact.indexed(), indexed);
        ASSERT_TRUE(exact.merge("Nato", {"Nato-land"}, true));
        ASSERT_TRUE(exact.merge("NATO", {"OTAN-land"}, true));
        EXPECT_NE(exact.text().find(".NATO\nOTAN\nOTAN-land\n"), std::string::npos) << exact.text();
        EXPECT_NE(exact.text().find(".Nato\nNato-land\n"), std::string::npos) << exact.text();
    }
    EXPECT_FALSE(insertionFound("us", ".US", true, lookUp));
    EXPECT_TRUE(insertionFound("\xCE\xA0\xCE\xBF\xCF\x85", ".\xCF\x80\xCE\xBF\xCF\x85", true, lookUp));
    EXPECT_TRUE(insertionFound("us", ".US", true)); // a hand-made list still folds every letter
}

} // namespace
} // namespace vokabo
