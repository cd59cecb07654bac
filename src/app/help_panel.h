// The help texts of the menu "Bruksanv": twelve plain UTF-8 files in the
// folder "Bruks" of the program folder, shown one at a time in PanelBruks
// until the user double-clicks the text.
#pragma once

#include <QObject>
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
    QPlainTextEdit* MemoBruks1() const { return memo_; }
    // Shows the help file; a file that cannot be read goes to the error box
    // and leaves no empty panel behind.
    void showHelp(const QString& file);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    TForm1& f_;
    QFrame* panel_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace vokabo
