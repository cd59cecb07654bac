// vokabo-bytes: the byte tools of the Output box on the command line, for
// scripts and for checking them against other tools.
//   vokabo-bytes tohex [--ascii|--lower] FILE      hex text of FILE to stdout
//   vokabo-bytes tobytes HEXTEXT OUT               bytes of a hex text into OUT
//   vokabo-bytes block FILE K                      hex text of block K
//   vokabo-bytes paste FILE K HEXTEXT OUT          FILE with block K replaced
//   vokabo-bytes mix A F T B S R                   A with [F, T) from B at S
//   vokabo-bytes hack FILE FIRST LAST              hex box of lines FIRST..LAST-1
#include <cstdio>
#include <iostream>
#include <string>

#include "document/byte_files.h"
#include "document/hex_text.h"

using namespace vokabo;

namespace {

std::int64_t number(const char* s) {
    auto v = parseWholeNumber(s);
    if (!v) throw FileError(std::string("Inget heltal: ") + s);
    return *v;
}

const char* const kUsage =
    "Anv\xC3\xA4ndning: vokabo-bytes KOMMANDO ARGUMENT...\n"
    "\n"
    "Vokabos byteverktyg p\xC3\xA5 kommandoraden (menyn \"ByToHex\").\n"
    "\n"
    "  tohex [--ascii|--lower] FIL      filens byte som hextext (ByToHex)\n"
    "  tobytes HEXTEXT UTFIL            hextextens byte i UTFIL (HexToBy)\n"
    "  block FIL K                      block K (2048 byte, fr\xC3\xA5n 1) som hextext (Kopiera block)\n"
    "  paste FIL K HEXTEXT UTFIL        kopia av FIL med block K utbytt (Klistra block)\n"
    "  mix A FR\xC3\x85N TILL B START UTFIL   kopia av A d\xC3\xA4r byte FR\xC3\x85N till TILL h\xC3\xA4mtas ur B\n"
    "                                   fr\xC3\xA5n byte START (FilMix)\n"
    "  hack FIL F\xC3\x96RSTA SISTA           hackerbildens hexrader fr\xC3\xA5n F\xC3\x96RSTA till (inte med) SISTA\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

int run(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 3) return usage();
    const std::string cmd = argv[1];
    if (cmd == "tohex") {
        HexOptions o;
        int i = 2;
        if (std::string(argv[i]) == "--ascii") o.ascii = true, ++i;
        else if (std::string(argv[i]) == "--lower") o.lowerOnly = true, ++i;
        if (i >= argc) return usage();
        std::cout << hexText(readFile(argv[i]), o) << '\n';
    } else if (cmd == "tobytes" && argc == 4) {
        HexReadResult r = readHexText(readFile(argv[2]));
        if (r.status != HexReadResult::Ok) {
            std::cerr << "Fel på rad " << r.line << "\n";
            return 1;
        }
        writeFileAtomic(argv[3], r.bytes);
    } else if (cmd == "block" && argc == 4) {
        std::cout << hexText(KopieraBlock(argv[2], number(argv[3])), {}) << '\n';
    } else if (cmd == "paste" && argc == 6) {
        HexReadResult r = readHexText(readFile(argv[4]));
        if (r.status != HexReadResult::Ok) {
            std::cerr << "Fel på rad " << r.line << "\n";
            return 1;
        }
        KlistraBlock(argv[2], argv[5], number(argv[3]), r.bytes);
    } else if (cmd == "mix" && argc == 8) {
        FilMixKor({argv[2], argv[5], argv[7], number(argv[3]), number(argv[4]), number(argv[6])});
    } else if (cmd == "hack" && argc == 5) {
        std::cout << VisaHackerbild(argv[2], number(argv[3]), number(argv[4]), true).hex << '\n';
    } else {
        return usage();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
