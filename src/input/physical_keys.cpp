/*
 * Turns presses of the physical keyboard into text. For Alt input, collectAltKey gathers digits in
 * PhysicalKeyState and altNumberText converts them; as collectAltKey only appends, AltTecken must
 * be emptied before a new number. For phrases, the path overloads load the file and pass it to the
 * stream overloads, which read line by line and use the first match.
 */
#include "input/physical_keys.h"

#include <charconv>
#include <sstream>

#include "input/char_tables.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

// A whole number made of digits alone, as a 32-bit value.
bool wholeNumber(std::string_view s, long& v) {
    // Ten digits fit a long long, so from_chars cannot overflow, and the limit below keeps the
    // value within a 32-bit long. v is written only on success.
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    long long n = 0;
    std::from_chars(s.data(), s.data() + s.size(), n);
    if (n > 0x7FFFFFFF) return false;
    v = static_cast<long>(n);
    return true;
}

} // namespace

int senastTangent(int key, bool shift) {
    int k = key;
    if (k == pk::AaKey) k = 229;
    else if (k == pk::AeKey) k = 228;
    else if (k == pk::OeKey) k = 246;
    // Letter key codes are capitals already, so with Shift only å, ä and ö need mapping; without
    // it A..Z move up by 32, 65 to 97.
    if (shift) {
        if (k == 229) return 197;
        if (k == 228) return 196;
        if (k == 246) return 214;
        return k;
    }
    return k >= 'A' && k <= 'Z' ? k + 32 : k;
}

void collectAltKey(PhysicalKeyState& s, int key) {
    s.AltFras = false;
    if (key != pk::Alt && key != pk::LessKey && key != pk::Shift)
        s.AltTecken += static_cast<char>(key & 0xFF);
    if (key == pk::LessKey) s.AltFras = true;
}

std::string altNumberText(std::string_view t) {
    long v = 0;
    if (!wholeNumber(t, v)) return {};
    // The leading 0 is tested before the value: "0228" gives "&#228;", while "228" gives ä. A lone
    // "0" gives nothing.
    if (t[0] == '0') return t.size() > 1 ? "&#" + std::string(t.substr(1)) + ";" : std::string();
    if (v > 128 && v < 65000) return CodePointToUtf8(v);
    if (t.size() > 2) return std::string(t);
    return {};
}

std::string LookupOrdFras(std::istream& in, char code) {
    std::string line;
    // The length test passes over a code with no phrase after its space, so a later line may still
    // match.
    while (readLine(in, line))
        if (utf8Length(line) >= 3 && line[0] == code && line[1] == ' ') return line.substr(2);
    return {};
}

std::string LookupOrdFras(const std::string& path, char code) {
    const std::string name = nameOnDisk(path);
    if (!fileExists(name)) return {};
    std::istringstream in(readSmallFile(bytePath(name), kCharacterTableMax));
    return LookupOrdFras(in, code);
}

std::string phraseCodeLine(std::string_view typed) {
    std::string code = typed.empty() ? std::string("@@@") : std::string(typed);
    if (code[0] != '.') code.insert(0, ".");
    return code;
}

PhraseBlock readPhraseBlock(std::istream& in, std::string_view typed) {
    PhraseBlock b;
    const std::string code = phraseCodeLine(typed);
    std::string line;
    while (readLine(in, line))
        if (line == code) {
            b.found = true;
            break;
        }
    if (!b.found) {
        // An unknown code gives back what was typed, whereas a missing file gives no text.
        b.text = typed;
        return b;
    }
    // A code line with no text line after it inserts nothing.
    if (!readLine(in, line) || (!line.empty() && line[0] == '.')) return b;
    // "@@@" stands for an empty line, here and below.
    if (!line.empty() && line != "@@@") b.text = line;
    while (readLine(in, line)) {
        if (!line.empty() && line[0] == '.') break;
        // "##cback3" sets the caret's way back to 3 and leaves an empty line in its place. It is
        // looked for from the second text line on, and the last valid number counts.
        if (line.size() > 7 && line.compare(0, 7, "##cback") == 0) {
            long n = 0;
            if (wholeNumber(line.substr(7), n)) b.back = static_cast<int>(std::min(n, 1L << 20));
            line = "@@@";
        }
        b.text += '\n';
        if (!line.empty() && line != "@@@") b.text += line;
    }
    // Keeps the caret within the inserted text: "x" followed by "##cback9" makes "x\n", two
    // characters, so back becomes 2.
    b.back = std::min(b.back, static_cast<int>(utf8Length(b.text)));
    return b;
}

PhraseBlock readPhraseBlock(const std::string& path, std::string_view typed) {
    const std::string name = nameOnDisk(path);
    if (!fileExists(name)) return {};
    std::istringstream in(readSmallFile(bytePath(name), kCharacterTableMax));
    return readPhraseBlock(in, typed);
}

} // namespace vokabo
