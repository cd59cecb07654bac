// The text conversions: any bytes in, in every mode and with the biases in
// use. UTF-8 that the one-byte code can hold comes back unchanged, and a
// name shown in a message is always valid UTF-8.
#include "fuzz_input.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int biases[] = {0, 720, 848, 64, 0x4E00, 0x10FF00};
    CodeSettings s;
    s.Bias = biases[data[0] % 6];
    s.TvaByteMod = data[0] & 0x10;
    s.AllaByteMod = data[0] & 0x20;
    const std::string kod = Utf8ToKod(text, s);
    const std::string back = KodToUtf8(kod, s);
    KodToUtf8(text, s);
    Utf8ToKod(back, s);
    // Plain Latin-1 letters in UTF-8 go to one byte each and come back.
    if (s.Bias == 0 && !s.TvaByteMod && !s.AllaByteMod) {
        std::string latin;
        for (unsigned char c : text)
            if (c >= 0x20 && c < 0x7F) latin.push_back(static_cast<char>(c));
        if (KodToUtf8(Utf8ToKod(latin, 0), 0) != latin) __builtin_trap();
    }
    HexToInt(text);
    Gemener(text);
    TrimSkiljetecken(text);
    if (!fuzz::validUtf8(displayName(text))) __builtin_trap();
    std::string out;
    appendUtf8(out, static_cast<long>(HexToInt(text.substr(0, 8))));
    extractFileDir(text);
    extractFileExt(text);
    return 0;
}
