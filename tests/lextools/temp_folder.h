// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vokabo::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Two random draws in the name keep test programs that run at the same time apart.
        path_ = std::filesystem::temp_directory_path() /
                ("vokabo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the whole test program.
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    std::string sub(const std::string& name) const {
        std::filesystem::create_directories(path_ / name);
        return (path_ / name).string();
    }
    std::string write(const std::string& name, const std::string& content) const {
        // The unnamed stream is closed at the end of this statement, so the content is on file
        // before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(path_ / name, std::ios::binary) << content;
        return (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace vokabo::testing
