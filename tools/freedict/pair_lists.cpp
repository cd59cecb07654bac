/*
 * Turns the two dictionaries of a language pair into insertion lists for a lexicon, one per
 * direction, and records what was left out or altered. buildPairLists first gathers a vocabulary
 * for each language, which convertArticles needs to judge the language of numbered lines. Both
 * dictionaries are converted before a list is built, because buildDirection joins one dictionary's
 * articles with the reversed pairs of the other under a shared key. Each entry's translations are
 * then ranked by order() and written by writeEntry as lines short enough for the insertion. The
 * maps between these steps hold views and pointers into the converted articles, so those vectors
 * must stay alive and unchanged until the lists are made.
 */
#include "freedict/pair_lists.h"

#include "freedict/line_language.h"
#include "freedict/translation_text.h"
#include "lexicon/letter_files.h"
#include "freedict/lexicon_order.h"
#include "freedict/pivot.h"
#include "freedict/word_frequency.h"
#include "textcode/textcode.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace vokabo::freedict {
namespace {

// Counted in bytes, not characters, like the other limits here.
constexpr size_t kItemMax = 250;     // the insertion cuts longer items
constexpr size_t kHeadwordMax = 200; // the headword must fit the first list line
constexpr size_t kItemsPerLine = 100; // the insertion takes 103 items of a kind

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. from must not be empty: an empty string is found at every position and the
// loop would not end.
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx. Cuts step back over
// them so that no character is split.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts the bytes that begin a character: "hål" is four bytes and gives 3.
size_t codePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !isContinuationByte(c);
    return n;
}

// Drops tabs and line breaks too, with no space in their place. The cast matters where char is
// signed: without it the bytes of å, ä and ö would be negative and fall away as controls.
std::string withoutControls(std::string_view s) {
    std::string out;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    return out;
}

// First or second character '#' reads as a colour code, a leading '<' or '>'
// as a web link.
bool readsAsSpecial(std::string_view t) {
    // Reads the first byte without asking, so t must not be empty; takeTranslation has returned
    // before this for an empty text.
    return t[0] == '<' || t[0] == '>' || t[0] == '#' || (t.size() > 1 && t[1] == '#');
}

// A capital first letter: Latin, Latin-1, Greek or Cyrillic.
bool startsWithCapital(std::string_view s) {
    if (s.empty()) return false;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c >= 'A' && c <= 'Z') return true;
    if (s.size() < 2) return false;
    const auto d = static_cast<unsigned char>(s[1]);
    // The two bytes of the character are tested directly: É is C3 89 and passes, é is C3 A9 and
    // does not. 97 is the multiplication sign, which lies among the Latin-1 capitals.
    if (c == 0xC3) return d >= 0x80 && d <= 0x9E && d != 0x97;
    if (c == 0xCE) return (d >= 0x86 && d <= 0x8F) || (d >= 0x91 && d <= 0xAB);
    if (c == 0xD0) return d >= 0x80 && d <= 0xAF;
    return false;
}

// Changes A to Z only. Other bytes stay as they are, so the length in bytes is kept but Å and å
// remain different.
std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// Parts a long text at spaces into pieces the list can carry.
std::vector<std::string> pieces(std::string_view text) {
    // Cuts at the last space within the first 250 bytes, unless that would leave a piece under
    // 125; then it cuts at 250, moved back to the start of a character. The spaces at a cut are
    // dropped. 300 bytes whose last usable space is at 240 give pieces of 240 and 59 bytes.
    std::vector<std::string> out;
    while (text.size() > kItemMax) {
        size_t cut = text.rfind(' ', kItemMax);
        if (cut == std::string_view::npos || cut < kItemMax / 2) {
            cut = kItemMax;
            while (cut > 0 && isContinuationByte(text[cut])) --cut;
        }
        out.emplace_back(text.substr(0, cut));
        text = text.substr(cut);
        while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
    }
    if (!text.empty()) out.emplace_back(text);
    return out;
}

