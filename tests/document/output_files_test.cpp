#include "document/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "textcode/files.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

class TempDir {
  public:
    TempDir() {
        path = fs::temp_directory_path() /
               ("vokabo_doc_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;

  private:
    static inline int counter = 0;
};

void write(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

} // namespace

TEST(OutputFiles, SplitsEveryKindOfLineEnd) {
    const struct {
        std::string in;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\r\n\r", {"", ""}},
        {"a\n\r\n", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitAnyLineEnds(c.in), c.lines) << c.in;
}

TEST(OutputFiles, MirrorGetsLfLinesAndAnsiLoadConverts) {
    TempDir d;
    write(d / "in.txt", "r\xe4ksm\xf6rg\xe5s\r\nrad 2\rsista");
    const std::string mirror = d / "mirror.htm";
    CodeSettings s;
    auto ansi = LoadViaMirror(d / "in.txt", true, s, mirror);
    EXPECT_EQ(ansi, (std::vector<std::string>{"räksmörgås", "rad 2", "sista"}));
    EXPECT_EQ(readFile(mirror), "r\xe4ksm\xf6rg\xe5s\nrad 2\nsista\n");
    // A UTF-8 load through the mirror leaves the bytes as they are.
    auto raw = LoadViaMirror(d / "in.txt", false, s, mirror);
    EXPECT_EQ(raw[0], "r\xe4ksm\xf6rg\xe5s");
}

TEST(OutputFiles, AnsiSaveKeepsTheUtf8NameAndOneByteNamesAreStillFound) {
    TempDir d;
    CodeSettings s;
    const std::vector<std::string> lines = {"Hej på dig", "", "€ och 中"};
    const std::string name = d / "åäö_ansi.txt";
    SaveUtfilAnsi(name, lines, s);
    // The name stays UTF-8, as on this platform; the content is one-byte.
    ASSERT_TRUE(fileExists(name));
    EXPECT_FALSE(fileExists(d / "\xe5\xe4\xf6_ansi.txt"));
    EXPECT_EQ(readFile(name), "Hej p\xe5 dig\n\n" + Utf8ToKod("€ och 中", s) + "\n");
    EXPECT_EQ(LoadViaMirror(name, true, s, d / "m.htm")[0], lines[0]);

    // A file saved elsewhere under its one-byte name is found by the same name.
    writeFileAtomic(d / "sv\xe5r.txt", "gr\xe5\n");
    EXPECT_EQ(LoadViaMirror(d / "svår.txt", true, s, d / "m.htm")[0], "grå");
}

TEST(OutputFiles, Utf8SaveEndsEveryLineWithLf) {
    TempDir d;
    saveUtf8(d / "u.txt", {"åäö", "x"});
    EXPECT_EQ(readFile(d / "u.txt"), "åäö\nx\n");
    saveUtf8(d / "empty.txt", {});
    EXPECT_EQ(readFile(d / "empty.txt"), "");
}

TEST(OutputFiles, FailedSavesLeaveNoBrokenFile) {
    TempDir d;
    CodeSettings s;
    write(d / "keep.txt", "old\n");
    fs::create_directory(d.path / "folder.txt");
    // A folder in the way, a missing folder: an error, and nothing written.
    EXPECT_THROW(saveUtf8(d / "folder.txt", {"new"}), FileError);
    EXPECT_THROW(SaveUtfilAnsi(d / "nodir/x.txt", {"new"}, s), FileError);
    EXPECT_FALSE(fs::exists(d.path / "nodir"));
    EXPECT_TRUE(fs::is_directory(d.path / "folder.txt"));
    EXPECT_EQ(readFile(d / "keep.txt"), "old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 2);
}

TEST(OutputFiles, LoadingWhatIsNotThereThrows) {
    TempDir d;
    CodeSettings s;
    EXPECT_THROW(LoadViaMirror(d / "missing.txt", true, s, d / "m.htm"), FileError);
    EXPECT_THROW(loadUtf8Lines(d.path.string()), FileError); // a folder
    EXPECT_FALSE(fileExists(d / "m.htm"));
}

TEST(OutputFiles, NamesAreCutTo255Bytes) {
    CodeSettings s;
    EXPECT_EQ(kodFileName(std::string(300, 'a'), s).size(), 255u);
    EXPECT_EQ(kodFileName("/tmp/å", s), "/tmp/\xe5");
    EXPECT_EQ(utfilDirOf("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(utfilDirOf("c.txt"), "");
}

TEST(OutputFiles, AnsiLoadReadsEveryByteAsACharacter) {
    const struct {
        int bias;
        std::string bytes, utf8;
    } cases[] = {
        // Latin-1 signs of 0x80-0xBF, which used to read as U+FFFD.
        {0, "\xa3\xb0\xa7\xbd\xab\xbb\xa0", "£°§½«»\u00a0"},
        {0, "\x80\x9f", "\u0080\u009f"},
        // UTF-8 bytes in an ANSI file are one-byte characters like any other.
        {0, "\xe4\xb8\xad", "ä¸\u00ad"},
        {0, "\xc3\xa5", "Ã¥"},
        // A bias moves the bytes from 0xC0; those below stay Latin-1.
        {848, "\xc0\xff\xa7 a", "Ая§ a"},
        {720, "\xc1", "Α"},
        // A byte whose code would be no character keeps its own value.
        {0xD800 - 0xC0, "\xc0\xc1", "À" + std::string("Á")},
        {-0x100, "\xc0", "À"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ansiToUtf8(c.bytes, c.bias), c.utf8) << c.bias << " " << c.bytes;
}

TEST(OutputFiles, AnsiSaveTellsWhatItCannotHold) {
    const struct {
        int bias;
        std::string text;
        std::size_t unheld;
    } cases[] = {
        {0, "Räksmörgås £ ° § ½ « » ÿ", std::string::npos},
        {0, "", std::string::npos},
        {0, "ab п", 3},
        {0, "中", 0},
        {0, "€", 0},
        {0, "x😀", 1},
        {848, "Добрый день", std::string::npos},
        {848, "Да é", 5},    // é would read back as й
        {720, "Α + Ω", std::string::npos},
        {720, "Α Д", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ansiUnheld(c.text, c.bias), c.unheld) << c.bias << " " << c.text;
        // What is held comes back unchanged through a save and a load.
        if (c.unheld == std::string::npos) {
            EXPECT_EQ(ansiToUtf8(Utf8ToKod(c.text, c.bias), c.bias), c.text) << c.text;
        }
    }
}

TEST(OutputFiles, AnsiFileRoundTripsThroughLoadAndSave) {
    TempDir d;
    CodeSettings s;
    std::string every;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r') every += static_cast<char>(b);
    write(d / "all.txt", every + "\n");
    const auto lines = LoadViaMirror(d / "all.txt", true, s, d / "m.htm");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(isValidUtf8(lines[0]));
    EXPECT_EQ(ansiUnheld(lines[0], 0), std::string::npos);
    SaveUtfilAnsi(d / "again.txt", lines, s);
    EXPECT_EQ(readFile(d / "again.txt"), every + "\n");
}

TEST(OutputFiles, OnlyPlainFilesAreLoaded) {
    TempDir d;
    CodeSettings s;
    write(d / "plain.txt", "hej\n");
    fs::create_symlink(d / "plain.txt", d.path / "link.txt");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    const struct {
        std::string name;
        LoadTarget::Kind kind;
    } cases[] = {
        {d / "plain.txt", LoadTarget::Plain}, {d / "link.txt", LoadTarget::Plain},
        {d / "fifo", LoadTarget::NotPlain},   {"/dev/zero", LoadTarget::NotPlain},
        {d.path.string(), LoadTarget::NotPlain}, {d / "missing", LoadTarget::Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadTarget(c.name).kind, c.kind) << c.name;
    EXPECT_EQ(loadTarget(d / "plain.txt").size, 4u);
    // A FIFO that no writer opens is refused, not waited on.
    EXPECT_THROW(loadUtf8Lines(d / "fifo"), FileError);
    EXPECT_THROW(LoadViaMirror(d / "fifo", true, s, d / "m.htm"), FileError);
    EXPECT_THROW(loadUtf8Lines("/dev/zero"), FileError);
    // Without a mirror name the file is read and nothing else is written.
    EXPECT_EQ(LoadViaMirror(d / "plain.txt", true, s, ""), std::vector<std::string>{"hej"});
    EXPECT_FALSE(fs::exists(d.path / "m.htm"));
}

TEST(OutputFiles, StampChangesWithEveryWrite) {
    TempDir d;
    EXPECT_FALSE(fileStamp(d / "f.htm"));
    writeFileAtomic(d / "f.htm", "a");
    const auto first = fileStamp(d / "f.htm");
    ASSERT_TRUE(first);
    EXPECT_EQ(fileStamp(d / "f.htm"), first);
    // Another writer's content of the same size replaces the file.
    writeFileAtomic(d / "f.htm", "b");
    EXPECT_NE(fileStamp(d / "f.htm"), first);
}
