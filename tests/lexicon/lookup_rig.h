// A window's worth of look-up state over one lexicon folder, for tests.
#pragma once

#include "lexicon/lookup.h"

#include <string>
#include <vector>

namespace vokabo::test {

struct Rig {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    // Declared last because members initialise in order. It works on the members above, so the
    // constructor body can still set lex afterwards; a copied Rig would keep using the original's
    // state.
    Lookup lk{lex, st, view, code, paths};

    explicit Rig(const std::string& dir, bool utf = false) {
        lex.Lex1Dir = lex.LexDir = dir;
        lex.Lex2Dir = dir + "-2";
        lex.Lex1Ok = true;
        lex.UtfLex = utf;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> r;
        for (const auto& b : view.box)
            if (b.visible) r.push_back(b.text);
        return r;
    }
    // Copies only the first AltAntal entries, headwords included, whether or not a box shows them.
    std::vector<std::string> slots() const {
        return {st.Alt.begin(), st.Alt.begin() + st.AltAntal};
    }
};

} // namespace vokabo::test
