// The Output box as a document: "Nytt", "Rensa", the UTF-8 and ANSI loads
// and saves, the save question and the current file shown in Label15.
#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "app/feature.h"

class QFrame;
class QLabel;

namespace vokabo {

class TForm1;

class DocumentUi : public Feature {
  public:
    explicit DocumentUi(TForm1& form);

    void Nytt1Click();
    void MenuItem6Click(); // "Rensa"
    void GetUtfil1Click(); // load UTF-8
    void GetANSI1Click();  // load ANSI
    // Loads a UTF-8 file chosen elsewhere (the command line, "Öppna med").
    void loadUtf8File(const std::string& name);
    void SaveUtfil1Click();
    void SaveOfUtfil1Click();
    void AskSaveUtfil();
    void ButtonPExit1aClick(); // "Ja UTF8"
    void ButtonPExit1bClick(); // "Ja ANSI"
    void ButtonPExit2Click();  // "Nej"
    void ButtonPExit3Click();  // "Avbryt"

    QFrame* PanelExit() const { return panelExit_; }
    QLabel* Label15() const { return label15_; } // the current file

    // Sound and picture files opened as documents; the media features set them.
    std::function<void(const std::string& file)> playMedia;
    std::function<void(const std::string& file)> showEntryPicture;
    // After a load, a save or "Nytt": the box is tied to its file anew;
    // `clean` when the file's whole text is in the box (a UTF-8 load of
    // valid UTF-8, no sound or picture, no NUL byte).
    std::function<void(bool clean)> fileTied;

  private:
    void showFileName();
    std::vector<std::string> boxLines() const;
    void fillBox(const std::vector<std::string>& lines);
    bool askSave(const std::string& caption, std::string& chosen);
    void buildExitPanel();

    TForm1& f_;
    QFrame* panelExit_ = nullptr;
    QLabel* label15_ = nullptr;
};

} // namespace vokabo
