#pragma once

#include <pybind11/pybind11.h>

namespace smb3::python {

// smb3.Object, smb3.Enemy, smb3.MapPointer and smb3.Sprite: the records of levels and
// worlds as plain values, every field range-checked when it is set.
void addRecords(pybind11::module_& m);

} // namespace smb3::python
