/*
 * Loads keyboard table files into CharTables and resolves two-byte codes with them. A table is
 * reset first and then read, because reading only overwrites the codes that the file names. Dot
 * lines are stored unparsed; LookupTwoByteCode() converts them to the internal code at the first
 * look-up with a given bias and compares them with the pair in TwoByteState. FillTwoBytePage()
 * runs that look-up for the codes 1 to 63 of a group and then puts the choice in progress back.
 */
#include "input/char_tables.h"

#include "textcode/files.h"

namespace vokabo {
namespace {

constexpr std::string_view kNameKey = "Tangentbordsnamn";

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// Four hex digits at text[from..from+3]; nullopt when one is not a digit.
// `firstValid` tells whether the first of them was one.
std::optional<long> hex4(std::string_view text, size_t from, bool& firstValid) {
    long v = 0;
    firstValid = false;
    for (size_t i = 0; i < 4; ++i) {
        // An index past the end counts as a character that is no digit, so a short text gives
        // nullopt. "+0041" read from 1 gives 65.
        const int d = from + i < text.size() ? hexDigit(text[from + i]) : -1;
        if (d < 0) return std::nullopt;
        if (i == 0) firstValid = true;
        v = v * 16 + d;
    }
    return v;
}

// Three characters read as a whole number 0..255: leading blanks, then digits
// to the end of the field.
std::optional<int> number3(std::string_view field) {
    // " 65" and "065" both give 65. "6 5", three blanks and "256" give nothing, so a result can
    // index the 256-entry tables directly.
    if (field.size() != 3) return std::nullopt;
    size_t i = 0;
    while (i < 3 && field[i] == ' ') ++i;
    if (i == 3) return std::nullopt;
    int v = 0;
    for (; i < 3; ++i) {
        if (field[i] < '0' || field[i] > '9') return std::nullopt;
        v = v * 10 + (field[i] - '0');
    }
    if (v > 255) return std::nullopt;
    return v;
}

// The 0 past the end lets the look-up compare fixed positions of a short line without testing its
// length.
unsigned char byteAt(std::string_view s, size_t pos1) { // positions from 1; past the end: 0
    return pos1 >= 1 && pos1 <= s.size() ? static_cast<unsigned char>(s[pos1 - 1]) : 0;
}

// Fills with zeros, as the codes in dot entries are written: 7 gives "007". The value must lie in
// 0..999; the callers pass byte values.
std::string digits3(int v) {
    std::string d(3, '0');
    d[0] = static_cast<char>('0' + v / 100);
    d[1] = static_cast<char>('0' + v / 10 % 10);
    d[2] = static_cast<char>('0' + v % 10);
    return d;
}

bool fieldEquals(std::string_view c, size_t pos1, std::string_view want) {
    for (size_t i = 0; i < want.size(); ++i)
        if (byteAt(c, pos1 + i) != static_cast<unsigned char>(want[i])) return false;
    return true;
}

// L from position a to position b, both included; empty when b < a.
std::string slice(std::string_view l, size_t a, size_t b) {
    // Positions count from 1 and b is cut to the length: "abcd" from 2 to 9 gives "bcd", and a
    // start past the end gives an empty text.
    if (a < 1 || b < a || a > l.size()) return {};
    return std::string(l.substr(a - 1, std::min(b, l.size()) - a + 1));
}

} // namespace

std::string CodePointToUtf8(long c) {
    if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    std::string out;
    appendUtf8(out, c);
    return out;
}

// A one-byte entry takes the bias directly: byte 0xC0 (192) with bias 848 gives 1040, U+0410.
// Longer entries go through KodToUtf8() and are then checked sequence by sequence.
std::string displayText(std::string_view entry, int bias) {
    if (entry.size() == 1) {
        const auto b = static_cast<unsigned char>(entry[0]);
        if (b >= 0xC0) return CodePointToUtf8(b + static_cast<long>(bias));
        return CodePointToUtf8(b);
    }
    const std::string u = KodToUtf8(entry, bias);
    // Keep what is valid UTF-8; a stray byte becomes its Latin-1 character.
    std::string out;
    size_t i = 0;
    while (i < u.size()) {
        const auto b = static_cast<unsigned char>(u[i]);
        // The length comes from the lead byte. 0xC0, 0xC1 and bytes above 0xF4 cannot begin a
        // valid sequence and get length 0, as do lone continuation bytes.
        size_t len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                : b >= 0xF0 && b <= 0xF4                ? 4
                                                                        : 0;
        bool ok = len > 0 && i + len <= u.size();
        for (size_t j = 1; ok && j < len; ++j)
            ok = (static_cast<unsigned char>(u[i + j]) & 0xC0) == 0x80;
        if (!ok) {
            // Only this one byte is consumed, so a valid sequence right after it is still
            // recognised.
            out += CodePointToUtf8(b);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4. For
        // 0xC3 0xA5 that is 3, then 3 * 64 + 37 = 229, U+00E5.
        long cp = len == 1 ? b : b & (0xFF >> (len + 1));
        for (size_t j = 1; j < len; ++j) cp = cp * 64 + (static_cast<unsigned char>(u[i + j]) & 0x3F);
        out += CodePointToUtf8(cp); // drops surrogates
        i += len;
    }
    return out;
}

void CharTables::reset() {
    for (int i = 0; i < 256; ++i) TeckenTab[i] = std::string(1, static_cast<char>(i));
    for (int i = 1; i < 256; ++i) {
        TeckenVisTab[i] = TeckenTab[i];
        TeckenSidTab[i] = TeckenVisTab[i];
    }
    hexForm = false;
    dotLines.clear();
    dotKod.clear();
    // Marks the converted dot lines as out of date. Without this, a new table read under the same
    // bias would be searched with the old table's lines.
    dotKodBias.reset();
}

// Each line is tried as a name, a one-byte entry, a comma entry and a dot entry, in that order;
// other lines are ignored. When a code occurs twice, the later line wins.
void readCharTable(std::istream& in, CharTables& t, long bias) {
    std::string line;
    bool first = false;
    while (readLine(in, line)) {
        const std::string_view l = line;
        if (l.starts_with(kNameKey)) {
            // The keyword has 16 bytes and the name starts at offset 18, past two more characters.
            // A name of fewer than three bytes leaves the field empty.
            t.TangbordNamn = l.size() > 20 ? std::string(l.substr(18)) : std::string();
            continue;
        }
        if (l.size() > 3) {
            // The code fills the first three bytes, the fourth is skipped unread and the text
            // follows: "065 x" puts "x" in entry 65.
            if (const auto code = number3(l.substr(0, 3))) {
                std::string text = l.size() > 4 ? std::string(l.substr(4)) : std::string();
                // With bias 0, "065 +0041" stores "A"; what follows the four digits is kept after
                // the character. If they are not all hex digits the text stays as written, though
                // hexForm is set as soon as the first one is valid.
                if (text.size() > 4 && text[0] == '+') {
                    const auto v = hex4(text, 1, first);
                    t.hexForm = t.hexForm || first;
                    if (v) text = CodePointToUtf8(*v + bias) + text.substr(5);
                }
                t.TeckenTab[*code] = std::move(text);
                continue;
            }
        }
        if (l.size() > 5 && l[0] == ',') {
            // Here the comma shifts the code to offsets 1 to 3 and the text to offset 5. A comma
            // line without a valid code is dropped.
            if (const auto code = number3(l.substr(1, 3))) {
                std::string e(l.substr(5));
                if (e.size() > 6 && (e[2] == '+' || e[1] == '+')) {
                    const auto v = hex4(e, 3, first);
                    t.hexForm = t.hexForm || first;
                    // Two blanks take the place of the bytes before the digits, so "  +0041" with
                    // bias 0 becomes "  A".
                    if (v) e = "  " + CodePointToUtf8(*v + bias) + e.substr(7);
                }
                t.TeckenVisTab[*code] = e;
                t.TeckenSidTab[*code] = std::move(e);
            }
            continue;
        }
        // Kept as text because the conversion depends on the code's Bias, which is not known here
        // and can change between look-ups.
        if (l.size() > 5 && l[0] == '.') t.dotLines.push_back(line);
    }
}

void readCharTable(const std::string& path, CharTables& t, long bias) {
    SmallFileStream in(bytePath(path), kCharacterTableMax);
    readCharTable(in, t, bias);
}

const std::array<int, 18>& keyboardNumbers() {
    static const std::array<int, 18> n{110,  120,  130,  140,  150,  160,  170,  180,  190,
                                       2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900};
    return n;
}

std::string keyboardFile(int nr, const std::string& tillbDir, const std::string& sep) {
    return tillbDir + sep + "musteck" + std::to_string(nr) + ".tab";
}

std::vector<std::string> charTableCandidates(int nr, const std::string& progDir,
                                             const std::string& tillbDir,
                                             const std::string& lex1Dir, const std::string& sep) {
    std::vector<std::string> c{progDir + sep + "mustecken.tab", tillbDir + sep + "mustecken.tab",
                               lex1Dir + sep + "mustecken.tab"};
    auto add = [&](const char* name) { c.push_back(tillbDir + sep + name); };
    if (nr == 110) add("musteck1.tab");
    if (nr == 120 || nr == 130) add("musteck11.tab");
    // The keyboard's own file comes last and so wins over the others. For 120 the list ends with
    // musteck11.tab and musteck120.tab.
    for (int k : keyboardNumbers())
        if (k == nr) c.push_back(keyboardFile(nr, tillbDir, sep));
    return c;
}

std::optional<std::string> keyboardChoiceName(std::istream& in) {
    std::optional<std::string> name;
    std::string line;
    while (readLine(in, line)) {
        // Set anew for each line, so a file with lines but no keyword gives an empty text and only
        // a file without lines gives nullopt. The keyword further into a line also stops the
        // reading, with an empty name.
        name = line.starts_with(kNameKey) && line.size() > 19 ? line.substr(18) : std::string();
        if (line.find(kNameKey) != std::string::npos) break;
    }
    return name;
}

// TvaByteRes comes in as the raw pair and leaves as the text to write. TvaByteKlar is set here but
// never cleared, so the caller has to do that before a new choice.
bool LookupTwoByteCode(TwoByteState& st, const TwoByteContext& cx) {
    if (cx.gridAllBytes) {
        // In this mode the dot entries are not consulted and TvaByteVis keeps its old value.
        if (st.TvaByteRes.size() == 2) st.TvaByteRes = KodToUtf8(st.TvaByteRes, cx.code);
        return false;
    }
    st.TvaByteVis.clear();
    bool biasShown = false;
    const CharTables& t = cx.tables;
    if (cx.hasFile) {
        // dotKod[i] must stay the converted form of dotLines[i], as the loop below reads both with
        // one index. The cache is mutable, so it can be renewed through the const table.
        if (t.dotKodBias != cx.code.Bias) {
            t.dotKod.clear();
            for (const std::string& l : t.dotLines) t.dotKod.push_back(Utf8ToKod(l, cx.code.Bias));
            t.dotKodBias = cx.code.Bias;
        }
        const std::string kod = digits3(st.MusValKod);
        const std::string first =
            st.TvaByteBuf.empty() ? std::string() : digits3(static_cast<unsigned char>(st.TvaByteBuf[0]));
        for (size_t i = 0; i < t.dotLines.size() && st.TvaByteRes.size() > 1; ++i) {
            const std::string& L = t.dotLines[i];
            const std::string& C = t.dotKod[i];
            // C is the form compared with the bytes, L the one the text is copied from. sp and dsp
            // count from 1: ".ab X  note" gives sp 4 and dsp 6, and the text starts at position 5.
            const size_t sp0 = L.find(' ');
            if (sp0 == std::string::npos) continue;
            const size_t sp = sp0 + 1;
            const size_t d = L.find("  ");
            size_t dsp = d == std::string::npos ? L.size() : d + 1;
            const auto r1 = static_cast<unsigned char>(st.TvaByteRes[0]);
            const auto r2 = static_cast<unsigned char>(st.TvaByteRes[1]);
            // Three forms can match. The first has both bytes and a blank, as ".ab x". The second
            // has the first byte and the code in three digits, as ".a007 x" for code 7. The third
            // has both in digits, as ".200007 x" for first byte 200 and code 7.
            if (byteAt(C, 2) == r1 && byteAt(C, 3) == r2 && byteAt(C, 4) == ' ') {
                st.TvaByteRes = slice(L, sp + 1, dsp);
                st.TvaByteVis = slice(L, sp + 1, L.size());
            } else if (byteAt(C, 4) != ' ' && byteAt(C, 2) == r1 && fieldEquals(C, 3, kod)) {
                // Moves the end on by one so that a hex number closing the line keeps its last
                // digit: ".a007 +0041" has 11 bytes, and a slice ending at 10 would give "+004".
                if (byteAt(C, 7) == '+') ++dsp;
                st.TvaByteRes = slice(L, sp + 1, dsp - 1);
                st.TvaByteVis = slice(L, sp + 1, L.size());
                st.TvaByteKlar = true;
            } else if (!first.empty() && byteAt(C, 2) >= '0' && byteAt(C, 2) <= '9' &&
                       fieldEquals(C, 2, first) && fieldEquals(C, 5, kod)) {
                st.TvaByteRes = slice(L, sp + 1, dsp - 1);
                st.TvaByteVis = slice(L, sp + 1, L.size());
                st.TvaByteKlar = true;
            } else {
                continue;
            }
            // A hex entry is placed with the keyboard's bias, not with the code's Bias; text after
            // the four digits is kept.
            if (st.TvaByteRes.size() > 4 && st.TvaByteRes[0] == '+') {
                bool firstValid = false;
                const auto v = hex4(st.TvaByteRes, 1, firstValid);
                biasShown = firstValid;
                if (v) st.TvaByteRes = CodePointToUtf8(*v + cx.TangbordBias) + st.TvaByteRes.substr(5);
            }
            // The first matching line decides; later lines for the same pair have no effect.
            break;
        }
    }
    if (st.TvaByteVis.size() == 2) {
        const auto b = static_cast<unsigned char>(st.TvaByteVis[1]);
        // Of a two-byte display text whose second byte is 1 to 63, just that byte is shown: "x!"
        // becomes "!", as "!" is 33.
        if (b >= 1 && b <= 63) st.TvaByteVis = st.TvaByteVis.substr(1);
    }
    // A pair that no entry resolved still has two bytes and is converted here. cx.code carries the
    // bias for that, so displayText() gets 0.
    if (st.TvaByteRes.size() == 2) st.TvaByteRes = displayText(KodToUtf8(st.TvaByteRes, cx.code), 0);
    return biasShown;
}

std::vector<std::string> FillTwoBytePage(TwoByteState& st, CharTables& t, bool hasFile,
                                         const CodeSettings& code, long TangbordBias,
                                         bool gridAllBytes) {
    std::vector<std::string> page;
    if (!st.ShiftMod) return page;
    // The page is resolved on the side: the choice in progress (the code,
    // whether an entry resolved it, what it shows) stays as it was.
    const unsigned char kept = st.MusValKod;
    const bool klar = st.TvaByteKlar;
    const std::string vis = st.TvaByteVis;
    const TwoByteContext cx{t, hasFile, code, TangbordBias, gridAllBytes};
    for (int k = 1; k <= 63; ++k) {
        st.MusValKod = static_cast<unsigned char>(k);
        // Joins the group's first byte with each code in turn; the look-up replaces TvaByteRes by
        // its text, so the pair has to be built anew for every k.
        st.TvaByteRes = st.TvaByteBuf + static_cast<char>(k);
        LookupTwoByteCode(st, cx);
        // cx refers to this same table, but the look-up reads only the dot lines, so writing the
        // page entries does not disturb the rounds that follow.
        t.TeckenSidTab[k] = st.TvaByteRes;
        page.push_back(st.TvaByteRes);
    }
    // TvaByteRes goes back to the chosen first byte, not to its earlier content; the other three
    // fields get their saved values.
    st.TvaByteRes = st.TvaByteBuf;
    st.MusValKod = kept;
    st.TvaByteKlar = klar;
    st.TvaByteVis = vis;
    return page;
}

} // namespace vokabo
