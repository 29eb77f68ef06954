/*
 * Builds small images by hand, reads worlds from them into a WorldMap and checks the model, then
 * the bytes that saving would write. Tests put bytes into the fixture, write them to a temp file
 * and open that; the save functions return a patch of offsets and values, which some tests inspect
 * and others apply to the file and read back. Offsets come from a table apart from the code under
 * test.
 */
#include <gtest/gtest.h>

#include "rom/image_file.h"
#include "support/documented_offsets.h"
#include "support/temp_file.h"
#include "worldmap/world_map.h"

using namespace smb3;
using namespace smb3::worldmap;

namespace {

// A blank image large enough for every world structure, written to a temp file.
struct ImageFixture {
    // `dir` has to stay above `path`, whose initializer uses it. The image starts as zeros, so a
    // world whose pointer count is not put has no pointers.
    test::TempDir dir;
    std::string path = dir.file("w.nes");
    std::vector<uint8_t> bytes = std::vector<uint8_t>(0x40010, 0);

    void put(int64_t ofs, std::initializer_list<uint8_t> values) {
        for (uint8_t v : values)
            bytes[static_cast<size_t>(ofs++)] = v;
    }
    // A screen is 9 rows of 16 squares, 144 bytes, and 0xFF ends the layout. layout(8, 4, 0x40)
    // writes 576 bytes running 0x40, 0x41, 0x42 over and over, then the end byte. `tile` + 2 must
    // stay below 0xFF, or a square would be read as the end.
    void layout(int world, int screens, uint8_t tile) {
        const int start = test::kWorldLayoutOfs[world];
        for (int k = 0; k < screens * 144; ++k)
            bytes[static_cast<size_t>(start + k)] = static_cast<uint8_t>(tile + k % 3);
        bytes[static_cast<size_t>(start + screens * 144)] = 0xFF;
    }
    // Points the five sprite tables of `world` at fileOfs, fileOfs + 16, ... The pointer
    // of table t stands at 0x16020 + 16t + 2(world - 1) and counts from 0xC010.
    void spriteTables(int world, int32_t fileOfs) {
        // With fileOfs 0x14100, table 0 gets the pointer 0x14100 - 0xC010 = 0x80F0, stored low
        // byte first as F0 80. The result must fit in 16 bits.
        for (int t = 0; t < 5; ++t) {
            const int ptr = fileOfs + 16 * t - 0xC010;
            put(test::kMapSpritePointers + 16 * t + 2 * (world - 1),
                {static_cast<uint8_t>(ptr & 0xFF), static_cast<uint8_t>(ptr >> 8)});
        }
    }
    // Slot i of the sprite tables placed by spriteTables.
    void sprite(int32_t fileOfs, int slot, uint8_t y, uint16_t x, uint8_t type, uint8_t item) {
        // One sprite is spread over five tables: y, high byte of x, low byte of x, type, item.
        // Slot 8 with x 0x3D0 in tables at 0x14200 puts 0x03 at 0x14218 and 0xD0 at 0x14228.
        const uint8_t values[5] = {y, static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x & 0xFF),
                                   type, item};
        for (int t = 0; t < 5; ++t)
            put(fileOfs + 16 * t + slot, {values[t]});
    }
    // put() changes only the bytes in memory; open() sees them once this has run.
    void write() { test::writeFile(path, bytes); }
    rom::RomFile open() { return *rom::RomFile::open(path, nullptr); }
};

// Starts from an empty model, so nothing of an earlier world is left in it. curWorld must be set
// first, as the readers choose the world by it.
WorldMap load(ImageFixture& img, int world) {
    img.write();
    auto f = img.open();
    WorldMap m;
    m.curWorld = world;
    readMapLayout(m, f);
    readMapPointers(m, f);
    return m;
}

} // namespace

TEST(LoadWorld, PlacesLayoutBytesByScreenRowAndColumn) {
    ImageFixture img;
    img.layout(8, 4, 0x40);
    const int start = test::kWorldLayoutOfs[8];
    img.put(start + 144 + 16 * 2 + 5, {0x99}); // screen 1, row 2, column 5
    const WorldMap m = load(img, 8);
    // The last scroll position is 16 columns for each screen after the first: 16 * 3 = 48. Column
    // 5 of screen 1 is column 16 + 5 = 21 of the model.
    EXPECT_EQ(m.maxScroll, 48);
    EXPECT_EQ(m.tiles[2][21], 0x99);
    EXPECT_EQ(m.tiles[0][0], 0x40);
}

