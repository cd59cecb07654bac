// vokabo-freedict: builds the default lexicon pairs from FreeDict's dictd
// files (.dict, or .dict.dz as Debian ships them).
//   pair SWE-X.index SWE-X.dict FOLDER [X-SWE.index X-SWE.dict FOLDER]
//     makes each direction's lexicon folder with the character table of a
//     UTF-8 lexicon, writes its insertion list FOLDER.list and prints the
//     entry counts and the report; the headwords of the indexes after
//     --svenska help to tell Swedish explanations from translations;
//   order FOLDER SOURCE
//     orders the alternatives of FOLDER, the reversal of the lexicon SOURCE;
//   frequency OUTDIR X-Y.index... [--text X FILE...]...
//     counts how often each word is used over the dictionaries (each .index
//     with its .dict.dz or .dict beside it) and the texts of language X
//     (pieces parted by "%" lines) into OUTDIR/X.txt per language.
// "--frequency DIR" after pair or order: the word frequencies that put the
// plain word first. "--pivot DICTDIR": the folder of the English dictionaries
// that confirm an alternative through English; "--english SV-EN EN-SV": the
// built English lexicons, which name the plain English word of a Swedish
// one; "--language X" after order: the language of the reversed lexicon's
// headwords (the FreeDict code), whose English dictionaries the pivot takes.
#include "freedict/dictd_files.h"
#include "freedict/lexicon_order.h"
#include "freedict/pair_lists.h"
#include "freedict/pivot.h"
#include "freedict/word_frequency.h"

#include "textcode/files.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace vokabo;
using namespace vokabo::freedict;

const char* kUsage =
    "Anv\xC3\xA4ndning:\n"
    "  vokabo-freedict pair [--frequency FREKVENSMAPP] [--pivot ORDBOKSMAPP] [--english SVEN ENSV]\n"
    "                  SV-X.index SV-X.dict MAPP [X-SV.index X-SV.dict MAPP] [--svenska SV-Y.index ...]\n"
    "  vokabo-freedict order [--frequency FREKVENSMAPP] [--pivot ORDBOKSMAPP --language X]\n"
    "                  [--english SVEN ENSV] MAPP K\xC3\x84LLMAPP\n"
    "  vokabo-freedict frequency UTMAPP X-Y.index... [--text X FIL...]...\n";

// A lexicon folder with the character table that declares UTF-8, and its list.
void writeLexicon(const std::string& folder, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(folder);
    writeFileAtomic(folder + "/teckx.tab", utfCharacterTable());
    std::string text;
    for (const auto& l : lines) (text += l) += '\n';
    writeFileAtomic(folder + ".list", text);
}

// The language a dictionary translates into: freedict-swe-deu.index gives deu.
std::string targetLanguage(const std::string& index) {
    const std::string stem = std::filesystem::path(index).stem().string();
    const auto dash = stem.rfind('-');
    return dash == std::string::npos ? stem : stem.substr(dash + 1);
}

// The links of a language with English, from the dictionaries between them
// in folder (freedict-X-eng and freedict-eng-X, either may be missing).
// A built lexicon between the language and English (into English first,
// then from English) goes first: it names each word's plain English word.
EnglishLinks englishLinks(const std::string& folder, const std::string& language,
                          const std::string& intoEnglish = {}, const std::string& fromEnglish = {}) {
    EnglishLinks links;
    if (!intoEnglish.empty()) links.addLexicon(intoEnglish, false);
    if (!fromEnglish.empty()) links.addLexicon(fromEnglish, true);
    for (const bool englishFirst : {false, true}) {
        const std::string base = folder + "/freedict-" +
                                 (englishFirst ? "eng-" + language : language + "-eng");
        if (!std::filesystem::exists(bytePath(base + ".index"))) continue;
        const bool dz = std::filesystem::exists(bytePath(base + ".dict.dz"));
        links.addDictionary(load(base + ".index", base + (dz ? ".dict.dz" : ".dict")), englishFirst);
    }
    return links;
}

struct Options {
    std::string frequencies, pivot, language;
    std::string svEn, enSv; // the built English lexicons, both or neither
};

