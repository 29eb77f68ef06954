#include "ui/key_codes.h"

#include <array>

#include "edit/edit_state.h"

namespace smb3::ui {

using namespace edit;

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

// Keys of the main block and the cursor block. The keypad keys with Num Lock off
// arrive as these too (keypad 8 as Up), as they do on Windows.
constexpr std::array kKeys{
    KeyCode{Qt::Key_Backspace, 8}, KeyCode{Qt::Key_Tab, 9},       KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Clear, 12},    KeyCode{Qt::Key_Return, 13},   KeyCode{Qt::Key_Enter, 13},
    KeyCode{Qt::Key_Shift, 16},    KeyCode{Qt::Key_Control, 17},  KeyCode{Qt::Key_Alt, 18},
    KeyCode{Qt::Key_Pause, 19},    KeyCode{Qt::Key_CapsLock, 20}, KeyCode{Qt::Key_Escape, 27},
    KeyCode{Qt::Key_Space, 32},    KeyCode{Qt::Key_PageUp, 33},   KeyCode{Qt::Key_PageDown, 34},
    KeyCode{Qt::Key_End, 35},      KeyCode{Qt::Key_Home, 36},     KeyCode{Qt::Key_Left, 37},
    KeyCode{Qt::Key_Up, 38},       KeyCode{Qt::Key_Right, 39},    KeyCode{Qt::Key_Down, 40},
    KeyCode{Qt::Key_Insert, 45},   KeyCode{Qt::Key_Delete, 46},
};

// Keypad keys with Num Lock on; some layouts give a comma for the decimal key.
constexpr std::array kKeypadKeys{
    KeyCode{Qt::Key_Asterisk, kKeyPadMultiply}, KeyCode{Qt::Key_Plus, kKeyPadAdd},
    KeyCode{Qt::Key_Minus, kKeyPadSubtract},    KeyCode{Qt::Key_Period, kKeyPadDecimal},
    KeyCode{Qt::Key_Comma, kKeyPadDecimal},     KeyCode{Qt::Key_Slash, kKeyPadDivide},
};

// Main keyboard keys that act as keypad keys: = - ] [ . and, as a US layout gives them
// with Shift held, + _ } { > and the @ $ ^ * above 2 4 6 8 (Shift is reported apart).
// clang-format off
constexpr std::array kMainKeys{
    KeyCode{Qt::Key_Equal, kKeyEquals},              KeyCode{Qt::Key_Plus, kKeyEquals},
    KeyCode{Qt::Key_Minus, kKeyMinus},               KeyCode{Qt::Key_Underscore, kKeyMinus},
    KeyCode{Qt::Key_Period, kKeyPeriod},             KeyCode{Qt::Key_Greater, kKeyPeriod},
    KeyCode{Qt::Key_BracketLeft, kKeyOpenBracket},   KeyCode{Qt::Key_BraceLeft, kKeyOpenBracket},
    KeyCode{Qt::Key_BracketRight, kKeyCloseBracket}, KeyCode{Qt::Key_BraceRight, kKeyCloseBracket},
    KeyCode{Qt::Key_At, kKeyMain2},                  KeyCode{Qt::Key_Dollar, kKeyMain4},
    KeyCode{Qt::Key_AsciiCircum, kKeyMain6},         KeyCode{Qt::Key_Asterisk, kKeyMain8},
};
// clang-format on

template <class Table> int lookUp(const Table& table, int qtKey) {
    for (const KeyCode& k : table)
        if (k.qtKey == qtKey)
            return k.code;
    return 0;
}

} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (const int code = lookUp(kKeypadKeys, qtKey))
            return code;
    } else if (const int code = lookUp(kMainKeys, qtKey)) {
        return code;
    }
    return lookUp(kKeys, qtKey);
}

int modifierSet(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShift : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrl : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAlt : 0);
}

int buttonSet(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? kLeftButton : 0) |
           (buttons.testFlag(Qt::RightButton) ? kRightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? kMiddleButton : 0);
}

} // namespace smb3::ui
