// The look-up's step in the Output box's key dispatcher: typed characters go
// to the look-up (two commas, the word, digits), key-up and mouse-up look a
// changed selection up, and every change of the box that the look-up did not
// make or let through is reported to it, so that a pending typed range moves
// with the text or look-up mode ends.
#pragma once

#include "app/key_dispatcher.h"

namespace vokabo {

class LexiconUi;
class LookupInput;
class OutputBox;

class LookupKeyStep : public KeyStep {
  public:
    LookupKeyStep(LexiconUi& ui, LookupInput& input, OutputBox& box);

    Verdict keyDown(OutputKey& k) override;
    Verdict keyPress(OutputKey& k) override;
    void keyUp(const OutputKey& k) override;

    void selectionLookUp();
    // Runs f as the look-up's own edit of the box: its changes are no change
    // made elsewhere.
    template <class F> void ownEdit(F&& f) {
        ++own_;
        try {
            f();
        } catch (...) {
            --own_;
            throw;
        }
        --own_;
    }

  private:
    void contentsChange(int pos, int removed, int added);

    LexiconUi& ui_;
    LookupInput& input_;
    OutputBox& box_;
    int own_ = 0;
    bool typing_ = false; // the key let through is being inserted
};

} // namespace vokabo
