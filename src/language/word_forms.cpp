#include "language/word_forms.h"

#include "textcode/case_fold.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <array>

namespace vokabo {

namespace {

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        if (cp >= 0x80 && !decodeUtf8(s, i, cp, len)) return {};
        out += cp;
        i += len;
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) appendUtf8(out, static_cast<long>(c));
    return out;
}

bool endsWith(std::u32string_view s, std::u32string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool isVowel(char32_t c) {
    return std::u32string_view(U"aeiouyåäö").find(c) != std::u32string_view::npos;
}

void add(std::vector<std::string>& out, std::u32string_view form, std::u32string_view word) {
    if (form.size() < 2 || form == word) return;
    std::string s = encode(form);
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
}

// The regular endings, longest first, and what replaces each: a past
// "-ade" was an infinitive's "-a", a plural "-orna" a singular's "-a".
struct Ending {
    std::u32string_view end, base;
};
constexpr Ending kEndings[] = {
    {U"arnas", U""},  {U"ornas", U"a"}, {U"ernas", U""}, {U"arna", U""}, {U"orna", U"a"},
    {U"erna", U""},   {U"aste", U""},   {U"ades", U"a"}, {U"ade", U"a"}, {U"ats", U"a"},
    {U"ast", U""},    {U"are", U""},    {U"ens", U""},   {U"ets", U""},  {U"dde", U""},
    {U"de", U"a"},    {U"te", U"a"},   {U"at", U"a"},  {U"it", U"a"},
    {U"ar", U"a"},    {U"ar", U""},     {U"or", U"a"},   {U"er", U"a"},  {U"er", U""},
    {U"er", U"e"},    {U"en", U""},
    {U"et", U""},     {U"na", U""},     {U"re", U""},    {U"st", U""},   {U"a", U""},
    {U"its", U"a"},   {U"t", U""},      {U"r", U""},     {U"n", U""},    {U"s", U""},
};

// The vowel of a strong verb's past or supine and the vowels of its
// infinitive ("sprang", "sprungit" → "springa"; "bar" → "bära"), and the
// umlaut of a plural or comparative and its base form's vowel ("böcker" →
// "bok", "större" → "stor", "yngre" → "ung").
struct VowelChange {
    char32_t from;
    std::u32string_view to;
};
using VowelChanges = std::array<VowelChange, 7>;
constexpr VowelChanges kStrongVerbs = {{
    {U'a', U"iäe"}, {U'e', U"i"}, {U'ö', U"uyoå"}, {U'o', U"aå"},
    {U'u', U"iyuå"}, {U'ä', U"aå"}, {U'y', U"u"},
}};
constexpr VowelChanges kUmlauts = {{
    {U'ö', U"o"}, {U'ä', U"aå"}, {U'y', U"u"},
}};

// A double consonant before an ending may be single in the base form
// ("fötter" → "fot", "böcker" → "bok").
std::u32string singled(std::u32string s) {
    if (endsWith(s, U"ck")) return s.substr(0, s.size() - 2) + U"k";
    if (s.size() >= 2 && s.back() == s[s.size() - 2] && !isVowel(s.back())) s.pop_back();
    return s;
}

// The forms with the last vowel of stem turned back, each ending in end.
void vowelForms(std::vector<std::string>& out, const VowelChanges& changes,
                const std::u32string& stem, std::u32string_view end, std::u32string_view word) {
    size_t v = stem.size();
    while (v > 0 && !isVowel(stem[v - 1])) --v;
    if (v == 0) return;
    const char32_t vowel = stem[v - 1];
    for (const VowelChange& c : changes) {
        if (c.from == 0) break;
        if (c.from != vowel) continue;
        for (char32_t to : c.to) {
            std::u32string f = stem;
            f[v - 1] = to;
            add(out, f + std::u32string(end), word);
        }
    }
}

} // namespace

// Greek endings and the headword's ending for each, the longer first; the
// accent stays where it is, as it does in these forms.
constexpr Ending kGreekEndings[] = {
    // present-tense verbs: -ω, -ώ (-άω), -ομαι
    {U"ουμε", U"ω"}, {U"ουνε", U"ω"}, {U"ετε", U"ω"}, {U"ουν", U"ω"}, {U"εις", U"ω"}, {U"ει", U"ω"},
    {U"άμε", U"ώ"},  {U"άνε", U"ώ"},  {U"άτε", U"ώ"}, {U"ούν", U"ώ"}, {U"ούμε", U"ώ"}, {U"είτε", U"ώ"},
    {U"είς", U"ώ"},  {U"εί", U"ώ"},   {U"άς", U"ώ"},  {U"ά", U"ώ"},
    {U"όμαστε", U"ομαι"}, {U"ονται", U"ομαι"}, {U"εσαι", U"ομαι"}, {U"εται", U"ομαι"}, {U"εστε", U"ομαι"},
    // nouns and adjectives: plurals and cases
    {U"ιά", U"ί"},  {U"ια", U"ι"},  {U"ιού", U"ί"}, {U"ιου", U"ι"},
    {U"οι", U"ος"}, {U"ους", U"ος"}, {U"ου", U"ος"}, {U"ου", U"ο"}, {U"ο", U"ος"},
    {U"ες", U"α"},  {U"ες", U"η"},  {U"ες", U"ας"}, {U"ες", U"ος"}, {U"ης", U"η"}, {U"ας", U"α"},
    {U"η", U"ος"},  {U"α", U"ο"},   {U"α", U"ος"},  {U"α", U"ι"},   {U"ε", U"ος"}, {U"ων", U"ος"},
    {U"ων", U"ο"},  {U"ων", U"α"},  {U"ων", U"η"},
};

