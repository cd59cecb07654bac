/*
 * Makes a look-up function that works on its own copy of the lexicon state; the function shares
 * ownership of that rig, which lives as long as a copy of the function does.
 */
#include "lextools/check_lookup.h"

#include "textcode/textcode.h"

#include <memory>

namespace vokabo {

OwnLookup::OwnLookup(const LexiconState& l, const CodeSettings& c, const PathStyle& p)
    : lex(l), code(c), paths(p) {
    lex.LexDir = lex.Lex1Dir;
    lookup.useCache(&cache, false);
}

LookupFn checkLookup(const LexiconState& lex, const CodeSettings& code, const PathStyle& paths) {
    auto rig = std::make_shared<OwnLookup>(lex, code, paths);
    rig->st.OrdMod = true;
    return [rig](const std::string& word) {
        const std::string shown = utf8OrLatin1(word);
        rig->lookup.setEdit1(shown);
        LookupAnswer a;
        // An answer that equals the shown word is given back in the word's own bytes, so that
        // TextKontroll's comparison with "." + w also holds for a word that was not UTF-8.
        a.edit2 = rig->view.Edit2 == "." + shown ? "." + word : rig->view.Edit2;
        a.exaktNagon = rig->st.ExaktNagon;
        return a;
    };
}

} // namespace vokabo
