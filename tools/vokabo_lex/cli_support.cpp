/*
 * Shared plumbing for the subcommands: arguments are sorted into a Parsed, usage turns that into
 * help, an error or leave to go on, and finish turns a tool's result into messages and an exit
 * status. Lines of output go to standard output through stdoutSink, while the progress bar, errors
 * and messages go to standard error, so redirected output stays free of them. A negative value
 * from usage means that the command may run.
 */
#include "cli_support.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace vokabo::cli {

Parsed parseArgs(const Args& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flagOptions) {
    Parsed p;
    bool optionsEnd = false; // after "--" every argument is a name
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnd) {
            p.positional.push_back(a);
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--help" || a == "-h") {
            p.help = true;
        } else if (valueOptions.count(a)) {
            if (i + 1 >= args.size()) {
                p.error = a + " saknar v\xC3\xA4rde";
                return p;
            }
            // The next argument is taken as the value whatever it looks like, so "--sep1 --" gives
            // "--". A repeated option keeps its last value.
            p.values[a] = args[++i];
        } else if (flagOptions.count(a)) {
            p.flags.insert(a);
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            p.error = "ok\xC3\xA4nt val " + a;
            return p;
        } else {
            p.positional.push_back(a);
        }
    }
    return p;
}

TerminalProgress::TerminalProgress() : tty_(::isatty(2) == 1) {}

TerminalProgress::~TerminalProgress() {
    if (tty_ && shown_ >= 0) std::fputs("\r\033[K", stderr);
}

ProgressFn TerminalProgress::callback() {
    // The callback holds this, so the object must outlive the tool that calls it.
    return [this](int percent) {
        if (!tty_ || percent == shown_) return;
        shown_ = percent;
        const int width = 40, filled = width * std::clamp(percent, 0, 100) / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), percent);
        std::fflush(stderr);
    };
}

LineSink stdoutSink() {
    return [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    };
}

int finish(const ToolResult& r) {
    // Standard output is buffered, so it is flushed first to keep the result lines ahead of the
    // messages.
    std::fflush(stdout);
    for (const auto& m : r.messages) std::cerr << m << "\n";
    if (!r.edit5.empty()) std::cerr << r.edit5 << "\n";
    // A status that equals the last message is not printed twice.
    if (!r.status.empty() && (r.messages.empty() || r.status != r.messages.back()))
        std::cerr << r.status << "\n";
    for (const auto& w : r.unplacedWords) std::cerr << "  ej placerat: " << w << "\n";
    return r.stopped ? 2 : 0;
}

int usage(const std::string& text, const Parsed& p, int expectedPositional) {
    if (p.help) {
        std::cout << text;
        return 0;
    }
    if (!p.error.empty()) std::cerr << "vokabo-lex: " << p.error << "\n";
    else if (static_cast<int>(p.positional.size()) != expectedPositional)
        std::cerr << "vokabo-lex: fel antal argument\n";
    else return -1;
    std::cerr << text;
    return 2;
}

} // namespace vokabo::cli
