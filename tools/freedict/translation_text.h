// A translation as the lexicon keeps it: the dictionaries' debris taken off
// and nothing left that a letter file would read as something else.
#pragma once

#include <string>
#include <string_view>

namespace vokabo::freedict {

struct CleanTranslation {
    std::string text;    // empty when nothing of the translation is left
    bool changed = false; // more than stress marks and control characters went
};

// Control characters and the stress marks of Cyrillic words go (a mark with
// no letter before it too); markup tags such as <u> go, their text stays; a
// trailing wiki anchor such as "#Ruotsi" goes, and an anchor alone links to
// the headword's own page: the translation is the headword itself; leading
// full stops become one "…", so that the line cannot read as a headword.
CleanTranslation cleanTranslation(std::string_view raw, std::string_view headword = {});

// Leading full stops as one "…": a line that begins with "." is a headword
// in a letter file.
std::string withoutLeadingStops(std::string_view text);

} // namespace vokabo::freedict
