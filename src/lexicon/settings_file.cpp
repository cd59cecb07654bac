#include "lexicon/settings_file.h"

#include "textcode/files.h"
#include "textcode/textcode.h"

#include <climits>
#include <sstream>

namespace vokabo {

namespace {

constexpr long long kCodePointMax = 0x10FFFF;

// A decimal integer as the run-time converts it: optional sign, digits only.
bool toInt(const std::string& s, long& out) {
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        if (v > INT_MAX) return false;
    }
    out = static_cast<long>(neg ? -v : v);
    return true;
}

} // namespace

std::vector<SettingsAction> LasInst(std::istream& in) {
    std::vector<SettingsAction> acts;
    std::string line;
    // A value past the end reads as an empty line, as the run-time gives it.
    auto next = [&]() {
        if (!readLine(in, line)) line.clear();
    };
    auto atEnd = [&]() { return in.peek() == std::char_traits<char>::eof(); };
    static const std::pair<const char*, SettingsAction::Kind> numbers[] = {
        {"Form1.Top", SettingsAction::Top},
        {"Form1.Left", SettingsAction::Left},
        {"Form1.Height", SettingsAction::Height},
        {"Form1.Width", SettingsAction::Width},
    };
    while (readLine(in, line)) {
        if (atEnd()) break; // a key on the last line has no value
        // Each key is tried in turn; after a match the value line takes the
        // place of the key for the keys that follow.
        if (line == "Preon") {
            next();
            if (line == "True") acts.push_back({SettingsAction::Preon, 0, {}});
        }
        if (line == "Stavon") {
            next();
            if (line == "True") acts.push_back({SettingsAction::Stavon, 0, {}});
        }
        for (const auto& [key, kind] : numbers) {
            if (line != key) continue;
            next();
            long v;
            if (toInt(line, v)) acts.push_back({kind, v, {}});
        }
        if (line == "Lex1") {
            next();
            if (line.size() > 1) acts.push_back({SettingsAction::Lex1, 0, line});
        }
        if (line == "Lex2") {
            next();
            if (line.size() > 1) acts.push_back({SettingsAction::Lex2, 0, line});
        }
        if (line == "TangbordBias") {
            next();
            // A bias beyond the last code point is no bias: it is ignored.
            const long long bias = HexToInt(line);
            if (line.size() > 1 && bias <= kCodePointMax)
                acts.push_back({SettingsAction::TangbordBias, static_cast<long>(bias), {}});
        }
    }
    return acts;
}

std::vector<SettingsAction> LasInst(const std::string& path) {
    if (!fileExists(path)) return {};
    std::istringstream in(readSmallFile(bytePath(path), kSettingsFileMax));
    return LasInst(in);
}

} // namespace vokabo