// Old FreeDict dictionaries filed "house of worship" as "house" with the
// pronunciation of the whole phrase: a pronunciation much longer than the
// written word gives it away.
bool collapsedHeadword(const Article& a) {
    // Judges only single words without a part of speech. A space in either text makes the lengths
    // incomparable, and so does a digit, which is spoken as a whole word.
    if (a.pronunciations.empty() || !a.grammar.empty()) return false;
    const std::string& p = a.pronunciations[0];
    if (a.headword.find(' ') != std::string::npos || p.find(' ') != std::string::npos) return false;
    for (char c : a.headword)
        if (c >= '0' && c <= '9') return false;
    size_t pron = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        if (isContinuationByte(p[i])) continue;
        const std::string_view ch = std::string_view(p).substr(i, 2);
        // Stress and length marks are no sounds of their own; counted, they would make an ordinary
        // pronunciation look too long.
        if (ch == "\xCB\x88" || ch == "\xCB\x8C" || ch == "\xCB\x90") continue; // ˈ ˌ ː
        ++pron;
    }
    const size_t letters = codePoints(a.headword);
    // Both limits must be met: three more characters than the word, and half as many again. For
    // the five letters of "house" that means 8; for a word of ten letters the second limit rules
    // and asks for 15. Up to six letters the first one decides.
    return pron >= letters + 3 && 2 * pron >= 3 * letters;
}

// Built once, at the first call. std::less<> lets the map be searched with a string view without
// making a string of it.
const std::map<std::string, std::string, std::less<>>& grammarWords() {
    static const std::map<std::string, std::string, std::less<>> words = {
        {"n", "substantiv"},          {"v", "verb"},
        {"adj", "adjektiv"},          {"adv", "adverb"},
        {"ut", "utrum"},              {"neut", "neutrum"},
        {"masc", "maskulinum"},       {"fem", "femininum"},
        {"pn", "egennamn"},           {"pron", "pronomen"},
        {"num", "r\xC3\xA4kneord"},   {"art", "artikel"},
        {"int", "interjektion"},      {"interj", "interjektion"},
        {"prep", "preposition"},      {"preposition", "preposition"},
        {"conj", "konjunktion"},      {"conjunction", "konjunktion"},
        {"affix", "affix"},           {"prefix", "prefix"},
        {"suffix", "suffix"},         {"proverb", "ordspr\xC3\xA5k"},
        {"phrase", "fras"},           {"abbr", "f\xC3\xB6rkortning"},
        {"pl", "plural"},             {"sg", "singular"},
        {"particle", "partikel"},     {"postposition", "postposition"},
        {"idiom", "idiom"},           {"symbol", "symbol"},
        {"character", "tecken"},      {"det", "best\xC3\xA4mningsord"},
    };
    return words;
}

// A part missing from the table is kept as written, so no grammar is lost: the parts n and masc
// give "substantiv, maskulinum".
std::string grammarInSwedish(std::string_view grammar) {
    std::string out;
    for (const auto& part : splitTranslations(grammar)) {
        const auto it = grammarWords().find(part);
        if (!out.empty()) out += ", ";
        out += it != grammarWords().end() ? it->second : part;
    }
    return out;
}

// One article made ready for the list. translations, heads and keys run side by side: index i is
// the same translation in all three. key is what joins articles and reversed pairs into one entry,
// while head is what gets written.
struct Converted {
    std::string head, key;
    std::string written; // the headword as the dictionary writes it, stress marks gone
    std::vector<std::string> translations, comments;
    std::vector<std::string> heads, keys; // each translation as a headword, and its key
    bool collapsed = false;
};

