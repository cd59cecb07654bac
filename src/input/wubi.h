// Wubi input and the page list of the two-byte board. A Wubi file holds the
// codes of one initial letter ("." and the code letters) each followed by
// its candidate characters or words, one per line, each with how common it
// is (docs/formats/wubi.md).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "textcode/textcode.h"

namespace vokabo {

// The candidates for a typed code `kod` ("." and letters), as input methods
// offer them: first those of the code itself, then those of the longer codes
// that begin with it, the most common first, at most 10; a candidate shown
// once is not shown again for another code. `rest` holds, for each slot,
// the letters still to type for its code (empty for the code itself).
void wubiCandidates(const std::vector<std::string>& lines, std::string_view kod,
                    std::array<std::string, 10>& kand, std::array<std::string, 10>& rest);
void wubiCandidates(const std::vector<std::string>& lines, std::string_view kod,
                    std::array<std::string, 10>& kand);

// Whether the typing box holds a code: letters a-z, the last of which may be
// followed by one digit choosing a candidate. Anything else is text.
bool isWubiCode(std::string_view typed);

// The letter whose file holds a typed code: its first letter, lower-cased.
char wubiLetter(std::string_view typed);
std::string wubiFileName(char letter); // "aalt.wub"

// The published level-1 short codes of Wubi 86, for the keys Q..P, A..L, X..M
// (Z has none): the character of each letter, or empty.
std::string wubiShortCode(char letter);

// The page list of a two-byte group: one line per character of the group's
// dot entries, with the typing-box key that chooses it, the character and its
// comment. Entries 1..32 without shift, 33..64 with.
std::vector<std::string> listTwoBytePage(const std::vector<std::string>& dotLines,
                                         unsigned char first, bool shift, int bias);
// The typing-box key of entry n (1..64) of a page list.
char pageListLabel(int n);

} // namespace vokabo
