#pragma once

#include <pybind11/pybind11.h>

namespace smb3::python {

// smb3.Image: an image file held in memory, read and put back through the core.
void addImage(pybind11::module_& m);

} // namespace smb3::python
