// Argument parsing, the terminal progress bar and the printing of a tool's
// result for the vokabo-lex subcommands.
#pragma once

#include "commands.h"
#include "lextools/tool_common.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vokabo::cli {

struct Parsed {
    std::map<std::string, std::string> values; // --name VALUE
    std::set<std::string> flags;               // --name
    std::vector<std::string> positional;
    bool help = false;
    std::string error;
};

// valueOptions take the next argument; flagOptions stand alone.
Parsed parseArgs(const Args& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flagOptions);

// A progress bar on standard error, drawn only when it is a terminal.
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress();
    ProgressFn callback();

private:
    bool tty_;
    int shown_ = -1;
};

// Prints each line of the Output box text to standard output.
LineSink stdoutSink();

// Messages to standard error; returns the exit status (2 when stopped).
int finish(const ToolResult& r);

// Prints the usage (and the error, if any) and returns the exit status.
int usage(const std::string& text, const Parsed& p, int expectedPositional);

} // namespace vokabo::cli
