// The look-up that check asks for each word: the folder opened as Lexicon 1,
// its character table and extension folders included, then the text check's
// own look-up over it.
#include "lextools_commands.h"

#include "lexicon/lexicon_choice.h"
#include "lextools/check_lookup.h"
#include "lexicon/letter_cache.h"
#include "lexicon/lookup.h"
#include "language/hunspell/hunspell_dictionary.h"

#include <memory>
#include <unordered_map>

namespace vokabo::cli {

LookupFn makeCheckLookup(const std::string& folder) {
    LexiconState lex;
    CodeSettings code;
    PathStyle paths;
    const OpenLex1Result opened = openLexicon1(lex, folder, paths);
    if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(lex, code, paths);
    return checkLookup(lex, code, paths);
}

TranslationLookup makeTranslateLookup(const std::string& folder) {
    LexiconState lex;
    CodeSettings code;
    PathStyle paths;
    const OpenLex1Result opened = openLexicon1(lex, folder, paths);
    if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(lex, code, paths);
    auto rig = std::make_shared<OwnLookup>(lex, code, paths);
    auto dicts = std::make_shared<HunspellSource>();
    rig->lookup.useDictionaries(dicts.get());
    // A word's translation does not change during the run: each is looked up once.
    auto seen = std::make_shared<std::unordered_map<std::string, TranslationAnswer>>();
    return [rig, seen, dicts](const std::string& word, const std::string& written) {
        auto it = seen->find(written);
        if (it != seen->end()) return it->second;
        rig->lookup.setEdit1(word);
        // As written, so that a name is known as one.
        const FoundForm found = rig->lookup.lookUpBaseForm(written);
        const TranslationAnswer a = translationAnswer(rig->st.Exakt, found, rig->view.box[0].text);
        seen->emplace(written, a);
        return a;
    };
}

} // namespace vokabo::cli
