// Subcommands of vokabo-lex. Each takes the arguments after its name and
// returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace vokabo::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    int (*run)(const Args& args);
    const char* usage; // one line, shown by --help
};

// Every subcommand, in the order --help lists them.
const std::vector<Command>& commands();

} // namespace vokabo::cli
