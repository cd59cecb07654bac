// The Unicode names of characters (CYRILLIC SMALL LETTER A beside LATIN
// SMALL LETTER A), which the mouse grid shows for the character under the
// pointer. The build writes them from Unicode's UnicodeData.txt into the
// program's names file Tillb/teckennamn.txt, front-coded
// (docs/formats/character-names.md); the grid reads it once, when it first
// needs a name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vokabo {

inline constexpr const char* kCharNamesFile = "teckennamn.txt";

// UnicodeData.txt to the names file's text. Controls take their old name
// (LINE FEED (LF)); the ideograph and syllable ranges become range lines;
// private use and surrogates have no name.
std::string writeCharNames(std::istream& unicodeData);

class CharNames {
  public:
    // Throws FileError for a file that is not a names file or is cut short.
    static CharNames read(std::istream& in);
    static CharNames read(const std::filesystem::path& file);

    // The name of a code point, or empty when it has none.
    std::optional<std::string> name(char32_t c) const;
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        char32_t code;
        uint32_t offset, length; // in text_
    };
    struct Range {
        char32_t first, last;
        bool hangul; // the syllable's jamo names, else the code in hex
        std::string prefix;
    };
    std::vector<Entry> entries_; // by code
    std::vector<Range> ranges_;
    std::string text_;
};

// "U+0430 CYRILLIC SMALL LETTER A": what the grid shows for a cell's text.
// Several characters are named one after another, parted by " + ".
std::string describeCharacters(const std::string& utf8, const CharNames* names);

} // namespace vokabo
