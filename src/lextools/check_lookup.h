// The look-up that the text check asks for each word of a text, shared by the
// window and the command line.
#pragma once

#include "lexicon/lookup.h"
#include "lextools/count_check.h"

namespace vokabo {

// A look-up of its own over Lexicon 1 of `lex`, in the code in force, that
// leaves the window's look-up and its mode alone. Each letter file is read
// once into a cache, and the comments, which the check does not use, are not
// looked up. A word whose bytes are no UTF-8 is looked up with those bytes
// read as Latin-1 letters, as the Output box would show it.
LookupFn checkLookup(const LexiconState& lex, const CodeSettings& code, const PathStyle& paths);

} // namespace vokabo
