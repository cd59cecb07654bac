// The FreeDict converter: a dictd index and dictionary text of any bytes.
// Input: the index, "\n====\n", the dictionary text.
#include "freedict/freedict_list.h"
#include "fuzz_input.h"

#include <sstream>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 2);
    std::istringstream index(p[0]);
    const freedict::Conversion c = freedict::convert(index, p[1]);
    if (c.articles < 0 || c.skipped < 0) __builtin_trap();
    freedict::parseArticle(p[1]);
    freedict::decodeNumber(p[0].substr(0, 16));
    return 0;
}
