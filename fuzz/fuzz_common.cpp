/*
 * Ends a fuzzing run at a disagreement: the message goes to stderr, then abort stops the process.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vokabo::fuzz {

void fail(const char* what) {
    std::fprintf(stderr, "disagreement: %s\n", what);
    std::abort();
}

namespace {

std::string escaped(const std::string& s) {
    std::string out;
    char hex[8];
    for (unsigned char c : s) {
        // The backslash is escaped too, so a typed "\x41" cannot pass for an escaped byte. A zero
        // byte becomes \x00 and does not cut the C string short in failFiles.
        if (c == '\n' || (c >= 0x20 && c < 0x7F && c != '\\')) {
            out += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

void failFiles(const std::string& name, const std::string& fast, const std::string& perEntry) {
    fail(("file " + name + "\n--- fast:\n" + escaped(fast) + "\n--- per entry:\n" + escaped(perEntry)).c_str());
}

} // namespace vokabo::fuzz
