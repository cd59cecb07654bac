/*
 * Cuts a text into tokens and turns a work line into a list of recordings to play. takeToken hands
 * out one token per call together with the caret for the next call, so a caller repeats it until
 * found is false. SpeakWorkLine decodes its line to code points, finds a folder for each speakable
 * character and then tries longer joins in that folder and in UtfilDir/ljud. The sound folder is
 * carried from character to character and handed back in the result; nothing is kept between
 * calls.
 */
#include "media/spelled_speech.h"

#include <algorithm>

#include "media/media_state.h"
#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

// The lead byte gives the length and the top bits, and each following byte adds six more: C3 A5
// gives 3, then (3 << 6) | 0x25 = 0xE5.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) { // a broken byte stands for itself
            out += char32_t(b);
            // Going on by one byte, not by the expected length, lets the bytes after a broken one
            // be decoded afresh.
            ++i;
            continue;
        }
        out += c;
        i += len;
    }
    return out;
}

std::string utf8(char32_t c) {
    std::string s;
    appendUtf8(s, static_cast<long>(c));
    return s;
}

bool isDelimiter(char32_t c) { return c == ' ' || c == '\n' || c == '\r' || c == '<' || c == '>'; }

// The recording dir/name+ext under the name's UTF-8 form or its one-byte form.
std::string recording(const std::string& dir, const std::string& name, std::string_view ext,
                      int bias, const std::string& sep) {
    // With an empty folder the path would begin with the separator and search the root folder.
    if (dir.empty()) return {};
    const std::string a = dir + sep + name + std::string(ext);
    if (fileExists(a)) return a;
    const std::string kod = Utf8ToKod(name, bias);
    if (kod != name) {
        const std::string b = dir + sep + kod + std::string(ext);
        if (fileExists(b)) return b;
    }
    return {};
}

// The character has a one-byte internal code (code point - bias below 256).
bool speakable(char32_t c, int bias) { return Utf8ToKod(utf8(c), bias).size() == 1; }

} // namespace

std::string soundName(char32_t c) {
    switch (c) {
    case '.': return "dot";
    case '?': return "frg";
    case '!': return "utrp";
    case '<': return "tgon";
    case '>': return "tgoff";
    case ' ': return "paus1";
    case '\n': return "paus3";
    case '\r': return "nyrad";
    default: return utf8(c);
    }
}

// In "ab cd" caret 0 gives "ab" and caret 2; the next call skips the space and gives "cd" and
// caret 5; the one after finds nothing. Two delimiters in a row give an empty token with found
// true.
NextToken takeToken(std::u32string_view text, int caret) {
    NextToken r;
    const int len = static_cast<int>(text.size());
    int p = std::clamp(caret, 0, len);
    // The delimiter after the caret ended the last token.
    if (p < len && isDelimiter(text[p])) ++p;
    // The caret in the result is 0 here, so found must be tested before it is used.
    if (p >= len) return r;
    while (p < len && !isDelimiter(text[p])) r.token += text[p++];
    r.found = true;
    r.caret = p;
    if (p < len && text[p] != ' ') r.pending = (text[p] == '\n' || text[p] == '\r') ? U'\r' : text[p];
    return r;
}

SpokenLine SpeakWorkLine(std::string_view workLine, int bias, const SpeechFolders& folders,
                         std::string LjudMapp, bool LjudMappFast) {
    SpokenLine out;
    const std::u32string line = decodeUtf8(workLine);
    const std::string& sep = folders.Sep;
    const std::string utfLjud = folders.UtfilDir.empty() ? std::string() : folders.UtfilDir + sep + "ljud";
    const size_t n = line.size();
    for (size_t pos = 0; pos < n && out.list.size() < static_cast<size_t>(kSpspSlots);) {
        const char32_t c = line[pos++];
        if (!speakable(c, bias)) continue;
        std::string name = soundName(c);
        std::string found;
        std::vector<const std::string*> dirs;
        for (const std::string& d : folders.before) dirs.push_back(&d);
        dirs.push_back(&LjudMapp);
        dirs.push_back(&utfLjud);
        for (const std::string* d : dirs)
            if (std::string f = recording(*d, name, ".wav", bias, sep); !f.empty()) found = f;
        const std::string folder = found.empty() ? std::string() : extractFileDir(found);
        // Unless the folder is fixed it follows the character just looked up, and a character
        // without a recording empties it.
        if (!LjudMappFast) LjudMapp = folder;
        if (std::string mid = recording(folder, name, ".mid", bias, sep); !mid.empty()) found = mid;

        // Longer recordings: the longest join of the following characters wins.
        size_t best = 0;
        // pos is already past the character, so pos - 1 + i is the i-th one after it. For "hund"
        // with "hund.wav" in the folder, best becomes 3 and pos goes from 1 to 4.
        for (size_t i = 1; i <= 8 && pos - 1 + i < n; ++i) {
            const char32_t next = line[pos - 1 + i];
            if (!speakable(next, bias)) break;
            name += utf8(next);
            if (std::string f = recording(folder, name, ".wav", bias, sep); !f.empty()) best = i, found = f;
            if (std::string f = recording(folder, name, ".mid", bias, sep); !f.empty()) best = i, found = f;
            if (std::string f = recording(utfLjud, name, ".wav", bias, sep); !f.empty()) {
                best = i;
                found = f;
                out.lookups.push_back(name);
            }
        }
        pos += best;
        // A character without a recording still takes a slot, with an empty name that
        // MediaPlayer::playList passes over.
        out.list.push_back(found);
    }
    out.LjudMapp = LjudMapp;
    return out;
}

} // namespace vokabo