std::vector<std::string> greekFormGuesses(std::string_view utf8) {
    std::vector<std::string> out;
    const std::u32string w = decode(utf8);
    if (w.size() < 3) return out;
    for (const Ending& e : kGreekEndings) {
        // A stem of two letters at least is left.
        if (!endsWith(w, e.end) || w.size() < e.end.size() + 2) continue;
        add(out, w.substr(0, w.size() - e.end.size()) + std::u32string(e.base), w);
    }
    return out;
}

std::vector<std::string> swedishFormGuesses(std::string_view utf8) {
    std::vector<std::string> out;
    const std::u32string w = decode(utf8);
    if (w.size() < 3) return out;
    for (const Ending& e : kEndings) {
        if (!endsWith(w, e.end) || w.size() < e.end.size() + 2) continue;
        const std::u32string stem = w.substr(0, w.size() - e.end.size());
        // Every stem has a vowel: "skits" is no "sk" + "its".
        if (std::none_of(stem.begin(), stem.end(), isVowel)) continue;
        add(out, stem + std::u32string(e.base), w);
        // "vänner" → "vän": a short vowel's double consonant before the ending.
        if (e.base.empty()) add(out, singled(stem), w);
        // A stem of -el, -en, -er lost its e before the ending: "vackra" → "vacker".
        if (e.base.empty() && stem.size() >= 3 && !isVowel(stem.back()) &&
            std::u32string_view(U"lnr").find(stem.back()) != std::u32string_view::npos &&
            !isVowel(stem[stem.size() - 2])) {
            std::u32string s = stem;
            s.insert(s.size() - 1, 1, U'e');
            add(out, s, w);
        }
    }
    // Strong verbs: "sprang", "drack", "slet" → the infinitive with the vowel
    // of the present; "sprungit", "suttit" likewise.
    std::u32string verb = endsWith(w, U"it") ? w.substr(0, w.size() - 2) : w;
    if (!verb.empty() && !isVowel(verb.back())) vowelForms(out, kStrongVerbs, verb, U"a", w);
    // Umlaut plurals and comparatives: "böcker" → "bok", "större" → "stor".
    for (std::u32string_view end : {U"er", U"re", U"st"}) {
        if (!endsWith(w, end) || w.size() < end.size() + 2) continue;
        const std::u32string stem = w.substr(0, w.size() - end.size());
        vowelForms(out, kUmlauts, singled(stem), U"", w);
        vowelForms(out, kUmlauts, stem, U"", w);
    }
    return out;
}

std::vector<CompoundSplit> compoundSplits(std::string_view utf8) {
    std::vector<CompoundSplit> out;
    const std::u32string w = decode(utf8);
    constexpr size_t kFirst = 3, kLast = 3;
    if (w.size() < kFirst + kLast) return out;
    for (size_t cut = kFirst; cut + kLast <= w.size(); ++cut) {
        const std::u32string head = w.substr(0, cut);
        CompoundSplit s;
        s.last = encode(w.substr(cut));
        s.first.push_back(encode(head));
        const char32_t link = head.back();
        const std::u32string bare = head.substr(0, head.size() - 1);
        // The linking letters of Swedish compounds: köks-, fiske-, kvinno-, gatu-.
        if (bare.size() >= 2) {
            if (link == U's' || link == U'e') s.first.push_back(encode(bare));
            if (link == U'o' || link == U'u' || link == U'e') s.first.push_back(encode(bare + U"a"));
        }
        if (!isVowel(link)) {
            s.first.push_back(encode(head + U"a"));
            s.first.push_back(encode(head + U"e"));
        }
        out.push_back(std::move(s));
    }
    return out;
}

bool beginsSwedishCompounds(const Dictionary& dict, std::string_view first) {
    // Compound ends that join almost any Swedish first part the dictionary
    // lets begin a compound; a word that never does ("var", "som") takes none.
    static constexpr std::string_view kEnds[] = {"bord", "del", "hus", "bit", "\xC3\xA4gare"};
    int taken = 0;
    for (std::string_view end : kEnds)
        if (dict.accepts(std::string(first) + std::string(end))) ++taken;
    return taken >= 3;
}

bool endsSwedishCompounds(const Dictionary& dict, std::string_view last) {
    // First parts that join almost any Swedish last part the dictionary lets
    // end a compound; a word that never does ("era", "fann") takes none.
    static constexpr std::string_view kStarts[] = {"hus", "bil", "barn", "skol", "sommar"};
    int taken = 0;
    for (std::string_view start : kStarts)
        if (dict.accepts(std::string(start) + std::string(last))) ++taken;
    return taken >= 3;
}

} // namespace vokabo
