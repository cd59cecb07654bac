// Writes an insertion list for a Chinese-English lexicon from Unihan's
// readings (Unihan_Readings.txt, decompressed): each character that has an
// English definition (kDefinition) becomes a headword, each part of the
// definition between ";" a translation, and its pinyin (kMandarin) the
// comment. Separators: "|" before a translation, "~" before the comment.
//
//   vokabo-unihan < Unihan_Readings.txt > list
#include <iostream>
#include <map>
#include <string>

namespace {

std::string utf8Of(long c) {
    std::string out;
    if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string trim(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

int main() {
    struct Entry {
        std::string definition, mandarin;
    };
    std::map<long, Entry> entries;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.starts_with("U+")) continue;
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        const long cp = std::stol(line.substr(2, t1 - 2), nullptr, 16);
        const std::string field = line.substr(t1 + 1, t2 - t1 - 1);
        std::string value = line.substr(t2 + 1);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        // The separators of the list must not occur inside an item.
        for (char& c : value)
            if (c == '|' || c == '~' || c == '^') c = ' ';
        if (field == "kDefinition") entries[cp].definition = value;
        else if (field == "kMandarin") entries[cp].mandarin = value;
    }
    size_t written = 0;
    for (const auto& [cp, e] : entries) {
        if (e.definition.empty()) continue;
        std::string out = utf8Of(cp);
        size_t a = 0;
        while (a <= e.definition.size()) {
            size_t b = e.definition.find(';', a);
            if (b == std::string::npos) b = e.definition.size();
            const std::string part = trim(e.definition.substr(a, b - a));
            if (!part.empty()) out += " | " + part.substr(0, 240);
            a = b + 1;
        }
        if (!e.mandarin.empty()) out += " ~ " + e.mandarin;
        std::cout << out << '\n';
        ++written;
    }
    std::cerr << "vokabo-unihan: " << written << " tecken\n";
    return written > 0 ? 0 : 1;
}