// Keeps the order of first appearance, which later counts as the dictionary's own ranking. Only
// texts equal byte for byte are duplicates.
void addUnique(std::vector<std::string>& v, const std::string& s) {
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

// Each article read ends either in the result or in one of the report's lists of articles not
// converted. The judge tells parseArticle which numbered lines are translations, so the
// vocabularies must be complete before this runs.
std::vector<Converted> convertArticles(const Dictionary& d, SourceReport& r,
                                       const LanguageJudge& judge) {
    std::vector<Converted> out;
    out.reserve(d.index.size());
    std::unordered_set<long long> seen;
    seen.reserve(d.index.size());
    r.name = d.name;
    for (const auto& line : d.index) {
        // The stretch must lie wholly inside the text before the casts to size_t below; a negative
        // offset would become a huge one and substr would throw.
        if (line.offset < 0 || line.length <= 0 ||
            line.offset + line.length > static_cast<long long>(d.text.size())) {
            r.badIndex.push_back(line.word);
            continue;
        }
        if (!seen.insert(line.offset).second) continue; // several index words, one article
        ++r.articles;
        Article a = parseArticle(std::string_view(d.text).substr(static_cast<size_t>(line.offset),
                                                                 static_cast<size_t>(line.length)),
                                 judge);
        // The index word only stands in for a missing headword, and it is the first index line
        // pointing here that does so, as later ones were skipped above.
        if (a.headword.empty()) a.headword = line.word;
        for (const auto& x : a.judgedSenses) r.judgedSenses.push_back(a.headword + ": " + x);
        for (const auto& x : a.judgedNotes) r.judgedNotes.push_back(a.headword + ": " + x);
        for (const auto& x : a.placeholders) r.placeholders.push_back(a.headword + ": " + x);
        Converted c;
        c.written = withoutStressMarks(withoutControls(a.headword));
        c.head = listHeadword(c.written);
        c.key = entryKey(c.head);
        c.collapsed = collapsedHeadword(a);
        // The three dots become one ellipsis character first, so they do not count as stops inside
        // the word. Closing stops are then taken off: "etc." gets no comment, but "t.ex." keeps an
        // inner stop and gets "Skrivs: t.ex.", since its headword is written "tex".
        std::string inner = replaceAll(c.written, "...", "\xE2\x80\xA6");
        while (!inner.empty() && (inner.back() == '.' || inner.back() == ' ')) inner.pop_back();
        if (inner.find('.') != std::string::npos) c.comments.push_back("Skrivs: " + c.written);
        // Typed as the dictionary writes it, such a headword is not found.
        if (c.head != TrimSkiljetecken(c.written) || (!c.written.empty() && c.written.back() == '.'))
            r.respelled.push_back(a.headword + ": " + c.head);
        if (c.head.empty()) {
            r.withoutTranslation.push_back(a.headword);
            continue;
        }
        if (c.head.size() > kHeadwordMax) {
            r.longHeadwords.push_back(a.headword);
            continue;
        }

        std::string stressed;
        // Sends one translation to one of four places: dropped when cleaning leaves nothing, cut
        // into comments when too long, a single comment when it would read as a code or link,
        // otherwise into the list given. Only the last kind can become a headword in the other
        // direction. Stress marks are noted before that choice, so a translation moved to the
        // comments keeps its "Betoning" too.
        auto takeTranslation = [&](const std::string& raw, std::vector<std::string>& into) {
            const CleanTranslation clean = cleanTranslation(raw, a.headword);
            const std::string& t = clean.text;
            if (t.empty()) {
                r.droppedTranslations.push_back(a.headword + ": " + raw);
                return;
            }
            if (clean.changed) r.cleaned.push_back(a.headword + ": " + raw + " \xE2\x86\x92 " + t);
            if (withoutStressMarks(raw) != raw && stressed.find(raw) == std::string::npos)
                stressed += (stressed.empty() ? "" : ", ") + raw;
            if (t.size() > kItemMax) {
                r.longTranslations.push_back(a.headword);
                for (auto& p : pieces(t)) c.comments.push_back(std::move(p));
            } else if (readsAsSpecial(t)) {
                r.specialTranslations.push_back(a.headword + ": " + t);
                c.comments.push_back("\xC3\x96vers\xC3\xA4ttning: " + t);
            } else {
                addUnique(into, t);
            }
        };
        if (!a.pronunciations.empty()) {
            std::string p;
            // Two pronunciations a and b become "Uttal: [a], [b]"; the last bracket is closed in
            // the line below.
            for (const auto& x : a.pronunciations) p += (p.empty() ? "[" : "], [") + x;
            for (auto& x : pieces("Uttal: " + p + "]")) c.comments.push_back(std::move(x));
        }
        if (!a.grammar.empty()) c.comments.push_back("Ordklass: " + grammarInSwedish(a.grammar));
        const bool several = a.senses.size() > 1;
        for (size_t s = 0; s < a.senses.size(); ++s) {
            const Sense& sense = a.senses[s];
            std::vector<std::string> mine;
            for (const auto& t : sense.translations) takeTranslation(t, mine);
            // A translation given under two senses stays once, at the place of the first.
            for (const auto& t : mine) addUnique(c.translations, t);
            for (const auto& note : sense.notes) {
                ++r.notes;
                std::string text = withoutControls(note);
                // All senses end up in one list of translations, so with several senses a note
                // must say which one it explains. A note "vid flod" on the second sense, whose
                // first translation is "bank", becomes "2. bank: vid flod". A sense without
                // translations has nothing to name, and its notes stay bare.
                if (several && !sense.translations.empty())
                    text = std::to_string(s + 1) + ". " +
                           withoutStressMarks(sense.translations[0]) + ": " + text;
                for (auto& x : pieces(text)) c.comments.push_back(std::move(x));
            }
        }
        // Has to follow the loop over the senses, where takeTranslation fills this text.
        if (!stressed.empty())
            for (auto& x : pieces("Betoning: " + stressed)) c.comments.push_back(std::move(x));
        if (c.translations.empty()) {
            r.withoutTranslation.push_back(a.headword);
            continue;
        }
        // Worked out once here because both directions need them: translatesBack compares the
        // keys, and the reversal takes the heads as headwords. A head may come out empty;
        // buildDirection tests for that.
        for (const auto& t : c.translations) {
            c.heads.push_back(listHeadword(t));
            c.keys.push_back(entryKey(c.heads.back()));
        }
        ++r.converted;
        out.push_back(std::move(c));
    }
    return out;
}

// One translation of an entry with the facts order() ranks it by. buildDirection fills the fields
// by position, so a change in their order must be made there too; swapped flags would still
// compile.
struct Candidate {
    std::string text, trimmed;
    bool back = false, collapsed = false, compound = false;
    bool backFirst = false; // the headword is the first translation of this one
    bool capital = false;   // only from articles whose headword has a capital: Essen, not essen
    bool pivoted = false;   // an English word translates both it and the headword
    int plainLinks = -1;    // how plainly English makes it a translation (plainEnglishLink)
};

// head is the spelling of the first article or pair that made the entry; later ones with the same
// key join it.
struct Entry {
    std::string head;
    std::vector<Candidate> items;
    std::vector<std::string> comments;
};

// The articles of a dictionary by the key of their headword.
using ArticleMap = std::unordered_map<std::string_view, std::vector<const Converted*>>;

// Keys and pointers refer into arts, so arts must outlive the map and not grow or shrink
// meanwhile.
ArticleMap articleMap(const std::vector<Converted>& arts) {
    ArticleMap m;
    m.reserve(arts.size());
    for (const auto& c : arts) m[c.key].push_back(&c);
    return m;
}

// Where head stands among the translations of a word of the other
// dictionary (by key): 0 for the first; -1 when it is not there.
int translatesBack(const ArticleMap& other, const std::string& word, const std::string& head) {
    // word is a key and head is compared with keys, so different spellings of one entry still
    // match. Several articles may share the key, and the best place counts: third in one and first
    // in another gives 0.
    const auto it = other.find(word);
    if (it == other.end()) return -1;
    int best = -1;
    for (const Converted* c : it->second) {
        const auto at = std::find(c->keys.begin(), c->keys.end(), head);
        const int p = at == c->keys.end() ? -1 : static_cast<int>(at - c->keys.begin());
        if (p >= 0 && (best < 0 || p < best)) best = p;
    }
    return best;
}

// The English links of the headwords' language and of the alternatives'.
struct Bridge {
    // Both pointers or none: order() leaves English out when either is null.
    const EnglishLinks* heads = nullptr;
    const EnglishLinks* items = nullptr;
};

// Works in two steps. A stable sort on the dictionaries' own evidence comes first and is the final
// order when there are no word frequencies; otherwise commonFirst rearranges its result by counts.
void order(Entry& e, const WordFrequency* target, const Bridge& bridge) {
    if (e.items.size() < 2) return;
    // English links decide only for a headword with a plain English word (a
    // Swedish one): a headword of the other language has its own dictionary
    // into Swedish, whose back translations order it already.
    const bool plain = bridge.heads && bridge.items && bridge.heads->plainEnglishOf(e.head);
    if (bridge.heads && bridge.items)
        for (auto& c : e.items) {
            c.pivoted = sharedEnglish(*bridge.heads, e.head, *bridge.items, c.text) > 0;
            if (plain) c.plainLinks = plainEnglishLink(*bridge.heads, e.head, *bridge.items, c.text);
        }
    // Marks an item that contains another one, such as "bakhus" beside "hus", so the simple word
    // can go before its compounds.
    std::vector<std::string> lower;
    lower.reserve(e.items.size());
    for (const auto& c : e.items) lower.push_back(asciiLower(c.text));
    for (size_t i = 0; i < e.items.size(); ++i) {
        for (size_t j = 0; j < e.items.size(); ++j) {
            // Texts under three bytes are left out because they turn up inside many unrelated
            // words. Asking for a strictly shorter text also keeps an item from being compared
            // with itself.
            if (lower[j].size() < 3 || lower[j].size() >= lower[i].size()) continue;
            if (lower[i].find(lower[j]) != std::string::npos) {
                e.items[i].compound = true;
                break;
            }
        }
    }
    // False sorts before true, hence the negated flags: a confirmed translation goes first even
    // when it is a compound and the unconfirmed one is not. Each later flag only parts items equal
    // in all the earlier ones. Full ties keep their order of arrival, the dictionary's own
    // articles before reversed pairs.
    std::stable_sort(e.items.begin(), e.items.end(), [](const Candidate& a, const Candidate& b) {
        return std::tuple(!a.back, a.collapsed, a.capital, a.compound, !a.backFirst) <
               std::tuple(!b.back, b.collapsed, b.capital, b.compound, !b.backFirst);
    });
    if (!target) return;
    // These lists must match e.items index by index, since commonFirst answers with positions.
    // back is the exception: it stays empty unless English names the plain sense.
    std::vector<long> counts;
    std::vector<int> ranks, links;
    std::vector<bool> back;
    for (const auto& c : e.items) {
        // A shared English word doubles the count, no more: the English
        // dictionaries miss many plain senses (bok gives only beech); the
        // plain English word of a Swedish headword tells more (plainLinks).
        counts.push_back(target->score(c.text) * (c.pivoted ? 2 : 1));
        // 0 for an ordinary item, 1 for a capital, 2 for a collapsed headword and 3 for both, the
        // same weight order as in the sort above.
        ranks.push_back(2 * c.collapsed + c.capital);
        links.push_back(c.plainLinks);
        // Where English names the plain sense, counts alone never pass a
        // translation the other direction confirms (elsewhere they decide as before).
        if (plain) back.push_back(c.back);
    }
    std::vector<Candidate> items;
    // Each position must come exactly once: the items are moved out, so a repeated one would be
    // empty and a missing one lost.
    for (size_t k : commonFirst(counts, ranks, links, back)) items.push_back(std::move(e.items[k]));
    e.items = std::move(items);
}

// One direction: the articles of its own dictionary, then the reversed pairs
// of the other; other may be empty.
std::vector<std::string> buildDirection(const std::vector<Converted>& own,
                                        const std::vector<Converted>& other, SourceReport& ownReport,
                                        SourceReport& otherReport, long& entryCount,
                                        const ListSeps& seps,
                                        const WordFrequency* target, const Bridge& bridge) {
    std::vector<Entry> entries;
    entries.reserve(own.size() + other.size());
    std::unordered_map<std::string_view, size_t> byKey; // keys live in own and other
    byKey.reserve(own.size() + other.size());
    // Finds the entry of a key or starts a new one. The reference holds only until the next call,
    // because entries may outgrow its reserve: one article of the other dictionary can start
    // several entries.
    auto entryFor = [&](const std::string& head, const std::string& key) -> Entry& {
        const auto it = byKey.find(key);
        if (it != byKey.end()) return entries[it->second];
        byKey.emplace(key, entries.size());
        return entries.emplace_back(Entry{head, {}, {}});
    };
    // Adds a translation to an entry or merges it with one that differs only in what
    // TrimSkiljetecken removes. backPos is the headword's place among the translations back: -1
    // for unconfirmed, 0 for the first.
    auto add = [&](Entry& e, const std::string& text, int backPos, bool collapsed,
                   const std::string& head, SourceReport& from) {
        const bool capital = startsWithCapital(head);
        std::string trimmed = TrimSkiljetecken(text);
        for (auto& c : e.items) {
            // "Mrs" and "Mrs." are one translation: the first form stays.
            if (c.trimmed != trimmed) continue;
            if (c.text != text) from.mergedTranslations.push_back(e.head + ": " + c.text + " = " + text);
            // The best evidence wins in a merge: one confirming source is enough, while collapsed
            // and capital stay only if every source so far has them.
            c.back = c.back || backPos >= 0;
            c.backFirst = c.backFirst || backPos == 0;
            c.collapsed = c.collapsed && collapsed;
            c.capital = c.capital && capital;
            return;
        }
        e.items.push_back(
            {text, std::move(trimmed), backPos >= 0, collapsed, false, backPos == 0, capital});
    };

    const ArticleMap back = articleMap(other);
    for (const auto& c : own) {
        Entry& e = entryFor(c.head, c.key);
        // Heads that differ but share a key become one entry under the first spelling; the report
        // names the later one.
        if (e.head != c.head) ownReport.mergedArticles.push_back(c.written + ": " + e.head);
        // A letter's entry begins with a line of the letter itself, which the
        // look-up never shows: a translation that is that line is lost.
        const std::string letter = letterName(FilBokstav(c.head, true, 0));
        // This only reports the loss; the translation is still added below like the others.
        if (foldFirstLetter(c.head, true, 0) == letter)
            for (const auto& t : c.translations)
                if (t == letter) ownReport.letterItself.push_back(c.written + ": " + t);
        for (size_t i = 0; i < c.translations.size(); ++i)
            add(e, c.translations[i], other.empty() ? 0 : translatesBack(back, c.keys[i], c.key),
                c.collapsed, c.head, ownReport);
        for (const auto& x : c.comments) addUnique(e.comments, x);
    }
    // Comes after the own articles, so their spelling of the headword and their order take
    // precedence. Comments are not carried over: they explain the article in its own direction.
    for (const auto& c : other) {
        // The other dictionary's headword, written where it cannot read as one.
        const std::string asTranslation = withoutLeadingStops(c.written);
        for (size_t i = 0; i < c.translations.size(); ++i) {
            // A translation turned headword must meet the same limits as the headwords in
            // convertArticles.
            if (c.heads[i].empty() || c.heads[i].size() > kHeadwordMax) {
                otherReport.notReversed.push_back(c.written + ": " + c.translations[i]);
                continue;
            }
            ++otherReport.reversedPairs;
            // A reversed pair confirms itself, as the headword is translation number i of the very
            // word being added. An article with translations a and b marks its word as backFirst
            // under a, but only as back under b.
            add(entryFor(c.heads[i], c.keys[i]), asTranslation, static_cast<int>(i), c.collapsed,
                c.heads[i], otherReport);
        }
    }

    std::vector<std::string> lines;
    lines.reserve(entries.size() * 2);
    entryCount = static_cast<long>(entries.size());
    // Every entry has at least one item by now: convertArticles lets no article through without a
    // translation, and a reversed pair brings its own word.
    for (auto& e : entries) {
        order(e, target, bridge);
        std::vector<std::string> items;
        for (const auto& c : e.items) items.push_back(c.text);
        writeEntry(e.head, items, e.comments, seps, lines);
    }
    return lines;
}

} // namespace

