#include "objpics/pic_notation.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "objpics/pic_notation_form.h"

namespace smb3::objpics {

namespace {

using namespace notation;

// A picture as a text lists it, before it is moved to its corner: rows of cells,
// where an absent value is a cell that is not written.
using Slot = std::optional<int32_t>;
using Grid = std::vector<std::vector<Slot>>;

// Far beyond the table's 27 rows and 32 columns; only bounds runaway formulas.
constexpr int kMaxExtent = 64;
constexpr size_t kRowCells = kMaxExtent;

// Appends the cells of `list`. The row never grows past kRowCells, so repeats stop
// once it is full, and a repeated sequence is expanded once and then copied: nested
// repeats cost no more than the cells they can write.
void expand(const CellList& list, const Env& env, std::vector<Slot>& out) {
    for (const CellItem& item : list) {
        if (out.size() >= kRowCells)
            return;
        if (item.cond && !item.cond->holds(env))
            continue;
        const int count = std::max(0, item.repeat.eval(env));
        if (item.kind != CellItem::kSequence) {
            const Slot cell = item.kind == CellItem::kSkip ? Slot{} : Slot{item.value};
            for (int i = 0; i < count && out.size() < kRowCells; ++i)
                out.push_back(cell);
            continue;
        }
        std::vector<Slot> once;
        expand(item.items, env, once);
        for (int i = 0; i < count && !once.empty() && out.size() < kRowCells; ++i) {
            const size_t room = std::min(once.size(), kRowCells - out.size());
            out.insert(out.end(), once.begin(), once.begin() + static_cast<std::ptrdiff_t>(room));
        }
    }
}

void putRow(Grid& grid, int row, const CellList& list, const Env& env) {
    if (row < 0 || row >= kMaxExtent)
        return;
    std::vector<Slot> cells;
    expand(list, env, cells);
    if (grid.size() <= static_cast<size_t>(row))
        grid.resize(row + 1);
    std::vector<Slot>& dst = grid[row];
    dst.resize(std::max(dst.size(), cells.size()));
    for (size_t c = 0; c < cells.size(); ++c)
        if (cells[c])
            dst[c] = cells[c];
}

void applyRule(const RowRule& rule, Env env, Grid& grid) {
    const int from = rule.from.eval(env);
    const int to = std::min(rule.to.eval(env), from + kMaxExtent);
    for (int v = from; v <= to; ++v) {
        if (rule.var >= 0)
            env.value[rule.var] = v;
        if (rule.cond && !rule.cond->holds(env))
            continue;
        if (rule.rowIsLoop)
            putRow(grid, v, rule.lists[rule.alternate ? (v - from) % 2 : 0], env);
        else
            for (size_t i = 0; i < rule.lists.size(); ++i)
                putRow(grid, rule.rowAt[i].eval(env), rule.lists[i], env);
    }
}

void writeGroup(ObjPicTable& table, const PicGroup& g) {
    const bool bottom = g.corner == Corner::kBottomLeft || g.corner == Corner::kBottomRight;
    const bool right = g.corner == Corner::kTopRight || g.corner == Corner::kBottomRight;
    for (int type : g.types) {
        Env env;
        env.value[kN] = type % 16;
        Grid grid;
        for (const RowRule& rule : g.rules)
            applyRule(rule, env, grid);
        size_t cols = 0;
        for (const auto& row : grid)
            cols = std::max(cols, row.size());
        const int dy = bottom ? static_cast<int>(grid.size()) - g.height.eval(env) : 0;
        const int dx = right ? static_cast<int>(cols) - g.width.eval(env) : 0;
        for (size_t r = 0; r < grid.size(); ++r)
            for (size_t c = 0; c < grid[r].size(); ++c)
                if (grid[r][c])
                    table.set(g.bank, type, static_cast<int>(r) - dy, static_cast<int>(c) - dx,
                              *grid[r][c]);
    }
}

} // namespace

void writePictures(ObjPicTable& table, std::string_view text) {
    for (const PicGroup& g : parsePictures(text))
        writeGroup(table, g);
}

} // namespace smb3::objpics
