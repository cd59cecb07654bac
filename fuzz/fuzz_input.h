// Splits a fuzzer's input into parts at a separator byte sequence, so that
// one input can stand for several files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo::fuzz {

inline std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    while (out.size() + 1 < count) {
        const size_t at = in.find("\n====\n");
        if (at == std::string_view::npos) break;
        out.emplace_back(in.substr(0, at));
        in.remove_prefix(at + 6);
    }
    out.emplace_back(in);
    out.resize(count);
    return out;
}

// True when s is well-formed UTF-8 (no stray or cut-off sequences).
inline bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = s[i];
        const size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                       : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Stops the run with the input kept, as a crash would.
[[noreturn]] void fail(const char* what);

// The same for two versions of a file that differ; both are shown with every
// byte that is not printable ASCII as \xHH, so that no difference hides.
[[noreturn]] void failFiles(const std::string& name, const std::string& fast, const std::string& perEntry);

} // namespace vokabo::fuzz