std::string listHeadword(std::string_view headword) {
    std::string h = withoutStressMarks(withoutControls(headword));
    // Must come before the stops are erased, or "..." would vanish instead of becoming one
    // character. After that all stops go, inside the word too.
    h = replaceAll(std::move(h), "...", "\xE2\x80\xA6");
    std::erase(h, '.');
    return TrimSkiljetecken(h);
}

// Two headwords are one entry when this gives the same text for both, so all comparing and joining
// has to go through it. letterItself in buildDirection relies on the same folding arguments.
std::string entryKey(std::string_view head) {
    return foldFirstLetter(TrimSkiljetecken(head), true, 0);
}

void writeEntry(const std::string& headword, const std::vector<std::string>& translations,
                const std::vector<std::string>& comments, const ListSeps& seps,
                std::vector<std::string>& out) {
    if (translations.empty()) return;
    // Rounded up, and the longer of the two lists decides: 250 translations and 30 comments make
    // three groups, with the comments in the first.
    const size_t groups =
        std::max((translations.size() + kItemsPerLine - 1) / kItemsPerLine,
                 (comments.size() + kItemsPerLine - 1) / kItemsPerLine);
    for (size_t g = 0; g < groups; ++g) {
        // Every line group needs a translation, or the insertion takes nothing.
        std::string line = headword;
        // When the comments need more groups than the translations, the last translation is
        // repeated. With 120 translations and 250 comments the third group starts at min(200, 119)
        // and so carries number 119 again.
        const size_t t0 = std::min(g * kItemsPerLine, translations.size() - 1);
        const size_t t1 = std::min(translations.size(), t0 + kItemsPerLine);
        for (size_t i = t0; i < t1; ++i) (line += ' ') += seps.translation + (" " + translations[i]);
        for (size_t i = g * kItemsPerLine; i < std::min(comments.size(), (g + 1) * kItemsPerLine); ++i)
            (line += ' ') += seps.comment + (" " + comments[i]);
        // Physical lines of at most 250 bytes; the continuation mark joins the
        // next line without a space, so a cut anywhere after the headword keeps
        // every character.
        size_t start = 0;
        const size_t firstCut = headword.size() + 2;
        // Cutting at 248 leaves two of the 250 bytes for the continuation mark. A line of 600
        // one-byte characters goes out as 248, 248 and 104.
        while (line.size() - start > 248) {
            size_t cut = start + 248;
            while (cut > start && isContinuationByte(line[cut])) --cut;
            // Keeps the first cut behind the headword and its space. Headwords within kHeadwordMax
            // end well before 248, so this acts only for a caller that passes a much longer one.
            if (start == 0 && cut < firstCut) cut = firstCut;
            out.push_back(line.substr(start, cut - start) + seps.continuation);
            start = cut;
        }
        out.push_back(line.substr(start));
    }
}

