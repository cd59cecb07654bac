// The speech and media feature: the media player and the command line, the
// media links looked for after every look-up, the picture panel and spelled
// speech. It owns MediaState; the look-up reaches it through the lexicon
// feature's afterLookUp hook, the document through its playMedia and
// showEntryPicture hooks.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/feature.h"
#include "media/media_state.h"
#include "media/ui/media_player.h"

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

namespace vokabo {

class TForm1;
class LexiconUi;
class PicturePanel;
class SpeechPanel;

class MediaUi : public QObject, public Feature {
    Q_OBJECT
  public:
    MediaUi(TForm1& form, LexiconUi& lexicon);
    ~MediaUi() override;

    void startUp() override;
    void hideTransient() override;

    MediaState st;
    const MediaState& state() const { return st; }
    MediaPlayer& player() { return player_; }
    PicturePanel& pictures() { return *pictures_; }
    SpeechPanel& speech() { return *speech_; }

    // After a look-up: the media of the word (sound, pictures, comment, web list).
    void lookedUp();
    void EntryMediaLinks();
    // The web feature reads the web files that the media links found (none
    // found too, so that no old link stays behind).
    std::function<void(const MediaLinks&)> webFilesFound;

    // The command line panel.
    void CmdLinje1Click();
    void EditPCmd1DblClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The command line's panel, made at its first use.
    void buildCommandPanel();
    // Runs a reader of one media file; a failure is told once per file.
    void readGuarded(const std::string& file, const std::function<void()>& read);
    void tellBroken(const std::string& file, const std::string& why);

    TForm1& f_;
    LexiconUi& lexicon_;
    MediaPlayer player_;
    std::unique_ptr<PicturePanel> pictures_;
    std::unique_ptr<SpeechPanel> speech_;
    QFrame* panelCmd_ = nullptr;
    QLineEdit* editPCmd1_ = nullptr;
    std::set<std::string> toldBroken_; // media files told about as unreadable
};

} // namespace vokabo
