// Plays sound files through the command-line player "mplayer", one file
// after another, and runs the free command line. Each program gets its file
// as one argument, never through a shell. Playing never blocks the window:
// the files wait in a queue, and MediaKlar() tells whether all have been
// played (Auto spelled speech polls it).
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vokabo {

class TForm1;

class MediaPlayer {
  public:
    explicit MediaPlayer(TForm1& form) : f_(form) {}
    ~MediaPlayer();

    // Plays one file after those already waiting (mode "3000": a sound of a
    // lexicon entry; "B": a play list). An empty name plays nothing.
    void PlayMedia(const std::string& mode, const std::string& file);
    // A new play list replaces what waits and what plays.
    void playList(const std::vector<std::string>& files);
    void stop();
    // True when nothing plays and nothing waits.
    bool MediaKlar() const { return !running_ && queue_.empty() && !commandRunning_; }

    // Runs a typed command line (split into program and arguments as a
    // shell would split words, without running one). Returns false and
    // reports when it cannot start.
    bool RunAndWait(const QString& commandLine);

    // The player program; "mplayer" from PATH.
    QString program = QStringLiteral("mplayer");

  private:
    void playNext();
    TForm1& f_;
    std::deque<std::string> queue_;
    bool running_ = false;
    int playing_ = 0;  // the player's process number while it runs
    bool commandRunning_ = false;
    bool toldCannotStart_ = false;
};

} // namespace vokabo
