// Hex text and the hacker picture from any bytes: bytes written as hex text
// read back unchanged in every option, any text reads as bytes or names the
// line of its fault, and a file shown in the hacker picture and saved from
// an unchanged hex box stays byte for byte the same.
// Input: a flag byte, the first and the last line of the picture, then the
// bytes (also read as a hex text and as an edited hex box).
#include "document/byte_files.h"
#include "document/hex_text.h"
#include "fuzz_input.h"
#include "scratch_folder.h"

using namespace vokabo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFolder scratch;
    if (size < 3) return 0;
    const uint8_t flags = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);

    const HexOptions o{bool(flags & 1), bool(flags & 2)};
    const std::string hex = hexText(bytes, o);
    const HexReadResult back = readHexText(hex);
    if (back.status != HexReadResult::Ok || back.bytes != bytes) fuzz::fail("hex text round trip");
    if (hex.find('\n') != std::string::npos ? hex.find('\n') != kHexLineLength : hex.size() != kHexLineLength)
        fuzz::fail("first line length");

    const HexReadResult r = readHexText(bytes);
    if (r.status == HexReadResult::Ok ? r.line != 0 || r.bytes.size() > bytes.size()
                                      : r.line == 0 || !r.bytes.empty())
        fuzz::fail("a hex text read with a wrong fault line");

    try {
        hackBytes(bytes);
    } catch (const FileError&) {
    }

    scratch.fresh("hack");
    const std::string source = scratch.write("hack/source", bytes);
    const std::string target = scratch.path("hack/target");
    const int64_t first = data[1] % 64, last = first + data[2] % 32 - 4;
    HackPicture pic;
    try {
        pic = VisaHackerbild(source, first, last, flags & 4);
    } catch (const FileError&) {
        if (!bytes.empty() && first * 16 < static_cast<int64_t>(bytes.size()) && last > first)
            fuzz::fail("a picture inside the file was refused");
        return 0;
    }
    if (pic.end < pic.from || pic.end > std::max<uint64_t>(bytes.size(), pic.from))
        fuzz::fail("the picture's range");
    const std::string shown = bytes.substr(std::min<size_t>(pic.from, bytes.size()), pic.end - pic.from);
    if (hackBytes(pic.hex) != shown) fuzz::fail("the hex box does not hold the bytes shown");
    SparaHackerbild(source, target, pic.from, pic.end, pic.hex);
    if (fuzz::slurp(target) != bytes) fuzz::fail("an unchanged picture saved a different file");
    return 0;
}
