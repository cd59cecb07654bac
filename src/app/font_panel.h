// The font panel: one font for all text components of the window, chosen
// by name, size, style and character set, for this run only.
#pragma once

#include <QFont>

class QFrame;
class QLineEdit;

#include "app/feature.h"

namespace vokabo {

class TForm1;

class FontPanel : public Feature {
  public:
    explicit FontPanel(TForm1& form);

    void Font1Click();     // show the panel
    void ButtonPF1Click(); // "Ny Font": the font dialog fills the boxes
    void ButtonPF2Click(); // "OK": apply the boxes to every text component
    void ButtonPF3Click(); // "Avbryt"

    QFrame* PanelFont() const { return panel_; }
    QLineEdit* EditPF(int i); // 1..4, made first
    QFont ValdFont;
    int FontCharset = 0; // character set chosen in the panel

    // The number a character-set text stands for: "UNICODE" 255,
    // "ANSI_CHARSET" 0, a number itself, anything else 0.
    static int charsetNumber(const QString& text);

  private:
    TForm1& f_;
    QFrame* panel_;
    QLineEdit* edits_[4] = {};
    void ensureBuilt(); // the panel's labels, boxes and buttons, once
};

} // namespace vokabo
