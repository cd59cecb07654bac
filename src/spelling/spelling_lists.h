// The two word lists of the typing aids, read once when an aid is switched
// on and kept as a const object while it is on. The spelling list holds
// words between spaces; the prediction list holds lines of a word beginning
// and up to three completions, each item followed by a space.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

class PredictionList {
  public:
    static PredictionList read(std::istream& in);
    static PredictionList load(const std::string& path);

    // The completions of the line whose first item is the beginning, or
    // nullptr when no line serves it.
    const Completions* find(std::string_view beginning) const;
    size_t size() const { return lines_.size(); }

  private:
    std::unordered_map<std::string, Completions, StringHash, std::equal_to<>> lines_;
};

} // namespace vokabo