int runPair(int argc, char** argv, const Options& o) {
    const std::string& frequencies = o.frequencies;
    const std::string& pivot = o.pivot;
    std::vector<std::string> swedish; // the headwords of the indexes after --svenska
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--svenska")) continue;
        for (int j = i + 1; j < argc; ++j)
            for (auto& l : loadIndex(argv[j])) swedish.push_back(std::move(l.word));
        argc = i;
    }
    if (argc != 5 && argc != 8) {
        std::cerr << kUsage;
        return 2;
    }
    const Dictionary a = load(argv[2], argv[3]);
    const Dictionary b = argc == 8 ? load(argv[5], argv[6]) : Dictionary{};
    WordFrequency swedishTable, foreignTable;
    Commonness common;
    if (!frequencies.empty()) {
        swedishTable = WordFrequency::load(frequencies + "/swe.txt");
        foreignTable = WordFrequency::load(frequencies + "/" + targetLanguage(argv[2]) + ".txt");
        common.swedish = &swedishTable;
        common.foreign = &foreignTable;
    }
    EnglishLinks swedishLinks, foreignLinks;
    if (!pivot.empty() && targetLanguage(argv[2]) != "eng") {
        swedishLinks = englishLinks(pivot, "swe", o.svEn, o.enSv);
        foreignLinks = englishLinks(pivot, targetLanguage(argv[2]));
        common.swedishEnglish = &swedishLinks;
        common.foreignEnglish = &foreignLinks;
    }
    const PairLists p = buildPairLists(a, b, {}, swedish, common);
    writeLexicon(argv[4], p.toForeign);
    if (argc == 8) writeLexicon(argv[7], p.toSwedish);
    std::cout << "uppslag: " << p.toForeignEntries << " " << p.toSwedishEntries << "\n";
    for (const auto& l : reportLines(p.sweX)) std::cout << l << "\n";
    if (argc == 8)
        for (const auto& l : reportLines(p.xSwe)) std::cout << l << "\n";
    return 0;
}

// freedict-deu-swe.index: its dictionary beside it; headwords count as deu,
// translations as swe.
int runFrequency(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << kUsage;
        return 2;
    }
    std::map<std::string, WordFrequency> tables;
    std::string textLanguage;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--text") && i + 1 < argc) {
            textLanguage = argv[++i];
            continue;
        }
        if (!textLanguage.empty()) {
            tables[textLanguage].addText(slurp(argv[i]));
            continue;
        }
        const std::string index = argv[i];
        const std::string stem = std::filesystem::path(index).stem().string();
        const auto to = stem.rfind('-');
        const auto from = to == std::string::npos ? to : stem.rfind('-', to - 1);
        if (from == std::string::npos || index.size() < 7 ||
            index.compare(index.size() - 6, 6, ".index") != 0) {
            std::cerr << "vokabo-freedict: " << index << ": inget spr\xC3\xA5kpar i namnet\n";
            return 2;
        }
        const std::string base = index.substr(0, index.size() - 6);
        const bool dz = std::filesystem::exists(bytePath(base + ".dict.dz"));
        const std::string dict = base + (dz ? ".dict.dz" : ".dict");
        countDictionary(load(index, dict), tables[stem.substr(from + 1, to - from - 1)],
                        tables[stem.substr(to + 1)]);
    }
    std::filesystem::create_directories(bytePath(argv[2]));
    for (const auto& [lang, table] : tables) {
        std::ostringstream out;
        table.write(out);
        writeFileAtomic(std::string(argv[2]) + "/" + lang + ".txt", out.str());
    }
    std::cout << "spr\xC3\xA5k: " << tables.size() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options o;
        const std::vector<std::pair<const char*, std::vector<std::string*>>> options = {
            {"--frequency", {&o.frequencies}},
            {"--pivot", {&o.pivot}},
            {"--language", {&o.language}},
            {"--english", {&o.svEn, &o.enSv}},
        };
        for (bool more = true; more;) {
            more = false;
            for (const auto& [name, values] : options) {
                const int n = static_cast<int>(values.size());
                if (argc < 3 + n || std::strcmp(argv[2], name)) continue;
                for (int k = 0; k < n; ++k) *values[static_cast<size_t>(k)] = argv[3 + k];
                for (int i = 3 + n; i < argc; ++i) argv[i - 1 - n] = argv[i];
                argc -= 1 + n;
                more = true;
            }
        }
        if (argc >= 2 && !std::strcmp(argv[1], "pair")) return runPair(argc, argv, o);
        if (argc >= 2 && !std::strcmp(argv[1], "frequency")) return runFrequency(argc, argv);
        if (argc == 4 && !std::strcmp(argv[1], "order")) {
            WordFrequency swedish;
            if (!o.frequencies.empty()) swedish = WordFrequency::load(o.frequencies + "/swe.txt");
            // The headwords' language (--language) and Swedish, each with English.
            EnglishLinks heads, alternatives;
            const bool bridged = !o.pivot.empty() && !o.language.empty() && o.language != "eng";
            if (bridged) {
                heads = englishLinks(o.pivot, o.language);
                alternatives = englishLinks(o.pivot, "swe", o.svEn, o.enSv);
            }
            const OrderResult r = orderReversedLexicon(
                argv[2], argv[3], o.frequencies.empty() ? nullptr : &swedish,
                bridged ? &heads : nullptr, bridged ? &alternatives : nullptr);
            std::cout << "uppslag: " << r.entries << ", " << r.reordered << " omordnade\n";
            return 0;
        }
        std::cerr << kUsage;
        return 2;
    } catch (const FileError& e) {
        std::cerr << "vokabo-freedict: " << e.what() << "\n";
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "vokabo-freedict: " << e.what() << "\n";
        return 1;
    }
}