TEST(LoadWorld, ShortLayoutsNeitherWrapNorShowTheLastWorld) {
    ImageFixture img;
    const int start = test::kWorldLayoutOfs[1];
    img.put(start, {0x42, 0x42, 0xFF}); // shorter than one screen
    img.write();
    auto f = img.open();
    WorldMap m;
    m.tiles[5][5] = 0x11; // left over from another world
    m.curWorld = 1;
    readMapLayout(m, f);
    EXPECT_EQ(m.maxScroll, 0);
    EXPECT_EQ(m.tiles[0][1], 0x42);
    // Squares the layout does not reach become 0xFE, so the 0x11 must be gone.
    EXPECT_EQ(m.tiles[5][5], 0xFE);
}

TEST(LoadWorld, LayoutWithoutEndByteStopsAtEightScreens) {
    ImageFixture img;
    const int start = test::kWorldLayoutOfs[1];
    // 2000 bytes without 0xFF run past the limit of 8 * 144 = 1152; the last scroll position is
    // then 16 * 7 = 112.
    for (int k = 0; k < 2000; ++k)
        img.bytes[static_cast<size_t>(start + k)] = 0x42;
    WorldMap m = load(img, 1);
    EXPECT_EQ(m.maxScroll, 112);
    // Saving writes only the squares the model holds.
    m.tiles[0][0] = 0x55;
    auto f = img.open();
    const auto patch = mapSaveWrites(m, f);
    // The first of each pair is the file offset, so the highest one shows how far the save
    // reaches.
    int64_t last = 0;
    for (const auto& w : patch.writes())
        last = std::max(last, w.first);
    EXPECT_LT(last, start + 1152);
}

TEST(LoadWorld, ReadsTheSpritesOfWorldsOneToEightAndKeepsThemForWorldNine) {
    ImageFixture img;
    for (int world : {1, 8, 9})
        img.layout(world, 1, 0x42);
    img.spriteTables(1, 0x14100);
    img.sprite(0x14100, 0, 0x40, 0x0A0, 3, 3);
    img.spriteTables(8, 0x14200);
    img.sprite(0x14200, 0, 0x30, 0x160, 14, 0);
    img.sprite(0x14200, 8, 0x90, 0x3D0, 16, 13);
    img.write();
    auto f = img.open();
    struct Slot {
        int world, slot, y, x, type, item;
    };
    // World 9 has no sprite tables: the model keeps what world 8 left in it.
    const Slot expected[] = {{1, 0, 0x40, 0x0A0, 3, 3},  {1, 8, 0, 0, 0, 0},
                             {8, 0, 0x30, 0x160, 14, 0}, {8, 8, 0x90, 0x3D0, 16, 13},
                             {9, 0, 0x30, 0x160, 14, 0}, {9, 8, 0x90, 0x3D0, 16, 13}};
    WorldMap m;
    // One model goes through all the rows, so their order matters: the rows of world 9 must come
    // straight after those of world 8.
    for (const Slot& e : expected) {
        m.curWorld = e.world;
        readMapLayout(m, f);
        EXPECT_EQ(m.sprites[e.slot].yPixels, e.y) << "world " << e.world << " slot " << e.slot;
        EXPECT_EQ(m.sprites[e.slot].xPixels, e.x) << "world " << e.world << " slot " << e.slot;
        EXPECT_EQ(m.sprites[e.slot].type, e.type) << "world " << e.world << " slot " << e.slot;
        EXPECT_EQ(m.sprites[e.slot].item, e.item) << "world " << e.world << " slot " << e.slot;
    }
}

TEST(ReadPointers, DecodesRecordsAndTreatsCount35As41) {
    ImageFixture img;
    img.layout(1, 1, 0x42);
    const int s = test::kPointerCountOfs[1];
    // After the count come the row and set bytes, the screen and column bytes, then two words per
    // record, low byte first. 0x41 is row 4 - 2 = 2 with set 1, and 0x13 is screen 1, column 3.
    // The words give 0xC4F0 + 0x10 = 0xC500 and 0xA123 + 0x14010 = 0x1E133.
    img.put(s, {1, 0x41, 0x13, 0xF0, 0xC4, 0x23, 0xA1});
    WorldMap m = load(img, 1);
    ASSERT_EQ(m.pointers.size(), 1);
    EXPECT_EQ(m.pointers[0].row, 2);
    EXPECT_EQ(m.pointers[0].objectSet, 1);
    EXPECT_EQ(m.pointers[0].screenColumn, 19);
    EXPECT_EQ(m.pointers[0].enemyOfs, 0xC500);
    EXPECT_EQ(m.pointers[0].objectOfs, 0x1E133);

    img.put(s, {35});
    m = load(img, 1);
    EXPECT_EQ(m.pointers.size(), 41);
    EXPECT_EQ(pointerRecordCount(35), 41);
}

