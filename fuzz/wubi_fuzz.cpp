// A Wubi file from any bytes: every candidate shown is a candidate line of
// the file (never a code line), and a code shows the same candidates however
// the file's lines end.
// Input: the file, "\n====\n", the typed code (without its ".").
#include "fuzz_input.h"
#include "input/wubi.h"
#include "textcode/files.h"

#include <algorithm>
#include <set>
#include <sstream>

using namespace vokabo;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    return readLines(in);
}

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 2);
    const std::vector<std::string> lines = linesOf(p[0]);
    const std::set<std::string> candidates(lines.begin() + std::min<size_t>(lines.size(), 1), lines.end());
    const std::string kod = "." + p[1];
    std::array<std::string, 10> kand;
    wubiCandidates(lines, kod, kand);
    for (const std::string& k : kand) {
        if (k.empty()) continue;
        if (k[0] == '.' || !candidates.count(k)) fuzz::fail("a candidate that is no candidate line");
    }
    // The same file with CR LF line ends reads alike, unless a line already
    // ended in CR (then the two files differ).
    if (p[0].find('\r') == std::string::npos) {
        std::array<std::string, 10> crlf;
        wubiCandidates(linesOf(withCrLf(p[0])), kod, crlf);
        if (crlf != kand) fuzz::fail("CR LF line ends change the candidates");
    }
    wubiShortCode(wubiLetter(p[1]));
    return 0;
}
