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
// plain word first. "--pivot DICTDIR" after pair: the folder of the English
// dictionaries that confirm an alternative through English.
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
    "  vokabo-freedict pair [--frequency FREKVENSMAPP] [--pivot ORDBOKSMAPP] SV-X.index SV-X.dict MAPP\n"
    "                  [X-SV.index X-SV.dict MAPP] [--svenska SV-Y.index ...]\n"
    "  vokabo-freedict order [--frequency FREKVENSMAPP] MAPP K\xC3\x84LLMAPP\n"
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
EnglishLinks englishLinks(const std::string& folder, const std::string& language) {
    EnglishLinks links;
    for (const bool englishFirst : {false, true}) {
        const std::string base = folder + "/freedict-" +
                                 (englishFirst ? "eng-" + language : language + "-eng");
        if (!std::filesystem::exists(bytePath(base + ".index"))) continue;
        const bool dz = std::filesystem::exists(bytePath(base + ".dict.dz"));
        links.addDictionary(load(base + ".index", base + (dz ? ".dict.dz" : ".dict")), englishFirst);
    }
    return links;
}

int runPair(int argc, char** argv, const std::string& frequencies, const std::string& pivot) {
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
        swedishLinks = englishLinks(pivot, "swe");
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
        std::string frequencies, pivot;
        for (bool more = true; more;) {
            more = false;
            for (auto* option : {&frequencies, &pivot}) {
                const char* name = option == &pivot ? "--pivot" : "--frequency";
                if (argc < 4 || std::strcmp(argv[2], name)) continue;
                *option = argv[3];
                for (int i = 4; i < argc; ++i) argv[i - 2] = argv[i];
                argc -= 2;
                more = true;
            }
        }
        if (argc >= 2 && !std::strcmp(argv[1], "pair"))
            return runPair(argc, argv, frequencies, pivot);
        if (argc >= 2 && !std::strcmp(argv[1], "frequency")) return runFrequency(argc, argv);
        if (argc == 4 && !std::strcmp(argv[1], "order")) {
            WordFrequency swedish;
            if (!frequencies.empty()) swedish = WordFrequency::load(frequencies + "/swe.txt");
            const OrderResult r =
                orderReversedLexicon(argv[2], argv[3], frequencies.empty() ? nullptr : &swedish);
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
