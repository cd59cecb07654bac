/*
 * Turns dictionary names such as "de_DE" into what the program shows and speaks, and reads the
 * small text files that hold such names. The functions keep no state between calls; the language
 * is what stands before the first "_". groupDictionaries combines the others: isMainVariant and
 * swedishRegionName order the variants of a language, and swedishLanguageName gives the group its
 * heading. Unknown codes are passed on as they are, so a dictionary missing from the tables still
 * appears.
 */
#include "language/language.h"

#include "textcode/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <tuple>

namespace vokabo {

namespace {

// Drops characters anywhere in the line, not just at its ends: "sv_SE\r" becomes "sv_SE", but
// "de_DE x" becomes "de_DEx".
std::string trimmed(std::string line) {
    // A name is letters, digits, "_" and "-"; anything else (CR, BOM, spaces) goes.
    std::string out;
    for (char c : line)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') out += c;
    return out;
}

} // namespace

LexiconLanguages readLexiconLanguages(std::istream& in) {
    LexiconLanguages l;
    std::string line;
    // The first line names the headwords' language, the second the translations'. A line that is
    // missing leaves its field empty.
    if (std::getline(in, line)) l.headwords = trimmed(line);
    if (std::getline(in, line)) l.translations = trimmed(line);
    return l;
}

LexiconLanguages lexiconLanguages(const std::string& folder) {
    std::string path = folder;
    // An empty folder gets no "/", which would point at the root; the path is then relative to the
    // working directory.
    if (!path.empty() && path.back() != '/') path += '/';
    path += "sprak.txt";
    std::error_code ec;
    // A file above 4096 bytes counts as having no languages. So does one whose size cannot be
    // read, because file_size then returns the largest possible value.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > 4096)
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return readLexiconLanguages(in);
}

std::string baseFormRemark(std::string_view word, std::string_view base) {
    // The escaped bytes are the UTF-8 form of "→".
    return std::string(word) + " \xE2\x86\x92 " + std::string(base);
}

std::string swedishLanguageName(std::string_view name) {
    static const std::pair<const char*, const char*> names[] = {
        {"sv", "Svenska"}, {"en", "Engelska"}, {"de", "Tyska"}, {"fr", "Franska"},
        {"es", "Spanska"}, {"ru", "Ryska"}, {"it", "Italienska"}, {"pl", "Polska"},
        {"el", "Grekiska"}, {"nl", "Nederländska"}, {"pt", "Portugisiska"}, {"bg", "Bulgariska"},
        {"tr", "Turkiska"}, {"nb", "Norska"}, {"nn", "Nynorska"}, {"no", "Norska"},
        {"fi", "Finska"}, {"ja", "Japanska"}, {"la", "Latin"}};
    // Without "_" find gives npos and substr takes the whole name, so "fr" works like "fr_FR".
    const std::string_view lang = name.substr(0, name.find('_'));
    for (const auto& [code, swedish] : names)
        if (lang == code) return swedish;
    // Returns the name with its country, so "da_DK" stays "da_DK"; groupDictionaries passes only
    // "da" and gets "da" as heading.
    return std::string(name);
}

std::string swedishRegionName(std::string_view name) {
    static const std::pair<const char*, const char*> regions[] = {
        {"AR", "Argentina"}, {"AT", "Österrike"}, {"AU", "Australien"}, {"AW", "Aruba"},
        {"BE", "Belgien"}, {"BG", "Bulgarien"}, {"BO", "Bolivia"}, {"BR", "Brasilien"},
        {"BS", "Bahamas"}, {"BW", "Botswana"}, {"BZ", "Belize"}, {"CA", "Kanada"},
        {"CH", "Schweiz"}, {"CL", "Chile"}, {"CO", "Colombia"}, {"CR", "Costa Rica"},
        {"CU", "Kuba"}, {"CY", "Cypern"}, {"DE", "Tyskland"}, {"DK", "Danmark"},
        {"DO", "Dominikanska republiken"}, {"EC", "Ecuador"}, {"ES", "Spanien"},
        {"FI", "Finland"}, {"FR", "Frankrike"}, {"GB", "Storbritannien"}, {"GH", "Ghana"},
        {"GR", "Grekland"}, {"GT", "Guatemala"}, {"HN", "Honduras"}, {"IE", "Irland"},
        {"IN", "Indien"}, {"IT", "Italien"}, {"JM", "Jamaica"}, {"LI", "Liechtenstein"},
        {"LU", "Luxemburg"}, {"MC", "Monaco"}, {"MX", "Mexiko"}, {"NA", "Namibia"},
        {"NG", "Nigeria"}, {"NI", "Nicaragua"}, {"NL", "Nederländerna"}, {"NO", "Norge"},
        {"NZ", "Nya Zeeland"}, {"PA", "Panama"}, {"PE", "Peru"}, {"PH", "Filippinerna"},
        {"PL", "Polen"}, {"PR", "Puerto Rico"}, {"PT", "Portugal"}, {"PY", "Paraguay"},
        {"RU", "Ryssland"}, {"SE", "Sverige"}, {"SG", "Singapore"}, {"SR", "Surinam"},
        {"SV", "El Salvador"}, {"TR", "Turkiet"}, {"TT", "Trinidad och Tobago"},
        {"US", "USA"}, {"UY", "Uruguay"}, {"VE", "Venezuela"}, {"ZA", "Sydafrika"},
        {"ZW", "Zimbabwe"}};
    const size_t bar = name.find('_');
    if (bar == std::string_view::npos) return {};
    // Everything after the first "_" is the region: "de_DE_x" gives "DE_x", which is not in the
    // table and comes back unchanged.
    const std::string_view region = name.substr(bar + 1);
    for (const auto& [code, swedish] : regions)
        if (region == code) return swedish;
    return std::string(region);
}

namespace {

// The main variant of a language: its own country (de_DE, fr_FR), else the
// country most of its writers have.
bool isMainVariant(std::string_view name) {
    static const std::pair<const char*, const char*> mains[] = {
        {"en", "US"}, {"sv", "SE"}, {"el", "GR"}, {"nb", "NO"}, {"nn", "NO"}, {"da", "DK"},
        {"cs", "CZ"}, {"uk", "UA"}, {"ja", "JP"}, {"ko", "KR"}, {"zh", "CN"}, {"he", "IL"},
        {"ca", "ES"}, {"eu", "ES"}, {"gl", "ES"}, {"et", "EE"}, {"sl", "SI"}, {"sr", "RS"}};
    const size_t bar = name.find('_');
    if (bar == std::string_view::npos) return false;
    const std::string_view lang = name.substr(0, bar), region = name.substr(bar + 1);
    // A language in the table is settled by it alone: "en_GB" is compared with "US" and is not the
    // main variant.
    for (const auto& [l, r] : mains)
        if (lang == l) return region == r;
    // Other languages need a region equal to their code in capitals: "de_DE" passes, "de_AT" fails
    // at "A". Equal lengths are required first, since the loop indexes region by lang's positions.
    if (region.size() != lang.size()) return false;
    for (size_t i = 0; i < lang.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(lang[i])) != region[i]) return false;
    return true;
}

} // namespace

