#include "ui/key_codes.h"

#include <array>

namespace smb3::ui {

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
    KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},  KeyCode{Qt::Key_Minus, 109},
    KeyCode{Qt::Key_Period, 110},   KeyCode{Qt::Key_Comma, 110}, KeyCode{Qt::Key_Slash, 111},
};

// Main keyboard keys that act as keypad keys: = - ] [ . and, as a US layout gives them
// with Shift held, + _ } { > and the @ $ ^ * above 2 4 6 8 (Shift is reported apart).
// clang-format off
constexpr std::array kMainKeys{
    KeyCode{Qt::Key_Equal, 187},        KeyCode{Qt::Key_Plus, 187},
    KeyCode{Qt::Key_Minus, 189},        KeyCode{Qt::Key_Underscore, 189},
    KeyCode{Qt::Key_Period, 190},       KeyCode{Qt::Key_Greater, 190},
    KeyCode{Qt::Key_BracketLeft, 219},  KeyCode{Qt::Key_BraceLeft, 219},
    KeyCode{Qt::Key_BracketRight, 221}, KeyCode{Qt::Key_BraceRight, 221},
    KeyCode{Qt::Key_At, 50},            KeyCode{Qt::Key_Dollar, 52},
    KeyCode{Qt::Key_AsciiCircum, 54},   KeyCode{Qt::Key_Asterisk, 56},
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
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int buttonSet(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

} // namespace smb3::ui
