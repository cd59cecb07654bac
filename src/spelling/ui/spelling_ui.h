// The spelling and prediction feature: the menu items of "Teck/Stav", the
// coloured strip EditStav, the list view MemoStav, the keyword highlighter
// of the Output box and the key step that collects the typed word. Its state
// is SpellingState; the lists are read when an aid is switched on and kept
// while it is on. Completions go to the lexicon feature's result boxes, and
// the look-up's digit handling chooses one through the hooks set here.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "app/feature.h"
#include "app/key_dispatcher.h"
#include "spelling/spell_check.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace vokabo {

class LexiconUi;
class SpellingHighlighter;
class TForm1;

class SpellingUi : public QObject, public Feature, public KeyStep {
    Q_OBJECT
  public:
    SpellingUi(TForm1& form, LexiconUi& lexicon);
    ~SpellingUi() override;

    const SpellingState& state() const { return st_; }
    SpellingHighlighter& highlighter() const { return *highlighter_; }
    // A letter of the word being typed came from one of the Swedish letter
    // keys (the physical keys' step calls it).
    void markSwedishLetterKey() { st_.StavX = true; }

    // Handlers, named as the window's components.
    void Stavning1Click();
    void Stavning2Click();
    void Pre1Click();
    void EditStavClick();
    void switchOn(bool spelling); // the settings file's Stavon and Preon

    // The spelling language: a dictionary name, kept in stavsprak.txt of the
    // program folder; Swedish until the user picks another.
    const std::string& language() const { return language_; }
    void chooseLanguage(const std::string& name);
    // Choosing a lexicon pair whose Lexicon 1 translates into another
    // language offers that language (the lexicon feature calls it).
    void offerLanguageOf(const std::string& lex1Dir);

    // Feature
    void activate(bool first) override;
    int reservedTop() const override;

    // KeyStep
    Verdict keyDown(OutputKey& k) override;
    Verdict keyPress(OutputKey& k) override;
    void keyUp(const OutputKey& k) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The strip EditStav and the list view MemoStav, made at their first use.
    void ensureStrip();
    void ensureListView();
    std::string listPath(const char* name) const;
    std::string languageFile() const;
    // The prediction list of the spelling language.
    std::string predictionPath() const;
    void buildLanguageMenu();
    // Spelling and prediction in that language from now on.
    void useLanguage(const std::string& name);
    void showLanguage();
    SpellingJudge makeJudge(const SpellingList& list);
    void showStrip();
    void checkWord(const std::string& word);
    void predict();
    // The completions shown no longer belong to the word before the caret.
    void dropOffered();
    bool predictionRange(const std::string& completion, int& start, int& length) const;

    TForm1& f_;
    LexiconUi& lexicon_;
    SpellingState st_;
    std::optional<SpellingList> spelling_;
    std::optional<PredictionList> prediction_;
    std::optional<SpellingJudge> judge_; // while spelling is on
    std::string language_ = "sv_SE";
    QMenu* languageMenu_ = nullptr;
    SpellingHighlighter* highlighter_ = nullptr;
    QLineEdit* strip_ = nullptr;        // EditStav
    QPlainTextEdit* listView_ = nullptr; // MemoStav
    bool typing_ = false; // the caret moves because a key is typed
    // The completions in the result boxes and the word they were found for:
    // only these, for that word, may replace it.
    struct Offered {
        std::string word;
        Completions c;
    };
    std::optional<Offered> offered_;
};

} // namespace vokabo
