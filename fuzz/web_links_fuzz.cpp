// web.txt, weblista.txt and WebBrowser.ini from any bytes: the record
// limits hold, a link built for any word carries no control character, and
// a written WebBrowser.ini reads back with every value in its place.
// Input: a flag byte, then web.txt, "\n====\n", weblista.txt, "\n====\n",
// the word, "\n====\n", WebBrowser.ini.
#include "fuzz_input.h"
#include "textcode/textcode.h"
#include "web/browser_ini.h"
#include "web/web_links.h"

#include <sstream>

using namespace vokabo;

namespace {

bool hasControl(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

void links(const WebLinks& w, size_t max, const std::string& word) {
    if (w.records.size() > max) fuzz::fail("too many links");
    for (const WebPost& p : w.records) {
        if (p.pairs.size() > static_cast<size_t>(kWebPairs)) fuzz::fail("too many replacements");
        if (hasControl(buildLink(p.S, word, p.pairs))) fuzz::fail("a control character in a link");
    }
}

std::vector<std::string> iniLines(const std::string& content) {
    std::istringstream in(content);
    return readBrowserIni(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const auto p = fuzz::parts(data + 1, size - 1, 4);
    const int bias = (flags & 0x01) ? 848 : 0;
    // A UTF-8 lexicon hands its lines over as they are; a one-byte one converts them.
    const WebLineDecoder decode = (flags & 0x02) ? WebLineDecoder([](const std::string& raw) { return raw; })
                                                 : WebLineDecoder([bias](const std::string& raw) {
                                                       return KodToUtf8(raw, bias);
                                                   });
    const int altAntal = (flags >> 2) % 8 * 15 - 5;
    {
        std::istringstream in(p[0]);
        links(readWebTxt(in, altAntal, decode), kWebRecords, p[2]);
    }
    {
        std::istringstream in(p[1]);
        links(readWebList(in, (flags >> 5) * 3 - 1, decode), kWebListRecords, p[2]);
    }

    const std::vector<std::string> lines = iniLines(p[3]);
    if (lines.size() > static_cast<size_t>(kBrowserIniLines)) fuzz::fail("too many ini lines");
    const BrowserPlace place = browserPlaceBelow(flags, -flags, 1000 - flags, 700, 768);
    const std::string content = browserIniContent(lines, p[2], place);
    const std::vector<std::string> back = iniLines(content);
    if (back.size() < 6 || back.size() > static_cast<size_t>(kBrowserIniLines)) fuzz::fail("ini line count");
    if (back[1] != oneIniLine(p[2])) fuzz::fail("the address is not line 2");
    if (back[2] != std::to_string(place.top) || back[5] != std::to_string(place.width))
        fuzz::fail("the place is not on lines 3 to 6");
    if (browserCount(back) != browserCount(lines)) fuzz::fail("the window count changed");
    for (size_t i = 6; i < lines.size() && i < back.size(); ++i)
        if (back[i] != lines[i]) fuzz::fail("a kept line changed");
    const std::vector<std::string> counted = iniLines(withBrowserCount(lines, p[2]));
    if (browserCount(counted) != (oneIniLine(p[2]).empty() ? "0" : oneIniLine(p[2])))
        fuzz::fail("the count is not line 1");
    return 0;
}
