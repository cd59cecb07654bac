#include "lexicon/word_lists.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

namespace vokabo {

namespace {

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The next line of the list in UTF-8; false at the end of the file.
bool nextLine(std::istream& in, std::string& line, int bias) {
    if (!readLine(in, line)) return false;
    // The conversion copies stray bytes below 0xC0 as they are, and the test
    // above lets 0xC0, 0xC1 and 0xF5-0xF7 lead; shown, each such byte is its
    // Latin-1 letter, so that no line reaches the box as broken UTF-8.
    line = utf8OrLatin1(validUtf8(line) ? line : KodToUtf8(line, bias));
    return true;
}

} // namespace

bool isWordListKey(char32_t key) { return key == '8' || key == '9' || key == '(' || key == ')'; }

ListSearch searchFor(char32_t key) {
    ListSearch s;
    s.context = key == '(' || key == ')';
    s.atStart = key == '9' || key == ')';
    s.longer = key == ')';
    return s;
}

std::vector<std::string> ListSok(std::istream& in, const std::string& word, const ListSearch& how,
                                 int bias) {
    std::vector<std::string> out;
    if (word.empty()) return out;
    std::string line, before1, before2;
    while (nextLine(in, line, bias)) {
        std::string L = line;
        if (how.atStart && !L.empty() && L[0] == '<') {
            const size_t gt = L.find('>');
            L = gt == std::string::npos ? std::string() : L.substr(gt + 1);
        }
        L = "." + L;
        const size_t m = L.find(word);
        const bool match = how.atStart ? m == 1 : m != std::string::npos;
        if (!match) {
            if (how.context) {
                before2 = before1;
                before1 = line;
            }
            continue;
        }
        if (how.context) {
            out.push_back(before2);
            out.push_back(before1);
        }
        out.push_back(L);
        std::string last = line;
        // Continuation lines end with "#", up to the end of the file.
        while (!last.empty() && last.back() == '#' && nextLine(in, last, bias)) out.push_back(last);
        const int more = how.atStart || how.longer ? 15 : 4;
        for (int k = 0; k < more && nextLine(in, last, bias); ++k) {
            if (last == "!") break;
            out.push_back(last);
        }
        out.push_back("================================");
        if (characters(last) < characters(word) + 10) {
            for (int k = 0; k < 29 && nextLine(in, last, bias); ++k) {
                out.push_back(last);
                if (last.empty()) break;
            }
        }
        out.push_back("__________________");
        before1 = before2 = std::string();
    }
    if (in.bad()) throw FileError("Ordlistan kan inte l\xC3\xA4sas.");
    return out;
}

} // namespace vokabo
