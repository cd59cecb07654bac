// The look-up driver: every change of the input-word box looks its text up in
// the lexicon LexDir and its extension folders ("a".."z", "utv"), fills the
// result list and the result boxes, and looks up the comments of the word.
// Nothing is cached: each look-up reads one letter file per folder.
#pragma once

#include "lexicon/lexicon_state.h"
#include "lexicon/lookup_state.h"
#include "lexicon/sok_lex.h"
#include "textcode/textcode.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace vokabo {

class LetterFileCache;
class DictionarySource;

// The headword a look-up found for a word that is none: a base form
// ("hus" for "husen"), or the last part of a compound ("bord" for
// "köksbordet"), whose first part's first alternative is then lead
// ("kitchen"). form is empty when nothing was found.
struct FoundForm {
    std::string form;
    std::string lead; // UTF-8, as the first result box shows it
};

// Path style of the program folder: "/" with LinuxMod, else "\".
struct PathStyle {
    std::string Sep = "/";
    bool LinuxMod = true;
};

class Lookup {
public:
    Lookup(LexiconState& lex, LookupState& st, ResultView& view, CodeSettings& code,
           const PathStyle& paths)
        : lex_(lex), st_(st), view_(view), code_(code), paths_(paths) {}

    // Sets the input-word box; a changed text runs Edit1Change, as the box's
    // change event does.
    void setEdit1(const std::string& utf8);
    void Edit1Change();

    // Appends lines (the lexicon's code) to the result list, as the web links
    // of a word are appended, and shows them in the boxes still free.
    // Returns the slot of the first of them.
    int appendAlternatives(const std::vector<std::string>& lines);

    // Paging: "Fler Alternativ" and "Återgå".
    void LabelPAlt2Click();
    void LabelPAlt1Click();

    // Letter files read through a cache (a tool looking up many words; the
    // cache must outlive the look-ups), and the comment look-up left out when
    // only the result list is wanted.
    void useCache(LetterFileCache* cache, bool withComments) {
        cache_ = cache;
        comments_ = withComments;
    }

    // The dictionaries that give base forms; without them no base form is tried.
    void useDictionaries(DictionarySource* dicts) { dicts_ = dicts; }
    // After a look-up of the word that found no headword: looks up the word's
    // base forms in the dictionary of LexDir's headword language (its
    // sprak.txt), in the dictionary's order, then for Swedish the forms of
    // its endings and vowel changes and the parts of a compound, and stays at
    // the first found. Returns it; when none is found the word's own look-up
    // is shown again.
    FoundForm lookUpBaseForm(const std::string& word);

    // The bias of the lexicon LexDir, made current for the next conversion.
    int lexBias() const { return lex_.LexDir == lex_.Lex1Dir ? lex_.Lex1Bias : lex_.Lex2Bias; }
    // Text of a result slot as a box shows it.
    std::string slotText(int slot);

    LookupState& state() { return st_; }
    ResultView& view() { return view_; }
    LexiconState& lexicon() { return lex_; }

private:
    void SokLex();
    void fillBoxes();
    void showWindow(); // the boxes show Alt[AltVisa-3 .. AltVisa-1]
    void applyColourCodes();
    void applyColourCode(int box); // box 0..2
    void KomSok();
    bool exactX(const std::string& slot, const std::string& dotWord) const;
    bool exists(const std::string& path);
    // The letter file of a letter in folder, as letterFilePath finds it.
    std::string letterPath(const std::string& folder, const std::string& letter,
                           std::string_view kind);
    bool isHeadword(const std::string& form); // looks it up and stays there
    // Whether the dictionary lets a part begin (kind 'b') or end ('e')
    // compounds, asked once per part: many words share their parts.
    template <class Ask>
    bool compoundPart(const std::string& dict, char kind, const std::string& part, Ask ask);
    bool scanAt(const std::string& path, std::string_view key, bool countLines, bool& hadEntry,
                const ScanOptions& opt);

    LexiconState& lex_;
    LookupState& st_;
    ResultView& view_;
    CodeSettings& code_;
    const PathStyle& paths_; // the owner keeps it current
    std::string buf_; // letter file content, reused between look-ups
    Colour baseFont_ = kRed; // text colour of the boxes before colour codes
    std::array<bool, 3> coded_{}; // the box shows a colour-coded alternative
    LetterFileCache* cache_ = nullptr;
    bool comments_ = true;
    DictionarySource* dicts_ = nullptr;
    std::unordered_map<std::string, bool> compoundParts_;
};

} // namespace vokabo
