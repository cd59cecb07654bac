// Base forms in the look-up: "husen" is no headword, but its base form "hus"
// is; "köksbordet" is none either, but its parts "kök" and "bord" are.
#include "lexicon/lookup.h"

#include "language/language.h"
#include "language/word_forms.h"
#include "textcode/case_fold.h"

#include <numeric>

namespace vokabo {

namespace {

bool swedish(const std::string& name) { return name.rfind("sv", 0) == 0; }
bool greek(const std::string& name) { return name.rfind("el", 0) == 0; }

using FormGuesses = std::vector<std::string> (*)(std::string_view);

// The first form of the word that is a headword, the look-up left at it:
// the dictionary's base forms in its order, then, for a language with
// guesses (Swedish, Greek), the forms its endings and vowel changes lead
// back to, that the dictionary knows.
template <class IsHeadword>
std::string headwordForm(const std::string& word, const Dictionary& dict, FormGuesses guesses,
                         IsHeadword isHeadword) {
    const std::string base = firstFoundBaseForm(&dict, word, isHeadword);
    // A word the dictionary does not know ("hundt") is no form of another.
    if (!base.empty() || !guesses || !dict.accepts(word)) return base;
    // The lexicon first: most guesses are no words, which the dictionary
    // is slowest to refuse (it tries them as compounds).
    for (const std::string& g : guesses(lowerUtf8(word)))
        if (isHeadword(g) && dict.accepts(g)) return g;
    return {};
}

size_t decodedLength(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

template <class Ask>
bool Lookup::compoundPart(const std::string& dict, char kind, const std::string& part, Ask ask) {
    std::string key = dict;
    key += '\x1f';
    key += kind;
    key += part;
    if (auto it = compoundParts_.find(key); it != compoundParts_.end()) return it->second;
    if (compoundParts_.size() > 100000) compoundParts_.clear();
    const bool yes = ask();
    compoundParts_.emplace(std::move(key), yes);
    return yes;
}

bool Lookup::isHeadword(const std::string& form) {
    setEdit1(form);
    return st_.Exakt;
}

FoundForm Lookup::lookUpBaseForm(const std::string& asked) {
    // A copy: the word may be the input-word box, which each try changes.
    const std::string word = asked;
    if (!dicts_ || st_.Exakt || word.empty()) return {};
    const LexiconLanguages langs = lexiconLanguages(lex_.LexDir);
    if (langs.headwords.empty()) return {};
    const std::shared_ptr<const Dictionary> dict = dicts_->open(langs.headwords);
    if (!dict) return {};
    // A name ("Sommens", "Karin") has no Swedish forms or parts: only the
    // dictionary's own base forms are tried for it.
    const bool name = lowerUtf8(word) != word && !dict->accepts(lowerUtf8(word));
    const bool sv = swedish(langs.headwords) && !name;
    const auto headword = [this](const std::string& f) { return isHeadword(f); };
    FoundForm found;
    const FormGuesses guesses = name ? nullptr
                                : sv ? &swedishFormGuesses
                                : greek(langs.headwords) ? &greekFormGuesses : nullptr;
    found.form = headwordForm(word, *dict, guesses, headword);
    std::string shown = found.form;
    // A compound the dictionary knows: a known first part and a known last
    // part, or a base form of it. The compound's own base forms are parted
    // first ("köksbordet" as "köksbord"), so that an inflected simple word
    // ("kullen", whose base form is "kull") is never parted. The entry of the
    // last part is shown, which gives the compound its meaning; the first
    // part's translation leads.
    if (found.form.empty() && sv && dict->accepts(word)) {
        std::vector<std::string> wholes = dict->baseForms(word);
        if (wholes.empty() || !dict->compoundParts(word).empty()) wholes.push_back(lowerUtf8(word));
        for (const std::string& whole : wholes) {
            if (!found.form.empty()) break;
            // Hunspell's own parting first, then every other, tried alike.
            std::vector<CompoundSplit> splits;
            if (const std::vector<std::string> parts = dict->compoundParts(whole); parts.size() >= 2) {
                CompoundSplit own;
                for (size_t i = 0; i + 1 < parts.size(); ++i) own.first.push_back(parts[i]);
                own.first = {lowerUtf8(std::accumulate(own.first.begin(), own.first.end(), std::string()))};
                own.last = lowerUtf8(parts.back());
                for (const CompoundSplit& c : compoundSplits(lowerUtf8(whole)))
                    if (c.last == own.last) own.first = c.first;
                splits.push_back(std::move(own));
            }
            const size_t hunspells = splits.size();
            for (CompoundSplit& c : compoundSplits(lowerUtf8(whole))) splits.push_back(std::move(c));
            for (size_t i = 0; i < splits.size() && found.form.empty(); ++i) {
                const CompoundSplit& split = splits[i];
                // The cheap look-ups first, the dictionary's questions last.
                std::string first, lead;
                for (const std::string& f : split.first) {
                    if (!isHeadword(f)) continue;
                    first = f;
                    lead = view_.box[0].text;
                    break;
                }
                if (first.empty() || lead.empty()) continue;
                const std::string& dn = langs.headwords;
                if (i >= hunspells &&
                    (!compoundPart(dn, 'b', split.first[0],
                                   [&] { return beginsSwedishCompounds(*dict, split.first[0]); }) ||
                     !compoundPart(dn, 'e', split.last,
                                   [&] { return endsSwedishCompounds(*dict, split.last); })))
                    continue;
                std::string last = split.last;
                if (!isHeadword(last)) last = headwordForm(split.last, *dict, &swedishFormGuesses, headword);
                // A guessed last part as short as "de" (of "bön|derna") is no part.
                if (decodedLength(last) < 3) continue;
                found = {last, lead};
                shown = first + " + " + last;
            }
        }
    }
    if (found.form.empty()) {
        if (view_.Edit1 != word) setEdit1(word);
        return {};
    }
    if (view_.Edit1 != found.form) setEdit1(found.form);
    // The remark line says which form was used, before any remark of the entry.
    std::string remark = baseFormRemark(word, shown);
    if (!found.lead.empty()) remark += ": " + found.lead + " " + view_.box[0].text;
    view_.EditCom1 = view_.EditCom1Visible && !view_.EditCom1.empty()
                         ? remark + "   " + view_.EditCom1
                         : remark;
    view_.EditCom1Visible = true;
    return found;
}

} // namespace vokabo
