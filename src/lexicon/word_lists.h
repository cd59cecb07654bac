// The word lists of Lexicon 1: plain text files in its folder "lista",
// searched for the look-up word from look-up mode. A match shows the line
// (after a "."), the lines that belong to it and a few after it.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vokabo {

struct WordListState {
    std::string ListNamn = "lista"; // the list's name without ".txt"
    std::string ListFil;            // the file searched last
    bool ListSokMod = false;        // a word-list search was made in this look-up
    bool ListSammanhang = false;    // show the two lines before a match
    bool ListBorjan = false;        // a match must begin the line
};

// How one search reads the list.
struct ListSearch {
    bool context = false;  // the two lines before each match too (keys "(" and ")")
    bool atStart = false;  // the line must begin with the word (keys "9" and ")")
    bool longer = false;   // up to 15 lines a match (key ")")
};

// The keys of look-up mode that search a list: "8", "9", "(" and ")".
bool isWordListKey(char32_t key);
ListSearch searchFor(char32_t key);

// The lines of the list that hold the word, each followed by its "#"
// continuation lines and the lines after it, and by the rule lines. Lines
// that are not UTF-8 are taken as the internal code with the bias.
std::vector<std::string> ListSok(std::istream& in, const std::string& word, const ListSearch& how,
                                 int bias = 0);

} // namespace vokabo