namespace {

// A dictionary's headwords are words of its own language, and the first line
// of each of its articles (always a translation) words of the other's.
void addVocabulary(const Dictionary& d, Vocabulary& own, Vocabulary& other) {
    for (const auto& line : d.index) {
        // Taken before the bounds test: the index word is a word of the language even when its
        // article cannot be read.
        own.addWords(line.word);
        if (line.offset < 0 || line.length <= 0 ||
            line.offset + line.length > static_cast<long long>(d.text.size()))
            continue;
        // Parsed without a judge, which is itself made from the vocabularies being filled here.
        // That is why only the first sense is used.
        const Article a = parseArticle(std::string_view(d.text).substr(
            static_cast<size_t>(line.offset), static_cast<size_t>(line.length)));
        if (!a.senses.empty())
            for (const auto& t : a.senses[0].translations) other.addWords(t);
    }
}

} // namespace

// Each dictionary feeds both vocabularies, with the roles swapped for the second. An empty xSwe
// adds nothing.
PairVocabularies pairVocabularies(const Dictionary& sweX, const Dictionary& xSwe,
                                  const std::vector<std::string>& moreSwedish) {
    PairVocabularies v;
    for (const auto& w : moreSwedish) v.swedish.addWords(w);
    addVocabulary(sweX, v.swedish, v.foreign);
    addVocabulary(xSwe, v.foreign, v.swedish);
    return v;
}

