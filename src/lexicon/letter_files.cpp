#include "lexicon/letter_files.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

std::string FilBokstav(std::string_view w, bool utfLex, int lex1Bias) {
    if (w.empty()) return "?";
    auto at = [&](size_t i) -> unsigned char {
        return i < w.size() ? static_cast<unsigned char>(w[i]) : 0;
    };
    size_t off = 0;
    if (w.substr(0, 2) == "..") off = 2;
    else if (w[0] == '.') off = 1;
    unsigned char c = at(off);
    const unsigned char d = at(off + 1);
    if (c == 0xC3) c = static_cast<unsigned char>(d + 0x40);

    std::string L;
    if (utfLex && c >= 0xC5 && c <= 0xDF) {
        const int n = (d % 32) + 96;
        if (n == 96) L = "7";
        else if (n == 126) L = "8";
        else if (n == 127) L = "9";
        else L = std::string(1, static_cast<char>(n));
    } else {
        if (c >= 0x80 && lex1Bias == 848) c = static_cast<unsigned char>(at(0) - 127);
        else if (c >= 0x80 && lex1Bias == 720) c = static_cast<unsigned char>(at(0) - 128);
        if (c >= 0xE0 && c <= 0xE8) L = std::string(1, static_cast<char>('1' + (c - 0xE0)));
        else if (c >= 0xE9 && c <= 0xF3) L = std::string(1, static_cast<char>('a' + (c - 0xE9)));
        else if (c == 0xCE) L = "1";
        else if (c == 0xCF) L = "2";
        else if (c == 0xD0) L = "3";
        else if (c == 0xD1) L = "4";
        else L = std::string(1, static_cast<char>(Gemener(c)));
    }
    if (at(0) == 0xC3) {
        if (at(1) == 0xA4) L = "\xC3\xA4";
        else if (at(1) == 0xA5) L = "\xC3\xA5";
        else if (at(1) == 0xB6) L = "\xC3\xB6";
    }
    if (L == "<" || L == ">") L = "?";
    return L;
}

unsigned char NastaBokstav(unsigned char b) {
    if (b >= '1' && b <= '8') return b + 1;
    if (b == '9') return 'a';
    if (b >= 'a' && b <= 'y') return b + 1;
    switch (b) {
    case 'z': return 0xE4;
    case 0xE4: return 0xE5;
    case 0xE5: return 0xF6;
    case 0xF6: return 0xFC;
    default: return '{';
    }
}

const std::vector<unsigned char>& letterSequence() {
    static const std::vector<unsigned char> seq = [] {
        std::vector<unsigned char> v;
        for (unsigned char b = '1'; b != '{'; b = NastaBokstav(b)) v.push_back(b);
        return v;
    }();
    return seq;
}

std::vector<unsigned char> skapaLexFilLetters() {
    std::vector<unsigned char> v = letterSequence();
    v.push_back('{');
    return v;
}

std::string endMarkerLine(std::string_view letter) {
    return "." + std::string(letter) + "\xC3\xBF\xC3\xBF\xC3\xBF";
}

std::string letterFileTemplate(std::string_view letter) {
    std::string L(letter);
    return "." + L + "\n" + L + "\n" + endMarkerLine(L) + "\n" + std::string(kEndMarkerText) +
           "\n";
}

std::string comparisonForm(std::string_view line) {
    std::string s(line);
    if (s.size() >= 2) s[1] = 'A';
    return s;
}

void SkapaLexFil(const std::string& folder, const std::string& sep, bool linuxMod) {
    AtomicBatch batch; // a new folder gets its 80 files with a single flush
    for (unsigned char letter : skapaLexFilLetters()) {
        const unsigned char named = linuxMod ? Gemener(letter) : letter;
        const std::string L(1, static_cast<char>(named));
        for (const char* kind : {"com.lex", "alt.lex"}) {
            const std::string name = folder + sep + L + kind;
            if (!fileExists(name)) batch.add(bytePath(name), letterFileTemplate(L));
        }
    }
    batch.commit();
}

} // namespace vokabo
