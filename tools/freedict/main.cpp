// vokabo-freedict: builds the default lexicon pairs from FreeDict's dictd
// files (.dict, or .dict.dz as Debian ships them).
//   pair SWE-X.index SWE-X.dict FOLDER [X-SWE.index X-SWE.dict FOLDER]
//     makes each direction's lexicon folder with the character table of a
//     UTF-8 lexicon, writes its insertion list FOLDER.list and prints the
//     entry counts and the report; the headwords of the indexes after
//     --svenska help to tell Swedish explanations from translations;
//   order FOLDER SOURCE
//     orders the alternatives of FOLDER, the reversal of the lexicon SOURCE.
#include "freedict/dictd_files.h"
#include "freedict/lexicon_order.h"
#include "freedict/pair_lists.h"

#include "textcode/files.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

using namespace vokabo;
using namespace vokabo::freedict;

const char* kUsage =
    "Anv\xC3\xA4ndning:\n"
    "  vokabo-freedict pair SV-X.index SV-X.dict MAPP [X-SV.index X-SV.dict MAPP]\n"
    "                  [--svenska SV-Y.index ...]\n"
    "  vokabo-freedict order MAPP K\xC3\x84LLMAPP\n";

// A lexicon folder with the character table that declares UTF-8, and its list.
void writeLexicon(const std::string& folder, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(folder);
    writeFileAtomic(folder + "/teckx.tab", utfCharacterTable());
    std::string text;
    for (const auto& l : lines) (text += l) += '\n';
    writeFileAtomic(folder + ".list", text);
}

int runPair(int argc, char** argv) {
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
    const PairLists p = buildPairLists(a, b, {}, swedish);
    writeLexicon(argv[4], p.toForeign);
    if (argc == 8) writeLexicon(argv[7], p.toSwedish);
    std::cout << "uppslag: " << p.toForeignEntries << " " << p.toSwedishEntries << "\n";
    for (const auto& l : reportLines(p.sweX)) std::cout << l << "\n";
    if (argc == 8)
        for (const auto& l : reportLines(p.xSwe)) std::cout << l << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && !std::strcmp(argv[1], "pair")) return runPair(argc, argv);
        if (argc == 4 && !std::strcmp(argv[1], "order")) {
            const OrderResult r = orderReversedLexicon(argv[2], argv[3]);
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