// The judge holds a pointer to this object, which must outlive it and stay in place. The
// headwords' language is passed as the source and the translations' as the target.
LanguageJudge PairVocabularies::sweXJudge() const {
    return [this](std::string_view line) { return judgeLine(line, swedish, foreign); };
}

LanguageJudge PairVocabularies::xSweJudge() const {
    return [this](std::string_view line) { return judgeLine(line, foreign, swedish); };
}

PairLists buildPairLists(const Dictionary& sweX, const Dictionary& xSwe, const ListSeps& seps,
                         const std::vector<std::string>& moreSwedish, const Commonness& common) {
    PairLists p;
    const PairVocabularies v = pairVocabularies(sweX, xSwe, moreSwedish);
    const auto a = convertArticles(sweX, p.sweX, v.sweXJudge());
    std::vector<Converted> b;
    // Stays empty without a second dictionary; then no pairs are reversed into the first list and
    // no second list is made.
    if (!xSwe.index.empty()) b = convertArticles(xSwe, p.xSwe, v.xSweJudge());
    // The bridge names the headwords' language first and the alternatives' second, so the call for
    // the other direction has them swapped, just like the articles and the reports.
    p.toForeign = buildDirection(a, b, p.sweX, p.xSwe, p.toForeignEntries, seps, common.foreign,
                                 {common.swedishEnglish, common.foreignEnglish});
    if (!b.empty())
        p.toSwedish =
            buildDirection(b, a, p.xSwe, p.sweX, p.toSwedishEntries, seps, common.swedish,
                           {common.foreignEnglish, common.swedishEnglish});
    return p;
}