std::vector<DictionaryGroup> groupDictionaries(const std::vector<std::string>& names) {
    std::map<std::string, std::vector<std::string>> byLanguage;
    for (const std::string& n : names) {
        auto& v = byLanguage[n.substr(0, n.find('_'))];
        // Keeps each name once; a repeated one would otherwise show up twice in its group.
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
    }
    std::vector<DictionaryGroup> out;
    for (auto& [lang, variants] : byLanguage) {
        // Main variant, then a name without a country, then by country name.
        const auto key = [](const std::string& n) {
            // false sorts before true, so the main variant leads and a name without "_" follows.
            // For German: "de_DE", "de", "de_CH" (Schweiz), "de_AT" (Österrike, whose first byte
            // lies beyond z). The name itself comes last to settle equal region names.
            return std::tuple(!isMainVariant(n), n.find('_') != std::string::npos, swedishRegionName(n), n);
        };
        std::sort(variants.begin(), variants.end(),
                  [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
        // Groups are added in order of language code, and the stable sort below keeps that order
        // for equal headings: "nb" and "no" are both "Norska" and stay two groups, "nb" first.
        out.push_back({swedishLanguageName(lang), std::move(variants)});
    }
    // Byte order of the Swedish names: a letter beyond z sorts after z.
    std::stable_sort(out.begin(), out.end(),
                     [](const DictionaryGroup& a, const DictionaryGroup& b) { return a.language < b.language; });
    return out;
}

std::string readSpellingLanguage(std::istream& in) {
    std::string line;
    std::getline(in, line);
    const std::string name = trimmed(line);
    // An empty stream, or a first line with no usable character, falls back to Swedish. Whether
    // such a dictionary is installed is not checked here.
    return name.empty() ? "sv_SE" : name;
}

std::string speechVoice(std::string_view name) {
    std::string lang(name.substr(0, name.find('_')));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lang == "en") {
        // The region starts at position 3, after "en_", which holds because lang is "en" here. A
        // bare "en" is too short for substr(3) and gets an empty region.
        std::string region = name.size() > 3 ? std::string(name.substr(3)) : "";
        // Only "en_GB" gets "en"; "en", "en_AU" and other regions get "en-us".
        return region == "GB" ? "en" : "en-us";
    }
    return lang;
}

// Each element is one argument, so a word with spaces or quotes stays whole. The voice must stand
// before "--", after which options are no longer read.
std::vector<std::string> speechArguments(std::string_view voice, std::string_view word) {
    // "--" keeps a word that starts with "-" a word, not an option.
    return {"-v", std::string(voice), "--", std::string(word)};
}

} // namespace vokabo
