// Conversions between UTF-8 (what widgets hold) and the internal code (what
// lexicon and table files hold): one byte per character, or a byte pair in
// two-byte mode, where code point = internal code + bias.
#pragma once

#include <string>
#include <string_view>

namespace vokabo {

// The settings a conversion reads. The window owns one of these and sets
// Bias before each conversion, as the look-up and the keyboards require.
struct CodeSettings {
    int Bias = 0;
    bool TvaByteMod = false;  // join byte pairs into one code
    bool AllaByteMod = false; // convert bytes below 0xC0 as well
};

// UTF-8 in, internal code out. Broken sequences never stop the conversion.
std::string Utf8ToKod(std::string_view text, const CodeSettings& s);
std::string Utf8ToKod(std::string_view text, int bias);

// Internal code in, UTF-8 out. Valid UTF-8 sequences pass through unchanged.
std::string KodToUtf8(std::string_view internal, const CodeSettings& s);
std::string KodToUtf8(std::string_view internal, int bias);

// Hexadecimal digits, most significant first; other characters are skipped.
// A number too large for long long gives its largest value.
long long HexToInt(std::string_view text);

// Lower-cases A-Z and the internal bytes 0xC0-0xDD by adding 0x20.
std::string Gemener(std::string_view text);
unsigned char Gemener(unsigned char c);

// Strips the separators space , . / : ; from both ends (the last character
// survives the leading step).
std::string TrimSkiljetecken(std::string_view text);

// Appends the UTF-8 form of a code point (nothing for negative or > 0x1FFFFF).
void appendUtf8(std::string& out, long code);

// Text as UTF-8: valid UTF-8 sequences are kept, every other byte is taken as
// a Latin-1 letter.
std::string utf8OrLatin1(std::string_view s);

// True when the bytes are well-formed UTF-8: shortest forms, code points up
// to 0x10FFFF, no surrogates.
bool isValidUtf8(std::string_view text);

// The number of characters of UTF-8 text: the bytes that start one.
inline size_t utf8Length(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace vokabo
