// A feature of the main window. TForm1 knows its features only through this
// interface and calls each of them in a loop, in the order they were
// registered: at start-up, at every activation of the window, after every
// change of the Output box, when transient panels must go, and when the
// Output box is laid out. A feature builds its own panels and owns its own
// state; others read that state through a const reference or a narrow call.
#pragma once

#include <QRect>

namespace vokabo {

class Feature {
  public:
    virtual ~Feature() = default;

    // Start-up (Uppstart): start values of the feature's state and widgets.
    virtual void startUp() {}
    // Every activation of the window; `first` once, at the first.
    virtual void activate(bool first) { (void)first; }
    // The Output box's text changed, typed or made by a command.
    virtual void outputChanged() {}
    // Pop-ups and warnings that a change of the text makes stale go away.
    virtual void hideTransient() {}
    // Where the Output box must start at the latest: below what the feature
    // shows above it (a board, the spelling strip); 0 for nothing.
    virtual int reservedTop() const { return 0; }
    // Height taken from the Output box by the feature's panels below it (a
    // viewer, the translation), and width taken at its right edge. The bands
    // below the box follow in the reverse order of registration: the last
    // feature's lies next to the box.
    virtual int reservedHeight() const { return 0; }
    virtual int reservedWidth() const { return 0; }
    // The Output box has its new geometry; panels that follow it move.
    virtual void outputLaidOut(const QRect& box) { (void)box; }
};

} // namespace vokabo
