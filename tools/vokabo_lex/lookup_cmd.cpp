// vokabo-lex lookup FOLDER WORD: one look-up of WORD from a fresh start, with
// FOLDER opened as Lexicon 1 is opened in the window.
#include "commands.h"

#include "lexicon/lexicon_choice.h"
#include "lexicon/lookup.h"
#include "textcode/files.h"

#include <iostream>

namespace vokabo::cli {

int runLookup(const Args& args) {
    // Help is recognised when it is the sole argument. With two arguments they are taken as folder
    // and word, even if one of them is "--help".
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << "Användning: vokabo-lex lookup MAPP ORD\n\n"
                     "Slår upp ORD (UTF-8) i lexikonmappen MAPP som Lexikon1, med dess\n"
                     "teckentabell och tilläggsmappar, och skriver resultatlistan, en rad\n"
                     "per plats, som utordrutorna visar den (färgkoder kvar).\n\n"
                     "Slutstatus: 0 exakt träff, 1 närmaste följande uppslagsord,\n"
                     "2 ingen bokstavsfil har ordet eller något följande uppslagsord,\n"
                     "3 en fil kunde inte läsas.\n";
        return 0;
    }
    if (args.size() != 2) {
        std::cerr << "Användning: vokabo-lex lookup MAPP ORD\n";
        return 2;
    }
    try {
        LexiconState lex;
        LookupState st;
        ResultView view;
        CodeSettings code;
        PathStyle paths;
        const OpenLex1Result opened = openLexicon1(lex, args[0], paths);
        // Both flags lead to the same call. It comes before the Lookup is built and the word is
        // set, so the look-up works with the settings of the lexicon's table.
        if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(lex, code, paths);
        Lookup lookup(lex, st, view, code, paths);
        view.Edit1.clear();
        lookup.setEdit1(args[1]);
        // Without any entry read there is nothing to show, so nothing is printed and the status
        // alone tells it.
        if (st.entriesRead == 0) return 2;
        // The slots are printed alike for an exact hit and for the nearest following headword; a
        // script tells them apart by the exit status.
        for (int i = 0; i < st.AltAntal; ++i) std::cout << lookup.slotText(i) << '\n';
        return st.Exakt ? 0 : 1;
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << '\n';
        return 3;
    }
}

} // namespace vokabo::cli
