#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace smb3::objpics {

constexpr int kPicBanks = 7; // banks 0-6; bank 7 has no pictures
constexpr int kPicTypes = 256;
constexpr int kPicRows = 27;
constexpr int kPicCols = 32;
constexpr size_t kPicCells = static_cast<size_t>(kPicBanks) * kPicTypes * kPicRows * kPicCols;

constexpr int32_t kEmptyCell = -1; // four transparent tiles 0xFF

// A picture cell: four tile numbers, top-left in the high byte, then top-right,
// bottom-left, bottom-right.
constexpr int32_t cell(uint32_t value) {
    return static_cast<int32_t>(value);
}

// objPic[bank][type][row][column]: the pictures of the object kinds of the object
// set it was last built for. Starts all 0; a build writes only the cells its
// pictures give, so cells it skips keep what an earlier build wrote.
class ObjPicTable {
public:
    static size_t index(int bank, int type, int row, int col) {
        return ((static_cast<size_t>(bank) * kPicTypes + type) * kPicRows + row) * kPicCols + col;
    }

    ObjPicTable() : m_cells(kPicCells, 0) {}

    int32_t at(int bank, int type, int row, int col) const {
        return m_cells[index(bank, type, row, col)];
    }
    void set(int bank, int type, int row, int col, int32_t value) {
        if (bank >= 0 && bank < kPicBanks && type >= 0 && type < kPicTypes && row >= 0 &&
            row < kPicRows && col >= 0 && col < kPicCols)
            m_cells[index(bank, type, row, col)] = value;
    }

    // Every cell 0 again, as in a new table.
    void clear() { std::fill(m_cells.begin(), m_cells.end(), 0); }
    // The cell at a valid index().
    int32_t at(size_t cellIndex) const { return m_cells[cellIndex]; }
    void setAt(size_t cellIndex, int32_t value) { m_cells[cellIndex] = value; }

private:
    std::vector<int32_t> m_cells;
};

// Writes the pictures of object set `objectSet` over the table: the common pictures of
// banks 1 and 2 first, then the set's own family (game::PictureFamily).
void buildObjectPictures(ObjPicTable& table, int objectSet);

// The pictures shared by every object set (banks 1 and 2).
void commonObjectPictures(ObjPicTable& table);

} // namespace smb3::objpics
