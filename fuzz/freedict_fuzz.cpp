// The FreeDict converter: a dictd index and dictionary text of any bytes.
// Input: the index, "\n====\n", the Swedish-to-X dictionary text,
// "\n====\n", the X-to-Swedish dictionary text (sharing the index).
#include "freedict/dictd_article.h"
#include "freedict/pair_lists.h"
#include "fuzz_input.h"

#include <sstream>

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto p = fuzz::parts(data, size, 3);
    std::istringstream index(p[0]);
    freedict::Dictionary a, b;
    a.name = "swe-xxx";
    b.name = "xxx-swe";
    a.index = freedict::readIndex(index);
    b.index = a.index;
    a.text = p[1];
    b.text = p[2];
    const freedict::PairLists l = freedict::buildPairLists(a, b);
    if (l.toForeignEntries < 0 || l.toSwedishEntries < 0) __builtin_trap();
    freedict::parseArticle(p[1]);
    freedict::decodeNumber(p[0].substr(0, 16));
    return 0;
}
