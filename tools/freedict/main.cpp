// vokabo-freedict: builds the default lexicon pairs from FreeDict's dictd
// files (the .dict uncompressed).
//   pair SWE-X.index SWE-X.dict LIST [X-SWE.index X-SWE.dict LIST]
//     writes the insertion list of each direction and prints the report;
//   order FOLDER SOURCE
//     orders the alternatives of FOLDER, the reversal of the lexicon SOURCE;
//   table FILE
//     writes the character table of a UTF-8 lexicon.
#include "freedict/lexicon_order.h"
#include "freedict/pair_lists.h"

#include "textcode/files.h"

#include <cstring>
#include <cstdio>
#include <sstream>
#include <iostream>

namespace {

using namespace vokabo;
using namespace vokabo::freedict;

const char* kUsage =
    "Anv\xC3\xA4ndning:\n"
    "  vokabo-freedict pair SV-X.index SV-X.dict LISTA [X-SV.index X-SV.dict LISTA]\n"
    "  vokabo-freedict order MAPP K\xC3\x84LLMAPP\n"
    "  vokabo-freedict table FIL\n";

// The whole file in one read.
std::string slurp(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw FileError::cannotOpen(path);
    std::string s;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    const bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) throw FileError::cannotRead(path);
    return s;
}

Dictionary load(const std::string& index, const std::string& dict) {
    Dictionary d;
    std::string name = std::filesystem::path(index).stem().string();
    if (name.rfind("freedict-", 0) == 0) name = name.substr(9);
    d.name = name;
    std::istringstream in(slurp(index));
    d.index = readIndex(in);
    d.text = slurp(dict);
    return d;
}

void writeList(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) (text += l) += '\n';
    writeFileAtomic(path, text);
}

int runPair(int argc, char** argv) {
    if (argc != 5 && argc != 8) {
        std::cerr << kUsage;
        return 2;
    }
    const Dictionary a = load(argv[2], argv[3]);
    const Dictionary b = argc == 8 ? load(argv[5], argv[6]) : Dictionary{};
    const PairLists p = buildPairLists(a, b);
    writeList(argv[4], p.toForeign);
    if (argc == 8) writeList(argv[7], p.toSwedish);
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
        if (argc == 3 && !std::strcmp(argv[1], "table")) {
            writeFileAtomic(argv[2], utfCharacterTable());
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
