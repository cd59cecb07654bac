// The letter-file scan compiled for processors with AVX2 (chosen at run time).
#include "lexicon/sok_lex_scan.h"

namespace vokabo {

void feedScanAvx2(ScanProgress& s, const char* data, size_t avail, bool eof, std::string_view key) {
    feedScan<Avx2Blocks>(s, data, avail, eof, KeyComparer(key));
}

} // namespace vokabo