std::string utfCharacterTable() {
    // Thirteen lines in all: two of heading, ten holding only a dash, and UTF as the last.
    std::string t = "Teckentabell f\xC3\xB6r ett lexikon i UTF-8\nKodtext\n";
    for (int i = 1; i <= 10; ++i) t += "-\n";
    t += "UTF\n";
    return t;
}

// Call it after buildPairLists is done, since buildDirection also adds to the reports. The
// reversed pairs of a dictionary are those it gave to the list of the opposite direction.
std::vector<std::string> reportLines(const SourceReport& r) {
    std::vector<std::string> out;
    // Index lines outside the text are lost but were never counted as articles. Of 100 lines with
    // offsets of their own, 2 outside and 3 without a translation, the report says 98 articles, 95
    // converted and 5 not.
    const size_t lost = r.withoutTranslation.size() + r.longHeadwords.size() + r.badIndex.size();
    out.push_back(r.name + ": " + std::to_string(r.articles) + " artiklar, " +
                  std::to_string(r.converted) + " omvandlade, " + std::to_string(lost) +
                  " ej omvandlade; " + std::to_string(r.reversedPairs) + " omv\xC3\xA4nda par, " +
                  std::to_string(r.notes) + " f\xC3\xB6rklaringar som kommentarer");
    // An empty list leaves out its heading as well, so a heading in the report means there is
    // something to look at.
    auto named = [&](const char* what, const std::vector<std::string>& v) {
        if (v.empty()) return;
        out.push_back("  " + std::string(what) + " (" + std::to_string(v.size()) + "):");
        for (const auto& w : v) out.push_back("    " + w);
    };
    named("utan \xC3\xB6vers\xC3\xA4ttning, ej omvandlade", r.withoutTranslation);
    named("uppslagsord f\xC3\xB6r l\xC3\xA5nga f\xC3\xB6r en rad, ej omvandlade", r.longHeadwords);
    named("indexrader utanf\xC3\xB6r texten, ej omvandlade", r.badIndex);
    named("uppslagsord som skrivs annorlunda i lexikonet (utan punkter, \xE2\x80\xA6 f\xC3\xB6r ...)",
          r.respelled);
    named("uppslagsord sammanslagna med en annan stavning (ord: uppslag)", r.mergedArticles);
    named("numrerade rader som \xC3\xA4r \xC3\xB6vers\xC3\xA4ttningar efter sitt spr\xC3\xA5k, "
          "inte efter sitt nummer",
          r.judgedSenses);
    named("numrerade rader som \xC3\xA4r f\xC3\xB6rklaringar efter sitt spr\xC3\xA5k, som kommentarer",
          r.judgedNotes);
    named("\xC3\xB6vers\xC3\xA4ttningar f\xC3\xB6r l\xC3\xA5nga f\xC3\xB6r en rad, som kommentarer",
          r.longTranslations);
    named("\xC3\xB6vers\xC3\xA4ttningar som skulle l\xC3\xA4sas som f\xC3\xA4rgkod eller l\xC3\xA4nk, "
          "som kommentarer",
          r.specialTranslations);
    named("\xC3\xB6vers\xC3\xA4ttningar utan text n\xC3\xA4r skr\xC3\xA4pet tagits bort, borttagna",
          r.droppedTranslations);
    named("rader med f\xC3\xB6rkortningen %h f\xC3\xB6r uppslagsordet, borttagna", r.placeholders);
    named("\xC3\xB6vers\xC3\xA4ttningar som skrivs annorlunda (taggar, #-ankare, inledande punkter)",
          r.cleaned);
    named("\xC3\xB6vers\xC3\xA4ttningar som blir en med en likadan (kvar = borttagen)",
          r.mergedTranslations);
    named("par som inte kan bli uppslagsord i andra riktningen, ej omv\xC3\xA4nda", r.notReversed);
    named("\xC3\xB6vers\xC3\xA4ttningar som \xC3\xA4r bokstaven sj\xC3\xA4lv, som bokstavsuppslaget "
          "aldrig visar, f\xC3\xB6rlorade",
          r.letterItself);
    return out;
}

} // namespace vokabo::freedict
