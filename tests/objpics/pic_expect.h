#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/footprints.h"
#include "objpics/obj_pic_table.h"

namespace smb3::objpics::testing_support {

constexpr uint32_t kE = 0xFFFFFFFF; // an empty cell, as the tests write it

// Rows first..last of a picture, each the cells from column 0 rightwards.
struct RowPlan {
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
                                            const std::vector<RowPlan>& rows) {
    std::string diff;
    for (const RowPlan& plan : rows)
        for (int r = plan.first; r <= plan.last; ++r)
            for (size_t c = 0; c < plan.cells.size(); ++c) {
                const auto got = static_cast<uint32_t>(t.at(bank, type, r, static_cast<int>(c)));
                if (got != plan.cells[c])
                    diff += " (" + std::to_string(r) + "," + std::to_string(c) + "): " + hex8(got) +
                            " not " + hex8(plan.cells[c]) + ";";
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

// The footprints as the program builds them, built once.
inline const level::ObjectFootprints& footprints() {
    static const auto f = [] {
        auto p = std::make_unique<level::ObjectFootprints>();
        level::initObjectFootprints(*p);
        return p;
    }();
    return *f;
}

// A fresh table built for one object set.
inline std::unique_ptr<ObjPicTable> builtFor(int objectSet) {
    auto t = std::make_unique<ObjPicTable>();
    buildObjectPictures(*t, objectSet);
    return t;
}

inline bool samePicture(const ObjPicTable& a, const ObjPicTable& b, int bank, int type) {
    for (int r = 0; r < kPicRows; ++r)
        for (int c = 0; c < kPicCols; ++c)
            if (a.at(bank, type, r, c) != b.at(bank, type, r, c))
                return false;
    return true;
}

// Every cell of the picture holds v.
inline bool pictureAll(const ObjPicTable& t, int bank, int type, int32_t v) {
    for (int r = 0; r < kPicRows; ++r)
        for (int c = 0; c < kPicCols; ++c)
            if (t.at(bank, type, r, c) != v)
                return false;
    return true;
}

// The drawn size of a 3-byte kind in blocks: its footprint with the left and top reach.
inline int drawnWidth(int objectSet, int bank, int type) {
    const auto& f = footprints();
    return f[objectSet][bank][type].left + f[objectSet][bank][type].width;
}

inline int drawnHeight(int objectSet, int bank, int type) {
    const auto& f = footprints();
    return f[objectSet][bank][type].top + f[objectSet][bank][type].height;
}

// A bank and a range of types that a build writes.
struct Written {
    int bank, first, last;
};

inline bool isWritten(const std::vector<Written>& w, int bank, int type) {
    return std::any_of(w.begin(), w.end(), [&](const Written& x) {
        return x.bank == bank && type >= x.first && type <= x.last;
    });
}

} // namespace smb3::objpics::testing_support
