/*
 * Extracts two lines from a character table and interprets them. readCodeBlock finds the marker
 * line and stores the raw text; codeKindOf and keyboardNumberOf each turn one stored line into
 * values and keep no state.
 */
#include "textcode/code_block.h"

#include "textcode/files.h"

#include <charconv>
#include <sstream>

namespace vokabo {

CodeBlock readCodeBlock(std::istream& in) {
    CodeBlock b;
    b.found = true;
    std::string line;
    bool inBlock = false;
    int n = 0;
    while (readLine(in, line)) {
        if (!inBlock) {
            inBlock = line == "Kodtext";
            continue;
        }
        // Every line after the marker counts, empty ones too. A table that ends early leaves the
        // has flags false.
        ++n;
        if (n == 11) {
            b.KodTyp = line;
            b.hasKodTyp = true;
        }
        if (n == 13) {
            b.keyboard = line;
            b.hasKeyboard = true;
            break;
        }
    }
    return b;
}

CodeBlock readCodeBlock(const std::string& path) {
    if (!fileExists(path)) return {};
    std::istringstream in(readSmallFile(bytePath(path), kSettingsFileMax));
    return readCodeBlock(in);
}

CodeKind codeKindOf(std::string_view k) {
    CodeKind c;
    // The dot is cut off before the comparison, so ".204" gives punkt and bias 848. Unknown text
    // leaves bias 0 and utf false.
    c.punkt = !k.empty() && k[0] == '.';
    if (c.punkt) k.remove_prefix(1);
    if (k == "204") c.bias = 848;
    else if (k == "161") c.bias = 720;
    else if (k == "255" || k == "UTF") c.utf = true;
    return c;
}

std::optional<int> keyboardNumberOf(std::string_view line) {
    if (line == "220" || line == "221") return 101;
    if (line == "121") return 2001;
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    int n = 0;
    const auto r = std::from_chars(line.data(), line.data() + line.size(), n);
    // from_chars takes no leading "+", hence the cut above. Trailing text such as "12a" and
    // numbers too large for int give no value.
    if (line.empty() || r.ec != std::errc() || r.ptr != line.data() + line.size()) return std::nullopt;
    return n;
}

} // namespace vokabo
