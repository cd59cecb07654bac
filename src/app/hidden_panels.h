// The hidden panels and boxes of features that have no code of their own
// yet: empty frames with their names, sizes and places, and the little they
// already take part in (the room they reserve beside the Output box, the
// transient ones a change hides). Each moves into its feature as it lands.
#pragma once

#include "app/feature.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;

namespace vokabo {

class TForm1;

class PendingPanels : public Feature {
  public:
    explicit PendingPanels(TForm1& form);

    void startUp() override;
    void hideTransient() override;
    int reservedHeight() const override;
    void outputLaidOut(const QRect& box) override;

  private:
    TForm1& f_;
    QFrame* htmlViewer_ = nullptr;    // IpHtmlPanel1
    QLineEdit* updateStrip_ = nullptr; // EditUppdat, under the Output box
    QFrame* transient_[2] = {};       // PanelVarning, PanelBrows2
};

} // namespace vokabo
