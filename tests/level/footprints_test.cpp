#include "level/footprints.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "support/fnv1a.h"

namespace smb3::level {
namespace {

// A footprint as plain numbers, printed when a case fails.
struct Box {
    int width, height, left, top;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "W" << b.width << " H" << b.height << " L" << b.left << " T" << b.top;
}

Box boxOf(const Footprint& f) {
    return {f.width, f.height, f.left, f.top};
}

const ObjectFootprints& objectTables() {
    static const ObjectFootprints tables = [] {
        ObjectFootprints f;
        initObjectFootprints(f);
        return f;
    }();
    return tables;
}

Box objectAt(int set, int bank, int type) {
    return boxOf(objectTables()[set][bank][type]);
}

struct ObjectCase {
    int set, bank, type;
    Box expected;
    const char* why;
};

TEST(ObjectFootprints, MatchTheRowsOfTheTableWhereTheyMeetAndOverride) {
    // In the reasons, n is the low and q the high half of the type byte. Set 9, type 0x25 has q =
    // 2 and n = 5, so it is 2 * 2 * 6 = 24 wide and 2 high. Type 0x9F has q - 5 = 4 and n = 15, so
    // 2 * 4 * 16 = 128 wide and 4 high. Several cases lie where two rows name the same type, and
    // there the later row must win for the fields it gives while a dash leaves the earlier value
    // alone.
    const ObjectCase cases[] = {
        {0, 0, 0x00, {1, 1, 0, 0}, "the world map set is never named"},
        {7, 5, 0x42, {1, 1, 0, 0}, "an unnamed kind covers its own block"},
        {1, 2, 0x09, {20, 26, 0, 0}, "sets 1-14, bank 2, type 09"},
        {15, 2, 0x09, {1, 1, 0, 0}, "set 15 is outside the 1-14 row"},
        {1, 0, 0x03, {3, 1, 0, 0}, "a dash keeps the height of the first row"},
        {3, 4, 0xF0, {255, 2, 0, 0}, "F0 overridden after the F0-FF row"},
        {3, 4, 0xF1, {1, 2, 0, 0}, "width n"},
        {3, 4, 0xFF, {15, 2, 0, 0}, "width n"},
        {14, 4, 0xF0, {255, 2, 0, 0}, "copied from set 3"},
        {14, 4, 0xF7, {7, 2, 0, 0}, "copied from set 3"},
        {9, 0, 0x25, {24, 2, 0, 0}, "2q(n+1) wide, q high"},
        {9, 0, 0x65, {12, 1, 0, 0}, "2(q-5)(n+1) wide, q-5 high"},
        {9, 0, 0x9F, {128, 4, 0, 0}, "largest 2(q-5)(n+1)"},
        {9, 0, 0x55, {1, 7, 5, 0}, "n+2 high, n to the left"},
        {4, 0, 0x45, {6, 1, 0, 0}, "the last row, after the copies"},
        {12, 0, 0x45, {6, 2, 0, 0}, "copied from set 4 before its last row"},
        {4, 0, 0x02, {1, 1, 0, 25}, "reaches 25 rows up"},
        {12, 0, 0x03, {1, 1, 0, 25}, "copied from set 4"},
        {2, 0, 0x15, {22, 1, 0, 0}, "4(n+1)-2"},
        {2, 0, 0x65, {21, 2, 0, 0}, "4(n+1)-3"},
        {2, 0, 0x95, {21, 1, 0, 25}, "90-9F keeps the height of 80-9F"},
        {2, 3, 0x10, {0, 26, 0, 0}, "the one footprint without columns"},
        {2, 3, 0xA3, {4, 1, 0, 3}, "n rows up"},
        {2, 3, 0xC4, {1, 10, 4, 0}, "2(n+1) high, n to the left"},
        {3, 3, 0x25, {2, 6, 10, 0}, "2n to the left"},
        {3, 0, 0x25, {1, 6, 5, 0}, "n to the left"},
        {3, 3, 0xB5, {12, 6, 0, 0}, "B0-CF overrides the height dash of B0-BF"},
        {5, 0, 0x05, {8, 26, 7, 0}, "seven columns to the left"},
        {11, 0, 0x05, {8, 26, 7, 0}, "copied from set 5"},
        {5, 0, 0x95, {2, 12, 0, 0}, "2(n+1) high"},
        {10, 3, 0x65, {11, 1, 0, 0}, "2(n+1)-1"},
        {1, 1, 0x95, {2, 6, 0, 0}, "sets 1-15, bank 1"},
        {15, 1, 0xE5, {6, 2, 0, 0}, "sets 1-15, bank 1"},
        {1, 2, 0xF3, {2, 4, 0, 0}, "sets 1-15, bank 2"},
        {1, 0, 0x25, {7, 26, 0, 0}, "n+2 wide"},
        {6, 3, 0x45, {6, 26, 0, 0}, "set 6"},
        {8, 3, 0x45, {6, 26, 0, 0}, "copied from set 6"},
        {13, 0, 0xD5, {6, 2, 0, 0}, "set 13"},
        {4, 0, 0xB5, {6, 1, 0, 5}, "n rows up"},
        {4, 0, 0xE5, {1, 12, 5, 0}, "width left at the default"},
    };
    for (const ObjectCase& c : cases)
        EXPECT_EQ(objectAt(c.set, c.bank, c.type), c.expected)
            << "set " << c.set << " bank " << c.bank << " type 0x" << std::hex << c.type << ": "
            << c.why;
}

TEST(ObjectFootprints, SetThreeBankFourEndsWithAFullWidthF0AndLowNibbleWidths) {
    for (int set : {3, 14}) {
        EXPECT_EQ(objectAt(set, 4, 0xF0), (Box{255, 2, 0, 0})) << "set " << set;
        for (int type = 0xF1; type <= 0xFF; ++type)
            EXPECT_EQ(objectAt(set, 4, type), (Box{type % 16, 2, 0, 0}))
                << "set " << set << " type 0x" << std::hex << type;
    }
}

TEST(ObjectFootprints, CopiedSetsEqualTheirSourcesEverywhere) {
    const ObjectFootprints& f = objectTables();
    for (auto [from, to] : {std::pair{3, 14}, {5, 11}, {6, 8}}) {
        EXPECT_TRUE(f[to] == f[from]) << from << " -> " << to;
    }
}

TEST(ObjectFootprints, SetTwelveDiffersFromSetFourOnlyInTheHeightsOfBankZero40To4F) {
    for (int bank = 0; bank < 8; ++bank)
        for (int type = 0; type < 256; ++type) {
            const Box four = objectAt(4, bank, type);
            Box twelve = objectAt(12, bank, type);
            if (bank == 0 && type >= 0x40 && type <= 0x4F) {
                EXPECT_EQ(four.height, 1) << "type 0x" << std::hex << type;
                EXPECT_EQ(twelve.height, 2) << "type 0x" << std::hex << type;
                twelve.height = four.height;
            }
            EXPECT_EQ(twelve, four) << "bank " << bank << " type 0x" << std::hex << type;
        }
}

TEST(ObjectFootprints, OnlySetTwoBankThreeType10HasNoWidth) {
    const ObjectFootprints& f = objectTables();
    for (int set = 0; set < 16; ++set)
        for (int bank = 0; bank < 8; ++bank)
            for (int type = 0; type < 256; ++type)
                EXPECT_EQ(f[set][bank][type].width == 0, set == 2 && bank == 3 && type == 0x10)
                    << "set " << set << " bank " << bank << " type 0x" << std::hex << type;
}

TEST(ObjectFootprints, FillingOverOldContentsGivesTheSameTables) {
    ObjectFootprints dirty;
    for (auto& set : dirty)
        for (auto& bank : set)
            bank.fill({0xAA, 0xAA, 0xAA, 0xAA});
    initObjectFootprints(dirty);
    EXPECT_TRUE(dirty == objectTables());
}

EnemyFootprints enemyTables() {
    EnemyFootprints f;
    initEnemyFootprints(f);
    return f;
}

TEST(EnemyFootprints, GiveTheListedTypesTheirRectangles) {
    const EnemyFootprints f = enemyTables();
    struct Case {
        int type;
        Box expected;
    };
    const Case cases[] = {
        {0x00, {1, 1, 0, 0}}, {0x08, {1, 2, 0, 0}}, {0x26, {3, 1, 0, 0}}, {0x28, {3, 1, 0, 0}},
        {0x29, {1, 1, 0, 0}}, {0x57, {1, 1, 1, 0}}, {0x59, {1, 1, 0, 2}}, {0x5D, {4, 8, 0, 0}},
        {0x90, {2, 1, 2, 0}}, {0x93, {2, 1, 2, 0}}, {0x94, {2, 2, 0, 0}}, {0x9A, {2, 2, 0, 0}},
        {0x9B, {1, 1, 0, 0}}, {0xA0, {1, 2, 0, 0}}, {0xA1, {1, 1, 0, 1}}, {0xA6, {1, 2, 0, 0}},
        {0xA7, {1, 1, 0, 1}}, {0xAA, {1, 2, 0, 1}}, {0xD1, {3, 2, 0, 0}}, {0xD2, {1, 3, 0, 0}},
        {0xD3, {1, 1, 0, 0}}, {0xFF, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxOf(f[c.type]), c.expected) << "enemy type 0x" << std::hex << c.type;
    }
}

TEST(EnemyFootprints, NinetyOneTypesDifferFromTheOwnBlockDefault) {
    // 47 single types and 12 ranges holding 44 more.
    const EnemyFootprints f = enemyTables();
    int differing = 0;
    for (int type = 0; type < 256; ++type)
        if (boxOf(f[type]) != Box{1, 1, 0, 0})
            ++differing;
    EXPECT_EQ(differing, 91);
}

// "0x", 16 digits and the closing zero take 19 of the 24 characters. The cast is needed because
// uint64_t is unsigned long on some platforms, which %llX doesn't match.
std::string hex16(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(v));
    return buf;
}

// Golden checksums of the footprint tables: per object set, the widths, then heights,
// left and top reaches of banks 0-7 and types 0-255 in that order; then the four enemy
// tables. They were taken once sample entries of every group had been compared with
// the footprint tables of the documentation, so that any changed entry shows here. To
// regenerate after a deliberate change, run this test and copy the printed values, but
// only once the changed entries have been reviewed against the documentation again.
constexpr std::array<uint64_t, 16> kGoldenObjectSets = {
    0xFDAC1E1B032EB325ull, // 0
    0x2728E1F482C7054Aull, // 1
    0xB17CBB9F3416A2F7ull, // 2
    0x4FC6A519A90F4848ull, // 3
    0x2059AF9A47709762ull, // 4
    0xBC47B11AA64E0D8Cull, // 5
    0x2AF1E0512BEBFA93ull, // 6
    0xE60A1F7AD5FB2D67ull, // 7
    0x2AF1E0512BEBFA93ull, // 8, a copy of 6
    0x417E2F7F11B922D0ull, // 9
    0x31C76BA4160CC322ull, // 10
    0xBC47B11AA64E0D8Cull, // 11, a copy of 5
    0x1B8DAED12191FC52ull, // 12
    0x06AD5BB1C9B7F3FAull, // 13
    0x4FC6A519A90F4848ull, // 14, a copy of 3
    0x1F1B30399E0CADE5ull, // 15
};
constexpr uint64_t kGoldenEnemies = 0x921967B4B7CDD584ull;
// The fields in the order the checksums take them.
constexpr std::array kFields = {&Footprint::width, &Footprint::height, &Footprint::left,
                                &Footprint::top};

TEST(FootprintsGolden, EveryEntryIsTheReviewedOne) {
    const ObjectFootprints& f = objectTables();
    std::string now;
    for (int set = 0; set < 16; ++set) {
        test::Fnv1a sum;
        for (auto field : kFields)
            for (int bank = 0; bank < 8; ++bank)
                for (int type = 0; type < 256; ++type)
                    sum.add(f[set][bank][type].*field);
        now += "    " + hex16(sum.value()) + "ull, // " + std::to_string(set) + "\n";
        EXPECT_EQ(sum.value(), kGoldenObjectSets[static_cast<size_t>(set)]) << "object set " << set;
    }
    const EnemyFootprints e = enemyTables();
    test::Fnv1a sum;
    for (auto field : kFields)
        for (int type = 0; type < 256; ++type)
            sum.add(e[type].*field);
    now += "    enemies: " + hex16(sum.value()) + "\n";
    EXPECT_EQ(sum.value(), kGoldenEnemies) << "enemy tables";
    if (HasFailure())
        std::printf("checksums as built now:\n%s", now.c_str());
}

} // namespace
} // namespace smb3::level
