// Key events as the handlers expect them: a 16-bit virtual key code (the
// classic desktop codes: 'A'..'Z', '0'..'9', VK_F1 = 0x70 ...) and a shift
// state, whatever keyboard layout the desktop uses. The shift state is the one
// after the event, also for the press and release of a modifier itself. The
// codes follow a Swedish board: period 190, ö 192, å 221, ä 222, the key left
// of Z 226; no key gives the codes 58 and 148.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace vokabo {

enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using ShiftState = unsigned;

namespace vk {
inline constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11,
                     Menu = 0x12, Pause = 0x13, Capital = 0x14, Escape = 0x1B, Space = 0x20,
                     Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26,
                     Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, Numpad0 = 0x60,
                     Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F,
                     F1 = 0x70, OemComma = 0xBC, OemMinus = 0xBD, OemPeriod = 0xBE;
}

struct VirtualKey {
    int Key = 0; // 0 when the key has no code
    ShiftState Shift = 0;
};

VirtualKey translateKey(const QKeyEvent& e);

} // namespace vokabo
