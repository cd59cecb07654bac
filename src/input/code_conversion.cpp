/*
 * Fills the table of 256 texts that the conversion writes and tells which key codes it applies to.
 * The path overload reads the whole file and hands it to the stream overload, which overwrites
 * only the entries listed there. Tables can therefore be layered, and a code listed in none keeps
 * the Latin-1 character from startTable.
 */
#include "input/code_conversion.h"

#include <charconv>
#include <sstream>

#include "input/char_tables.h"
#include "textcode/files.h"

namespace vokabo {

std::array<std::string, 256> KodOmvState::startTable() {
    std::array<std::string, 256> t;
    for (int c = 0; c < 256; ++c) t[c] = CodePointToUtf8(c);
    return t;
}

namespace {

// The number of an entry line: its first three characters (of a shorter
// line, those before its last one), spaces around it allowed.
int entryNumber(const std::string& line) {
    if (line.size() < 2) return -1;
    std::string_view n(line.data(), line.size() < 4 ? line.size() - 1 : 3);
    while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    int v = -1;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    // The number must fill its field: "65 " gives 65, but "6x5" gives -1.
    if (n.empty() || r.ec != std::errc() || r.ptr != n.data() + n.size()) return -1;
    return v >= 0 && v <= 255 ? v : -1;
}

} // namespace

void LoadKodOmv(std::istream& in, KodOmvState& s) {
    std::string line;
    int n = 0;
    s.KodOmvPa = false;
    while (readLine(in, line)) {
        ++n;
        if (n == 2) s.KodOmvPa = line == "On";
        if (n < 10) continue;
        const int code = entryNumber(line);
        if (code < 0) continue;
        // "065: abc" puts "abc" into entry 65; a line of five bytes or fewer makes its key write
        // nothing.
        s.KodOmvTab[code] = line.size() > 5 ? line.substr(5) : std::string();
    }
}

void LoadKodOmv(const std::string& path, KodOmvState& s) {
    const std::string name = nameOnDisk(path);
    if (!fileExists(name)) return;
    // The read comes before any parsing, so a read that throws leaves s untouched.
    std::istringstream in(readSmallFile(bytePath(name), kSettingsFileMax));
    LoadKodOmv(in, s);
}

bool inConversionKeySet(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 127 || c == 196 ||
           c == 197 || c == 214 || c == 228 || c == 229 || c == 246;
}

} // namespace vokabo
