// The word-wrap view's two line-end commands and the plain forward search.
// Lines are UTF-8 of any length; positions of the search are the editor's
// own character units (UTF-16), so a match selects exactly what it found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabo {

// "Ta bort Radslut": from the second line on, a non-empty line and the
// non-empty line after it are joined in pairs; the first line, the last line
// and empty lines are never joined. The two join with one space unless
// lineJoint says they run on.
std::vector<std::string> RadslutBort(std::vector<std::string> lines);

// What goes between two joined lines: nothing when the first ends with "-"
// or a space, the second begins with a space, or either side is written in a
// script without spaces between words (Chinese, Japanese, Thai, ...); else
// one space, so that words stay apart.
std::string_view lineJoint(std::string_view first, std::string_view second);

// "Lägg in Radslut": every displayed line of the view becomes a line of its
// own. `view` holds, for each line of the text, the pieces it is wrapped
// into; nothing is dropped, so joining the result gives the text back.
std::vector<std::string> RadslutIn(const std::vector<std::vector<std::string>>& view);

// The first occurrence of `what` at or after `from`, exact and case-sensitive.
std::optional<std::size_t> findForward(std::u16string_view text, std::u16string_view what,
                                       std::size_t from);

} // namespace vokabo
