// A word list from any bytes, searched with every key of look-up mode: every
// line shown is valid UTF-8 (a line that is not is taken as the one-byte
// code), every match shows its line, and the answer grows with the list
// only as the search allows (a few lines a match).
// Input: a flag byte, the word, "\n====\n", the list.
#include "fuzz_input.h"
#include "lexicon/word_lists.h"

#include <sstream>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int biases[] = {0, 720, 848, 0x4E00 - 0xC0};
    const int bias = biases[data[0] % 4];
    const auto p = fuzz::parts(data + 1, size - 1, 2);
    const std::string& word = p[0];
    size_t listLines = 1;
    for (char c : p[1]) listLines += c == '\n';
    for (char32_t key : {U'8', U'9', U'(', U')'}) {
        if (!isWordListKey(key)) fuzz::fail("a list key");
        std::istringstream in(p[1]);
        const std::vector<std::string> shown = ListSok(in, word, searchFor(key), bias);
        size_t matches = 0;
        for (const std::string& l : shown) {
            if (!fuzz::validUtf8(l)) fuzz::fail("a shown line is not UTF-8");
            matches += l == "__________________";
        }
        // Each match: its line, two lines before it, the rule lines, and what
        // belongs to it, which is read from the list itself.
        if (shown.size() > 5 * matches + 2 * listLines) fuzz::fail("more lines than the list gives");
        if (word.empty() && !shown.empty()) fuzz::fail("an empty word matched");
    }
    return 0;
}
