/*
 * Passes typed characters to the look-up and reports to it the box changes it did not cause. A key
 * press sets typing_ only when a character is let through, and the next key-down or key-up clears
 * it; own_ covers edits run through ownEdit. While either is set, or the box is formatting,
 * contentsChange stays silent.
 */
#include "lexicon/ui/lookup_key_step.h"

#include <QTextDocument>

#include "app/output_box.h"
#include "lexicon/lookup_keys.h"
#include "lexicon/ui/lexicon_ui.h"

namespace vokabo {

LookupKeyStep::LookupKeyStep(LexiconUi& ui, LookupInput& input, OutputBox& box)
    : ui_(ui), input_(input), box_(box) {
    QObject::connect(box.document(), &QTextDocument::contentsChange, &ui,
                     [this](int pos, int removed, int added) { contentsChange(pos, removed, added); });
}

KeyStep::Verdict LookupKeyStep::keyDown(OutputKey&) {
    typing_ = false;
    return Pass;
}

KeyStep::Verdict LookupKeyStep::keyPress(OutputKey& k) {
    const char32_t typed = k.text.toUcs4().value(0);
    char32_t put = 0;
    // The look-up may edit the box while it handles the key, so the call runs inside ownEdit.
    ownEdit([&] { put = input_.SynEdit2KeyPress(typed); });
    ui_.syncView();
    if (put == 0) return Consume;
    if (put != typed) k.text = QString::fromUcs4(&put, 1);
    typing_ = true;
    return Pass;
}

void LookupKeyStep::keyUp(const OutputKey&) {
    typing_ = false;
    selectionLookUp();
}

void LookupKeyStep::selectionLookUp() {
    input_.selectionMaybeChanged();
    ui_.syncView();
}

void LookupKeyStep::contentsChange(int pos, int removed, int added) {
    if (own_ > 0 || typing_ || box_.formatting()) return;
    input_.outputChangedElsewhere(pos, removed, added);
}

} // namespace vokabo
