// WebBrowser.ini, through which the program steers its companion browser:
// line 1 the count of the browser's open windows ("-2" closes them all),
// line 2 the file or address to show, lines 3 to 6 the window's top, left,
// height and width, lines 7 to 100 kept as read. Every line keeps its place,
// empty ones too, and no value can carry a line break into the file.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vokabo {

inline constexpr int kBrowserIniLines = 100;

struct BrowserPlace {
    int top = 0, left = 0, height = 0, width = 0;
};

// At most 100 lines; the path overload gives none for a missing file.
std::vector<std::string> readBrowserIni(std::istream& in);
std::vector<std::string> readBrowserIni(const std::string& path);

// The file's new content: line 1 as read ("0" when empty or missing), the
// address on line 2, the place on lines 3 to 6, the rest as read.
std::string browserIniContent(std::vector<std::string> lines, const std::string& address,
                              const BrowserPlace& place);
// The content with line 1 set to `count`.
std::string withBrowserCount(std::vector<std::string> lines, const std::string& count);

// Line 1: "0" for an empty or missing file.
std::string browserCount(const std::vector<std::string>& lines);

// The text without control characters (CR, LF, tab ...): one line of the file.
std::string oneIniLine(const std::string& text);

// The place of the browser's window below the main window (frame top, left,
// width and height) on a screen of the given height.
BrowserPlace browserPlaceBelow(int top, int left, int width, int height, int screenHeight);

} // namespace vokabo
