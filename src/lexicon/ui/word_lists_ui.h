// The word lists of Lexicon 1 searched from look-up mode (keys 8, 9, "(" and
// ")", and 0 to show the whole list with "Sök i Ordlista"), and the lexicon
// view "Visa lexikon", which shows the lines of the letter file around the
// entry found. Both write into the comment box of the lexicon feature.
#pragma once

#include <QObject>

#include "app/feature.h"
#include "app/key_dispatcher.h"
#include "lexicon/word_lists.h"

class QPushButton;

namespace vokabo {

class LexiconUi;
class TForm1;

class WordListsUi : public QObject, public Feature, public KeyStep {
    Q_OBJECT
  public:
    WordListsUi(TForm1& form, LexiconUi& lexicon);
    ~WordListsUi() override;

    const WordListState& state() const { return st_; }
    bool VisaLexMod() const { return visaLexMod_; }

    void VisaLex1Click();
    void ListVisa();

    // KeyStep: a key in the Output box puts the lexicon view away.
    Verdict keyDown(OutputKey& k) override;

  private:
    // A typed key as the look-up sees it; true when the lists took it.
    bool wordListKey(char32_t key, bool lookupMode);
    void search(char32_t key);
    QPushButton* ensureFindListButton();

    TForm1& f_;
    LexiconUi& lexicon_;
    WordListState st_;
    QPushButton* findList_ = nullptr; // ButtonFindList
    QPushButton* visaLex_ = nullptr;  // VisaLex1
    bool visaLexMod_ = false;
};

} // namespace vokabo
