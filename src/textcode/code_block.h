// The code block of a lexicon's character table (teck.tab, teckx.tab): the
// lines after the line "Kodtext", of which the eleventh names the code kind
// of the lexicon and the thirteenth its keyboard. Every feature that needs
// the code kind reads it here (docs/formats/code-block.md).
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace vokabo {

struct CodeBlock {
    bool found = false; // the file exists
    bool hasKodTyp = false;
    std::string KodTyp; // line 11 after "Kodtext"
    bool hasKeyboard = false;
    std::string keyboard; // line 13
};

// Reads the block from a table's text; found is set.
CodeBlock readCodeBlock(std::istream& in);
// Reads the table when it exists (a missing file gives found == false). A
// pipe, a device or a file above kSettingsFileMax is refused with FileError.
CodeBlock readCodeBlock(const std::string& path);

// What a code line means: "204" Cyrillic (bias 848), "161" Greek (bias 720),
// "255" and "UTF" a UTF-8 lexicon; each may begin with ".", which also makes
// a space in look-up mode choose the first alternative.
struct CodeKind {
    int bias = 0;      // 848 or 720 for a one-byte alphabet with a bias; else 0
    bool utf = false;  // the lexicon's files are UTF-8
    bool punkt = false; // the line begins with "."
};
CodeKind codeKindOf(std::string_view kodTyp);

// The keyboard that line 13 names: "220" and "221" the one-byte board 101,
// "121" the two-byte board 2001, any other whole number itself. From 100 the
// board opens (from 2000 the two-byte board), 0 closes it, other numbers do
// nothing. Empty when the line is no whole number.
std::optional<int> keyboardNumberOf(std::string_view line);

} // namespace vokabo