TEST(ReadPointers, ClearsRecordsBeyondTheCount) {
    ImageFixture img;
    img.layout(2, 2, 0x42);
    const int s1 = test::kPointerCountOfs[1];
    img.put(s1, {2, 0x41, 0x51, 3, 4, 0, 0xC0, 0, 0xC0, 0, 0xA0, 0, 0xA0});
    WorldMap m = load(img, 1);
    ASSERT_EQ(m.pointers.size(), 2);
    // The same model is used again on purpose: its two records of world 1 had object set 1 and
    // object address 0x1E010, and these must be cleared, not just left out of the count.
    m.curWorld = 2; // world 2 has count 0
    img.write();
    auto f = img.open();
    readMapPointers(m, f);
    EXPECT_EQ(m.pointers.size(), 0);
    EXPECT_EQ(m.pointers[1].objectOfs, 0);
    EXPECT_EQ(m.pointers[0].objectSet, 0);
}

TEST(SavePointers, SortsByScreenRowColumnAndWritesBackWhatWasRead) {
    ImageFixture img;
    img.layout(1, 1, 0x42);
    const int s = test::kPointerCountOfs[1];
    // record 0: screen 1; record 1: screen 0, row nibble 1 (off the map)
    img.put(s, {2, 0x41, 0x11, 0x13, 0x05, 0xF0, 0xC4, 0x00, 0xC1, 0x23, 0xA1, 0x00, 0xA2});
    WorldMap m = load(img, 1);
    EXPECT_EQ(m.pointers[1].row, -1);
    auto f = img.open();
    // This call also sorts m.pointers itself, so the model's order changes even before the patch
    // is written.
    auto patch = pointerSaveWrites(m, f);
    EXPECT_EQ(m.pointers[0].screenColumn, 0x05); // screen 0 first now
    rom::RomError e;
    ASSERT_TRUE(rom::ImageFile(img.path).write(patch, f, &e));
    const auto after = test::readFile(img.path);
    // Row nibble 1 was read as row 1 - 2 = -1; adding the 2 back gives the nibble again, and the
    // record now stands first.
    EXPECT_EQ(after[s + 1], 0x11); // nibble 1 written back unchanged
    EXPECT_EQ(after[s + 2], 0x41);
    EXPECT_EQ(after[s + 3], 0x05);
    EXPECT_EQ(after[s + 4], 0x13);
    EXPECT_EQ(after[s], 2); // count byte untouched
    // A second save writes the same bytes.
    auto f2 = rom::RomFile::open(img.path, nullptr);
    // The model is already sorted, so this patch must match what the file holds byte for byte.
    const auto again = pointerSaveWrites(m, *f2);
    for (const auto& [ofs, v] : again.writes())
        EXPECT_EQ(after[static_cast<size_t>(ofs)], v) << ofs;
}

TEST(SaveMap, WritesFFSquaresAsFEAndWritesSpritesOfWorldsOneToEight) {
    ImageFixture img;
    img.layout(2, 2, 0x42);
    img.spriteTables(2, 0x14100);
    EXPECT_EQ(spriteTablePointerOfs(3, 2), 0x16052);
    // Slot 4 in tables 1 and 2 holds the high and low byte of x: 0x01 and 0x23 make 0x123.
    img.put(0x14100 + 16 * 1 + 4, {0x01});
    img.put(0x14100 + 16 * 2 + 4, {0x23});
    WorldMap m = load(img, 2);
    EXPECT_EQ(m.sprites[4].xPixels, 0x123);
    // Written as it is, this square would be read back as the end of the layout, so the save has
    // to replace it.
    m.tiles[3][4] = 0xFF;
    m.sprites[0].type = 7;
    auto f = img.open();
    rom::RomError e;
    ASSERT_TRUE(rom::ImageFile(img.path).write(mapSaveWrites(m, f), f, &e));
    const auto after = test::readFile(img.path);
    const int start = test::kWorldLayoutOfs[2];
    EXPECT_EQ(after[start + 3 * 16 + 4], 0xFE);
    EXPECT_EQ(after[start + 288], 0xFF); // end byte stays
    // Types are in table 3, which starts 3 * 16 = 48 bytes after the first table; slot 0 is its
    // first byte.
    EXPECT_EQ(after[0x14100 + 48], 7);
}

TEST(SaveMap, WorldNineWritesNoSpriteBytes) {
    ImageFixture img;
    img.layout(9, 1, 0x42);
    WorldMap m = load(img, 9);
    auto f = img.open();
    const auto patch = mapSaveWrites(m, f);
    const int start = test::kWorldLayoutOfs[9];
    // The 144 squares of the one screen are the only bytes allowed; the end byte after them is
    // outside the range too.
    for (const auto& w : patch.writes())
        EXPECT_TRUE(w.first >= start && w.first < start + 144) << w.first;
}
