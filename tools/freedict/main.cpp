// vokabo-freedict INDEX DICT LIST [TABLE]: writes the insertion list of a
// FreeDict dictionary (DICT uncompressed), and, when the list is UTF-8, the
// lexicon's character table TABLE that declares it.
#include "freedict_list.h"

#include "textcode/files.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "Anv\xC3\xA4ndning: vokabo-freedict INDEX DICT LISTA [TECKENTABELL]\n";
        return 2;
    }
    try {
        std::ifstream index(argv[1], std::ios::binary);
        if (!index) throw vokabo::FileError::cannotOpen(argv[1]);
        const std::string dict = vokabo::readFile(argv[2]);
        const auto c = vokabo::freedict::convert(index, dict);
        std::string list;
        for (const auto& l : c.lines) list += l + "\n";
        vokabo::writeFileAtomic(argv[3], list);
        if (argc == 5) {
            std::error_code ec;
            if (c.utf8) vokabo::writeFileAtomic(argv[4], vokabo::freedict::utfCharacterTable());
            else std::filesystem::remove(argv[4], ec);
        }
        std::cerr << argv[1] << ": " << c.articles << " uppslag, " << c.lines.size()
                  << " listrader, " << c.skipped << " kunde inte omvandlas"
                  << (c.utf8 ? " (UTF-8)" : " (en byte per tecken)") << "\n";
        for (size_t i = 0; i < c.skippedWords.size() && i < 10; ++i)
            std::cerr << "  ej omvandlat: " << c.skippedWords[i] << "\n";
    } catch (const vokabo::FileError& e) {
        std::cerr << "vokabo-freedict: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
