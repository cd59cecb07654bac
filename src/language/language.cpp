/*
 * Reads language names from small text files and derives from them what the program shows or hands
 * to espeak-ng: a Swedish language name, a voice and an argument list. Both readers pass their
 * lines through trimmed, so a name has no path or line-end characters left. lexiconLanguages finds
 * sprak.txt in a folder and leaves the parsing to readLexiconLanguages.
 */
#include "language/language.h"

#include "textcode/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace vokabo {

namespace {

std::string trimmed(std::string line) {
    // A name is letters, digits, "_" and "-"; anything else (CR, BOM, spaces) goes.
    std::string out;
    // Drops characters wherever they stand, not just at the ends: "sv SE" becomes "svSE".
    for (char c : line)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') out += c;
    return out;
}

} // namespace

LexiconLanguages readLexiconLanguages(std::istream& in) {
    LexiconLanguages l;
    std::string line;
    // The first line names the headwords' language, the second the translations'. A missing line
    // leaves its field empty.
    if (std::getline(in, line)) l.headwords = trimmed(line);
    if (std::getline(in, line)) l.translations = trimmed(line);
    return l;
}

LexiconLanguages lexiconLanguages(const std::string& folder) {
    // An empty folder leaves the bare file name, which is looked for in the working directory.
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "sprak.txt";
    std::error_code ec;
    // A file over 4096 bytes counts as absent. If the size can't be read, file_size gives the
    // greatest value of its type, which fails the same test.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > 4096)
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return readLexiconLanguages(in);
}

std::string baseFormRemark(std::string_view word, std::string_view base) {
    // The escaped bytes are the arrow U+2192 in UTF-8.
    return std::string(word) + " \xE2\x86\x92 " + std::string(base);
}

std::string swedishLanguageName(std::string_view name) {
    static const std::pair<const char*, const char*> names[] = {
        {"sv", "Svenska"}, {"en", "Engelska"}, {"de", "Tyska"}, {"fr", "Franska"},
        {"es", "Spanska"}, {"ru", "Ryska"}, {"it", "Italienska"}, {"pl", "Polska"},
        {"el", "Grekiska"}, {"nl", "Nederländska"}, {"pt", "Portugisiska"}, {"bg", "Bulgariska"},
        {"tr", "Turkiska"}, {"nb", "Norska"}, {"nn", "Nynorska"}, {"no", "Norska"},
        {"fi", "Finska"}, {"ja", "Japanska"}, {"la", "Latin"}};
    // Without "_" find gives npos and the whole name is compared, so "de" and "de_DE" both match
    // "de". Case counts.
    const std::string_view lang = name.substr(0, name.find('_'));
    for (const auto& [code, swedish] : names)
        if (lang == code) return swedish;
    return std::string(name);
}

std::string readSpellingLanguage(std::istream& in) {
    std::string line;
    std::getline(in, line);
    const std::string name = trimmed(line);
    // A failed read leaves the line empty and so also ends in the default.
    return name.empty() ? "sv_SE" : name;
}

std::string speechVoice(std::string_view name) {
    std::string lang(name.substr(0, name.find('_')));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lang == "en") {
        // The region starts after "en_": "en_GB" gives "GB" and the voice "en". The size test
        // keeps substr in range for a bare "en", which gets "en-us".
        std::string region = name.size() > 3 ? std::string(name.substr(3)) : "";
        return region == "GB" ? "en" : "en-us";
    }
    return lang;
}

std::vector<std::string> speechArguments(std::string_view voice, std::string_view word) {
    // "--" keeps a word that starts with "-" a word, not an option.
    return {"-v", std::string(voice), "--", std::string(word)};
}

} // namespace vokabo
