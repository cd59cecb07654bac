// SHA-256 of byte strings and files, as sha256sum gives it, for the stamps
// that tell a default lexicon folder from one the user changed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vokabo {

class Sha256 {
public:
    Sha256();
    void add(std::string_view bytes);
    // The digest in lower-case hex; the object is spent afterwards.
    std::string hex();

private:
    void block(const unsigned char* p);
    std::array<std::uint32_t, 8> h_;
    unsigned char buf_[64];
    std::size_t used_ = 0;
    std::uint64_t length_ = 0;
};

std::string sha256Hex(std::string_view bytes);
// The digest of a plain file's bytes; throws FileError when it cannot be read.
std::string sha256File(const std::filesystem::path& p);

} // namespace vokabo
