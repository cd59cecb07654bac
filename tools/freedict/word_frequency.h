// How common a word is, as far as the texts Debian ships tell it: the number
// of articles, over every FreeDict dictionary of a language, whose headword,
// translations or explanations use the word, and of the pieces of plain text
// (the fortune cookies) that use it. A word a learner meets every day (book,
// water, time) turns up in many of them; a rare one (beech, bairn) in few.
// The converter orders alternatives by it, and the table is written as a
// plain file others can read.
#pragma once

#include "freedict/dictd_article.h"
#include "freedict/pair_lists.h"

#include <functional>

#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vokabo::freedict {

// The words of a text: runs of letters, lower-cased, stress marks gone.
std::vector<std::string> wordsOf(std::string_view text);

class WordFrequency {
public:
    // Counts each word of the texts once, as one article's use.
    void addArticle(const std::vector<std::string>& texts);
    void add(std::string word, long count) { counts_[std::move(word)] += count; }
    // A text of pieces parted by lines of a lone "%" (the fortune files' own
    // form); each piece counts as one article.
    void addText(std::string_view text);

    // The count of one word (any case); 0 for a word never seen.
    long count(std::string_view word) const;
    // The count of an alternative of several words is that of its rarest
    // word: a phrase is no more common than its parts.
    long score(std::string_view alternative) const;
    bool empty() const { return counts_.empty(); }

    // "count<TAB>word" lines, commonest first, words seen at least minCount times.
    void write(std::ostream& out, long minCount = 2) const;
    static WordFrequency read(std::istream& in);
    // An absent file gives an empty table: the order then stays as it was.
    static WordFrequency load(const std::string& path);

private:
    std::unordered_map<std::string, long> counts_;
};

// Calls f once for each article the index reaches (an article named by
// several index words once), with its headword; index lines outside the
// text are passed over.
void forEachArticle(const Dictionary& d,
                    const std::function<void(const std::string& headword, const Article& a)>& f);

// Counts one dictionary's articles: headwords and the explanations of senses
// (written in the headword's language) into source, translations into target.
void countDictionary(const Dictionary& d, WordFrequency& source, WordFrequency& target);

} // namespace vokabo::freedict
