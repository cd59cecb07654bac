// The state of the HTML reader and the companion browser: whether the reader
// is shown, whether the Output box differs from its file and from the mirror
// file, what was last sent to the browser, and the web links of the last
// look-up and of the web list. Owned by the web feature; a test builds its own.
#pragma once

#include <string>

#include "web/web_links.h"

namespace vokabo {

struct WebState {
    bool HtmlVisas = false;
    // The Output box changed since its file was loaded, saved or written by
    // the red line; and since the mirror file was written.
    bool UtfilOuppdat = false;
    bool mirrorOuppdat = false;
    // The box's file was read without loss (clean text, no sound or
    // picture), so that the red line may write it back.
    bool redLineMaySave = true;
    bool BrowserStartad = false;
    std::string BrowseFil;  // the file or address last sent to the browser
    std::string browseName; // the Browse dialog's last choice

    WebLinks web;   // the links of the last look-up's web.txt
    int WebBas = 0; // the result slot of the first of them
    WebLinks list;  // the web list
    std::string WebTxtFil, WebListaFil;
};

} // namespace vokabo
