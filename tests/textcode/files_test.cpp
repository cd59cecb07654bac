#include "textcode/files.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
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
