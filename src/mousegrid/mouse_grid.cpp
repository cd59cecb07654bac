/*
 * Tracks the move gesture: reaching a higher zone arms it, and while armed a lower zone reports a
 * write; disarming after a write is the caller's job.
 */
#include "mousegrid/mouse_grid.h"

namespace vokabo {

bool gestureOverCell(MouseGridState& s, int z) {
    s.MusZon = z;
    if (z > s.MusZonForra) s.MusArmerad = true;
    const bool write = s.MusArmerad && z < s.MusZonForra;
    s.MusZonForra = z;
    return write;
}

bool gestureAtCentre(MouseGridState& s) {
    s.MusZon = 0;
    const bool write = s.MusArmerad && 0 < s.MusZonForra;
    s.MusZonForra = 0;
    return write;
}

void gestureCancel(MouseGridState& s) {
    s.MusZon = 0;
    s.MusArmerad = false;
}

} // namespace vokabo
