// The help texts of the menu "Bruksanv": twelve plain UTF-8 files in the
// folder "Bruks" of the program folder, shown one at a time in PanelBruks
// until the user double-clicks the text. The view never breaks a line; the
// panel widens to the longest line as far as the window allows.
#pragma once

#include <QFont>
#include <QObject>
#include <optional>
#include <QString>

#include "app/feature.h"

class QFrame;
class QPlainTextEdit;

namespace vokabo {

class TForm1;

struct HelpText {
    const char* item; // the menu item's name
    const char* file; // the file in "Bruks", used exactly as written
};

// The menu items of "Bruksanv" and their files, in menu order.
extern const HelpText kHelpTexts[12];

class HelpPanel : public QObject, public Feature {
    Q_OBJECT
  public:
    explicit HelpPanel(TForm1& form);

    QFrame* PanelBruks() const { return panel_; }
    QPlainTextEdit* MemoBruks1(); // made at its first use
    // Shows the help file; a file that cannot be read goes to the error box
    // and leaves no empty panel behind.
    void showHelp(const QString& file);

    void outputLaidOut(const QRect& box) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void ensureBuilt(); // the view, with the first help text
    void fitToWindow();
    int textWidth(); // of the longest line, in the memo's font

    TForm1& f_;
    std::optional<QFont> textWidthFont_;
    int textWidth_ = 0;
    QFrame* panel_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace vokabo
