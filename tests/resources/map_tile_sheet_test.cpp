#include <gtest/gtest.h>

#include "picture_slots.h"
#include "resources/carried_pictures.h"

#include <set>
#include <vector>

namespace smb3::resources::test {
namespace {

int tileX(int t) {
    return t % 16 * 16;
}
int tileY(int t) {
    return t / 16 * 16;
}

int slotInTile(const Picture& sheet, int t, int x, int y) {
    return slotAt(sheet, tileX(t) + x, tileY(t) + y);
}

bool isBlankSquare(int t) {
    return t == 0x02 || (t >= 0x16 && t <= 0x3F) || (t >= 0x6B && t <= 0x7F) || t == 0xD8 ||
           t >= 0xEC;
}

// Each band is coloured by its own sub-palette; band 0 never uses slot 0, the
// palette's background colour.
TEST(MapTileSheet, EachBandUsesOnlyTheSlotsOfItsSubPalette) {
    const Picture sheet = makeMapTileSheet();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int band = y / 64;
            const int s = slotAt(sheet, x, y);
            ASSERT_TRUE(s >= 0 && s / 4 == band && s != 0)
                << "tile " << std::hex << y / 16 * 16 + x / 16 << std::dec << " pixel (" << x % 16
                << ", " << y % 16 << ") has slot " << s;
        }
}

TEST(MapTileSheet, BlankSquaresArePlainGroundAndEveryOtherTileIsNot) {
    const Picture sheet = makeMapTileSheet();
    for (int t = 0; t < 256; ++t) {
        const std::set<int> slots = slotsIn(sheet, tileX(t), tileY(t), 16, 16);
        if (isBlankSquare(t))
            EXPECT_EQ(slots, std::set<int>{t / 64 * 4 + 2}) << "tile " << std::hex << t;
        else
            EXPECT_GE(slots.size(), 2u) << "tile " << std::hex << t << " looks blank";
    }
}

TEST(MapTileSheet, LevelPanelsAndMarksCanBeToldApart) {
    const Picture sheet = makeMapTileSheet();
    // Level 1-10, their odd copies 1-9, and the Mario and Luigi marks.
    std::vector<int> tiles = {0x00, 0x01};
    for (int t = 0x03; t <= 0x15; ++t)
        tiles.push_back(t);
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_FALSE(sameBlock(sheet, tileX(tiles[i]), tileY(tiles[i]), tileX(tiles[j]),
                                   tileY(tiles[j]), 16))
                << std::hex << "tiles " << tiles[i] << " and " << tiles[j];
}

// Banks follow the tile names: ground (slot 10) where the name puts it, water
// elsewhere, sampled in the middle of each side and in each corner.
TEST(MapTileSheet, WaterTilesHaveGroundOnTheSidesTheirNamesGive) {
    enum : uint8_t { L = 1, R = 2, T = 4, B = 8 };
    enum : uint8_t { TL = 1, TR = 2, BL = 4, BR = 8 };
    struct Case {
        int tile;
        uint8_t sides;
        uint8_t corners;
    };
    const Case cases[] = {
        {0x8D, 0, 0},         // Water
        {0x84, L | T, 0},     // Water (left and top ground)
        {0x82, L | R | T, 0}, // Water (left, right, top)
        {0x87, 0, BR},        // Water (bottom-right corner)
        {0x91, 0, TL | TR},   // Water (top corners)
        {0x97, L, BR},        // Water (left and bottom-right ground)
        {0x9E, 0, TL | BR},   // Water (top-left and bottom-right corners)
        {0xA0, 0, TL | TR | BL | BR},
        {0xA8, B, TR},    // Water (bottom and top-right ground)
        {0xA2, L | R, 0}, // Water (left, right)
    };
    const Picture sheet = makeMapTileSheet();
    constexpr int kGround = 10;
    for (const Case& c : cases) {
        auto ground = [&](int x, int y) { return slotInTile(sheet, c.tile, x, y) == kGround; };
        EXPECT_EQ(ground(0, 8), (c.sides & L) != 0) << std::hex << c.tile << " left";
        EXPECT_EQ(ground(15, 8), (c.sides & R) != 0) << std::hex << c.tile << " right";
        EXPECT_EQ(ground(8, 0), (c.sides & T) != 0) << std::hex << c.tile << " top";
        EXPECT_EQ(ground(8, 15), (c.sides & B) != 0) << std::hex << c.tile << " bottom";
        EXPECT_EQ(ground(0, 0), ((c.sides & (L | T)) || (c.corners & TL)))
            << std::hex << c.tile << " top-left";
        EXPECT_EQ(ground(15, 0), ((c.sides & (R | T)) || (c.corners & TR)))
            << std::hex << c.tile << " top-right";
        EXPECT_EQ(ground(0, 15), ((c.sides & (L | B)) || (c.corners & BL)))
            << std::hex << c.tile << " bottom-left";
        EXPECT_EQ(ground(15, 15), ((c.sides & (R | B)) || (c.corners & BR)))
            << std::hex << c.tile << " bottom-right";
    }
}

// Neighbouring tiles of one lake must meet: along the edge two tiles share, the
// pixels on both sides are alike (ground against ground, water against water).
TEST(MapTileSheet, BankTilesOfALakeMeetSeamlessly) {
    // A 3 x 3 lake: each pair is (left or upper tile, right or lower tile).
    struct Pair {
        int first, second;
        bool across; // true: side by side, false: one above the other
    };
    const Pair pairs[] = {{0x84, 0x85, true},  {0x85, 0x86, true},  {0x8C, 0x8D, true},
                          {0x8D, 0x8E, true},  {0x94, 0x95, true},  {0x95, 0x96, true},
                          {0x84, 0x8C, false}, {0x8C, 0x94, false}, {0x85, 0x8D, false},
                          {0x8D, 0x95, false}, {0x86, 0x8E, false}, {0x8E, 0x96, false}};
    const Picture sheet = makeMapTileSheet();
    for (const Pair& p : pairs)
        for (int i = 0; i < 16; ++i) {
            const int a =
                p.across ? slotInTile(sheet, p.first, 15, i) : slotInTile(sheet, p.first, i, 15);
            const int b =
                p.across ? slotInTile(sheet, p.second, 0, i) : slotInTile(sheet, p.second, i, 0);
            EXPECT_EQ(a == 10, b == 10)
                << std::hex << p.first << " and " << p.second << std::dec << " at " << i;
        }
}

} // namespace
} // namespace smb3::resources::test
