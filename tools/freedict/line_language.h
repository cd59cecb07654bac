// Which language a line of an article is written in. FreeDict's WikDict
// dictionaries number the explanations of a sense as they number the senses,
// so a line's number does not tell a translation from an explanation; its
// words do. Each side of a pair has a vocabulary: the headwords of the
// dictionaries written in that language, and the words of the first line of
// every article of the other dictionary (always a translation into it).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vokabo::freedict {

enum class LineLanguage { Unknown, Source, Target };

// The words of a line, lower-cased and without stress marks: runs of letters
// (any byte of a multi-byte character counts as a letter), apostrophes and
// hyphens.
std::vector<std::string> lineWords(std::string_view line);

class Vocabulary {
public:
    void addWords(std::string_view text); // every word of text
    bool has(const std::string& word) const { return words_.contains(word); }
    size_t size() const { return words_.size(); }
    // How likely the word's letter triples are in this language, in natural
    // logarithms summed over the triples; triples counts them.
    double letterScore(const std::string& word, int& triples) const;

private:
    std::unordered_set<std::string> words_;
    std::unordered_map<std::string, int> triples_;
    long tripleTotal_ = 0;
};

// A line is in the target language when more of its words belong only to the
// target's vocabulary than only to the source's, and the other way round,
// unless its letter triples lean clearly to the other side (a line of one
// word needs them to lean the same way). When the words do not tell, a clear
// lean of enough triples decides; otherwise nobody can tell.
LineLanguage judgeLine(std::string_view line, const Vocabulary& source, const Vocabulary& target);

} // namespace vokabo::freedict
