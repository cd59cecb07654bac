// Every headword of a FreeDict pair's sources against the built lexicons: is
// it found as typed, with all its translations? A shortfall that the build's
// report names (the headword, or the headword with that translation) is
// counted apart; any other is a fault, and the first ones are printed.
//   lexicon_coverage REPORT SV-FOLDER X-FOLDER SWE-X.index SWE-X.dict
//                    [X-SWE.index X-SWE.dict] [--svenska SWE-Y.index ...]
// Prints per source: "KÄLLA uppslagsord hela nämnda fel" and the faults.
#include "freedict/dictd_files.h"
#include "freedict/translation_text.h"
#include "lexicon/letter_files.h"
#include "lextools/check_lookup.h"
#include "lexicon/lexicon_choice.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <set>

namespace {

using namespace vokabo;
using namespace vokabo::freedict;

// The names under each source of the report ("swe-deu: ... artiklar").
std::map<std::string, std::set<std::string>> readReport(const std::string& path) {
    // Indentation carries the structure: an unindented line opens or closes a source, a four-space
    // line is a name under it, and a two-space "ej placerat" line is filed apart from the sources.
    std::map<std::string, std::set<std::string>> named;
    std::ifstream in(path);
    if (!in) throw FileError::cannotOpen(path);
    std::string line, source;
    while (std::getline(in, line)) {
        const auto colon = line.find(": ");
        if (!line.empty() && line[0] != ' ') {
            // "swe-deu: ... artiklar" makes the source "swe-deu". Another unindented line empties
            // it, so the names below that line are passed over.
            const bool head = colon != std::string::npos && line.find(" artiklar", colon) != std::string::npos;
            source = head ? line.substr(0, colon) : "";
        } else if (line.rfind("    ", 0) == 0 && !source.empty()) {
            named[source].insert(line.substr(4));
        } else if (line.rfind("  ej placerat: ", 0) == 0) {
            // The prefix is 15 bytes long. The key "*" holds these headwords for both directions.
            named["*"].insert(line.substr(15));
        }
    }
    return named;
}

// The set is sorted, so if a string begins with p, the first one not less than p does: "hund: "
// finds "hund: dog".
bool hasPrefix(const std::set<std::string>& s, const std::string& p) {
    const auto it = s.lower_bound(p);
    return it != s.end() && it->compare(0, p.size(), p) == 0;
}

// Each counted headword lands in exactly one of whole, named and faults, so these three add up to
// headwords.
struct Tally {
    long headwords = 0, whole = 0, named = 0, faults = 0;
};

Tally check(const Dictionary& d, const LanguageJudge& judge, const std::string& folder,
            const std::set<std::string>& names, const std::set<std::string>& unplaced) {
    LexiconState lex;
    CodeSettings code;
    PathStyle paths;
    const OpenLex1Result opened = openLexicon1(lex, folder, paths);
    // The same step runs whether the opening asks for it or calls for it at once, as there is
    // nobody here to answer.
    if (opened.askTeck || opened.runTeckNow) ButtonPTab1Click(lex, code, paths);
    OwnLookup rig(lex, code, paths);
    Tally t;
    std::set<long long> seen;
    int shown = 0;
    auto fault = [&](const std::string& what) {
        // Only the printing stops after 400 faults; the tally goes on.
        if (++shown <= 400) std::cout << "  " << d.name << ": " << what << "\n";
    };
    for (const auto& line : d.index) {
        // The offset is recorded last, after the range tests, so an unusable line cannot claim it.
        // Index lines that share an article count once.
        if (line.offset < 0 || line.length <= 0 ||
            line.offset + line.length > static_cast<long long>(d.text.size()) ||
            !seen.insert(line.offset).second)
            continue;
        const Article a = parseArticle(std::string_view(d.text).substr(
            static_cast<size_t>(line.offset), static_cast<size_t>(line.length)), judge);
        const std::string head = a.headword.empty() ? line.word : a.headword;
        const std::string typed = withoutStressMarks(head);
        ++t.headwords;
        // Any name of the headword excuses it: it was dropped, respelled or merged.
        const bool headNamed = names.contains(head) || hasPrefix(names, head + ": ") ||
                               unplaced.contains(listHeadword(head));
        rig.lookup.setEdit1(typed);
        // An exact hit is not enough: slot 0, less its first character, must equal the typed word
        // once both are trimmed and folded. The count is tested first, so an empty result is never
        // read.
        const bool found = rig.st.AltAntal > 0 && rig.st.Exakt &&
                           foldFirstLetter(TrimSkiljetecken(rig.st.Alt[0].substr(1)), true, 0) ==
                               foldFirstLetter(TrimSkiljetecken(typed), true, 0);
        // Slot 0 is the headword, so the translations start at 1. Without a hit the set stays
        // empty.
        std::set<std::string> alternatives;
        for (int i = 1; found && i < rig.st.AltAntal; ++i) alternatives.insert(rig.lookup.slotText(i));
        bool whole = found, faulty = !found && !headNamed;
        if (faulty) fault("\"" + typed + "\" hittas inte");
        for (const auto& s : a.senses) {
            for (const auto& raw : s.translations) {
                const std::string text = cleanTranslation(raw, head).text;
                // The look-up is compared with the cleaned translation, but the report is searched
                // for the raw one.
                if (found && alternatives.contains(text)) continue;
                whole = false;
                if (!found || headNamed || hasPrefix(names, head + ": " + raw) || faulty) continue;
                fault("\"" + typed + "\" saknar \"" + text + "\"");
                // One fault a headword: later missing translations are neither printed nor
                // counted.
                faulty = true;
            }
        }
        if (whole) ++t.whole;
        else if (faulty) ++t.faults;
        else ++t.named;
    }
    return t;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> swedish;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--svenska")) continue;
        for (int j = i + 1; j < argc; ++j)
            for (auto& l : loadIndex(argv[j])) swedish.push_back(std::move(l.word));
        // Cutting argc here ends the outer loop and leaves only the positional arguments for the
        // count below.
        argc = i;
    }
    if (argc != 6 && argc != 8) {
        std::cerr << "Användning: lexicon_coverage RAPPORT SV-MAPP X-MAPP SV-X.index SV-X.dict "
                     "[X-SV.index X-SV.dict] [--svenska SV-Y.index ...]\n";
        return 2;
    }
    try {
        // Not const, since operator[] adds an empty set for a source without names. References
        // into a map survive such insertions, so both arguments of check stay valid.
        auto named = readReport(argv[1]);
        const Dictionary a = load(argv[4], argv[5]);
        const Dictionary b = argc == 8 ? load(argv[6], argv[7]) : Dictionary{};
        const PairVocabularies v = pairVocabularies(a, b, swedish);
        auto print = [](const std::string& name, const Tally& t) {
            std::cout << name << " " << t.headwords << " " << t.whole << " " << t.named << " "
                      << t.faults << "\n";
        };
        // check runs before print, so a source's faults come out above its totals.
        print(a.name, check(a, v.sweXJudge(), argv[2], named[a.name], named["*"]));
        if (argc == 8) print(b.name, check(b, v.xSweJudge(), argv[3], named[b.name], named["*"]));
    } catch (const FileError& e) {
        std::cerr << "lexicon_coverage: " << e.what() << "\n";
        return 1;
    }
    // Faults show in the printed counts, not in the exit status.
    return 0;
}
