#pragma once

#include <pybind11/pybind11.h>

#include <optional>

#include "script/values.h"

namespace smb3::python {

// smb3.Level as Python holds it. Its lists become Python lists, which a script edits in
// place, the first time the script looks at them; put reads them back, checking each
// item, and takes the records as read of a list never looked at. A level holds hundreds
// of records, and making each a Python value costs several times what reading the
// level does: a script that changes the enemies never pays for the objects.
struct PyLevel {
    script::Level value; // as read; a list below, once made, holds its part instead
    std::optional<pybind11::list> objects, enemies, header;
};

// smb3.World likewise: tiles (9 rows of bytes), pointers and sprites as Python lists.
struct PyWorld {
    int number = 1;
    int screens = 1;
    size_t movesSeen = 0; // as script::World's
    pybind11::list tiles, pointers, sprites;
};

PyLevel toPython(const script::Level& lvl);
PyWorld toPython(const script::World& world);
// The values a script holds, read back: TypeError or ValueError naming the item at fault.
script::Level fromPython(const PyLevel& lvl);
script::World fromPython(const PyWorld& world);

// Where a known level was first found: (world, pointer), or for a level reached only as
// a next area its own smb3.Offsets.
pybind11::object whereOf(const script::KnownLevel& known);

// smb3.Level, smb3.World and the pairs they give (smb3.Offsets, smb3.Room).
void addValues(pybind11::module_& m);

} // namespace smb3::python
