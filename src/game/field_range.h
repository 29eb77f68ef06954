#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace smb3::game {

// A field of a record and the values the image can hold in it, as import and the
// scripting interface name it.
struct FieldRange {
    std::string_view name;
    int64_t min = 0;
    int64_t max = 0;
    bool hex = false; // said in hex in messages: types and file offsets

    bool holds(int64_t value) const { return value >= min && value <= max; }
};

// "8 is not between 0 and 7" ("0x100 is not between 0x0 and 0xFF" for a hex field),
// or "" when the range holds `value`.
std::string rangeFault(const FieldRange& range, int64_t value);

} // namespace smb3::game
