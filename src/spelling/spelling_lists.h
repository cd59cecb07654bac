// The two word lists of the typing aids, read once when an aid is switched
// on and kept as a const object while it is on. The spelling list holds
// words between spaces; the prediction list holds lines of a word beginning
// and up to three completions, each item followed by a space.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vokabo {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class SpellingList {
  public:
    static SpellingList read(std::istream& in);
    // Throws FileError naming the file when it is missing or unreadable.
    static SpellingList load(const std::string& path);

    // The word stands between spaces in the list.
    bool contains(std::string_view word) const { return words_.find(word) != words_.end(); }
    // The word as typed, with its first character lower-cased, or all of it
    // lower-cased, is in the list ("Hus" and "HUS" are known when "hus" is).
    bool knows(std::string_view word) const;
    size_t size() const { return words_.size(); }
    // The first word of the list, in list order, that begins with the text
    // (empty when none does): the place the list view opens at.
    std::string firstWordBeginning(std::string_view start) const;
    const std::string& text() const { return text_; }

  private:
    std::unordered_set<std::string, StringHash, std::equal_to<>> words_;
    std::string text_; // the list as read, for the list view
};

struct Completions {
    std::array<std::string, 3> items;
    int count = 0;
};

// A prediction list in either of its two forms (docs/formats/spelling-lists.md):
// lines of a beginning and its completions, as a user writes them, or the
// built list of a language's words with their ranks, sorted by their small
// letters. Both are matched regardless of case, and a completion takes the
// case of what was typed: "Hu" gives "Hur", "HU" gives "HUR".
class PredictionList {
  public:
    static PredictionList read(std::istream& in);
    static PredictionList load(const std::string& path);

    // Up to three completions of the typed beginning, or nullopt when the
    // list has none for it.
    std::optional<Completions> complete(std::string_view typed) const;
    // Lines or words.
    size_t size() const { return ranked_ ? words_.size() : lines_.size(); }

  private:
    static PredictionList readRanked(std::string text);
    std::optional<Completions> completeRanked(const std::string& key) const;

    bool ranked_ = false;
    std::unordered_map<std::string, Completions, StringHash, std::equal_to<>> lines_;
    struct Word {
        std::string_view word, key; // key: the word in small letters
        uint32_t rank;
    };
    // What the views of words_ point into, shared by copies.
    std::shared_ptr<const std::string> text_, folded_;
    std::vector<Word> words_;   // sorted by key
};

// The file name, in the lex folder, of the prediction list of a spelling
// language (a dictionary name such as de_DE): its own list, else one of the
// same language in another country, else the Swedish prelista.txt.
std::string predictionListName(const std::string& lexFolder, std::string_view language);

} // namespace vokabo
