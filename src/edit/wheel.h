#pragma once

#include <span>

#include "edit/edit_state.h"
#include "edit/mouse.h"

namespace smb3::edit {

// Turns the wheel's angle deltas (eighths of a degree, 120 a notch, positive away from
// the user) into whole notches: a touchpad's small deltas add up until they make one.
class WheelNotches {
public:
    // The whole notches complete after `delta`; what is left over waits for more.
    int add(int delta);

private:
    int m_eighths = 0;
};

// `notches` of the wheel over the view, scrolling as the scroll keys do and within the
// same limits: on a world map a column a notch (with Shift a screen), in a level a row
// a notch (with Shift a column). Positive notches scroll left or up.
void mouseWheel(EditState& s, int notches, int shift);

// What the wheel does in `mode`, for the keys window.
std::span<const MouseHelp> wheelHelp(int mode);

} // namespace smb3::edit
