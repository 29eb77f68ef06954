#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "objpics/obj_pic_table.h"

namespace smb3::objpics {

// The cells buildObjectPictures writes for one object set, with the values it writes there,
// recorded once: writing them into a table leaves it exactly as buildObjectPictures would,
// whatever the table held, without evaluating the picture texts again.
class ObjPicWrites {
public:
    ObjPicWrites() = default;
    explicit ObjPicWrites(int objectSet);

    void writeInto(ObjPicTable& table) const;
    size_t size() const { return m_cells.size(); }

private:
    std::vector<std::pair<size_t, int32_t>> m_cells; // ObjPicTable::index, value
};

} // namespace smb3::objpics
