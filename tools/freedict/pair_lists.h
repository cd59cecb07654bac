// The insertion lists of one language pair, built from FreeDict's Swedish to
// X dictionary and, where Debian has one, its X to Swedish dictionary. Each
// direction gets the articles of its own dictionary and the reversed pairs of
// the other, and every entry's translations are ordered so that the plain
// translation comes first:
//   1. translations that translate back to the headword in the other
//      direction's dictionary come first;
//   2. senses whose pronunciation shows that the dictionary collapsed a
//      multi-word headword into its first word ("house /hausɔfwəːʃip/" for
//      "house of worship") go last;
//   3. in between: translations of a headword written in small letters
//      before those of its capitalised namesake (essen before Essen, which
//      the lexicon files as one headword), plain words before longer
//      compounds that contain them, and translations whose own first
//      translation is the headword; otherwise the dictionary's order stays.
// Pronunciations, word classes and the explanations of senses go to the
// comments. Nothing is dropped without being counted in the report.
#pragma once

#include "freedict/dictd_article.h"

#include <string>
#include <vector>

namespace vokabo::freedict {

// The list's separators: control characters, which no dictionary text holds,
// so that every item goes into the list as it is written.
struct ListSeps {
    char translation = '\x1f', comment = '\x1e', continuation = '\x1d';
};

class WordFrequency;
class EnglishLinks;

// How common the words of each language are; without a table the
// alternatives keep the order of the other signals.
struct Commonness {
    const WordFrequency* swedish = nullptr;
    const WordFrequency* foreign = nullptr;
    // What each side translates to and from English: an alternative that an
    // English word confirms as a translation of the headword goes first.
    const EnglishLinks* swedishEnglish = nullptr;
    const EnglishLinks* foreignEnglish = nullptr;
};

struct Dictionary {
    std::string name; // "swe-rus"
    std::vector<IndexLine> index;
    std::string text; // the uncompressed .dict
};

struct SourceReport {
    std::string name;
    long articles = 0;  // distinct articles of the index
    long converted = 0; // articles that gave their headword at least one translation
    long reversedPairs = 0;     // (headword, translation) pairs given to the other direction
    long notes = 0;             // explanations of senses written as comments
    std::vector<std::string> badIndex;            // index lines outside the text
    std::vector<std::string> withoutTranslation;  // articles with no translation at all
    std::vector<std::string> respelled;           // "headword: as the lexicon writes it"
    std::vector<std::string> longTranslations;    // too long for a line: written as comments
    std::vector<std::string> specialTranslations; // would read as a colour code or a link
    // Each loss and change by name, "headword" or "headword: what":
    std::vector<std::string> longHeadwords;       // too long for a list line: not converted
    std::vector<std::string> placeholders;        // lines of the "%h" shorthand: dropped
    std::vector<std::string> droppedTranslations; // nothing left once cleaned
    std::vector<std::string> cleaned;             // written otherwise: "raw → as written"
    std::vector<std::string> mergedArticles;      // into the entry of another spelling
    std::vector<std::string> mergedTranslations;  // "kept = dropped", the same once trimmed
    std::vector<std::string> notReversed;         // no headword in the other direction
    // A one-letter headword's translation that is its letter entry's own first
    // line (c translated as c), which the look-up never shows: lost.
    std::vector<std::string> letterItself;
    // Numbered lines that their language, not their number, made a sense or
    // an explanation (a comment).
    std::vector<std::string> judgedSenses, judgedNotes;
};

struct PairLists {
    std::vector<std::string> toForeign; // Swedish headwords (swe-X and reversed X-swe)
    std::vector<std::string> toSwedish; // X headwords; empty without an X-swe dictionary
    long toForeignEntries = 0, toSwedishEntries = 0;
    SourceReport sweX, xSwe;
};

// The two sides' vocabularies that judge the language of an article's lines.
struct PairVocabularies {
    Vocabulary swedish, foreign;
    LanguageJudge sweXJudge() const; // for lines of the Swedish to X dictionary
    LanguageJudge xSweJudge() const;
};
PairVocabularies pairVocabularies(const Dictionary& sweX, const Dictionary& xSwe,
                                  const std::vector<std::string>& moreSwedish);

// xSwe may be empty (no articles): then only toForeign is built.
// moreSwedish: headwords of further Swedish dictionaries, which tell Swedish
// explanations from translations better than one dictionary's words alone.
PairLists buildPairLists(const Dictionary& sweX, const Dictionary& xSwe, const ListSeps& seps = {},
                         const std::vector<std::string>& moreSwedish = {},
                         const Commonness& common = {});

// The headword as the list keeps it: "..." becomes "…", full stops go (the
// insertion would drop them) and stress marks go.
std::string listHeadword(std::string_view headword);

// The key of an entry: the headword as the look-up compares it, first letter
// folded and the rest as it stands, so that Nato and NATO stay two entries.
std::string entryKey(std::string_view listHeadword);

// Writes one entry as list lines of at most 250 bytes, continued with the
// continuation mark; items never lose a character.
void writeEntry(const std::string& headword, const std::vector<std::string>& translations,
                const std::vector<std::string>& comments, const ListSeps& seps,
                std::vector<std::string>& out);

// The character table that declares a UTF-8 lexicon: its code line, the
// eleventh line after "Kodtext", says "UTF".
std::string utfCharacterTable();

// The report's lines for one source, in Swedish.
std::vector<std::string> reportLines(const SourceReport& r);

} // namespace vokabo::freedict
