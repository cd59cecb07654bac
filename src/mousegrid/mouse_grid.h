// The mouse writing grid: 128 cells in two 8 x 8 halves beside a centre
// column, each showing one code of the current character table. A character
// is written by a click (click mode) or, without any click, where the pointer
// turns back towards the centre (move mode). This is the subsystem's main
// header: the cell geometry and the move gesture, without widgets.
#pragma once

namespace vokabo {

constexpr int kGridCells = 128;

// Cell k (1..128): half 0 (left) or 1 (right), column 0..7 from the left
// edge of its half, row 0..7 from the top; numbering runs down each column.
inline int cellHalf(int k) { return (k - 1) / 64; }
inline int cellColumn(int k) { return ((k - 1) % 64) / 8; }
inline int cellRow(int k) { return (k - 1) % 8; }
inline int cellX(int k) { return (cellHalf(k) == 0 ? 24 : 235) + 17 * cellColumn(k); }
inline int cellY(int k) { return 17 * cellRow(k); }
// Distance in columns from the centre: 1 next to it, 8 at the outer edges.
inline int cellZone(int k) { return cellHalf(k) == 0 ? 8 - cellColumn(k) : cellColumn(k) + 1; }
// The table code a cell shows: 64..127 and 192..255, or 0..63 and 128..191
// with shift.
inline int cellCode(int k, bool shift) {
    const int base = cellHalf(k) == 0 ? (shift ? 0 : 64) : (shift ? 128 : 192);
    return base + (k - 1) % 64;
}

struct MouseGridState {
    bool KlickMod = true;  // click mode; false: move mode
    bool HexMod = false;   // cells show their codes in hex
    int MusZon = 0;        // zone at the current pointer event
    int MusZonForra = 0;   // zone at the previous one
    bool MusArmerad = false; // a move gesture is armed
    bool MusKlickad = false; // the pending write was started by a click
};

// Move mode, pointer over a cell of zone z. Returns true when the character
// selected before this event is to be written (the pointer turned back).
// Afterwards the caller selects this cell's character.
bool gestureOverCell(MouseGridState& s, int z);
// Move mode, pointer on a centre bar: writes when armed; the selection ends.
bool gestureAtCentre(MouseGridState& s);
// Hovering "Stäng" or "Hex", or toggling shift: the gesture ends unwritten.
void gestureCancel(MouseGridState& s);

} // namespace vokabo
