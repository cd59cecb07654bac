// Letter files held in memory while a tool merges many entries into them.
// Each merge gives exactly the lines that rewriting the whole file for that
// one entry gives; a sorted, clean file is kept as an ordered index so that a
// merge costs a logarithmic search instead of a pass over the file, and any
// other file falls back to the line-by-line pass.
#pragma once

#include "lexicon/letter_files.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vokabo {

// The insertion's order: does the new headword h (no leading full stop) go
// before the headword line L? Its equality test: is L the entry of h? Both
// compare as the look-up does (comparisonForm); utfLex: the words are UTF-8,
// and the equality test folds the case of every letter as UTF-8 text. So a
// one-letter headword joins the letter entry only when it is that letter;
// any other gets an entry of its own, after the letter entry.
// With firstLetterOnly the equality test folds only the first letter, as the
// look-up compares: lists made for the look-up keep NATO and Nato apart.
struct HeadwordEquality {
    bool firstLetterOnly = false;
    int bias = 0; // the lexicon's bias, for folding a one-byte first letter
};
bool insertionComesFirst(std::string_view h, std::string_view L, bool utfLex = false);
bool insertionFound(std::string_view h, std::string_view L, bool utfLex = false,
                    const HeadwordEquality& eq = {});

// The reversal's order: does w go before the headword line L?
bool reversalComesFirst(std::string_view w, std::string_view L, bool utfLex = false);

inline constexpr std::string_view kIngenOvers = "Ingen \xC3\xB6vers.";

// A letter file in memory: its lines as they stand, or, once it is known to
// be sorted and clean, the lines before its entries, the entries as an
// ordered index, and the lines from the end marker on.
class IndexedLetterFile {
public:
    std::string text() const;
    bool indexed() const { return indexed_; }

protected:
    IndexedLetterFile(std::vector<std::string> lines, bool utfLex)
        : utf_(utfLex), lines_(std::move(lines)) {}
    struct Entry {
        std::string head;
        std::vector<std::string> lines;
    };
    using Index = std::multimap<std::string, Entry>;
    // Moves the lines into the index: those before first go to the prefix,
    // each line from first to sentinel for which isHead holds starts an entry,
    // the rest is the suffix.
    void buildIndex(size_t first, size_t sentinel, bool (*isHead)(std::string_view));
    // Back to plain lines, for a merge whose line will read as a headword or
    // as an end marker: from then on the file reads differently, and is read
    // again from its lines, as the per-entry process reads it.
    void unindex();
    // The order of a headword line: its comparison form after the first letter.
    std::string keyOf(std::string_view headLine) const;

    bool utf_ = false;
    bool indexed_ = false;
    std::vector<std::string> lines_; // the whole file while not indexed
    std::vector<std::string> prefix_, suffix_; // around the entries when indexed
    Index entries_;
};

// A translation or comment file of the insertion.
class InsertionFile : public IndexedLetterFile {
public:
    explicit InsertionFile(std::vector<std::string> lines, bool utfLex = false,
                           HeadwordEquality eq = {});
    // Merges headword h with its items; a missing headword is entered only
    // when allowNew. Returns true when the entry found its place.
    bool merge(const std::string& h, std::vector<std::string> items, bool allowNew);
private:
    bool mergeLines(const std::string& h, std::vector<std::string>& items, bool allowNew);
    bool mergeIndexed(const std::string& h, std::vector<std::string>& items, bool allowNew);
    void tryIndex();
    void addFold(Index::iterator it);
    // The letter entry: the first entry of the index, keyed "" so that
    // nothing is placed before it, as the look-up passes it over.
    bool isLetterEntry(Index::iterator it) const { return letterFirst_ && it == entries_.begin(); }

    std::unordered_map<std::string, std::vector<Index::iterator>> folds_;
    HeadwordEquality eq_;
    bool letterFirst_ = false;
};

// The outcome of one reversed pair, as the status box shows it.
struct PairOutcome {
    bool placed = false;
    bool newHeadword = false;
    std::string edit5; // the merge's message
};

// A target letter file of the reversal.
class ReversalFile : public IndexedLetterFile {
public:
    explicit ReversalFile(std::vector<std::string> lines, bool utfLex = false, int bias = 0);
    // Merges the pair: w becomes a headword with e among its translations.
    // Headwords the look-up cannot tell apart (Pan and pan: the same
    // comparison form) share one entry, under the one with a small first
    // letter when there is one.
    PairOutcome merge(const std::string& w, const std::string& e);

private:
    // The entry of w takes w's headword line when that has a small first
    // letter and the entry's has not.
    void preferSmall(std::string& headLine, const std::string& w) const;
    // w is one character (of any number of bytes in a UTF-8 lexicon).
    bool oneCharacter(std::string_view w) const;
    // The headword of headLine is w, its first letter folded.
    bool headOf(std::string_view headLine, std::string_view w) const;
    // The letter entry's headword line, kept among the lines before the index.
    std::string_view prefixHead() const;
    int bias_ = 0;
    PairOutcome mergeLines(const std::string& w, const std::string& e);
    void tryIndex();
};

// The walk through an existing entry of the reversal: the entry's lines in,
// the lines to write out, with the message for the status box.
std::vector<std::string> reverseIntoEntry(const std::vector<std::string>& entry,
                                          std::string e, std::string& message);

} // namespace vokabo
