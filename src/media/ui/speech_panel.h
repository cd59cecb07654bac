// Spelled speech: the panel PanelSp takes the Output box's text token by
// token from the caret into its work line, and every change of the work line
// plays the recordings of its characters through the media player; "Auto"
// goes on to the next token whenever the player has played the list.
#pragma once

#include <QObject>
#include <string>

class QFrame;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vokabo {

class TForm1;
class LexiconUi;
class MediaPlayer;
struct MediaState;

class SpeechPanel : public QObject {
    Q_OBJECT
  public:
    SpeechPanel(TForm1& form, LexiconUi& lexicon, MediaState& st, MediaPlayer& player);

    void Spsp1Click();
    // Sets the work line; a different text is spoken.
    void setWorkLine(const std::string& utf8);
    void SpeakWorkLine();
    void ButtonPSp1Click(); // "Stäng"
    void ButtonPSp2Click(); // "Nästa"
    void ButtonPSp3Click(); // "Auto"
    void ButtonPSp4Click(); // "Ljud"
    void ButtonPSp5Click(); // "Utord"
    void ButtonPSp6Click(); // "Igen"
    void Timer7Timer();

    // A look-up that the speech makes itself brings no media.
    bool lookingUp() const { return lookingUp_; }
    QTimer* Timer7() const { return timer7_; }

  private:
    // The panel is made when speech is first used.
    void ensureBuilt();
    void showWorkLine();

    TForm1& f_;
    LexiconUi& lexicon_;
    MediaState& st_;
    MediaPlayer& player_;
    QFrame* panelSp_ = nullptr;
    QLineEdit* editPSp1_ = nullptr;
    QPushButton* auto_ = nullptr;
    QTimer* timer7_ = nullptr;
    bool lookingUp_ = false;
    bool showing_ = false;
};

} // namespace vokabo
