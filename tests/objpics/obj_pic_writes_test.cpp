/*
 * Checks that ObjPicWrites, made for an object set and written into a table, leaves the same cells
 * as buildObjectPictures does for that set. Both start from equal tables that hold markers and an
 * earlier set's pictures, so a cell written by only one of them shows up as a difference.
 */
#include "objpics/obj_pic_writes.h"

#include <gtest/gtest.h>

#include "pic_expect.h"

namespace smb3::objpics {
namespace {

constexpr int32_t kMarker = 0x0BADF00D;

// A table that is neither new nor like any build: every cell a marker, then the
// pictures of another object set over it.
std::unique_ptr<ObjPicTable> usedTable(int earlierSet) {
    auto table = std::make_unique<ObjPicTable>();
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            for (int row = 0; row < kPicRows; ++row)
                for (int col = 0; col < kPicCols; ++col)
                    table->set(bank, type, row, col, kMarker);
    buildObjectPictures(*table, earlierSet);
    return table;
}

int cellsThatDiffer(const ObjPicTable& a, const ObjPicTable& b) {
    int differ = 0;
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            for (int row = 0; row < kPicRows; ++row)
                for (int col = 0; col < kPicCols; ++col)
                    differ += a.at(bank, type, row, col) != b.at(bank, type, row, col);
    return differ;
}

TEST(ObjPicWrites, LeaveATableAsBuildingTheSetWouldForEveryObjectSet) {
    for (int set = 0; set < 16; ++set) {
        SCOPED_TRACE(set);
        // The earlier set is never the one under test, and the remainder keeps it within 0-15: set
        // 12 follows 15, and set 13 follows 0.
        const int earlier = (set + 3) % 16;
        auto built = usedTable(earlier);
        auto written = usedTable(earlier);
        buildObjectPictures(*built, set);
        ObjPicWrites(set).writeInto(*written);
        EXPECT_EQ(cellsThatDiffer(*built, *written), 0);
    }
}

} // namespace
} // namespace smb3::objpics
