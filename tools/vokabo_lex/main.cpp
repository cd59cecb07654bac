// vokabo-lex: Vokabo's lexicon tools on the command line, sharing the core
// with the window.
#include "commands.h"
#include "lextools_commands.h"

#include <cstring>
#include <iostream>

namespace vokabo::cli {

// These three are declared here and defined in other source files. Their signatures must stay
// equal to those definitions and to the run pointer in Command, or the program does not link or
// compile.
int runLookup(const Args& args);
int runSpell(const Args& args);
int runTranslate(const Args& args);

const std::vector<Command>& commands() {
    // The table is built on the first call and then shared, so the returned reference stays valid
    // for the rest of the run. A new subcommand needs a row here to be both found and listed.
    static const std::vector<Command> all = {
        {"lookup", runLookup, "lookup MAPP ORD   sl\xC3\xA5 upp ett ord som Lexikon1 g\xC3\xB6r"},
        {"insert", runInsert, "insert [--sep1 S] [--sep2 S] [--sep3 S] [--utf] [--exact] LISTA MAPP   Insortering"},
        {"reverse", runReverse, "reverse K\xC3\x84LLA M\xC3\x85L   Lexikonomv\xC3\xA4ndning"},
        {"to-list", runToList, "to-list [--comments] [--utf8] K\xC3\x84LLA   Lexikon till lista"},
        {"list-reverse", runListReverse, "list-reverse LISTA   Listomv\xC3\xA4ndning"},
        {"count", runCount, "count MAPP   R\xC3\xA4kna ord i lexikonet"},
        {"check", runCheck, "check [--once] [--utf8] MAPP FIL   Textkontroll"},
        {"spell", runSpell, "spell LISTA FIL | spell --lang SPR\xC3\x85K [--list LISTA] FIL   S\xC3\xB6k stavfel"},
        {"translate", runTranslate, "translate MAPP FIL   \xC3\x96vers\xC3\xA4tt"},
        {"merge", runMerge, "merge [--width W] [--sep S] LISTA1 LISTA2   Listsammanl\xC3\xA4ggning"},
    };
    return all;
}

} // namespace vokabo::cli

static void printHelp(std::ostream& out) {
    out << "Användning: vokabo-lex KOMMANDO [ARGUMENT...]\n\n"
           "Vokabos lexikonverktyg på kommandoraden.\n\nKommandon:\n";
    for (const auto& c : vokabo::cli::commands()) out << "  " << c.usage << "\n";
    out << "\n  vokabo-lex KOMMANDO --help visar mer om ett kommando.\n"
           "  Efter -- l\xC3\xA4ses varje argument som ett namn, \xC3\xA4ven om det b\xC3\xB6rjar med -.\n";
}

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        // Help that was asked for goes to standard output with status 0. A call without a command
        // prints the same text as an error, on standard error with status 2.
        printHelp(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    for (const auto& c : vokabo::cli::commands()) {
        // The std::string makes this a comparison of text rather than of pointers. The command
        // gets what follows its name: "count lex" passes {"lex"}, and a bare "count" passes an
        // empty list.
        if (c.name == std::string(argv[1])) return c.run({argv + 2, argv + argc});
    }
    std::cerr << "vokabo-lex: okänt kommando \"" << argv[1] << "\"\n";
    printHelp(std::cerr);
    return 2;
}
