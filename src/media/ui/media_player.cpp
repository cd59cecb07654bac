/*
 * Plays queued sound files one at a time in an outside program and starts typed command lines.
 * PlayMedia and playList fill the queue, playNext starts its first file, and the callback at the
 * end of each process calls playNext again until the queue is empty. running_ guards against two
 * players at once.
 */
#include "media/ui/media_player.h"

#include <QProcess>
#include <filesystem>
#include <utility>

#include "app/tform1.h"

namespace vokabo {

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::PlayMedia(const std::string& /*mode*/, const std::string& file) {
    if (file.empty()) return;
    queue_.push_back(file);
    if (!running_) playNext();
}

void MediaPlayer::playList(const std::vector<std::string>& files) {
    stop();
    for (const std::string& f : files)
        if (!f.empty()) queue_.push_back(f);
    playNext();
}

// The queue is emptied before the process is stopped, so a finish callback that runs meanwhile
// finds nothing to start.
void MediaPlayer::stop() {
    queue_.clear();
    if (running_) f_.processes().stop(playing_);
    running_ = false;
}

void MediaPlayer::playNext() {
    if (running_ || queue_.empty()) return;
    std::string file = queue_.front();
    queue_.pop_front();
    // A full path never begins with "-", so the player cannot take the name
    // for an option.
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    if (!ec) file = full.string();
    running_ = true;
    playing_ = f_.processes().start(program, {QString::fromStdString(file)}, [this] {
        running_ = false;
        playNext();
    });
    // Process number 0 means not started. Clearing both running_ and the queue makes MediaKlar()
    // true again, so whoever polls it does not wait for sounds that cannot come.
    if (!playing_) {
        running_ = false;
        queue_.clear();
        // Every look-up with a sound would ask again; once is enough to know.
        if (!std::exchange(toldCannotStart_, true))
            f_.dialogs().errorBox(&f_, QStringLiteral("Mediaspelaren %1 kunde inte startas, så inga ljud spelas "
                                                      "(först gällde det filen %2).\n\nInstallera den med "
                                                      "kommandot:\n    sudo apt install mplayer\n\n"
                                                      "Meddelandet visas bara en gång medan Vokabo är igång.")
                                           .arg(program, QString::fromStdString(file)));
    }
}

// Returns as soon as the program has started; until it ends, commandRunning_ keeps MediaKlar()
// false. An empty line returns false without a message.
bool MediaPlayer::RunAndWait(const QString& commandLine) {
    const QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) return false;
    const QString program = words.front();
    if (!f_.processes().start(program, words.mid(1), [this] { commandRunning_ = false; })) {
        f_.dialogs().errorBox(&f_, QStringLiteral("Programmet %1 kunde inte startas.").arg(program));
        return false;
    }
    commandRunning_ = true;
    return true;
}

} // namespace vokabo
