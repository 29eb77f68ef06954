/*
 * Builds the message for a value outside its field's range, writing all three numbers in the
 * field's base.
 */
#include "game/field_range.h"

#include <sstream>

namespace smb3::game {

namespace {

std::string shown(int64_t value, bool hex) {
    if (!hex)
        return std::to_string(value);
    std::ostringstream s;
    // The sign is written apart because std::hex would show a negative number's two's complement
    // bits: -16 gives -0x10.
    s << (value < 0 ? "-0x" : "0x") << std::hex << std::uppercase << (value < 0 ? -value : value);
    return s.str();
}

} // namespace

std::string rangeFault(const FieldRange& range, int64_t value) {
    if (range.holds(value))
        return "";
    return shown(value, range.hex) + " is not between " + shown(range.min, range.hex) + " and " +
           shown(range.max, range.hex);
}

} // namespace smb3::game
