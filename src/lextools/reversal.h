// Lexikonomvändning, Lexikon till lista and Listomvändning: lexicons and
// word lists turned around. The reversal files each new headword where the
// look-up will look for it, and writes every target letter file once.
#pragma once

#include "lextools/tool_common.h"

#include <string>

namespace vokabo {

struct ReversalJob {
    std::string source, target; // lexicon folders, byte names
    std::string sep = "/";
    bool linuxMod = true;
    bool utfLex = false; // the target is a UTF-8 lexicon
    int bias = 0;        // the target's bias, for the first-letter rule
};

// Appends to out one line per source entry: its headword line, six spaces
// and "/" + each translation.
ToolResult Lexikonomvandning(const ReversalJob& job, const LineSink& out,
                             const ProgressFn& progress = {});

struct ToListJob {
    std::string source; // lexicon folder
    std::string sep = "/";
    // The panel's separator fields, used as they stand.
    std::string sep1 = " / ", sep2 = " \\ ", sep3 = "+";
    bool withComments = false;
    bool toUtf8 = false;
    int bias = 0; // for the conversion to UTF-8
};

ToolResult LexikonTillLista(const ToListJob& job, const LineSink& out,
                            const ProgressFn& progress = {});

struct ListReverseJob {
    std::string listFile;
    std::string sep1 = " / ", sep2 = " \\ ", sep3 = "+";
};

inline constexpr std::string_view kSepMessageListReverse =
    "Vid listomv\xC3\xA4ndning f\xC3\xA5r textskiljande tecken bara vara ett tecken plus "
    "mellanslag.";

ToolResult Listomvandning(const ListReverseJob& job, const LineSink& out,
                          const ProgressFn& progress = {});

} // namespace vokabo
