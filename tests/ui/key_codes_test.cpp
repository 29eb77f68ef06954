/*
 * Checks the free functions that turn Qt's keys, modifiers and buttons into the plain integers the
 * editor works with, and the one that evens out line breaks in label text. The key codes follow
 * the Windows virtual-key numbers, with 0 for a key that has no code here. No window or session is
 * needed: literals go in and the returned values are compared.
 */
#include <gtest/gtest.h>

#include "ui/key_codes.h"
#include "ui/main_window.h"

namespace smb3::ui {
namespace {

TEST(VirtualKeyCode, GivesTheCodesTheKeyHandlerKnows) {
    const Qt::KeyboardModifiers none;
    // Qt reports a keypad key as the same key value plus this flag, so the flag is what tells
    // Key_0 on the main keyboard (48) from keypad 0 (96).
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Return and Enter share 13. With the keypad flag the digits run from 96, so 8 gives 96 + 8 =
    // 104, but an arrow keeps its plain code.
    const Case cases[] = {
        {Qt::Key_Return, none, 13}, {Qt::Key_Enter, pad, 13},   {Qt::Key_Escape, none, 27},
        {Qt::Key_Space, none, 32},  {Qt::Key_PageUp, none, 33}, {Qt::Key_PageDown, none, 34},
        {Qt::Key_Left, none, 37},   {Qt::Key_Up, none, 38},     {Qt::Key_Right, none, 39},
        {Qt::Key_Down, none, 40},   {Qt::Key_A, none, 65},      {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, none, 48},      {Qt::Key_9, none, 57},      {Qt::Key_0, pad, 96},
        {Qt::Key_8, pad, 104},      {Qt::Key_9, pad, 105},      {Qt::Key_Asterisk, pad, 106},
        {Qt::Key_Plus, pad, 107},   {Qt::Key_Minus, pad, 109},  {Qt::Key_Period, pad, 110},
        {Qt::Key_Slash, pad, 111},  {Qt::Key_Up, pad, 38}, // keypad 8 with Num Lock off
        {Qt::Key_Plus, none, 187},  {Qt::Key_Minus, none, 189}, {Qt::Key_Launch0, none, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyCode(c.qtKey, c.modifiers), c.code)
            << "Qt key 0x" << std::hex << c.qtKey;
}

TEST(VirtualKeyCode, MainKeyboardKeysGetTheCodesOfTheKeysTheyStandFor) {
    // With Shift a key gives the symbol above it (here a US layout's); the code is the
    // key's all the same, and Shift comes in the modifier set.
    struct Case {
        int plainKey;
        int shiftedKey;
        // The code has to come out the same for both keys of a row. Key_8 and Key_Asterisk with
        // Shift both give 56, while the keypad's asterisk gives 106 in the test above. The comma
        // row expects 0 both ways.
        int code;
    };
    // clang-format off
    const Case cases[] = {
        {Qt::Key_2,            Qt::Key_At,          50},
        {Qt::Key_4,            Qt::Key_Dollar,      52},
        {Qt::Key_6,            Qt::Key_AsciiCircum, 54},
        {Qt::Key_8,            Qt::Key_Asterisk,    56},
        {Qt::Key_Equal,        Qt::Key_Plus,        187},
        {Qt::Key_Minus,        Qt::Key_Underscore,  189},
        {Qt::Key_Period,       Qt::Key_Greater,     190},
        {Qt::Key_BracketLeft,  Qt::Key_BraceLeft,   219},
        {Qt::Key_BracketRight, Qt::Key_BraceRight,  221},
        {Qt::Key_Comma,        Qt::Key_Less,        0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyCode(c.plainKey, {}), c.code) << "Qt key 0x" << std::hex << c.plainKey;
        EXPECT_EQ(virtualKeyCode(c.shiftedKey, Qt::ShiftModifier), c.code)
            << "Qt key 0x" << std::hex << c.shiftedKey;
    }
}

// Shift counts 1, Ctrl and Alt together 6, so the three make 7. Left and right buttons make 3 and
// the middle one adds 4. The keypad flag and the back button add nothing, so they can't disturb a
// comparison with a sum.
TEST(VirtualKeyCode, ModifierAndButtonSetsAreSums) {
    EXPECT_EQ(modifierSet(Qt::ShiftModifier | Qt::KeypadModifier), 1);
    EXPECT_EQ(modifierSet(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(modifierSet(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(modifierSet(Qt::KeypadModifier), 0);
    EXPECT_EQ(buttonSet(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(buttonSet(Qt::MiddleButton), 4);
    EXPECT_EQ(buttonSet(Qt::RightButton | Qt::MiddleButton | Qt::LeftButton), 7);
    EXPECT_EQ(buttonSet(Qt::BackButton), 0);
}

TEST(LabelText, EachLineBreakFormIsOneBreak) {
    // Two different break characters in a row count as one break, whichever comes first; two equal
    // ones are two breaks. So "\n\r\n\r" is read as two pairs and gives "\n\n", and "\r\r" gives
    // "\n\n" as well.
    const std::pair<std::string, std::string> cases[] = {
        {"Object data: 10\n\rEnemy data: 20", "Object data: 10\nEnemy data: 20"},
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"Boomerang\r\rItem given: 01", "Boomerang\n\nItem given: 01"},
        {"a\n\r\n\rb", "a\n\nb"},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(labelText(in).toStdString(), out);
}

} // namespace
} // namespace smb3::ui
