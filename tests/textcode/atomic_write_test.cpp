// Writes that replace a file whole: they keep its mode, write through a
// symbolic link and refuse a read-only file; names in messages are UTF-8.
#include "textcode/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

// Runs three ways of replacing a file through the same checks, so that a rule kept by one is kept
// by all. Each round makes its own temporary directory, prepares files with known content and
// mode, calls the writer, and then looks at the disk through the standard library and system calls
// instead of the code under test. The directory goes when the round ends, so no round sees
// another's files.
struct Dir {
    fs::path path;
    Dir() {
        // mkdtemp() writes the final name over the six X's, so it needs a buffer of its own that
        // can be changed.
        std::string tmpl = (fs::temp_directory_path() / "vokabo-files-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~Dir() {
        // With an error code remove_all() reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& content, mode_t mode = 0644) const {
        const fs::path p = path / name;
        // The temporary stream closes at the end of this statement, before the mode is set.
        // Setting it afterwards avoids the umask, which could turn 0664 into 0644, and lets a 0444
        // file get its content first.
        std::ofstream(p, std::ios::binary) << content;
        ::chmod(p.c_str(), mode);
        return p;
    }
};

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    // The mask drops the file type bits: 0100640 for a plain file becomes 0640.
    return st.st_mode & 07777;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The ways of replacing a file: whole, streamed, and in a batch.
const std::function<void(const fs::path&, const std::string&)> kWriters[] = {
    [](const fs::path& p, const std::string& s) { writeFileAtomic(p, s); },
    [](const fs::path& p, const std::string& s) {
        AtomicFile f(p);
        // "new" goes in as "n" and "ew", so the pieces must be joined in order. The content needs
        // at least one character, or substr(1) throws.
        f.write(s.substr(0, 1));
        f.write(s.substr(1));
        f.commit();
    },
    [](const fs::path& p, const std::string& s) {
        AtomicBatch b;
        b.add(p, s);
        b.commit();
    },
};

TEST(AtomicWrite, KeepsTheModeAndWritesThroughSymbolicLinks) {
    for (const auto& write : kWriters) {
        Dir d;
        const fs::path own = d.write("own.lex", "old", 0640);
        write(own, "new");
        EXPECT_EQ(slurp(own), "new");
        EXPECT_EQ(modeOf(own), 0640u);

        fs::create_directories(d.path / "shared");
        const fs::path target = d.write("shared/halt.lex", "old", 0664);
        // A relative link target is resolved from the link's own directory, so this leads to the
        // file in "shared".
        fs::create_symlink("shared/halt.lex", d.path / "halt.lex");
        write(d.path / "halt.lex", "new");
        // Renaming a new file onto the link's name would leave a plain file here and the old text
        // in the target.
        EXPECT_TRUE(fs::is_symlink(d.path / "halt.lex"));
        EXPECT_EQ(slurp(target), "new");
        EXPECT_EQ(modeOf(target), 0664u);
        // The search goes into "shared" too, since a temporary may lie beside the link's target.
        for (const auto& e : fs::recursive_directory_iterator(d.path))
            EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos) << e.path();
    }
}

// A rename needs write permission on the directory, not on the file, so mode 0444 alone would not
// stop a replacement. The refusal has to come before it and leave no temporary behind.
TEST(AtomicWrite, ARefusedReadOnlyFileIsNamedAndLeftAsItWas) {
    for (const auto& write : kWriters) {
        Dir d;
        const fs::path p = d.write("halt.lex", "old", 0444);
        try {
            write(p, "new");
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(p.string() + "\" \xC3\xA4r skrivskyddad"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(slurp(p), "old");
        EXPECT_EQ(modeOf(p), 0444u);
        EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
    }
}

// A process number that no process has: a child that has ended and was reaped.
pid_t endedPid() {
    const pid_t pid = ::fork();
    // _exit() ends the child without running the test program's exit handlers. Until the parent
    // reaps it, its number would still count as taken.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(AtomicWrite, RemovesTheTemporariesOfEndedWritersOfTheSameFile) {
    for (const auto& write : kWriters) {
        Dir d;
        const std::string dead = std::to_string(endedPid());
        const std::string live = "1"; // init runs as long as the machine does
        for (const std::string& name : {"ini.tmp~" + dead, "ini.tmp~" + dead + ".4", "ini.tmp~" + live,
                                       "other.tmp~" + dead, "ini.tmp~x" + dead})
            d.write(name, "partial");
        // "ini" does not exist yet, so leftovers must go when a file is first created as well.
        write(d.path / "ini", "new");
        EXPECT_FALSE(fs::exists(d.path / ("ini.tmp~" + dead)));
        EXPECT_FALSE(fs::exists(d.path / ("ini.tmp~" + dead + ".4")));
        EXPECT_TRUE(fs::exists(d.path / ("ini.tmp~" + live))) << "its writer still runs";
        EXPECT_TRUE(fs::exists(d.path / ("other.tmp~" + dead))) << "another file's";
        EXPECT_TRUE(fs::exists(d.path / ("ini.tmp~x" + dead))) << "not a temporary's name";
    }
}

TEST(FileNames, MessagesShowNamesInUtf8) {
    // The literal is split because "a" is a hex digit and would be read as part of the escape. The
    // lone byte FC is no UTF-8 and is shown as the Latin-1 letter ü.
    EXPECT_EQ(displayName("/lex/\xFC" "alt.lex"), "/lex/\xC3\xBC" "alt.lex");
    EXPECT_EQ(displayName("/lex/\xC3\xBC" "alt.lex"), "/lex/\xC3\xBC" "alt.lex");
    EXPECT_EQ(displayName("\xC3"), "\xC3\x83");
}

} // namespace
