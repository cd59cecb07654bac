#include "web/browser_ini.h"

#include <algorithm>
#include <sstream>

#include "textcode/files.h"

namespace vokabo {

namespace {

// Lines joined with LF; empty lines keep their places, trailing empty ones
// past the place lines are dropped.
std::string join(std::vector<std::string> lines, size_t keep) {
    while (lines.size() > keep && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

} // namespace

std::string oneIniLine(const std::string& text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

std::vector<std::string> readBrowserIni(std::istream& in) {
    std::vector<std::string> lines;
    std::string l;
    while (lines.size() < static_cast<size_t>(kBrowserIniLines) && readLine(in, l)) {
        // Every CR at a line's end goes, so that a line written back reads
        // back the same and the count on line 1 stays a number.
        while (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

std::vector<std::string> readBrowserIni(const std::string& path) {
    if (!fileExists(path)) return {};
    std::istringstream in(readSmallFile(bytePath(path), kLinkFileMax));
    return readBrowserIni(in);
}

std::string browserIniContent(std::vector<std::string> lines, const std::string& address,
                              const BrowserPlace& place) {
    if (lines.size() < 6) lines.resize(6);
    if (lines[0].empty()) lines[0].push_back('0');
    lines[1] = oneIniLine(address);
    lines[2] = std::to_string(place.top);
    lines[3] = std::to_string(place.left);
    lines[4] = std::to_string(place.height);
    lines[5] = std::to_string(place.width);
    return join(std::move(lines), 6);
}

std::string withBrowserCount(std::vector<std::string> lines, const std::string& count) {
    if (lines.empty()) lines.resize(1);
    lines[0] = oneIniLine(count);
    return join(std::move(lines), 1);
}

std::string browserCount(const std::vector<std::string>& lines) {
    return lines.empty() || lines[0].empty() ? "0" : lines[0];
}

BrowserPlace browserPlaceBelow(int top, int left, int width, int height, int screenHeight) {
    BrowserPlace p;
    p.top = std::min(top + height + 30, screenHeight - 80);
    p.left = left;
    p.height = screenHeight - top - height - 80;
    p.width = width - 10;
    return p;
}

} // namespace vokabo
