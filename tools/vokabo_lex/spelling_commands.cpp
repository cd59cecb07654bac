// vokabo-lex spell: the whole-text spelling check of "Sök stavfel", writing
// each word that the window marks on a line of its own, in text order.
// vokabo-lex translate: "Översätt" of a whole text through a lexicon.
#include "cli_support.h"
#include "lextools_commands.h"
#include "spelling/spell_check.h"
#include "textcode/files.h"

#include <iostream>

namespace vokabo::cli {

namespace {
const char* kSpellHelp =
    "Anv\xC3\xA4ndning: vokabo-lex spell LISTA FIL\n"
    "S\xC3\xB6k stavfel: skriver varje ord i FIL som inte finns i stavningslistan LISTA\n"
    "(till exempel lex/stavlista.txt), ett ord per rad, i textens ordning.\n";
const char* kTranslateHelp =
    "Anv\xC3\xA4ndning: vokabo-lex translate MAPP FIL\n"
    "\xC3\x96vers\xC3\xA4tt: \xC3\xB6vers\xC3\xA4tter FIL ord f\xC3\xB6r ord med lexikonet i MAPP "
    "(som Lexikon2 i f\xC3\xB6nstret)\n"
    "och skriver \xC3\xB6vers\xC3\xA4ttningen rad f\xC3\xB6r rad p\xC3\xA5 standard ut; ord utan "
    "\xC3\xB6vers\xC3\xA4ttning\n"
    "skrivs som de \xC3\xA4r och r\xC3\xA4knas p\xC3\xA5 standard fel.\n";

std::string readText(const std::string& name) {
    if (!fileExists(name)) throw FileError("Filen \"" + name + "\" finns inte.");
    return readFile(bytePath(name));
}

} // namespace

int runTranslate(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kTranslateHelp, p, 2); rc >= 0) return rc;
    try {
        const std::string text = readText(p.positional[1]);
        const TranslationLookup look = makeTranslateLookup(p.positional[0]);
        const TranslationStep step = translateLines(text, 0, 1 << 30, look);
        std::cout << step.text << std::flush;
        std::cerr << "Ok\xC3\xA4nda ord: " << step.unknown.size() << "\n";
        return std::cout ? 0 : 1;
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    }
}

int runSpell(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kSpellHelp, p, 2); rc >= 0) return rc;
    try {
        const SpellingList list = SpellingList::load(p.positional[0]);
        const std::string text = readText(p.positional[1]);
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
