// Every external program the window runs goes through this seam: a program
// and its arguments as a vector, never a shell line, so that no file name can
// change the command. Tests install a stand-in program on PATH, or a scripted
// runner that records what was asked.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vokabo {

class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    // Starts the program and returns at once with its number (from 1);
    // `done` runs on the event loop when it has ended. Returns 0, without
    // calling `done`, when the program cannot be started.
    virtual int start(const QString& program, const QStringList& args,
                      std::function<void()> done) = 0;
    // Ends a program started with start(); its `done` does not run.
    virtual void stop(int id) = 0;
    // Starts a program that lives on by itself.
    virtual bool startDetached(const QString& program, const QStringList& args) = 0;
};

// The real processes of the system (QProcess).
std::unique_ptr<ProcessRunner> makeQtProcessRunner();

} // namespace vokabo
