#include "textcode/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vokabo;

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vokabo-files-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// The error box shows these sentences as they are: Swedish, naming the file
// so that a user can read the name, even a one-byte name made elsewhere.
TEST(FileError, SwedishSentenceNamingTheFile) {
    TempDir d;
    const std::string dir = d.path.string();
    std::filesystem::create_directory(d.path / "mapp");
    struct Case {
        std::function<void()> act;
        std::string expected;
    } cases[] = {
        {[&] { writeFileAtomic(d.path / "saknas" / "\xC3\xA5r.txt", "x"); },
         "Filen \"" + dir + "/saknas/\xC3\xA5r.txt\" kan inte skapas: filen eller mappen finns inte."},
        {[&] { writeFileAtomic(d.path / "mapp", "x"); },
         "Filen \"" + dir + "/mapp\" kan inte skapas: namnet \xC3\xA4r en mapp."},
        {[&] { readFile(d.path / "\xE5\xE4\xF6.txt"); }, // Latin-1 åäö
         "Filen \"" + dir + "/\xC3\xA5\xC3\xA4\xC3\xB6.txt\" kan inte \xC3\xB6ppnas."},
        {[&] { readFile(d.path / "mapp"); },
         "Filen \"" + dir + "/mapp\" kan inte \xC3\xB6ppnas."},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf(c.act), c.expected);
}

// Both small-file readers refuse a pipe, a device, a folder, a link loop and
// an oversized file at once, with a sentence that names the file and the
// reason; neither waits on a pipe that has no writer.
TEST(SmallFiles, RefuseWhatIsNoSmallPlainFile) {
    TempDir d;
    const std::string dir = d.path.string();
    ASSERT_EQ(::mkfifo((d.path / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(d.path / "mapp");
    std::filesystem::create_symlink(d.path / "loop", d.path / "loop");
    writeFileAtomic(d.path / "big", std::string(101, 'x'));
    const std::string no = "Filen \"" + dir;
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {d.path / "fifo", no + "/fifo\" kan inte l\xC3\xA4sas: den \xC3\xA4r ingen vanlig fil."},
        {"/dev/zero", "Filen \"/dev/zero\" kan inte l\xC3\xA4sas: den \xC3\xA4r ingen vanlig fil."},
        {d.path / "mapp", no + "/mapp\" kan inte l\xC3\xA4sas: den \xC3\xA4r ingen vanlig fil."},
        {d.path / "loop", no + "/loop\" kan inte \xC3\xB6ppnas: symboliska l\xC3\xA4nkar pekar i en slinga."},
        {d.path / "saknas", no + "/saknas\" kan inte \xC3\xB6ppnas: filen eller mappen finns inte."},
        {d.path / "big", no + "/big\" kan inte l\xC3\xA4sas: den \xC3\xA4r f\xC3\xB6r stor."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf([&] { readSmallFile(c.first, 100); }), c.second);
        EXPECT_EQ(messageOf([&] { SmallFileStream in(c.first, 100); }), c.second);
    }
}

// The stream reads a file up to its limit line by line, and a file that grew
// past the limit after it was opened fails on reading rather than filling
// the memory.
TEST(SmallFiles, StreamReadsUpToTheLimit) {
    TempDir d;
    const auto p = d.path / "t.txt";
    writeFileAtomic(p, "ett\r\ntv\xC3\xA5\n");
    SmallFileStream in(p, 10);
    EXPECT_EQ(readLines(in), (std::vector<std::string>{"ett", "tv\xC3\xA5"}));

    SmallFileStream grown(p, 10);
    {
        std::ofstream more(p, std::ios::app);
        more << "tre\n";
    }
    std::string line;
    EXPECT_THROW(while (readLine(grown, line)) {}, FileError);
}
