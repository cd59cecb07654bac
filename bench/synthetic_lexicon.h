// Synthetic lexicons for benchmarks: one letter file of a given size with
// sorted random headwords, each with a few alternatives.
#pragma once

#include <string>
#include <vector>

namespace vokabo::bench {

struct SyntheticLetterFile {
    std::string content;               // the whole letter file
    std::vector<std::string> headwords; // in file order, without the "."
};

// Entries of the letter L until the file holds about targetBytes.
SyntheticLetterFile makeLetterFile(char letter, size_t targetBytes, unsigned seed = 1);

} // namespace vokabo::bench
