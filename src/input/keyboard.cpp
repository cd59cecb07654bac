/*
 * Works out what the board's keys show and which key a typed character presses. Only
 * UpdateKeyPaging changes state: it stores the page base and shift offset, so it has to run again
 * after a change of TangNiva, TangShift or the keyboard number. keyPlace, keyLegend and
 * typingBoxKey share one numbering by rows (2..12, 13..23, 24..34, from 35), and a change to a row
 * must be made in all three.
 */
#include "input/keyboard.h"

namespace vokabo {

int tangShiftOffs(int nr, bool shift) {
    if (nr < 2000) return shift ? 0 : 32;
    return shift ? 32 : 0;
}

void UpdateKeyPaging(KeyboardState& s, int nr) {
    // Level 0 has base 0; a base left over from a level would index past the table.
    s.TangSidBas = 0;
    if (s.TangNiva > 0) {
        s.TangSidBas = (s.TangNiva - 1) * 64;
        // Level 3 gives 2 * 64 = 128, then 127; level 1 stays at 0.
        if (s.TangSidBas > 1) --s.TangSidBas;
    }
    s.TangShiftOffs = tangShiftOffs(nr, s.TangShift);
}

KeyPlace keyPlace(int key) {
    if (key == 1) return {1, 0};
    if (key <= 12) return {50 + 50 * (key - 2), 0};
    // Keys stand 50 apart: key 14 is at x = 50 + 50 * 1 = 100.
    if (key <= 23) return {50 + 50 * (key - 13), 30};
    if (key <= 34) return {50 + 50 * (key - 24), 60};
    return {50 + 50 * (key - 35), 90};
}

std::string_view keyLegend(int key) {
    static constexpr std::string_view legends[] = {
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "+", "Q", "W", "E",
        "R", "T", "Y", "U", "I", "O", "P", "Å", "A", "S", "D", "F", "G", "H",
        "J", "K", "L", "Ö", "Ä", ">", "Z", "X", "C", "V", "B", "N", "M"};
    if (key < 2 || key > 42) return {};
    return legends[key - 2];
}

TypedKey typingBoxKey(std::string_view t, bool twoByte) {
    TypedKey r;
    if (t.empty()) return r;
    const char c = t[0];
    // These characters take two bytes in UTF-8 and are compared whole. The rows below look at the
    // first byte alone, which matches nothing for other non-ASCII text.
    if (t == "å" || t == "Å") return {true, 23, false};
    if (t == "ö" || t == "Ö") return {true, 33, false};
    if (t == "ä" || t == "Ä") return {true, 34, false};
    if (t == "¤") return {true, 5, false};
    static constexpr std::string_view digitRow = "1234567890+";
    static constexpr std::string_view shiftedRow = "!\"#$%&/()=?";
    if (auto i = digitRow.find(c); i != std::string_view::npos) return {true, int(i) + 2, false};
    // A shifted sign presses its digit's key: '/' has index 6, so key 8, whose legend is "7".
    if (auto i = shiftedRow.find(c); i != std::string_view::npos) {
        if (c == '$') return {true, 0, false}; // mapped, presses no key
        return {true, int(i) + 2, false};
    }
    const char u = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    static constexpr std::string_view qRow = "QWERTYUIOP", aRow = "ASDFGHJKL", zRow = "ZXCVBNM";
    if (auto i = qRow.find(u); u >= 'A' && u <= 'Z' && i != std::string_view::npos)
        return {true, int(i) + 13, false};
    if (auto i = aRow.find(u); u >= 'A' && u <= 'Z' && i != std::string_view::npos)
        return {true, int(i) + 24, false};
    if (auto i = zRow.find(u); u >= 'A' && u <= 'Z' && i != std::string_view::npos) {
        if (twoByte && i >= 3) return r; // V B N M: no key on the two-byte board
        return {true, int(i) + 36, false};
    }
    if (!twoByte && c == '<') return {true, 0, true};
    // On the two-byte board a space counts as mapped with no key, so it is neither written nor
    // pressed.
    if (twoByte && c == ' ') return {true, 0, false};
    return r;
}

bool writesItselfOnIpaBoard(std::string_view t) {
    return t.size() == 1 && t[0] >= 'a' && t[0] <= 'z';
}

std::string groupLabel(std::string_view e) {
    if (e.size() <= 2) return std::string(e);
    // The search starts at the third byte, so a space within the first two does not end the label:
    // "a bcd ef" gives "bcd".
    const size_t sp = e.find(' ', 2);
    return std::string(e.substr(2, sp == std::string_view::npos ? std::string_view::npos : sp - 2));
}

} // namespace vokabo
