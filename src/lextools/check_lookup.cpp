#include "lextools/check_lookup.h"

#include "lexicon/letter_cache.h"
#include "textcode/textcode.h"

#include <memory>

namespace vokabo {
namespace {

// Valid UTF-8 sequences are kept; every other byte is taken as a Latin-1 letter.
std::string utf8OrLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    auto cont = [&](size_t k) {
        return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (b >= 0xC2 && b <= 0xDF) n = 2;
        else if (b >= 0xE0 && b <= 0xEF) n = 3;
        else if (b >= 0xF0 && b <= 0xF4) n = 4;
        bool valid = n > 0;
        for (size_t k = 1; valid && k < n; ++k) valid = cont(i + k);
        if (valid) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            appendUtf8(out, b);
            ++i;
        }
    }
    return out;
}

struct CheckRig {
    LexiconState lex;
    LookupState st;
    ResultView view;
    CodeSettings code;
    PathStyle paths;
    LetterFileCache cache;
    std::unique_ptr<Lookup> lookup;
};

} // namespace

LookupFn checkLookup(const LexiconState& lex, const CodeSettings& code, const PathStyle& paths) {
    auto rig = std::make_shared<CheckRig>();
    rig->lex = lex;
    rig->lex.LexDir = rig->lex.Lex1Dir;
    rig->code = code;
    rig->paths = paths;
    rig->st.OrdMod = true;
    rig->lookup = std::make_unique<Lookup>(rig->lex, rig->st, rig->view, rig->code, rig->paths);
    rig->lookup->useCache(&rig->cache, false);
    return [rig](const std::string& word) {
        const std::string shown = utf8OrLatin1(word);
        rig->lookup->setEdit1(shown);
        LookupAnswer a;
        a.edit2 = rig->view.Edit2 == "." + shown ? "." + word : rig->view.Edit2;
        a.exaktNagon = rig->st.ExaktNagon;
        return a;
    };
}

} // namespace vokabo
