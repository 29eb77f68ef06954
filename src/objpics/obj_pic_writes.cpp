#include "objpics/obj_pic_writes.h"

namespace smb3::objpics {

namespace {

ObjPicTable tableOf(int32_t value) {
    ObjPicTable table;
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            for (int row = 0; row < kPicRows; ++row)
                for (int col = 0; col < kPicCols; ++col)
                    table.set(bank, type, row, col, value);
    return table;
}

} // namespace

ObjPicWrites::ObjPicWrites(int objSet) {
    // A cell the build writes ends with the same value in both tables; a cell it
    // leaves keeps the two different starting values.
    ObjPicTable zeros = tableOf(0);
    ObjPicTable ones = tableOf(1);
    buildobjpics(zeros, objSet);
    buildobjpics(ones, objSet);
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            for (int row = 0; row < kPicRows; ++row)
                for (int col = 0; col < kPicCols; ++col) {
                    const int32_t value = zeros.at(bank, type, row, col);
                    if (value == ones.at(bank, type, row, col))
                        m_cells.emplace_back(ObjPicTable::index(bank, type, row, col), value);
                }
}

void ObjPicWrites::writeInto(ObjPicTable& table) const {
    for (const auto& [index, value] : m_cells)
        table.setAt(index, value);
}

} // namespace smb3::objpics
