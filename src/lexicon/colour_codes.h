// Colour codes of alternatives ("#k house" shows house on fuchsia) and the
// cleaning of rich-text comments ("QFZ" comments pasted from a word processor).
#pragma once

#include "lexicon/lookup_state.h"
#include "textcode/textcode.h" // utf8Length

#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// The colour of a colour letter; a number other than 1 is itself the colour.
Colour FargFor(char letter, long number);

struct ColourCode {
    bool coded = false;    // the text carried a colour code
    Colour background = 0;
    Colour font = 0;       // black on light colours, white on dark ones
    std::string text;      // the text without its code
};

// Reads the colour code of a box text (UTF-8). Texts beginning with "&" and
// texts without "#" in their first two characters are not coded.
ColourCode FargKodning(std::string_view text);

// Rich-text comment: the first line gets the code points of the alternatives
// as rich-text escapes, a line " " follows it, and every further line is
// cleaned of paragraph marks and escaped Swedish letters.
void cleanRichComment(std::vector<std::string>& lines, const std::string* alts, int altAntal);

} // namespace vokabo
