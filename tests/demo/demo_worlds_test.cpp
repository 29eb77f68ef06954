/*
 * Checks the nine demo world maps as they stand in the image: layouts, level pointer blocks,
 * sprite tables and start positions. Positions read from the bytes are looked up on the map with
 * mapTileAt(), so a pointer or start that drifts away from its square is noticed. The tile helpers
 * at the top carry the map rules: passOf() builds on isLevelSquare() and drives the search along
 * the roads, and isWater() serves the shore and lake tests. World 9 is the warp zone, and several
 * tests treat it apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "demo_fixture.h"
#include "rom/offsets.h"
#include "support/documented_offsets.h"

namespace smb3::demo::test {
namespace {

namespace doc = smb3::test;

// Screens per world, indexed by world - 1; the documented offset tables are indexed by the world
// number itself.
constexpr int kScreens[9] = {1, 2, 3, 2, 2, 3, 2, 4, 1};

bool isWater(uint8_t t) {
    // 0xB1 and 0xB2 count as water although passOf() lets the player cross them, so open water may
    // lie beside them.
    return (t >= 0x82 && t <= 0xA9) || t == 0xBF || t == 0xB1 || t == 0xB2;
}

// Map squares a pointer may stand on: panels, fortress, castle bottom, mushroom
// house, pipe, pirhana plant, pyramid, tower, hand trap, Bowser's castle.
bool isLevelSquare(uint8_t t) {
    return (t >= 0x03 && t <= 0x0C) || t == 0x67 || t == 0xC9 || t == 0x50 || t == 0xBC ||
           t == 0xBE || t == 0x69 || t == 0x5F || t == 0xE6 || t == 0xCC;
}

// How a map square lets the player through: roads one way, nodes every way.
enum class Pass { None, Horizontal, Vertical, Any };

// A tile missing from this list blocks the way. A new road or node tile on the maps has to be
// added here, or the road test reports the squares behind it as cut off.
Pass passOf(uint8_t t) {
    switch (t) {
    case 0x45:
    case 0xDA:
    case 0xB2:
        return Pass::Horizontal;
    case 0x46:
    case 0xDB:
    case 0xB1:
        return Pass::Vertical;
    case 0x44:
    case 0xD9:
    case 0xE5:
    case 0xC8:
    case 0xCA:
    case 0xCB:
    case 0xCD:
    case 0x54:
    case 0x4B:
        return Pass::Any;
    default:
        return isLevelSquare(t) ? Pass::Any : Pass::None;
    }
}

TEST(DemoWorlds, LayoutsEndWhereTheirScreenCountSaysAndLieBackToBack) {
    for (const DemoWorld& w : demo().description.worlds) {
        SCOPED_TRACE(w.world);
        EXPECT_EQ(w.screens, kScreens[w.world - 1]);
        EXPECT_EQ(w.layoutOfs, doc::kWorldLayoutOfs[static_cast<size_t>(w.world)]);
        // A screen is 9 rows of 16 squares, 144 bytes. A one-screen world has its 0xFF at
        // layoutOfs + 144 and the next world starts at layoutOfs + 145.
        const int32_t end = w.layoutOfs + 144 * w.screens;
        for (int32_t k = w.layoutOfs; k < end; ++k)
            ASSERT_NE(at(k), 0xFF) << "layout ends early at " << std::hex << k;
        EXPECT_EQ(at(end), 0xFF);
        if (w.world < 9) {
            EXPECT_EQ(end + 1, doc::kWorldLayoutOfs[static_cast<size_t>(w.world + 1)]);
        }
    }
}

TEST(DemoWorlds, PointerBlocksDecodeToThePlacedLevelsInSavingOrder) {
    const auto& levels = demo().description.levels;
    for (const DemoWorld& w : demo().description.worlds) {
        SCOPED_TRACE(w.world);
        // A block is a count n followed by parallel arrays: n row/set bytes, n screen/column
        // bytes, n enemy words and n object words, 1 + 6 * n bytes in all. For n = 10 they start
        // at s + 1, s + 11, s + 21 and s + 41.
        const int32_t s = w.pointerBlockOfs;
        ASSERT_EQ(s, doc::kPointerCountOfs[static_cast<size_t>(w.world)]);
        const int n = at(s);
        ASSERT_EQ(n, static_cast<int>(w.pointers.size()));
        ASSERT_GT(n, 0);
        ASSERT_NE(n, 35); // would be read as 41 records
        if (w.world < 9) {
            // A block may end before the next one starts, but must not run into it.
            EXPECT_LE(s + 1 + 6 * n, doc::kPointerCountOfs[static_cast<size_t>(w.world + 1)]);
        }
        int lastKey = -1;
        for (int i = 0; i < n; ++i) {
            const uint8_t rowSet = at(s + 1 + i), scrCol = at(s + 1 + n + i);
            // Rows are stored with 2 added: 0x31 means row 1 and object set 1.
            const int row = (rowSet >> 4) - 2, objectSet = rowSet & 15;
            ASSERT_GE(row, 0);
            ASSERT_LE(row, 8);
            // With the screen in the high nibble and the column in the low one, the byte is also
            // the column counted across the whole map.
            ASSERT_LT(scrCol, 16 * w.screens);
            // Row and column parts stay below 1000 together, so the screen decides first. Screen
            // 1, row 4, column 3 gives 1403. The strict comparison below also refuses two records
            // on one square.
            const int key = (scrCol >> 4) * 1000 + row * 100 + (scrCol & 15);
            EXPECT_GT(key, lastKey) << "records are not in screen, row, column order";
            lastKey = key;
            EXPECT_TRUE(isLevelSquare(mapTileAt(w, row, scrCol)))
                << "pointer on tile " << std::hex << int(mapTileAt(w, row, scrCol));
            const uint16_t enemyWord = at16(s + 1 + 2 * n + 2 * i);
            const uint16_t objWord = at16(s + 1 + 4 * n + 2 * i);
            const DemoPointer& p = w.pointers[static_cast<size_t>(i)];
            EXPECT_EQ(p.row, row);
            EXPECT_EQ(p.column, scrCol);
            if (w.world == 9) {
                // In the warp zone this nibble holds the destination world less one instead of an
                // object set, and a record may have no level.
                EXPECT_EQ(objectSet, p.destWorld - 1);
                if (p.level < 0)
                    continue;
            }
            ASSERT_GE(p.level, 0);
            const DemoLevel& lvl = levels[static_cast<size_t>(p.level)];
            // Also for world 9 the object word is decoded with the nibble of the record, so a warp
            // pipe's word has to fit the bank which that number selects.
            EXPECT_EQ(rom::objectPointerToFile(objWord, objectSet), lvl.headerOfs) << lvl.name;
            EXPECT_EQ(rom::enemyPointerToFile(enemyWord), lvl.enemyOfs) << lvl.name;
            if (w.world < 9) {
                EXPECT_EQ(objectSet, lvl.objectSet) << lvl.name;
            }
        }
    }
}

TEST(DemoWorlds, WarpZonePipesLeadToEveryOtherWorld) {
    const DemoWorld& w9 = demo().description.worlds.at(8);
    std::set<int> nibbles;
    for (int i = 0; i < at(w9.pointerBlockOfs); ++i)
        nibbles.insert(at(w9.pointerBlockOfs + 1 + i) & 15);
    // The set drops repeats, so this asks for worlds 1 to 8 each at least once and for no other
    // value.
    EXPECT_EQ(nibbles, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(DemoWorlds, RoadsJoinTheStartToEveryLevelSquare) {
    for (const DemoWorld& w : demo().description.worlds) {
        SCOPED_TRACE(w.world);
        const int cols = 16 * w.screens;
        // One flag per map square, at row * cols + column.
        std::vector<bool> seen(static_cast<size_t>(9 * cols), false);
        std::vector<std::pair<int, int>> todo = {{w.startRow, 2}};
        ASSERT_EQ(mapTileAt(w, w.startRow, 2), 0xE5);
        // Squares are marked when they are put on the list, not when they are taken off, so none
        // is queued twice and the search ends.
        seen[static_cast<size_t>(w.startRow * cols + 2)] = true;
        while (!todo.empty()) {
            const auto [r, c] = todo.back();
            todo.pop_back();
            const Pass from = passOf(mapTileAt(w, r, c));
            for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const int rr = r + dr, cc = c + dc;
                // The bounds are tested before the index is formed; without that order a step off
                // the map would read outside seen.
                if (rr < 0 || rr > 8 || cc < 0 || cc >= cols ||
                    seen[static_cast<size_t>(rr * cols + cc)])
                    continue;
                const Pass to = passOf(mapTileAt(w, rr, cc));
                // The kind of road that lies across this step. Both squares are tested against it,
                // so a step down from a horizontal road (0x45) is refused, and so is one onto it.
                const Pass across = dr == 0 ? Pass::Vertical : Pass::Horizontal;
                if (to == Pass::None || to == across || from == across)
                    continue;
                seen[static_cast<size_t>(rr * cols + cc)] = true;
                todo.push_back({rr, cc});
            }
        }
        for (const DemoPointer& p : w.pointers)
            EXPECT_TRUE(seen[static_cast<size_t>(p.row * cols + p.column)])
                << "no road to row " << p.row << " column " << p.column;
    }
}

TEST(DemoWorlds, WaterShowsABankWhereverItMeetsLand) {
    int waterSquares = 0;
    for (const DemoWorld& w : demo().description.worlds) {
        const int cols = 16 * w.screens;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < cols; ++c) {
                const uint8_t t = mapTileAt(w, r, c);
                // 0x8D is open water without a bank; only the four direct neighbours of such
                // squares are looked at.
                if (t != 0x8D)
                    continue;
                ++waterSquares;
                for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                    const int rr = r + dr, cc = c + dc;
                    // Water may run off the edge of the map, so neighbours outside it are passed
                    // over.
                    if (rr >= 0 && rr <= 8 && cc >= 0 && cc < cols) {
                        EXPECT_TRUE(isWater(mapTileAt(w, rr, cc)))
                            << "open water next to land in world " << w.world << " at row " << r
                            << " column " << c;
                    }
                }
            }
    }
    EXPECT_GT(waterSquares, 50); // world 3 is mostly lake
}

TEST(DemoWorlds, EachWorldHasItsOwnCharacter) {
    auto countIf = [](const DemoWorld& w, auto pred) {
        int n = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 16 * w.screens; ++c)
                n += pred(mapTileAt(w, r, c));
        return n;
    };
    auto count = [&](const DemoWorld& w, uint8_t tile) {
        return countIf(w, [tile](uint8_t t) { return t == tile; });
    };
    const auto& worlds = demo().description.worlds;
    EXPECT_GT(count(worlds[1], 0x43), 100);              // desert sand
    // World 3 has three screens, 432 squares, so more than 144 must be water.
    EXPECT_GT(countIf(worlds[2], isWater), 3 * 144 / 3); // a third of it is lake
    EXPECT_GT(count(worlds[4], 0xD7), 50);               // above the clouds
    EXPECT_GT(count(worlds[5], 0xEA), 5);                // ice
    EXPECT_GT(count(worlds[6], 0xBC), 4);                // pipes
    EXPECT_EQ(count(worlds[7], 0xCC), 1);                // Bowser's castle
    EXPECT_EQ(count(worlds[8], 0xBC), 8);                // warp pipes
    for (const DemoWorld& w : worlds)
        if (w.world < 9) {
            // Each of worlds 1 to 8 has exactly one castle, counting both castle tiles together.
            EXPECT_EQ(count(w, 0xC9) + count(w, 0xCC), 1) << "world " << w.world << " castle";
        }
}

TEST(DemoWorlds, SpriteTablesAreReachedThroughTheirPointers) {
    for (const DemoWorld& w : demo().description.worlds) {
        // Each pointer table is 16 bytes, one word for each of eight worlds, which leaves no entry
        // for world 9.
        if (w.world == 9)
            continue;
        SCOPED_TRACE(w.world);
        int used = 0;
        for (int t = 0; t < 5; ++t) {
            // Table t of a world is found 16 * t + 2 * (world - 1) bytes in: table 2 of world 3 is
            // at + 36.
            const uint16_t ptr = at16(doc::kMapSpritePointers + 16 * t + 2 * (w.world - 1));
            EXPECT_EQ(rom::spriteTablePointerToFile(ptr), w.spriteTableOfs[static_cast<size_t>(t)]);
        }
        for (int i = 0; i < 9; ++i) {
            // Follows the pointer in the image again for each read, so the values come from where
            // the pointers lead and not from the description.
            auto table = [&](int t) {
                const int32_t pointerOfs = doc::kMapSpritePointers + 16 * t + 2 * (w.world - 1);
                return at(rom::spriteTablePointerToFile(at16(pointerOfs)) + i);
            };
            const DemoSprite& s = w.sprites[static_cast<size_t>(i)];
            EXPECT_EQ(table(0), s.y);
            // x needs two tables, high byte first: 1 and 0x40 give 320, which is column 4 of the
            // second screen.
            EXPECT_EQ(table(1) * 256 + table(2), s.x);
            EXPECT_EQ(table(3), s.type);
            EXPECT_EQ(table(4), s.item);
            ASSERT_LE(s.type, 16);
            ASSERT_LE(s.item, 13);
            // Type 0 marks an unused slot, whose position is not held to the grid.
            if (s.type == 0)
                continue;
            ++used;
            EXPECT_EQ(s.x % 16, 0);
            EXPECT_LT(s.x, 256 * w.screens);
            // Sprites stand on map squares: y is 32 + 16 * row, from 32 for row 0 to 160 for row
            // 8.
            EXPECT_EQ((s.y - 32) % 16, 0);
            EXPECT_GE(s.y, 32);
            EXPECT_LE(s.y, 32 + 16 * 8);
        }
        EXPECT_GT(used, 2);
        EXPECT_LT(used, 9) << "some slots stay unused";
    }
}

TEST(DemoWorlds, StartPositionsPutTheFigureOnTheStartSquare) {
    for (const DemoWorld& w : demo().description.worlds) {
        // One byte per world. The column is not in this table; the tests take it as 2.
        const uint8_t y = at(doc::kStartPositions + w.world - 1);
        EXPECT_EQ(y, w.startY);
        // A y of 96 gives row (96 - 32) / 16 = 4.
        EXPECT_EQ(mapTileAt(w, (y - 32) / 16, 2), 0xE5) << "world " << w.world;
    }
}

} // namespace
} // namespace smb3::demo::test
