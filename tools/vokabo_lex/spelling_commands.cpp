// vokabo-lex spell: the whole-text spelling check of "Sök stavfel", writing
// each word that the window marks on a line of its own, in text order.
#include "cli_support.h"
#include "spelling/spell_check.h"
#include "textcode/files.h"

#include <iostream>

namespace vokabo::cli {

namespace {
const char* kSpellHelp =
    "Anv\xC3\xA4ndning: vokabo-lex spell LISTA FIL\n"
    "S\xC3\xB6k stavfel: skriver varje ord i FIL som inte finns i stavningslistan LISTA\n"
    "(till exempel lex/stavlista.txt), ett ord per rad, i textens ordning.\n";
} // namespace

int runSpell(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kSpellHelp, p, 2); rc >= 0) return rc;
    try {
        const SpellingList list = SpellingList::load(p.positional[0]);
        if (!fileExists(p.positional[1])) throw FileError("Filen \"" + p.positional[1] + "\" finns inte.");
        const std::string text = readFile(bytePath(p.positional[1]));
        std::string out;
        for (const WordSpan& w : misspelledWords(text, list)) {
            out.append(text, w.start, w.end - w.start);
            out += '\n';
        }
        std::cout << out << std::flush;
        return std::cout ? 0 : 1;
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vokabo::cli
