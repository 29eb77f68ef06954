#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "objpics/obj_pic_table.h"
#include "pic_expect.h"
#include "support/fnv1a.h"

namespace smb3::objpics {
namespace {

// Every cell of a table built for one object set in a fresh table, bank by bank, type
// by type, row by row, column by column, each as its four bytes lowest first.
uint64_t checksumOfBuild(int objectSet) {
    const auto t = testing_support::builtFor(objectSet);
    test::Fnv1a sum;
    for (int bank = 0; bank < kPicBanks; ++bank)
        for (int type = 0; type < kPicTypes; ++type)
            for (int row = 0; row < kPicRows; ++row)
                for (int col = 0; col < kPicCols; ++col)
                    sum.add32(static_cast<uint32_t>(t->at(bank, type, row, col)));
    return sum.value();
}

std::string hex16(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(v));
    return buf;
}

// Golden checksums of the pictures built for object sets 0-15. They were taken once
// the cells of every family had been compared with the picture texts (common, Plain,
// Fortress, Hills and Underground, Sky and Ice, Pirhana plant and Giant), so that any
// changed cell shows here. To regenerate after a deliberate change of a picture, run
// this test and copy the printed values, but only once the changed cells have been
// reviewed against the picture texts again.
// Object sets 3 and 14 build the same table, as do 5 and 11; the sets without own
// pictures (0, 6-10, 13, 15) build the common pictures only.
constexpr std::array<uint64_t, 16> kGolden = {
    0x9BE66AA1BC19A199ull, // 0, common pictures only
    0x6DC69F1A260F6749ull, // 1, Plain
    0xCE11C044AC9FCCAAull, // 2, Fortress
    0x9EDADE450BA46F73ull, // 3, Hills
    0xDE5816D6077D85A2ull, // 4, Sky
    0x3FA86CB4E4CCDF40ull, // 5, Pirhana plant
    0x9BE66AA1BC19A199ull, // 6
    0x9BE66AA1BC19A199ull, // 7
    0x9BE66AA1BC19A199ull, // 8
    0x9BE66AA1BC19A199ull, // 9
    0x9BE66AA1BC19A199ull, // 10
    0x3FA86CB4E4CCDF40ull, // 11, Giant
    0x3F5AD7D4FD5985A2ull, // 12, Ice
    0x9BE66AA1BC19A199ull, // 13
    0x9EDADE450BA46F73ull, // 14, Underground
    0x9BE66AA1BC19A199ull, // 15
};

TEST(ObjPicsGolden, EveryCellOfEachObjectSetsBuildIsTheReviewedOne) {
    std::string now;
    for (int s = 0; s < 16; ++s) {
        const uint64_t sum = checksumOfBuild(s);
        now += "    " + hex16(sum) + "ull, // object set " + std::to_string(s) + "\n";
        EXPECT_EQ(sum, kGolden[static_cast<size_t>(s)]) << "object set " << s;
    }
    if (HasFailure())
        std::printf("checksums as built now:\n%s", now.c_str());
}

} // namespace
} // namespace smb3::objpics
