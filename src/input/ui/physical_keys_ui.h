// The physical keyboard as the whole window sees it, before the control that
// has the focus: Alt and a number write a character, Alt and the key left of
// Z arm the phrase of one key (OrdFras.tab), Alt and the period key open the
// phrase-code box EditFras2 for a block of OrdFras2.tab, Alt and Shift show
// the phrase list SynEdit6. It keeps the last key for the code conversion,
// lets the physical Shift shift the on-screen boards, and puts a line break
// into the Output box for Enter in the boards' typing box. Keys of the Output
// box come through its key step (PhysicalKeys stage); keys of the window's
// other controls through an event filter.
#pragma once

#include <QObject>
#include <QString>

#include "app/feature.h"
#include "app/key_dispatcher.h"
#include "input/physical_keys.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vokabo {

class TForm1;
class KeyboardUi;

class PhysicalKeysUi : public QObject, public Feature {
    Q_OBJECT
  public:
    PhysicalKeysUi(TForm1& form, KeyboardUi& keyboard);
    ~PhysicalKeysUi() override;

    void startUp() override;
    int reservedWidth() const override;

    PhysicalKeyState st;
    const PhysicalKeyState& state() const { return st; }

    // The window's key handlers. FormKeyPress returns true when the key is
    // used up; inOutput: the key is one of the Output box.
    void FormKeyDown(int key, ShiftState shift);
    bool FormKeyPress(const QString& typed, bool inOutput);
    void FormKeyUp(int key, ShiftState shift);
    void AltKeyDown(int key);
    void InsertFras2Phrase();
    void SynEdit6DblClick();

    // Made first.
    QLineEdit* EditFras2();
    QPlainTextEdit* SynEdit6();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    struct Step : KeyStep {
        explicit Step(PhysicalKeysUi& u) : ui(u) {}
        Verdict keyDown(OutputKey& k) override;
        Verdict keyPress(OutputKey& k) override;
        void keyUp(const OutputKey& k) override;
        PhysicalKeysUi& ui;
    };

    // EditFras2, SynEdit6 and LabelPermFras, once.
    void ensureBuilt();
    bool windowKey(QObject* watched, QEvent* e);
    // The phrase of the key in Alt-phrase mode, in place of what it typed.
    Step::Verdict phraseKey(OutputKey& k);
    void insertIntoOutput(const QString& text);
    void showPhraseList(const std::string& file);
    void setPermanentMark(bool on);
    void redrawBoard();

    TForm1& f_;
    KeyboardUi& keyboard_;
    Step step_{*this};
    QLineEdit* fras2_ = nullptr;       // EditFras2
    QPlainTextEdit* synEdit6_ = nullptr; // SynEdit6
    QLabel* permMark_ = nullptr;       // LabelPermFras
    bool listAtEdge_ = false;          // SynEdit6 stands at the window's right edge
    bool shiftedByKey_ = false;        // the physical Shift shifted the on-screen board
};

} // namespace vokabo
