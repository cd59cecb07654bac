// Colour codes and rich comments from any bytes: a coded box text keeps its
// text as the tail of the box's, valid UTF-8 stays valid UTF-8, and a
// cleaned comment keeps its lines with one line put in after the first.
// Input: the box text, "\n====\n", the comment lines, "\n====\n", the
// alternatives, one a line.
#include "fuzz_input.h"
#include "lexicon/colour_codes.h"

#include <sstream>

using namespace vokabo;

namespace {

bool validUtf8(std::string_view s) {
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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 3);
    const ColourCode cc = FargKodning(p[0]);
    if (cc.coded) {
        if (!p[0].ends_with(cc.text)) fuzz::fail("a coded text is no tail of the box's");
        if (cc.font != kBlack && cc.font != kWhite) fuzz::fail("a font neither black nor white");
        if (validUtf8(p[0]) && !validUtf8(cc.text)) fuzz::fail("a coded text lost its UTF-8");
    }

    std::vector<std::string> lines = linesOf(p[1]);
    const std::vector<std::string> before = lines;
    std::vector<std::string> alts = linesOf(p[2]);
    alts.insert(alts.begin(), "");
    cleanRichComment(lines, alts.data(), static_cast<int>(alts.size()));
    if (before.empty()) {
        if (!lines.empty()) fuzz::fail("an empty comment grew");
        return 0;
    }
    if (lines.size() != before.size() + 1 || lines[1] != " ") fuzz::fail("the comment's lines");
    if (!lines[0].starts_with(before[0])) fuzz::fail("the first line lost its text");
    for (size_t i = 1; i < before.size(); ++i)
        if (validUtf8(before[i]) && !validUtf8(lines[i + 1])) fuzz::fail("a cleaned line lost its UTF-8");
    return 0;
}
