// A temporary folder for lexicon tests, removed at the end of the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vokabo::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vokabo-lex-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

    // Writes a file (folders made as needed); name and content are bytes.
    std::string write(const std::string& rel, const std::string& content) const {
        const std::string p = path_ + "/" + rel;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    std::string path_;
};

// A letter file of letter L: a header line, the placeholder, the entries
// (given as their lines) and the end marker.
inline std::string letterFile(const std::string& L, const std::string& entries) {
    return "Vokabo test\n." + L + "\n" + L + "\n" + entries + "." + L +
           "\xC3\xBF\xC3\xBF\xC3\xBF\nFilslutsindikering\n";
}

} // namespace vokabo::test
