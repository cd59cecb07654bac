/*
 * Maps Qt key events to virtual key codes and a shift state. Qt names a key by the character it
 * gives, so translateKey first sorts out keypad keys, letters, digits and function keys by range,
 * then named keys one by one, and leaves the rest to a punctuation table. A key found nowhere
 * keeps the code 0, though its shift state is still filled in.
 */
#include "app/key_translate.h"

#include <QKeyEvent>

namespace vokabo {

namespace {

// Punctuation and Nordic letters: the code of the physical key on a Swedish
// board, so shifted and unshifted characters of one key share a code.
int punctuationKey(int qtKey) {
    // With Shift held, the 1 key arrives as Key_Exclam, not Key_1. Mapping it back to '1' lets
    // handlers see the same code with and without Shift.
    switch (qtKey) {
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_QuoteDbl:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_currency:
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_Ampersand:
        return '6';
    case Qt::Key_Slash:
        return '7';
    case Qt::Key_ParenLeft:
        return '8';
    case Qt::Key_ParenRight:
        return '9';
    case Qt::Key_Equal:
        return '0';
    case Qt::Key_Plus:
    case Qt::Key_Question:
        return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
        return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Colon:
        return 0xBE;
    case Qt::Key_Apostrophe:
    case Qt::Key_Asterisk:
        return 0xBF;
    case Qt::Key_Odiaeresis:
        return 0xC0;
    case Qt::Key_acute:
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave:
        return 0xDB;
    case Qt::Key_section:
    case Qt::Key_onehalf:
        return 0xDC;
    // Qt has one key value for both cases of a letter, so å and Å both arrive here and differ only
    // in the shift state.
    case Qt::Key_Aring:
        return 0xDD;
    case Qt::Key_Adiaeresis:
        return 0xDE;
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Bar:
        return 0xE2;
    // The accent key may arrive as a plain character or as a dead key, depending on the layout.
    // Both forms must give the same code.
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Diaeresis:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_AsciiTilde:
    case Qt::Key_Dead_Tilde:
        return 0xBA;
    // On a Swedish board @ is typed with AltGr and 2, so it shares its code with the quotation
    // mark and the digit itself.
    case Qt::Key_At:
        return '2';
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return '8';
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return '9';
    case Qt::Key_Backslash:
        return 0xBB;
    default:
        return 0;
    }
}

} // namespace

VirtualKey translateKey(const QKeyEvent& e) {
    VirtualKey v;
    Qt::KeyboardModifiers m = e.modifiers();
    if (m & Qt::ShiftModifier) v.Shift |= ssShift;
    if (m & Qt::AltModifier) v.Shift |= ssAlt;
    if (m & Qt::ControlModifier) v.Shift |= ssCtrl;
    const int k = e.key();
    // A modifier's own press and release carry the state from before the
    // event under X11; the handlers expect the state after it.
    const ShiftState own = k == Qt::Key_Shift ? ShiftState(ssShift) : k == Qt::Key_Alt ? ShiftState(ssAlt)
                           : k == Qt::Key_Control ? ShiftState(ssCtrl) : ShiftState(0);
    // On a press of Shift alone the event reports 0, and 0 | 1 gives 1. On its release the event
    // still reports 1, and 1 & ~1 gives 0. AltGr is not among the keys adjusted here, so its
    // events keep the state Qt reports.
    if (own) v.Shift = e.type() == QEvent::KeyRelease ? v.Shift & ~own : v.Shift | own;
    const bool keypad = m & Qt::KeypadModifier;
    // The keypad test must come before the plain digit test, which would also accept these keys.
    // Keypad 5 gives 0x60 + 5 = 0x65, while 5 in the top row gives 0x35. With Num Lock off the
    // same keys arrive as arrows, Home and so on, and get their codes in the switch below.
    if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9)
        v.Key = vk::Numpad0 + (k - Qt::Key_0);
    else if (k >= Qt::Key_A && k <= Qt::Key_Z)
        v.Key = 'A' + (k - Qt::Key_A);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        v.Key = '0' + (k - Qt::Key_0);
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        v.Key = vk::F1 + (k - Qt::Key_F1);
    else if (keypad && k == Qt::Key_Asterisk)
        v.Key = vk::Multiply;
    else if (keypad && k == Qt::Key_Plus)
        v.Key = vk::Add;
    else if (keypad && k == Qt::Key_Minus)
        v.Key = vk::Subtract;
    else if (keypad && (k == Qt::Key_Period || k == Qt::Key_Comma))
        v.Key = vk::Decimal;
    else if (keypad && k == Qt::Key_Slash)
        v.Key = vk::Divide;
    else {
        switch (k) {
        case Qt::Key_Backspace:
            v.Key = vk::Back;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            v.Key = vk::Tab;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            v.Key = vk::Return;
            break;
        case Qt::Key_Shift:
            v.Key = vk::Shift;
            break;
        case Qt::Key_Control:
            v.Key = vk::Control;
            break;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            v.Key = vk::Menu;
            break;
        case Qt::Key_Pause:
            v.Key = vk::Pause;
            break;
        case Qt::Key_CapsLock:
            v.Key = vk::Capital;
            break;
        case Qt::Key_Escape:
            v.Key = vk::Escape;
            break;
        case Qt::Key_Space:
            v.Key = vk::Space;
            break;
        case Qt::Key_PageUp:
            v.Key = vk::Prior;
            break;
        case Qt::Key_PageDown:
            v.Key = vk::Next;
            break;
        case Qt::Key_End:
            v.Key = vk::End;
            break;
        case Qt::Key_Home:
            v.Key = vk::Home;
            break;
        case Qt::Key_Left:
            v.Key = vk::Left;
            break;
        case Qt::Key_Up:
            v.Key = vk::Up;
            break;
        case Qt::Key_Right:
            v.Key = vk::Right;
            break;
        case Qt::Key_Down:
            v.Key = vk::Down;
            break;
        case Qt::Key_Insert:
            v.Key = vk::Insert;
            break;
        case Qt::Key_Delete:
            v.Key = vk::Delete;
            break;
        default:
            // Keypad operators never get here, so a slash at this point is the shifted 7 and gives
            // '7', not vk::Divide.
            v.Key = punctuationKey(k);
            break;
        }
    }
    return v;
}

} // namespace vokabo
