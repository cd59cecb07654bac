/*
 * Checks the mouse grid's arithmetic and gesture rules without a window. Cell numbers are compared
 * with a table of positions, zones and codes, while pointer paths are fed step by step through one
 * shared gesture state. Moving outward arms a write, and turning back inward or reaching the
 * centre reports it.
 */
#include "mousegrid/mouse_grid.h"

#include <gtest/gtest.h>

namespace vokabo {
namespace {

TEST(MouseGrid, CellsLieInTheirHalvesColumnsAndZones) {
    struct Case {
        int k, half, column, row, x, y, zone, code, shiftedCode;
    };
    // Cells run down columns of eight, 64 to a half. For k = 57, 56 / 8 gives column 7, row 0, so
    // x = 24 + 7 * 17 = 143. Zones count outward from the centre, hence 8 - 7 = 1 here but column
    // + 1 in the right half.
    const Case cases[] = {
        {1, 0, 0, 0, 24, 0, 8, 64, 0},      {8, 0, 0, 7, 24, 119, 8, 71, 7},
        {9, 0, 1, 0, 41, 0, 7, 72, 8},      {57, 0, 7, 0, 143, 0, 1, 120, 56},
        {64, 0, 7, 7, 143, 119, 1, 127, 63}, {65, 1, 0, 0, 235, 0, 1, 192, 128},
        {72, 1, 0, 7, 235, 119, 1, 199, 135}, {121, 1, 7, 0, 354, 0, 8, 248, 184},
        {128, 1, 7, 7, 354, 119, 8, 255, 191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(cellHalf(c.k), c.half);
        EXPECT_EQ(cellColumn(c.k), c.column);
        EXPECT_EQ(cellRow(c.k), c.row);
        EXPECT_EQ(cellX(c.k), c.x);
        EXPECT_EQ(cellY(c.k), c.y);
        EXPECT_EQ(cellZone(c.k), c.zone);
        EXPECT_EQ(cellCode(c.k, false), c.code);
        EXPECT_EQ(cellCode(c.k, true), c.shiftedCode);
    }
}

// A pointer path as zones (0 = a centre bar) and the events at which a write
// happens.
struct Path {
    const char* name;
    std::vector<int> zones;
    // Zero-based indices into zones; empty means the path must never write.
    std::vector<int> writesAt;
};

TEST(MouseGrid, MoveGestureWritesWhereThePointerTurns) {
    const Path paths[] = {
        {"out three, back one", {1, 2, 3, 2}, {3}},
        {"up and down in one column", {1, 1, 1, 1}, {}},
        {"over the centre to the other half", {1, 2, 0, 1}, {2}},
        {"back at the centre only", {1, 0}, {1}},
        {"two turns", {1, 2, 1, 2, 3, 2}, {2, 5}},
        {"centre with nothing armed", {0, 0}, {}},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        MouseGridState s;
        std::vector<int> writes;
        for (size_t i = 0; i < p.zones.size(); ++i) {
            const bool w = p.zones[i] == 0 ? gestureAtCentre(s) : gestureOverCell(s, p.zones[i]);
            if (w) {
                writes.push_back(int(i));
                s.MusArmerad = false; // every write disarms
            }
        }
        EXPECT_EQ(writes, p.writesAt);
    }
}

TEST(MouseGrid, CancelDisarmsAndKeepsThePreviousZone) {
    MouseGridState s;
    gestureOverCell(s, 1);
    gestureOverCell(s, 2);
    gestureCancel(s);
    EXPECT_FALSE(s.MusArmerad);
    // Zone 2 is remembered, so the next step to 1 still counts as inward and only the cleared flag
    // stops a write.
    EXPECT_EQ(s.MusZonForra, 2);
    EXPECT_FALSE(gestureOverCell(s, 1)); // nearer the centre, but nothing armed
}

} // namespace
} // namespace vokabo
