// The lexicon maintenance tools as vokabo-lex subcommands.
#pragma once

#include "commands.h"
#include "lexicon/translation.h"
#include "lextools/count_check.h"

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

// What check asks the look-up of the lexicon folder for each word.
LookupFn makeCheckLookup(const std::string& folder);

// The look-up of "Översätt": the window's look-up driver over the folder.
TranslationLookup makeTranslateLookup(const std::string& folder);

} // namespace vokabo::cli
