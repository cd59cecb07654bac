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

// A sound or picture by its name: its bytes are no text for the Output box.
bool isMediaName(const std::string& name);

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
    // Loads a file as ANSI text under the name chosen, as "Hämta ANSI- Utfil"
    // does after its dialog.
    void loadAnsiFile(const std::string& name);
    void SaveUtfil1Click();
    void SaveOfUtfil1Click();
    void AskSaveUtfil();
    void ButtonPExit1aClick(); // "Ja UTF8"
    void ButtonPExit1bClick(); // "Ja ANSI"
    void ButtonPExit2Click();  // "Nej"
    void ButtonPExit3Click();  // "Avbryt"

    // Before an ANSI save of these lines: when the text holds a character
    // that ANSI cannot, the user chooses ANSI all the same, UTF-8 or neither.
    enum class AnsiAnswer { Ansi, Utf8, Cancel };
    AnsiAnswer askAnsiHolds(const std::vector<std::string>& lines);
    // Before a write that does not come from a save dialog: true when the
    // file is still as this window last read or wrote it, or the user lets
    // the write replace another window's or program's text.
    bool mayOverwrite(const std::string& name, const QString& writer);
    // Notes a file this window has just read or written.
    void noteWritten(const std::string& name);
    std::vector<std::string> boxLines() const;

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
    void fillBox(const std::vector<std::string>& lines);
    // Refuses what is no plain file and asks before a very large one.
    bool mayLoad(const std::string& nameFound);
    // The mirror file's name for a load, or empty when another window's text
    // is in it.
    std::string mirrorForLoad();
    bool askSave(const std::string& caption, std::string& chosen);
    // The save question's frame; its icon, text and buttons at its first use.
    void buildExitPanel();
    void ensureExitPanel();
    void makeExitPanel();

    TForm1& f_;
    QFrame* panelExit_ = nullptr;
    bool exitBuilt_ = false;
    QLabel* label15_ = nullptr;
};

} // namespace vokabo
