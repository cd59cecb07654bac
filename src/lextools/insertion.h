// Insortering: merges an insertion list into a lexicon folder. Each entry
// lands in the letter file of its headword, merging with an existing entry;
// the files, comment files and backups come out as rewriting the letter file
// for every entry in turn leaves them, but each file is rewritten once.
#pragma once

#include "lextools/tool_common.h"

#include <string>

namespace vokabo {

struct InsertionJob {
    std::string listFile; // byte names
    std::string folder;
    std::string sep = "/";
    bool linuxMod = true;
    // The panel's separator fields: before a translation, before a comment,
    // line continuation.
    std::string sep1 = " / ", sep2 = " \\ ", sep3 = "+";
    bool utfLex = false; // the list and the lexicon are UTF-8
    // Items as written, only spaces trimmed; a headword merges only with the
    // entry the look-up takes for it (first letter folded, the rest as is).
    bool exactItems = false;
    int bias = 0;        // the lexicon's bias, for the first-letter rule
};

inline constexpr std::string_view kSepMessageInsert =
    "Vid insortering f\xC3\xA5r textskiljande tecken bara vara ett tecken plus mellanslag.";
inline constexpr std::string_view kSourceMissing = "K\xC3\xA4llfilen finns inte";
inline constexpr std::string_view kSourceNotText = "K\xC3\xA4llfilen \xC3\xA4r ingen textfil";

ToolResult Insortering(const InsertionJob& job, const ProgressFn& progress = {});

// The status line's note on entries that found no place.
std::string unplacedNote(long count, std::string_view what);

} // namespace vokabo
