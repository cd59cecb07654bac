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
        if (fuzz::validUtf8(p[0]) && !fuzz::validUtf8(cc.text)) fuzz::fail("a coded text lost its UTF-8");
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
        if (fuzz::validUtf8(before[i]) && !fuzz::validUtf8(lines[i + 1])) fuzz::fail("a cleaned line lost its UTF-8");
    return 0;
}
