// One temporary folder for the whole fuzzing run, emptied for every input.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vokabo::fuzz {

// Owns a temporary folder from construction to destruction; names given to the methods are
// relative to it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vokabo-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        root_ = ::mkdtemp(tmpl.data());
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failed removal without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Empties the folder and makes the named subfolder.
    std::string fresh(const std::string& name) {
        std::error_code ec;
        // Only this subfolder is cleared. Its siblings stay, so a caller can prepare several in a
        // row.
        std::filesystem::remove_all(root_ / name, ec);
        std::filesystem::create_directories(root_ / name);
        return (root_ / name).string();
    }
    std::string write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of this statement, before the path is returned. A
        // subfolder in the name must already exist.
        std::ofstream(root_ / name, std::ios::binary) << content;
        return (root_ / name).string();
    }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

private:
    std::filesystem::path root_;
};

// A file that cannot be opened reads as empty, just like an empty file.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace vokabo::fuzz
