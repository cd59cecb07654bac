// The look-up that check asks for each word: the window's look-up driver with
// the folder opened as Lexicon 1, its character table and extension folders
// included, and the input-word box set to the word. The letter files are read
// once into a cache, and the comments, which the check does not use, are not
// looked up.
#include "lextools_commands.h"

#include "lexicon/letter_cache.h"
#include "lexicon/lexicon_choice.h"
#include "lexicon/lookup.h"

#include <memory>

namespace vokabo::cli {
namespace {

struct LookupRig {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    LetterFileCache cache;
    std::unique_ptr<Lookup> lookup;
};

} // namespace

CheckLookup makeCheckLookup(const std::string& folder) {
    auto rig = std::make_shared<LookupRig>();
    const OpenLex1Result opened = openLexicon1(rig->lex, folder, rig->paths);
    if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(rig->lex, rig->code, rig->paths);
    rig->lex.LexDir = rig->lex.Lex1Dir;
    rig->st.OrdMod = true;
    rig->lookup = std::make_unique<Lookup>(rig->lex, rig->st, rig->view, rig->code, rig->paths);
    rig->lookup->useCache(&rig->cache, false);
    return [rig](const std::string& word) {
        rig->lookup->setEdit1(word);
        return CheckAnswer{rig->view.Edit2, rig->st.ExaktNagon};
    };
}

} // namespace vokabo::cli
