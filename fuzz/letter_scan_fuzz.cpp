// The letter-file scan: the whole file and the same file in pieces of every
// size give the same entry, and no input reads out of bounds. A key of one
// byte is looked up as a one-letter word.
// Input: the key word, "\n====\n", the letter file.
#include "fuzz_input.h"
#include "lexicon/letter_files.h"
#include "lexicon/sok_lex.h"

#include <algorithm>
#include <cstring>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 2);
    const std::string key = lookupKey(p[0]);
    const std::string& file = p[1];
    ScanOptions opt;
    if (p[0].size() == 1 && p[0][0] != '.') opt.oneLetter = foldFirstLetter(p[0], false, 0);
    LookupState whole;
    const bool found = scanLetterFile(file, key, whole, true, opt);
    const size_t piece = 1 + (p[0].size() * 7 + file.size()) % 97;
    LookupState pieces;
    std::string buf;
    size_t at = 0;
    const bool foundInPieces = scanLetterStream(
        [&](char* dst, size_t max) {
            const size_t k = std::min({max, piece, file.size() - at});
            std::memcpy(dst, file.data() + at, k);
            at += k;
            return k;
        },
        0, buf, key, pieces, true, opt);
    if (found != foundInPieces) fuzz::fail("found");
    if (whole.LexRad != pieces.LexRad) fuzz::fail("LexRad");
    if (whole.RadNrBytes != pieces.RadNrBytes) fuzz::fail("RadNrBytes");
    if (whole.AltAntal != pieces.AltAntal) fuzz::fail("AltAntal");
    for (int i = 0; i < whole.AltAntal; ++i)
        if (whole.Alt[i] != pieces.Alt[i]) fuzz::fail("Alt");
    cleanUpResult(whole, true);
    linesIn(file, std::min(file.size(), whole.RadNrBytes));
    return 0;
}
