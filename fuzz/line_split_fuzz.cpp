// The Output box's lines from any bytes: a file splits into lines without
// line ends, LF-joined lines split back to themselves, and the two line-end
// commands neither lose nor invent text (a join may put one space between
// two lines).
// Input: a byte that sets the view's width, then the file.
#include "document/line_ends.h"
#include "document/output_files.h"
#include "fuzz_input.h"

#include <algorithm>

using namespace vokabo;

namespace {

std::string withoutSpaces(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        for (char c : l)
            if (c != ' ') out += c;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t width = 1 + data[0] % 40;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> lines = splitAnyLineEnds(bytes);
    size_t kept = 0;
    for (const std::string& l : lines) {
        if (l.find_first_of("\r\n") != std::string::npos) fuzz::fail("a line end inside a line");
        kept += l.size();
    }
    if (kept != bytes.size() - std::count(bytes.begin(), bytes.end(), '\n') -
                    std::count(bytes.begin(), bytes.end(), '\r'))
        fuzz::fail("bytes lost in the split");
    if (splitAnyLineEnds(joinWithLf(lines)) != lines) fuzz::fail("joined lines split differently");

    std::vector<std::vector<std::string>> view;
    for (const std::string& l : lines) {
        std::vector<std::string> pieces;
        for (size_t i = 0; i < l.size(); i += width) pieces.push_back(l.substr(i, width));
        view.push_back(std::move(pieces));
    }
    const std::vector<std::string> in = RadslutIn(view);
    if (in.size() < lines.size() || withoutSpaces(in) != withoutSpaces(lines)) fuzz::fail("Lägg in Radslut");
    const std::vector<std::string> out = RadslutBort(lines);
    if (out.size() > lines.size() || withoutSpaces(out) != withoutSpaces(lines)) fuzz::fail("Ta bort Radslut");
    if (!lines.empty() && out.front() != lines.front())
        fuzz::fail("the first line was joined");
    return 0;
}
