// vokabo-lex spell: the whole-text spelling check of "Sök stavfel", writing
// each word that the window marks on a line of its own, in text order.
// vokabo-lex translate: "Översätt" of a whole text through a lexicon.
#include "cli_support.h"
#include "language/hunspell/hunspell_dictionary.h"
#include "lextools_commands.h"
#include "spelling/spell_check.h"
#include "textcode/files.h"

#include <iostream>
#include <optional>
#include <unordered_set>

namespace vokabo::cli {

namespace {
const char* kSpellHelp =
    "Anv\xC3\xA4ndning: vokabo-lex spell LISTA FIL\n"
    "        vokabo-lex spell --lang SPR\xC3\x85K [--list LISTA] FIL\n"
    "S\xC3\xB6k stavfel: skriver varje ord i FIL som inte finns i stavningslistan LISTA\n"
    "(till exempel lex/stavlista.txt), ett ord per rad, i textens ordning.\n"
    "Med --lang \xC3\xA4r ett ord ocks\xC3\xA5 r\xC3\xA4tt n\xC3\xA4r Hunspell-ordboken SPR\xC3\x85K "
    "(till exempel sv_SE, de_DE)\ngodk\xC3\xA4nner det, och varje felstavat ord skrivs en "
    "g\xC3\xA5ng, s\xC3\xA5 som det st\xC3\xA5r.\n";
const char* kTranslateHelp =
    "Anv\xC3\xA4ndning: vokabo-lex translate MAPP FIL\n"
    "\xC3\x96vers\xC3\xA4tt: \xC3\xB6vers\xC3\xA4tter FIL ord f\xC3\xB6r ord med lexikonet i MAPP "
    "(som Lexikon2 i f\xC3\xB6nstret)\n"
    "och skriver \xC3\xB6vers\xC3\xA4ttningen rad f\xC3\xB6r rad p\xC3\xA5 standard ut; ord utan "
    "\xC3\xB6vers\xC3\xA4ttning\n"
    "skrivs som de \xC3\xA4r och r\xC3\xA4knas p\xC3\xA5 standard fel.\n";

std::string readText(const std::string& name) {
    // The existence test comes first so that a missing file gets a message with its name as it was
    // typed.
    if (!fileExists(name)) throw FileError("Filen \"" + name + "\" finns inte.");
    return readFile(bytePath(name));
}

} // namespace

int runTranslate(const Args& args) {
    const Parsed p = parseArgs(args, {}, {});
    if (int rc = usage(kTranslateHelp, p, 2); rc >= 0) return rc;
    try {
        // The text is read before the lexicon is opened, so a missing file ends the command
        // without that work.
        const std::string text = readText(p.positional[1]);
        const TranslationLookup look = makeTranslateLookup(p.positional[0]);
        // One call covers the text, from 0 to a bound of 1 << 30 (1,073,741,824), and no further
        // step is asked for.
        const TranslationStep step = translateLines(text, 0, 1 << 30, look);
        std::cout << step.text << std::flush;
        std::cerr << "Ok\xC3\xA4nda ord: " << step.unknown.size() << "\n";
        // The flush above forces the write, so a full disk or a closed pipe shows in the stream's
        // state here. Unknown words are counted but do not change the status.
        return std::cout ? 0 : 1;
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    }
}

int runSpell(const Args& args) {
    const Parsed p = parseArgs(args, {"--lang", "--list"}, {});
    const auto lang = p.values.find("--lang");
    const auto listName = p.values.find("--list");
    const bool byLanguage = lang != p.values.end();
    // This needs a test of its own because usage just counts names: "spell --list A B C" has the
    // two names that the form without --lang expects, and the option would be ignored silently.
    if (!byLanguage && listName != p.values.end()) {
        std::cerr << "vokabo-lex: --list g\xC3\xA4ller bara med --lang\n" << kSpellHelp;
        return 2;
    }
    if (int rc = usage(kSpellHelp, p, byLanguage ? 1 : 2); rc >= 0) return rc;
    try {
        // The judge gets a pointer to this list, so list is declared outside the branches and must
        // stay unchanged while the judge is in use.
        std::optional<SpellingList> list;
        std::shared_ptr<const Dictionary> dict;
        if (!byLanguage) {
            list = SpellingList::load(p.positional[0]);
        } else {
            if (listName != p.values.end()) list = SpellingList::load(listName->second);
            HunspellSource source;
            // source ends with this branch, but dict shares ownership of the dictionary and is
            // still used by the judge below.
            dict = source.open(lang->second);
            if (!dict) {
                std::cerr << "vokabo-lex: ingen ordbok f\xC3\xB6r \"" << lang->second
                          << "\" \xC3\xA4r installerad\n";
                // A missing dictionary is always reported, but it ends the command just when there
                // is no list to fall back on.
                if (!list) return 1;
            }
        }
        // The text is the last name in both forms: the second after LISTA, or the sole one with
        // --lang.
        const std::string text = readText(p.positional.back());
        SpellingJudge judge(list ? &*list : nullptr, dict);
        std::string out;
        // The set holds views into text, not copies, so text must not change while words are being
        // collected.
        std::unordered_set<std::string_view> told;
        for (const WordSpan& w : misspelledWords(text, judge)) {
            const std::string_view word(text.data() + w.start, w.end - w.start);
            // Repeats are dropped with --lang alone, and by exact bytes: "Hus" and "hus" are both
            // written. With a plain list each occurrence is written.
            if (byLanguage && !told.insert(word).second) continue;
            out += word;
            out += '\n';
        }
        std::cout << out << std::flush;
        // The status tells whether the output could be written, not whether misspelled words were
        // found.
        return std::cout ? 0 : 1;
    } catch (const FileError& e) {
        std::cerr << "vokabo-lex: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vokabo::cli
