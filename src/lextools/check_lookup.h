// The look-up that the text check asks for each word of a text, shared by the
// window and the command line.
#pragma once

#include "lexicon/letter_cache.h"
#include "lexicon/lookup.h"
#include "lextools/count_check.h"

namespace vokabo {

// A look-up of its own over Lexicon 1 of a copy of the lexicon state, that
// reads each letter file once and leaves the comments out: for tools that look
// up every word of a text.
struct OwnLookup {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    LetterFileCache cache;
    Lookup lookup{lex, st, view, code, paths};

    OwnLookup(const LexiconState& l, const CodeSettings& c, const PathStyle& p);
    OwnLookup(const OwnLookup&) = delete;
    OwnLookup& operator=(const OwnLookup&) = delete;
};

// The text check's look-up: an OwnLookup of `lex`, in the code in force, that
// leaves the window's look-up and its mode alone. Each letter file is read
// once into a cache, and the comments, which the check does not use, are not
// looked up. A word whose bytes are no UTF-8 is looked up with those bytes
// read as Latin-1 letters, as the Output box would show it.
LookupFn checkLookup(const LexiconState& lex, const CodeSettings& code, const PathStyle& paths);

} // namespace vokabo
