#include "edit/wheel.h"

#include <array>

#include "edit/level_keys.h"
#include "edit/map_keys.h"

namespace smb3::edit {

namespace {

constexpr int kEighthsPerNotch = 120;

// The wheel does the same in the three map modes and the same in the two level modes.
constexpr std::array kMapWheelHelp{
    MouseHelp{"Wheel", "scroll a column left or right"},
    MouseHelp{"Shift+Wheel", "scroll a screen left or right"},
};
constexpr std::array kLevelWheelHelp{
    MouseHelp{"Wheel", "scroll a row up or down"},
    MouseHelp{"Shift+Wheel", "scroll a column left or right"},
};

} // namespace

int WheelNotches::add(int delta) {
    // Wide enough for any delta on top of what is left over.
    const long long eighths = static_cast<long long>(m_eighths) + delta;
    m_eighths = static_cast<int>(eighths % kEighthsPerNotch); // keeps the sign: towards zero
    return static_cast<int>(eighths / kEighthsPerNotch);
}

void mouseWheel(EditState& s, int notches, int shift) {
    const bool withShift = (shift & kShift) != 0;
    const int back = -notches;
    if (game::isMapMode(s.mode))
        scrollMap(s, withShift ? back * worldmap::kViewColumns : back);
    else if (withShift)
        scrollLevel(s.levelView, back, 0, s.viewSize);
    else
        scrollLevel(s.levelView, 0, back, s.viewSize);
}

std::span<const MouseHelp> wheelHelp(int mode) {
    if (game::isMapMode(mode))
        return kMapWheelHelp;
    return kLevelWheelHelp;
}

} // namespace smb3::edit
