#include "document/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
