/*
 * Checks the palette's lists of objects and enemies: which kinds get an entry, how label and tip
 * read, and that a kind's picture looks as the level view draws it. The object tests build a
 * LevelScene, run prepare and then draw before passing inputOf's result to the palette functions.
 * The enemy test needs no scene, just a table of 256 names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_scene.h"
#include "levelview/object_palette.h"

using namespace smb3;
using namespace smb3::levelview;
using namespace smb3::levelview::test;

namespace {

std::vector<std::string> labels(const std::vector<PaletteEntry>& entries) {
    std::vector<std::string> out;
    for (const PaletteEntry& e : entries)
        out.push_back(e.label + " | " + e.tip);
    return out;
}

// Every picture empty, then: bank 0 type 05 (2 x 1 blocks) drawing a tile, bank 1 type
// 03 drawing one only outside its 1 x 1 footprint, and the 4-byte kind bank 2 type 62.
void prepare(LevelScene& s) {
    // Clearing first makes the cells set below the sole source of an entry, whatever pictures the
    // scene began with.
    for (int bank = 0; bank < objpics::kPicBanks; ++bank)
        for (int type = 0; type < 256; ++type)
            s.fillPicture(bank, type, objpics::kEmptyCell);
    s.footprint(0, 0x05, 2, 1);
    s.objPic.set(0, 0x05, 0, 1, objpics::cell(0x10111213));
    s.objPic.set(1, 0x03, 4, 4, objpics::cell(0x10111213));
    // The flag goes in the row of the scene's own object set, so prepare has to run anew for each
    // set a test loops over.
    s.fourByteTable[s.set()][2][0x62] = true;
    s.objPic.set(2, 0x62, 1, 1, objpics::cell(0x20212223));
}

LevelDrawInput inputOf(const LevelScene& s) {
    return {s.lvl,           s.mode,   false,    false,   false,      s.objectSizes, s.enemySizes,
            s.fourByteTable, s.objPic, s.objPal, s.banks, s.graphics, s.enemyNames};
}

} // namespace

TEST(ObjectPalette, LeavesOutKindsThatDrawNoTileInEverySet) {
    for (int set : {1, 2, 3, 4, 9, 14}) {
        LevelScene s(set);
        prepare(s);
        s.draw();
        const auto entries = objectPaletteEntries(inputOf(s), s.background(), 2, 3);
        // 1 03 is absent because its one tile, at row 4, column 4, lies past its footprint. Size
        // digit 2 draws bank 2 type 62, which has a tile; digit 3 below draws 63, which prepare
        // left empty, so 0 05 alone remains.
        EXPECT_EQ(labels(entries), (std::vector<std::string>{"0 05 | 3 bytes, 2 x 1 blocks",
                                                             "2 62 | 4 bytes, 4 x 3 blocks"}))
            << "set " << set;
        // The size digit picks the type drawn for the types 10-FF.
        EXPECT_EQ(objectPaletteEntries(inputOf(s), s.background(), 3, 3).size(), 1u)
            << "set " << set;
    }
}

TEST(ObjectPalette, PicturesAreDrawnAsTheViewDrawsTheKind) {
    LevelScene s(1);
    prepare(s);
    s.draw();
    bool drawsTile = false;
    const gfx::Surface picture = objectPicture(inputOf(s), s.background(), 0, 0x05, 0, drawsTile);
    EXPECT_TRUE(drawsTile);
    ASSERT_EQ(picture.width(), 32);
    ASSERT_EQ(picture.height(), 16);
    // Block 0 is empty, block 1 holds tiles 10-13.
    EXPECT_EQ(picture.pixel(4, 4), s.background());
    EXPECT_NE(picture.pixel(16 + 3, 3), s.background());
}

TEST(ObjectPalette, EnemyEntriesAndTheFilter) {
    level::EnemyNames names;
    for (int t = 0; t < 256; ++t)
        names[t] = "enemy" + std::to_string(t);
    names[0x72] = "Goomba";
    names[0x90] = "Spinning platform";
    const auto entries = enemyPaletteEntries(names);
    // Types 00-FE get an entry each, at the index equal to the type; FF gets none although it has
    // a name.
    ASSERT_EQ(entries.size(), 255u);
    EXPECT_EQ(entries[0x72].label, "72 Goomba");
    EXPECT_EQ(entries[0xFE].label, "FE enemy254");
    std::vector<std::string> found;
    // Lower-case "goo" finds "Goomba", so case is ignored.
    for (const PaletteEntry* e : filterEntries(entries, "goo"))
        found.push_back(e->label);
    EXPECT_EQ(found, (std::vector<std::string>{"72 Goomba"}));
    found.clear();
    // The filter looks at the number in the label too: "Spinning platform" has no 9, its type 90
    // does. Plain names such as "enemy9" also match and are skipped here.
    for (const PaletteEntry* e : filterEntries(entries, "9"))
        if (e->label.find("enemy") == std::string::npos)
            found.push_back(e->label);
    EXPECT_EQ(found, (std::vector<std::string>{"90 Spinning platform"}));
}
