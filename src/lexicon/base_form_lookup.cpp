// Base forms in the look-up: "husen" is no headword, but its base form "hus" is.
#include "lexicon/lookup.h"

#include "language/language.h"

namespace vokabo {

std::string Lookup::lookUpBaseForm(const std::string& asked) {
    // A copy: the word may be the input-word box, which each try changes.
    const std::string word = asked;
    if (!dicts_ || st_.Exakt || word.empty()) return {};
    const LexiconLanguages langs = lexiconLanguages(lex_.LexDir);
    if (langs.headwords.empty()) return {};
    const std::shared_ptr<const Dictionary> dict = dicts_->open(langs.headwords);
    const std::string base = firstFoundBaseForm(dict.get(), word, [&](const std::string& b) {
        setEdit1(b);
        return st_.Exakt;
    });
    if (base.empty()) {
        if (view_.Edit1 != word) setEdit1(word);
        return {};
    }
    // The remark line says which form was used, before any remark of the entry.
    const std::string remark = baseFormRemark(word, base);
    view_.EditCom1 = view_.EditCom1Visible && !view_.EditCom1.empty()
                         ? remark + "   " + view_.EditCom1
                         : remark;
    view_.EditCom1Visible = true;
    return base;
}

} // namespace vokabo
