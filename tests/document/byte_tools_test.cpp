/*
 * Checks the byte tools against exact results: hex text with 32 bytes a line that reads back to
 * the same bytes, copying and pasting 2048-byte blocks, replacing a range of one file from
 * another, and a 16-bytes-a-line hex picture that can be edited and saved. The text tests stay in
 * memory. The file tests write small inputs into a TempDir, run a tool to a separate output and
 * compare what readFile gives back. Besides results, they fix how failures behave: a FileError is
 * thrown, the inputs keep their bytes and no partial output stays. The Swedish messages are
 * compared as text, so rewording them in the tools breaks tests here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "document/byte_files.h"
#include "document/hex_text.h"

using namespace vokabo;
namespace fs = std::filesystem;

namespace {

// Multiplying by 7, an odd number, makes 256 consecutive bytes take 256 different values, so
// control bytes, zero and bytes above 0x7F occur in longer inputs. The pattern then starts again:
// byte 256 equals byte 0, which is 3.
std::string bytesUpTo(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(i * 7 + 3);
    return s;
}

// A folder for one test, removed with its contents when the object goes out of scope. Paths taken
// from it must not be used after that.
class TempDir {
  public:
    TempDir() {
        // The process number keeps test programs running side by side apart; the counter keeps
        // apart the folders made within one process, such as those of the writers loop below.
        path_ = fs::temp_directory_path() / ("vokabo-bytes-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter()++));
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path file(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes as given. The stream is a temporary, so it is closed, and
        // its bytes flushed, before the path is returned.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    // A static inside a function, so the count is shared by the TempDir objects without a
    // definition outside the class.
    static int& counter() {
        static int c = 0;
        return c;
    }
    fs::path path_;
};

} // namespace

// One byte, the options it is shown with, and the three characters expected for it: two hex
// digits, then the byte's own character or a space.
struct EntryCase {
    unsigned char byte;
    HexOptions options;
    const char* entry;
};

class HexEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(HexEntry, ShowsTheByteOnlyWhenTheOptionsLetIt) {
    const EntryCase& c = GetParam();
    // The byte is the whole input, so its entry is the first three characters of the line.
    EXPECT_EQ(hexText(std::string(1, char(c.byte)), c.options).substr(0, 3), c.entry);
}

// The first option lets 0x41 and 0x61 show their letters but leaves 0x20 and 0x80 blank. The
// second lets 0x61 through and holds 0x41 back, even when the first is set too. With neither, the
// third character is a space.
INSTANTIATE_TEST_SUITE_P(
    Options, HexEntry,
    testing::Values(EntryCase{0x41, {}, "41 "}, EntryCase{0x41, {true, false}, "41A"},
                    EntryCase{0x41, {false, true}, "41 "}, EntryCase{0x41, {true, true}, "41 "},
                    EntryCase{0x61, {true, false}, "61a"}, EntryCase{0x61, {false, true}, "61a"},
                    EntryCase{0x20, {true, false}, "20 "}, EntryCase{0x80, {true, false}, "80 "},
                    EntryCase{0x0A, {}, "0A "}, EntryCase{0xFF, {}, "FF "}));

TEST(HexText, RoundTripsEverySizeWithFullLines) {
    // The sizes lie on and beside the edges of the 32-byte line and the 2048-byte block, with the
    // empty input as the smallest.
    for (int n : {0, 1, 31, 32, 33, 64, 100, 2048, 2049}) {
        const std::string bytes = bytesUpTo(n);
        // With options set, characters stand in the third column, so the round trip also shows
        // that the reader does not take them for data.
        for (HexOptions o : {HexOptions{}, HexOptions{true, false}, HexOptions{false, true}}) {
            const std::string text = hexText(bytes, o);
            // A line is 32 entries of 3 characters, a dot and a line break: 96 + 1 + 1 = 98. The
            // last line has no break, hence the + 1.
            ASSERT_EQ((text.size() + 1) % 98, 0u) << n;
            // Lines are rounded up: 33 bytes give (33 + 31) / 32 = 2 lines, and 2049 give 65.
            // Empty input still gives one line of full width.
            EXPECT_EQ((text.size() + 1) / 98, n == 0 ? 1u : std::size_t(n + 31) / 32) << n;
            for (std::size_t p = 96; p < text.size(); p += 98) EXPECT_EQ(text[p], '.') << n;
            HexReadResult r = readHexText(text);
            ASSERT_EQ(r.status, HexReadResult::Ok) << n;
            EXPECT_EQ(r.bytes, bytes) << n;
        }
    }
}

TEST(HexText, ReadsAShortLastLineAndCrLf) {
    // hexText ends without a line break, so the CrLf added here ends the full first line. The
    // second line closes with its dot after two pairs instead of 32.
    const std::string text = hexText(bytesUpTo(32), {}) + "\r\n41 42 .";
    EXPECT_EQ(readHexText(text).bytes, bytesUpTo(32) + "AB");
}

// A text that must be refused, with the expected status and the line number, counted from 1. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadHex {
    const char* name;
    std::string text;
    HexReadResult::Status status;
    std::size_t line;
};

class HexFaults : public testing::TestWithParam<BadHex> {};

TEST_P(HexFaults, AreRefusedWithTheLine) {
    const BadHex& c = GetParam();
    HexReadResult r = readHexText(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.line, c.line);
    // A refused text gives no bytes at all, even when its first line was good, as in TextAfter.
    EXPECT_TRUE(r.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HexFaults,
    testing::Values(
        BadHex{"Empty", "", HexReadResult::BadFirstLine, 1},
        BadHex{"OtherTextFirst", "Hej\n" + hexText("abc", {}), HexReadResult::BadFirstLine, 1},
        BadHex{"NoClosingDot", hexText("abc", {}).substr(0, 96) + "x", HexReadResult::BadFirstLine, 1},
        BadHex{"OddDigits", "4G" + hexText("abc", {}).substr(2), HexReadResult::BadDigits, 1},
        BadHex{"TextAfter", hexText("abc", {}) + "\nhus och hem", HexReadResult::BadDigits, 2}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(BlockCount, CountsStartedBlocks) {
    EXPECT_EQ(blockCount(0), 0u);
    EXPECT_EQ(blockCount(1), 1u);
    EXPECT_EQ(blockCount(2048), 1u);
    EXPECT_EQ(blockCount(2049), 2u);
    EXPECT_EQ(blockCount(3ull << 30), 3ull << 19); // 3 GiB, beyond 32 bits
}

TEST(ParseWholeNumber, TakesOnlyWholeNumbers) {
    EXPECT_EQ(parseWholeNumber(" 25 "), 25);
    EXPECT_EQ(parseWholeNumber("-3"), -3);
    EXPECT_EQ(parseWholeNumber("+7"), 7);
    // The last text is a well-formed number too large for 64 bits; it is refused, not cut down.
    // The empty text is refused too, not read as 0.
    for (const char* bad : {"", "x", "1.5", "12a", "99999999999999999999"})
        EXPECT_FALSE(parseWholeNumber(bad)) << bad;
}

TEST(Blocks, CopyAndPasteByTheBlockRules) {
    TempDir d;
    const std::string five = bytesUpTo(5000), three = bytesUpTo(3000);
    const fs::path src = d.file("five.bin", five);
    // Blocks count from 1, so block 2 is bytes 2048-4095. Block 3 is the short rest, 5000 - 4096 =
    // 904 bytes, and block 4 would start past the end.
    EXPECT_EQ(KopieraBlock(src, 2), five.substr(2048, 2048));
    EXPECT_EQ(KopieraBlock(src, 3), five.substr(4096));
    EXPECT_THROW(KopieraBlock(src, 4), FileError);
    EXPECT_THROW(KopieraBlock(src, 0), FileError);

    const fs::path base = d.file("three.bin", three);
    const std::string entries(2048, 'E');
    // Pastes into a copy of the 3000-byte base and returns the result. The base stays unchanged,
    // so the pastes do not build on each other, though they share one output file.
    auto pasted = [&](std::int64_t k, const std::string& e) {
        KlistraBlock(base, d / "out.bin", k, e);
        return readFile(d / "out.bin");
    };
    // Block 2 starts at 2048, so the paste covers the base's last 952 bytes and runs on to 2048 +
    // 2048 = 4096.
    EXPECT_EQ(pasted(2, entries), three.substr(0, 2048) + entries);       // 4096 bytes
    // Block 5 would start at 8192, past the end. The entries are then appended at byte 3000, with
    // no gap filled in.
    EXPECT_EQ(pasted(5, entries), three + entries);                      // 5048 bytes
    // Short entries replace just their own length and leave the rest of the block as it was. Of
    // entries longer than a block, the first 2048 bytes are used, so y ends at byte 2047.
    EXPECT_EQ(pasted(1, std::string(100, 'x')), std::string(100, 'x') + three.substr(100));
    EXPECT_EQ(pasted(1, std::string(3000, 'y')).substr(2040, 16), std::string(8, 'y') + three.substr(2048, 8));
    EXPECT_THROW(KlistraBlock(base, d / "out.bin", 0, entries), FileError);
}

TEST(Outputs, AreRefusedOntoTheirInputAndLeaveNothingHalfWritten) {
    TempDir d;
    const std::string a = bytesUpTo(1000);
    const fs::path pa = d.file("a.bin", a), pb = d.file("b.bin", "bb");
    // A second name for the input. Comparing paths as text would not catch it, and writing through
    // it would destroy the file being read.
    fs::create_symlink(pa, d / "link.bin");
    EXPECT_THROW(KlistraBlock(pa, pa, 1, "x"), FileError);
    EXPECT_THROW(KlistraBlock(pa, d / "link.bin", 1, "x"), FileError);
    EXPECT_THROW(FilMixKor({pa, pb, pa, 1, 2, 0}), FileError);
    EXPECT_THROW(FilMixKor({pa, pb, pb, 1, 2, 0}), FileError);
    EXPECT_THROW(SparaHackerbild(pa, pa, 0, 16, "000000  41"), FileError);
    // Checked after the refused calls that name a.bin as input and output: none of them may have
    // touched it.
    EXPECT_EQ(readFile(pa), a);
    // A bad digit found while saving leaves no result at all.
    EXPECT_THROW(SparaHackerbild(pa, d / "r.bin", 0, 16, "000000  41 4x"), FileError);
    EXPECT_FALSE(fs::exists(d / "r.bin"));
    // A temporary file left behind by a failed write would have .tmp~ in its name.
    for (const auto& e : fs::directory_iterator(d / ""))
        EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos) << e.path();
}

// A base file that cannot be read is told with the real reason, not as missing.
TEST(FilMix, TellsWhyABaseFileCannotBeRead) {
    TempDir d;
    const fs::path b = d.file("b.bin", "bb");
    // A link that points to itself, so opening it fails with a loop and not with a missing file.
    // Targets are relative and are looked up in the link's own folder.
    fs::create_symlink("loop.bin", d / "loop.bin");
    fs::create_symlink("gone.bin", d / "dangling.bin");
    const std::pair<const char*, const char*> cases[] = {
        {"missing.bin", "missing.bin\" finns inte."},
        {"loop.bin", "loop.bin\" kan inte \xC3\xB6ppnas: symboliska l\xC3\xA4nkar pekar i en slinga."},
        {"dangling.bin", "dangling.bin\" \xC3\xA4r en l\xC3\xA4nk till en fil som inte finns."},
    };
    // The second file exists and is readable, so the error can only concern the base. The escapes
    // in the expected texts are the UTF-8 bytes of Swedish letters.
    for (const auto& [name, reason] : cases) {
        try {
            FilMixKor({d / name, b, d / "r.bin", 0, 1, 0});
            ADD_FAILURE() << name;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

// Each byte tool's output against a file the user protected and a symbolic link.
TEST(Outputs, RefuseAReadOnlyFileAndWriteThroughALink) {
    const std::string hex = "000000  41 42";
    const std::function<void(const fs::path& in, const fs::path& out)> writers[] = {
        [](const fs::path& in, const fs::path& out) { KlistraBlock(in, out, 1, "xy"); },
        [](const fs::path& in, const fs::path& out) { FilMixKor({in, in, out, 1, 3, 0}); },
        [&](const fs::path& in, const fs::path& out) { SparaHackerbild(in, out, 0, 2, hex); },
    };
    // A fresh folder for each writer, so that no writer meets a file another has replaced.
    for (const auto& write : writers) {
        TempDir d;
        const fs::path in = d.file("in.bin", "abcdef");
        const fs::path ro = d.file("ro.bin", "keep");
        fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        try {
            write(in, ro);
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("ro.bin\" \xC3\xA4r skrivskyddad"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(readFile(ro), "keep");
        // The refusal must leave the protection as it was too, not just the contents.
        EXPECT_EQ(fs::status(ro).permissions() & fs::perms::all, fs::perms(0444));

        const fs::path target = d.file("target.bin", "old");
        fs::permissions(target, fs::perms(0640));
        fs::create_symlink("target.bin", d / "link.bin");
        write(in, d / "link.bin");
        // The link must still be a link: a writer that renames a new file over the path it was
        // given would replace the link and leave the target old. The target also keeps its own
        // mode, 0640.
        EXPECT_TRUE(fs::is_symlink(d / "link.bin"));
        EXPECT_NE(readFile(target), "old");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640));
    }
}

TEST(FilMix, ReplacesTheRangeFromTheBlockFile) {
    TempDir d;
    const std::string a = bytesUpTo(300), b = std::string("0123456789");
    const fs::path pa = d.file("a.bin", a), pb = d.file("b.bin", b), r = d / "r.bin";
    // The range runs from F up to but not including T: bytes 100-104 become bytes 1-5 of the block
    // file.
    FilMixKor({pa, pb, r, 100, 105, 1});
    EXPECT_EQ(readFile(r), a.substr(0, 100) + "12345" + a.substr(105));
    FilMixKor({pa, pb, r, 100, 100, 1}); // T <= F: a copy
    EXPECT_EQ(readFile(r), a);
    // Bytes 5-9 of B fill 295-299, then B is used up and 300-309 become zero. The result grows
    // from 300 to 310 bytes.
    FilMixKor({pa, pb, r, 295, 310, 5}); // past A's end and past B's end
    EXPECT_EQ(readFile(r), a.substr(0, 295) + "56789" + std::string(10, '\0'));
    // F may equal A's length, as the 300, 301 case in the next test shows, but 301 would leave a
    // gap after A's 300 bytes.
    EXPECT_THROW(FilMixKor({pa, pb, r, 301, 310, 0}), FileError); // A shorter than F
    EXPECT_THROW(FilMixKor({pa, d / "none.bin", d / "r2.bin", 1, 2, 0}), FileError);
    EXPECT_FALSE(fs::exists(d / "r2.bin"));
}

TEST(FilMix, ReportsWhatItWroteWhere) {
    TempDir d;
    const fs::path pa = d.file("a.bin", bytesUpTo(300)), pb = d.file("b.bin", "0123456789"), r = d / "r.bin";
    const std::string a = "\"" + pa.string() + "\"", b = "\"" + pb.string() + "\"";
    const std::string head = "FilMix har skrivit ";
    const std::string to = " byte till \"" + r.string() + "\".";
    // Expected reports, line by line. A part with no bytes gets no line: from 0 has no leading
    // part of A, and start 20 lies past B's 10 bytes, so B is named only as used up. A part of one
    // byte is written as a single number, not a range.
    const struct {
        std::int64_t from, to, start;
        std::vector<std::string> lines;
    } cases[] = {
        {100, 105, 1,
         {head + "300" + to, "Byte 0-99 är desamma som i " + a + ".", "Byte 100-104 är byte 1-5 ur " + b + ".",
          "Byte 105-299 är desamma som i " + a + "."}},
        {0, 12, 9,
         {head + "300" + to, "Byte 0 är byte 9 ur " + b + ".", "Byte 1-11 är noll, då " + b + " tog slut.",
          "Byte 12-299 är desamma som i " + a + "."}},
        {295, 310, 5,
         {head + "310" + to, "Byte 0-294 är desamma som i " + a + ".", "Byte 295-299 är byte 5-9 ur " + b + ".",
          "Byte 300-309 är noll, då " + b + " tog slut.", "Resultatet är 10 byte längre än " + a + " (300 byte)."}},
        {300, 301, 20,
         {head + "301" + to, "Byte 0-299 är desamma som i " + a + ".", "Byte 300 är noll, då " + b + " tog slut.",
          "Resultatet är 1 byte längre än " + a + " (300 byte)."}},
        {100, 100, 1,
         {head + "300" + to, "Byte 0-99 är desamma som i " + a + ".", "Byte 100-299 är desamma som i " + a + ".",
          "Inget är bytt: \"till\" är inte större än \"från\", så filen är en kopia."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const FilMixFields m{pa, pb, r, c.from, c.to, c.start};
        // The report is built from the same fields and the result of the run, so the size it
        // states must be that of the file written.
        const FilMixResult res = FilMixKor(m);
        EXPECT_EQ(res.size, fs::file_size(r));
        EXPECT_EQ(filMixReport(m, res), c.lines);
    }
}

TEST(Hackerbild, ShowsLinesOf16WithLabels) {
    TempDir d;
    std::string bytes = bytesUpTo(40);
    // A printable byte and a line break at known places, to see how the character side shows them:
    // the line break becomes a space, so it cannot split the line.
    bytes[0] = 'A';
    bytes[1] = '\n';
    const fs::path p = d.file("h.bin", bytes);
    HackPicture pic = VisaHackerbild(p, 0, 25, true);
    // 25 lines reach far past the file, so the end is cut to its 40 bytes.
    EXPECT_EQ(pic.end, 40u);
    const std::string first = pic.hex.substr(0, pic.hex.find('\n'));
    // Six label characters, two spaces, then 16 pairs with single spaces between: 6 + 2 + 16 * 3 -
    // 1 = 55. The last line holds the remaining 8 bytes.
    EXPECT_EQ(first.size(), 55u);
    EXPECT_EQ(first.substr(0, 13), "000000  41 0A");
    EXPECT_EQ(pic.hex.substr(pic.hex.rfind('\n') + 1).size(), 7u + 8 * 3);
    EXPECT_EQ(pic.chars.substr(0, 9), "000000 A ");
    // Position 56 is just after the first line's break. The label counts lines, not bytes: the
    // second line is 000001 although it starts at byte 16.
    EXPECT_EQ(pic.hex.substr(56, 6), "000001");
    EXPECT_EQ(VisaHackerbild(p, 2, 1, true).hex, "");
    EXPECT_EQ(hackLabel(25), "000025");
    // Labels stay six characters wide; a longer number loses its last digits, which keeps the
    // columns in place.
    EXPECT_EQ(hackLabel(12345678), "123456");
    EXPECT_THROW(VisaHackerbild(p, 3, 5, true), FileError); // starts beyond the end
    EXPECT_THROW(VisaHackerbild(p, 0, kHackMaxLines + 1, true), FileError);
}

TEST(Hackerbild, SavesAnUneditedPictureAsAnExactCopyAndEditsChangeBytes) {
    TempDir d;
    const std::string bytes = bytesUpTo(1000);
    const fs::path p = d.file("h.bin", bytes), out = d / "copy.bin";
    HackPicture pic = VisaHackerbild(p, 2, 10, true);
    // The picture stands for the bytes from pic.from to pic.end, and the file's bytes outside that
    // range are copied as they are. Both ends must come from the same picture as the text.
    SparaHackerbild(p, out, pic.from, pic.end, pic.hex);
    EXPECT_EQ(readFile(out), bytes);
    std::string edited = pic.hex;
    edited.replace(8, 2, "ff");
    SparaHackerbild(p, out, pic.from, pic.end, edited);
    std::string expect = bytes;
    expect[32] = char(0xFF);
    EXPECT_EQ(readFile(out), expect);
    // A removed pair makes the copy one byte shorter.
    edited = pic.hex;
    // Takes one space and the first pair, so two spaces still stand between the label and the next
    // pair.
    edited.erase(7, 3);
    SparaHackerbild(p, out, pic.from, pic.end, edited);
    EXPECT_EQ(readFile(out), bytes.substr(0, 32) + bytes.substr(33));
}
