// The font panel: one font for all text components of the window, chosen
// by name, size, style and character set, for this run only.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QFrame;
class QLineEdit;
class QWidget;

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

    // A text box made after a font was chosen (a part made at its first
    // use) takes the font that the text boxes there were given.
    void fitTextBox(QWidget* box) const;

  private:
    TForm1& f_;
    QFrame* panel_;
    QLineEdit* edits_[4] = {};
    // What "OK" applied last.
    struct Chosen {
        QString name;
        int size = 0;
        QString style;
        int charset = 0; // as the platform takes it
    };
    std::optional<Chosen> chosen_;
    void ensureBuilt(); // the panel's labels, boxes and buttons, once
    void apply(QWidget* w, bool withStyle, int maxSize) const;
};

} // namespace vokabo
