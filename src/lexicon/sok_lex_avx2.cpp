// The letter-file scan compiled for processors with AVX2 (chosen at run time).
#include "lexicon/sok_lex_scan.h"

namespace vokabo {

Found findEntryAvx2(const char* data, size_t n, size_t lastLine, std::string_view key) {
    return findEntry<Avx2Blocks>(data, n, lastLine, KeyComparer(key));
}

} // namespace vokabo
