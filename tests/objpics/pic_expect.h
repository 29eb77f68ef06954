#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objpics/obj_pic_table.h"

namespace smb3::objpics::testing_support {

constexpr uint32_t kE = 0xFFFFFFFF; // an empty cell, as the tests write it

// Rows first..last of a picture, each the cells from column 0 rightwards.
struct RowSpec {
    int first, last;
    std::vector<uint32_t> cells;
};

inline std::string hex8(uint32_t v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v));
    return buf;
}

// Compares the listed cells of (bank, type) and names every cell that differs.
inline ::testing::AssertionResult pictureIs(const ObjPicTable& t, int bank, int type,
                                            const std::vector<RowSpec>& rows) {
    std::string diff;
    for (const RowSpec& spec : rows)
        for (int r = spec.first; r <= spec.last; ++r)
            for (size_t c = 0; c < spec.cells.size(); ++c) {
                const auto got = static_cast<uint32_t>(t.at(bank, type, r, static_cast<int>(c)));
                if (got != spec.cells[c])
                    diff += " (" + std::to_string(r) + "," + std::to_string(c) + "): " + hex8(got) +
                            " not " + hex8(spec.cells[c]) + ";";
            }
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bank " << bank << " type " << type << ":" << diff;
}

// n copies of a cell.
inline std::vector<uint32_t> times(uint32_t v, int n) {
    return std::vector<uint32_t>(n, v);
}

inline std::vector<uint32_t> join(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace smb3::objpics::testing_support
