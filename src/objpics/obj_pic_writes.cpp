#include "objpics/obj_pic_writes.h"

namespace smb3::objpics {

ObjPicWrites::ObjPicWrites(int objectSet) {
    // A cell the build writes ends with the same value in both tables; a cell it
    // leaves keeps the two different starting values.
    ObjPicTable zeros; // a new table is all 0
    ObjPicTable ones;
    for (size_t i = 0; i < kPicCells; ++i)
        ones.setAt(i, 1);
    buildObjectPictures(zeros, objectSet);
    buildObjectPictures(ones, objectSet);
    for (size_t i = 0; i < kPicCells; ++i)
        if (zeros.at(i) == ones.at(i))
            m_cells.emplace_back(i, zeros.at(i));
}

void ObjPicWrites::writeInto(ObjPicTable& table) const {
    for (const auto& [index, value] : m_cells)
        table.setAt(index, value);
}

} // namespace smb3::objpics
