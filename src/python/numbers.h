#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

#include "game/field_range.h"

namespace smb3::python {

// The number a script gave for a field of `range`: ValueError naming the field (`path`,
// or the range's name) when it lies outside the range, a number of any size included
// ("x: 1180591620717411303424 is not between 0 and 255"; "does not fit in 64 bits"
// for a range of every 64-bit number); TypeError when it is no int.
int64_t fieldNumber(pybind11::handle value, const game::FieldRange& range,
                    const std::string& path = "");

} // namespace smb3::python
