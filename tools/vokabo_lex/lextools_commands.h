// The lexicon maintenance tools as vokabo-lex subcommands.
#pragma once

#include "commands.h"

#include <functional>
#include <string>

namespace vokabo::cli {

int runInsert(const Args& args);
int runReverse(const Args& args);
int runToList(const Args& args);
int runListReverse(const Args& args);
int runCount(const Args& args);
int runCheck(const Args& args);
int runMerge(const Args& args);

// What check asks the look-up: the headword box and ExaktNagon after
// looking word up in the lexicon folder.
struct CheckAnswer {
    std::string edit2;
    bool exaktNagon = false;
};
using CheckLookup = std::function<CheckAnswer(const std::string& word)>;
CheckLookup makeCheckLookup(const std::string& folder);

} // namespace vokabo::cli
