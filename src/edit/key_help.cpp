/*
 * Turns the key tables into readable help, so a row added to a mode's table appears here without
 * further work. keyHelp takes the rows of a mode, names their codes through keyLine and nameOf,
 * and appends the mouse and wheel entries. keysText calls keyHelp, measures the widest entry of
 * the first two columns and only then formats the lines. No state is kept between calls.
 */
#include "edit/key_help.h"

#include <algorithm>
#include <array>

#include "edit/key_table.h"
#include "edit/mouse.h"
#include "edit/wheel.h"

namespace smb3::edit {

namespace {

struct KeyName {
    int code;
    const char* name;
};

// clang-format off
constexpr std::array kKeyNames{
    KeyName{kKeyEnter, "Enter"},         KeyName{kKeyEsc, "Esc"},
    KeyName{kKeySpace, "Space"},         KeyName{kKeyPageUp, "Page Up"},
    KeyName{kKeyPageDown, "Page Down"},  KeyName{kKeyLeft, "Left"},
    KeyName{kKeyUp, "Up"},               KeyName{kKeyRight, "Right"},
    KeyName{kKeyDown, "Down"},           KeyName{kKeyPad2, "Keypad 2"},
    KeyName{kKeyInsert, "Insert"},       KeyName{kKeyDelete, "Delete"},
    KeyName{kKeyPad4, "Keypad 4"},       KeyName{kKeyPad6, "Keypad 6"},
    KeyName{kKeyPad8, "Keypad 8"},       KeyName{kKeyPadMultiply, "Keypad *"},
    KeyName{kKeyPadAdd, "Keypad +"},     KeyName{kKeyPadSubtract, "Keypad -"},
    KeyName{kKeyPadDecimal, "Keypad ."}, KeyName{kKeyPadDivide, "Keypad /"},
};

// The main keyboard's names; Return has the keypad Enter's code.
constexpr std::array kMainKeyNames{
    KeyName{kKeyEnter, "Return"},        KeyName{kKeyMain2, "2"},
    KeyName{kKeyMain4, "4"},             KeyName{kKeyMain6, "6"},
    KeyName{kKeyMain8, "8"},             KeyName{kKeyEquals, "="},
    KeyName{kKeyMinus, "-"},             KeyName{kKeyPeriod, "."},
    KeyName{kKeyOpenBracket, "["},       KeyName{kKeyCloseBracket, "]"},
};
// clang-format on

template <size_t N> std::string nameOf(const std::array<KeyName, N>& names, int code) {
    // A listed code wins over the fallbacks below. Letter keys need no entry, since their codes
    // equal the ASCII capitals: 66 gives "B".
    for (const KeyName& k : names)
        if (k.code == code)
            return k.name;
    if (code >= 'A' && code <= 'Z')
        return std::string(1, static_cast<char>(code));
    // A code without a name still shows up in the window, for example as "key 112".
    return "key " + std::to_string(code);
}

std::string modifierPrefix(Mods mods) {
    if (mods == Mods::Ctrl)
        return "Ctrl+";
    // None and Any both give no prefix, so the window doesn't tell them apart. A Held row for
    // keypad minus reads "Shift+Keypad -".
    return mods == Mods::Held || mods == Mods::Shift ? "Shift+" : "";
}

HelpLine keyLine(const KeyRow& row) {
    const std::string prefix = modifierPrefix(row.mods);
    HelpLine line{prefix + nameOf(kKeyNames, row.keys.key), "", row.does};
    // 0 stands for no second key; without this test nameOf would print it as "key 0".
    if (row.keys.mainKey != 0)
        line.mainKeyboard = prefix + nameOf(kMainKeyNames, row.keys.mainKey);
    return line;
}

void addMouseLines(std::vector<HelpLine>& lines, std::span<const MouseHelp> help) {
    for (const MouseHelp& h : help)
        lines.push_back({h.input, "", h.does});
}

// A line of the text, the first two columns padded to the widths given.
std::string textLine(const HelpLine& l, size_t inputWidth, size_t mainWidth) {
    // The width must not be less than the text's length, because the subtraction is unsigned and
    // could wrap to a huge count. "Esc" in a column of 12 gets 9 + 2 spaces, the 2 being the gap
    // between columns.
    auto column = [](const std::string& text, size_t width) {
        return text + std::string(width - text.size() + 2, ' ');
    };
    return column(l.input, inputWidth) + column(l.mainKeyboard, mainWidth) + l.does + "\n";
}

} // namespace

std::vector<HelpLine> keyHelp(int mode) {
    std::vector<HelpLine> lines;
    const ModeKeys* keys = keysOfMode(mode);
    // An unknown mode gives an empty list, without even mouse or wheel lines.
    if (!keys)
        return lines;
    // This is the order findKeyRow searches in, so of two rows for the same key the one that acts
    // is listed first.
    for (const std::span<const KeyRow> rows : {keys->rows, keys->sharedRows})
        for (const KeyRow& row : rows)
            lines.push_back(keyLine(row));
    addMouseLines(lines, mouseHelp(mode));
    addMouseLines(lines, wheelHelp(mode));
    return lines;
}

std::string keysText(int mode) {
    const std::vector<HelpLine> lines = keyHelp(mode);
    const HelpLine heading{"Key or mouse", "Main keyboard", "Does"};
    // Starting from the headings' own lengths, 12 and 13, keeps textLine's width rule for the
    // heading line too, even when there are no other lines.
    size_t inputWidth = heading.input.size(), mainWidth = heading.mainKeyboard.size();
    for (const HelpLine& l : lines) {
        inputWidth = std::max(inputWidth, l.input.size());
        mainWidth = std::max(mainWidth, l.mainKeyboard.size());
    }
    std::string text =
        std::string(game::modeName(mode)) + "\n\n" + textLine(heading, inputWidth, mainWidth);
    for (const HelpLine& l : lines)
        text += textLine(l, inputWidth, mainWidth);
    return text;
}

} // namespace smb3::edit
