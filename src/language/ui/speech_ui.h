// Hearing a word: the speech button in the result panel and F9 say
// the first alternative shown, or else the looked-up word, with espeak-ng in
// the voice of that word's language (the lexicon's sprak.txt). espeak-ng
// runs by argument vector through the process seam.
#pragma once

#include <QObject>

#include <string>

#include "app/feature.h"

class QAction;
class QToolButton;

namespace vokabo {

class LexiconUi;
class TForm1;

class SpeechUi : public QObject, public Feature {
    Q_OBJECT
public:
    SpeechUi(TForm1& form, LexiconUi& lexicon);

    // The button and F9.
    void TalaClick();
    void outputLaidOut(const QRect& box) override;

    // What is said and in which language: the text and its dictionary name
    // (empty when the lexicon names no language).
    struct Utterance {
        std::string text, language;
    };
    Utterance whatToSay() const;

private:
    TForm1& f_;
    LexiconUi& lexicon_;
    QToolButton* button_ = nullptr;
    int running_ = 0; // the espeak-ng started last, while it speaks
};

} // namespace vokabo
