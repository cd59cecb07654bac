// A temporary folder of files for the program folder's tests, removed
// afterwards: data folders as a build leaves them, program folders as a start
// leaves them.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "textcode/files.h"

namespace vokabo::testing {

struct TempTree {
    // `tag` keeps the folders of the test programs, run side by side, apart.
    explicit TempTree(const std::string& tag)
        : dir(std::filesystem::temp_directory_path() / ("vokabo-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempTree() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    void write(const std::filesystem::path& rel, const std::string& text) const {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::trunc) << text;
    }
    // A file written as a build writes it: with a time of its own, some hours ago.
    void build(const std::filesystem::path& rel, const std::string& text, int hoursAgo = 48) const {
        write(rel, text);
        std::filesystem::last_write_time(
            dir / rel, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
    std::string read(const std::filesystem::path& rel) const { return readFile(dir / rel); }

    const std::filesystem::path dir;
};

} // namespace vokabo::testing
