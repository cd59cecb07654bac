// The state of speech and media: spelled speech (the work line, its play
// list and the sound folder), the media key of the last look-up with the
// files found for it, and the picture panel's series. Owned by the media
// feature; a test builds its own.
#pragma once

#include <string>
#include <vector>

#include "media/media_links.h"

namespace vokabo {

inline constexpr int kSpspSlots = 255; // play-list entries of one work line

struct MediaState {
    // Spelled speech.
    std::string SpspNasta = " "; // a delimiter that ended the last token: "\r" (line end), "<", ">"
    bool SpspAuto = false;
    std::string SpspRad;         // the work line (UTF-8); a line end is "\r"
    std::vector<std::string> SpspLista; // at most kSpspSlots entries
    std::string LjudMapp;        // the sound folder
    bool LjudMappFast = false;   // chosen with "Ljud"
    std::string MediaFil;        // the sound last found or played

    // Media links of the last look-up.
    MediaKey MediaNyckel, MediaNyckelKopia;
    MediaLinks links;
    // The picture panel.
    int BildNr = 0;
    bool BildPaus = false, BildAnim = false;
};

} // namespace vokabo
