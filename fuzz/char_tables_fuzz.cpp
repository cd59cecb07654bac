// A character table from any bytes, and the two-byte look-up over it: every
// text a key or a grid cell shows is valid UTF-8, a page holds 63 codes, and
// a page fill leaves the group and the chosen code as they were.
// Input: a flag byte, a group byte, two code bytes, then the table file.
#include "fuzz_input.h"
#include "input/char_tables.h"
#include "input/wubi.h"

#include <sstream>

using namespace vokabo;

namespace {

void shown(std::string_view entry, int bias) {
    if (!fuzz::validUtf8(displayText(entry, bias))) fuzz::fail("a shown text is not UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint8_t flags = data[0];
    const unsigned char group = data[1];
    const std::string pair(reinterpret_cast<const char*>(data + 2), 2);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    const int biases[] = {0, 720, 848, 0x4E00 - 0xC0, 0x10FFFF, -0xC0};
    const int bias = biases[flags % 6];
    const long tangbordBias = (flags & 0x40) ? 0x1100 : 0;

    CharTables t;
    {
        std::istringstream in(text);
        readCharTable(in, t, tangbordBias);
    }
    for (int i = 0; i < 256; ++i) {
        shown(t.TeckenTab[i], bias);
        shown(t.TeckenVisTab[i], bias);
    }
    {
        std::istringstream in(text);
        if (const auto name = keyboardChoiceName(in); name && name->size() > text.size())
            fuzz::fail("a keyboard name longer than its file");
    }

    CodeSettings code;
    code.Bias = bias;
    code.TvaByteMod = flags & 0x08;
    code.AllaByteMod = flags & 0x10;
    const bool hasFile = !(flags & 0x20);
    const bool gridAllBytes = flags & 0x80;

    TwoByteState st;
    st.ShiftMod = true;
    st.TvaByteBuf = std::string(1, static_cast<char>(group));
    st.MusValKod = static_cast<unsigned char>(pair[1]);
    const std::vector<std::string> page = FillTwoBytePage(st, t, hasFile, code, tangbordBias, gridAllBytes);
    if (page.size() != 63) fuzz::fail("a page without 63 codes");
    if (st.TvaByteRes != st.TvaByteBuf || st.MusValKod != static_cast<unsigned char>(pair[1]))
        fuzz::fail("a page fill changed the group or the chosen code");
    for (const std::string& e : page) shown(e, bias);

    TwoByteState one;
    one.TvaByteBuf = st.TvaByteBuf;
    one.TvaByteRes = pair;
    one.MusValKod = static_cast<unsigned char>(pair[1]);
    LookupTwoByteCode(one, TwoByteContext{t, hasFile, code, tangbordBias, gridAllBytes});
    shown(one.TvaByteRes, bias);
    shown(one.TvaByteVis, bias);

    for (bool shift : {false, true})
        if (listTwoBytePage(t.dotLines, group, shift, bias).size() > 32)
            fuzz::fail("a page list longer than 32 lines");
    return 0;
}
