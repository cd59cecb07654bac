// A stand-in for an external program (mplayer, xdg-open): a small script put
// first on PATH that logs each argument vector as one line, every argument
// in brackets, so that a test sees exactly what the window ran.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <fstream>
#include <string>

namespace vokabo {

class StandIn {
  public:
    // `exitDelay` seconds before the program ends (a player that plays).
    StandIn(const std::filesystem::path& dir, const std::string& name, double exitDelay = 0)
        : log_(dir / (name + ".log")) {
        namespace fs = std::filesystem;
        const fs::path bin = dir / "stand-in-bin";
        fs::create_directories(bin);
        const fs::path script = bin / name;
        std::ofstream(script) << "#!/bin/sh\n{ for a in \"$@\"; do printf '[%s]' \"$a\"; done; echo; } >> '"
                              << log_.string() << "'\n"
                              << (exitDelay > 0 ? "sleep " + std::to_string(exitDelay) + "\n" : "");
        fs::permissions(script, fs::perms::owner_all);
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + oldPath_);
    }
    ~StandIn() { qputenv("PATH", oldPath_); }

    // The argument vectors logged so far, one per line.
    std::string log() const {
        std::ifstream in(log_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int runs() const {
        const std::string l = log();
        return static_cast<int>(std::count(l.begin(), l.end(), '\n'));
    }

  private:
    std::filesystem::path log_;
    QByteArray oldPath_;
};

} // namespace vokabo
