// Räkna ord, Textkontroll and Listsammanläggning: three small tools that
// write their results into the Output box.
#pragma once

#include "lextools/tool_common.h"

#include <string>

namespace vokabo {

struct CountJob {
    std::string folder; // Lexicon 1, byte name
    std::string sep = "/";
    bool linuxMod = true;
    int bias = 0; // each line is converted to UTF-8 with it
};

// One line per letter file the lexicon can hold, then the total.
ToolResult RaknaOrd(const CountJob& job, const LineSink& out);

// What the look-up of one word leaves: the headword box and ExaktNagon.
struct LookupAnswer {
    std::string edit2;
    bool exaktNagon = false;
};
using LookupFn = std::function<LookupAnswer(const std::string& word)>;

struct CheckJob {
    std::string file; // byte name
    bool once = false;   // clear the Output box first and list each word once
    bool toUtf8 = false; // convert listed words from the internal code
    int bias = 0;
};

// Lists the words of the file that the look-up does not know. clearBox is
// called before the first word when the box is to be cleared.
ToolResult TextKontroll(const CheckJob& job, const LookupFn& lookup, const LineSink& out,
                        const std::function<void()>& clearBox = {});

struct MergeJob {
    std::string file1, file2;
    std::string width = "40"; // text of the width field, 0 to kMergeWidthMax
    std::string sep = " /";
};

// The widest first column the merge pads to; a wider field counts as this.
inline constexpr long kMergeWidthMax = 1000;

ToolResult ListSammanlaggning(const MergeJob& job, const LineSink& out);

// A whole number as the width field holds it; anything else is 0.
long wholeNumber(std::string_view text);

} // namespace vokabo
