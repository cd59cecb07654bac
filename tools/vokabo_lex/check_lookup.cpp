// The look-up that check asks for each word: the folder opened as Lexicon 1,
// its character table and extension folders included, then the text check's
// own look-up over it.
#include "lextools_commands.h"

#include "lexicon/lexicon_choice.h"
#include "lextools/check_lookup.h"

namespace vokabo::cli {

LookupFn makeCheckLookup(const std::string& folder) {
    LexiconState lex;
    CodeSettings code;
    PathStyle paths;
    const OpenLex1Result opened = openLexicon1(lex, folder, paths);
    if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(lex, code, paths);
    return checkLookup(lex, code, paths);
}

} // namespace vokabo::cli
