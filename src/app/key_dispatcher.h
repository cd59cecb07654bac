// Every key of the Output box passes one dispatcher. Its steps run in the
// order of KeyStage, whatever the order in which features registered them;
// each step may consume the key (the rest and the editor never see it),
// change the text it types, or pass it on.
//
// A key press runs, in stage order:
//   1. keyDown of every step, with the virtual key code (arrows, chords and
//      function keys included);
//   2. keyPress of every step, only when the key types text (a printable
//      character, Backspace, Enter, Tab or Escape without Ctrl or Alt);
//      chords such as Ctrl+C never reach this step, so editor commands act as
//      in any editor;
//   3. the editor inserts the text (or runs its command for the key).
// A key release runs keyUp of every step with the same kind of event.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "app/key_translate.h"

class QKeyEvent;

namespace vokabo {

// The stages, in the order their steps run.
enum class KeyStage {
    PhysicalKeys,   // Alt numbers, phrase keys and the last key of the keyboard
    Welcome,        // the first typed character removes the welcome text
    SearchMode,     // search and replace hold the look-up keys
    Lookup,         // two commas, the word, digits; selections on key-up
    Spelling,       // spelling and word prediction collect the word
    CodeConversion, // the lexicon's own key table rewrites typed characters
    Count
};

struct OutputKey {
    int key = 0;           // virtual key code
    ShiftState shift = 0;  // Shift, Alt and Ctrl
    QString text;          // what the key types; empty when it types nothing
};

// The text a key really types: empty for chords with Ctrl, Alt or Meta
// (AltGr, reported as Ctrl+Alt, still types), for Delete, arrows and
// function keys, and for control characters other than Backspace, Tab,
// Enter and Escape.
QString typedText(const QKeyEvent& e);
OutputKey outputKeyOf(const QKeyEvent& e);

class KeyStep {
  public:
    enum Verdict { Pass, Consume };
    virtual ~KeyStep() = default;
    virtual Verdict keyDown(OutputKey& k) { (void)k; return Pass; }
    // k.text is not empty; the step may change it (empty: nothing is typed).
    virtual Verdict keyPress(OutputKey& k) { (void)k; return Pass; }
    virtual void keyUp(const OutputKey& k) { (void)k; }
};

class KeyDispatcher {
  public:
    // The step is not owned; it lives as long as its feature.
    void add(KeyStage stage, KeyStep* step);

    // Return true when a step consumed the key.
    bool keyDown(OutputKey& k) const;
    bool keyPress(OutputKey& k) const;
    void keyUp(const OutputKey& k) const;

  private:
    std::array<std::vector<KeyStep*>, static_cast<size_t>(KeyStage::Count)> steps_;
};

} // namespace vokabo
