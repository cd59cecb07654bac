// vokabo-charnames UNICODEDATA OUT: writes the program's names file of the
// characters from Unicode's UnicodeData.txt (docs/formats/character-names.md).
#include <cstdio>
#include <exception>
#include <sstream>

#include "mousegrid/char_names.h"
#include "textcode/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Användning: vokabo-charnames UnicodeData.txt UTFIL\n");
        // Exit status 2 means wrong usage; 1 means an exception stopped the work.
        return 2;
    }
    try {
        std::istringstream in(vokabo::readFile(argv[1]));
        const std::string names = vokabo::writeCharNames(in);
        // Reached only when the whole text is built, so an exception before this leaves OUT
        // untouched.
        vokabo::writeFileAtomic(argv[2], names);
        // Parses the text in memory, not the saved file, so the count printed is what
        // CharNames::read finds.
        std::istringstream back(names);
        std::fprintf(stderr, "vokabo-charnames: %zu namn\n", vokabo::CharNames::read(back).size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vokabo-charnames: %s\n", e.what());
        return 1;
    }
    return 0;
}
