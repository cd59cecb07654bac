#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace vokabo::fuzz {

void fail(const char* what) {
    std::fprintf(stderr, "disagreement: %s\n", what);
    std::abort();
}

} // namespace vokabo::fuzz
