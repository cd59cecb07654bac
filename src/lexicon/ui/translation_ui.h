// "Översätt": the panel PanelTrans1 under a lowered Output box, whose
// button translates the next five lines word by word through Lexicon 2
// (the window's own look-up), appends them to SynEditTrans and counts the
// words without a translation.
#pragma once

#include <QObject>
#include <string>

#include "app/feature.h"
#include "lexicon/translation.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vokabo {

class LexiconUi;
class OutputBox;
class TForm1;

class TranslationUi : public QObject, public Feature {
    Q_OBJECT
  public:
    TranslationUi(TForm1& form, LexiconUi& lexicon);

    int reservedHeight() const override;
    void outputLaidOut(const QRect& box) override;

    int TransOkand() const { return transOkand_; }
    OutputBox* SynEditTrans() {
        ensureBuilt();
        return synEditTrans_;
    }

    void Translate1Click();
    void ButtonPTrans2Click(); // "Översätt 5 rader"
    void ButtonPTrans1Click(); // "Stäng Översättning"

  private:
    // The panel's buttons, count and box, made when it is first opened.
    void ensureBuilt();
    TranslationAnswer lookUp(const std::string& word, const std::string& written);

    TForm1& f_;
    LexiconUi& lexicon_;
    QFrame* panel_ = nullptr;
    OutputBox* synEditTrans_ = nullptr;
    QLabel* count_ = nullptr;
    size_t transPos_ = 0; // bytes of the Output box's text translated so far
    int transOkand_ = 0;
};

} // namespace vokabo
