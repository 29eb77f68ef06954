/*
 * Checks the generated demo cartridge image from the outside in: its header, the way structures
 * are packed into it, then its palettes and character tiles. The layout tests use the description
 * that comes with the image, while the palette and tile tests read raw bytes through at() at
 * documented offsets and compare them with colour tables or with demoTile(). decodedTile() joins
 * the two sides of the tile test by turning stored bit planes into colour values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "demo/demo_chr.h"
#include "demo/demo_image.h"
#include "demo/demo_space.h"
#include "demo_fixture.h"
#include "support/documented_offsets.h"
#include "support/temp_file.h"

namespace smb3::demo::test {
namespace {

TEST(DemoImage, IsAFullSizeINesImageWithMapperFour) {
    const auto& image = demo().image;
    // 16 header bytes, 16 * 16384 program bytes and 16 * 8192 character bytes add up to 393232.
    // The assertion stops the test before the indexing below if the size is wrong.
    ASSERT_EQ(image.size(), 393232u);
    EXPECT_EQ(image[0], 'N');
    EXPECT_EQ(image[1], 'E');
    EXPECT_EQ(image[2], 'S');
    EXPECT_EQ(image[3], 0x1A);
    EXPECT_EQ(image[4], 16); // 16 KB program banks
    EXPECT_EQ(image[5], 16); // 8 KB character banks
    // The mapper number is split: its low nibble sits in the high half of byte 6, its high nibble
    // in the high half of byte 7.
    EXPECT_EQ((image[6] >> 4) | (image[7] & 0xF0), 4);
}

TEST(DemoImage, WritesTheBuiltBytesToAFile) {
    smb3::test::TempDir dir;
    const std::string path = dir.file("demo.nes");
    ASSERT_TRUE(writeDemoImage(path));
    // The comparison builds the image a second time, so it also needs buildDemoImage() to give the
    // same bytes on each call.
    EXPECT_EQ(smb3::test::readFile(path), buildDemoImage());
}

TEST(DemoImage, PlacedStructuresNeverOverlap) {
    const auto& d = demo().description;
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(d.clashes.empty()) << d.clashes.front();
    std::vector<PlacedRange> ranges = d.ranges;
    // Once the ranges are sorted by start, comparing neighbours is enough to rule out any overlap.
    std::sort(ranges.begin(), ranges.end(),
              [](const PlacedRange& a, const PlacedRange& b) { return a.fileOfs < b.fileOfs; });
    for (size_t i = 1; i < ranges.size(); ++i)
        EXPECT_LE(ranges[i - 1].end(), ranges[i].fileOfs)
            << ranges[i - 1].what << " runs into " << ranges[i].what;
    // Headers, layouts, pointer blocks, sprites, levels, enemies, palettes, sheets.
    EXPECT_GT(ranges.size(), 9u + 9u + 8u + 2u * d.levels.size() + 23u);
}

TEST(DemoImage, SpaceMapRefusesOverlapsAndRangesOutsideTheImage) {
    SpaceMap space(100, /*assertOnClash=*/false);
    EXPECT_TRUE(space.reserve("a", 10, 10));
    EXPECT_TRUE(space.reserve("b", 20, 5));  // touching is fine
    EXPECT_FALSE(space.reserve("c", 19, 2)); // clashes with both
    EXPECT_FALSE(space.reserve("d", 95, 10));
    Region region(30, 40);
    EXPECT_EQ(region.take(space, "e", 6), 30);
    // "e" took 30 to 35, which leaves four bytes before 40, too few for six.
    EXPECT_EQ(region.take(space, "f", 6), -1);
    // "c" counts twice, once for each range it hits; "d" and the failed take of "f" add one each.
    EXPECT_EQ(space.clashes().size(), 4u);
}

// Set 0 is what the carried map pictures are drawn for: level palette p colours
// world maps, enemy palette 0 the map sprites.
TEST(DemoImage, WorldMapPalettesFollowTheMapPictureConventions) {
    constexpr uint8_t kGround[8] = {0x2A, 0x37, 0x1B, 0x1A, 0x2B, 0x3C, 0x29, 0x07};
    for (int p = 0; p < 8; ++p) {
        const int32_t pal = smb3::test::kPaletteSets + 16 * p;
        const uint8_t g = kGround[p];
        // The world's ground colour fills the third slot of each group of four; the other slots
        // are the same in all eight palettes.
        const uint8_t expected[16] = {0x0F, 0x0F, g, 0x27, 0x16, 0x0F, g, 0x37,
                                      0x30, 0x0F, g, 0x21, 0x16, 0x0F, g, 0x30};
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(at(pal + c), expected[c]) << "palette " << p << " slot " << c;
    }
    constexpr uint8_t kSprites[16] = {0x0F, 0x0F, 0x30, 0x37, 0x0F, 0x0A, 0x1A, 0x2A,
                                      0x0F, 0x07, 0x17, 0x27, 0x0F, 0x06, 0x16, 0x36};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(at(0x36C62 + c), kSprites[c]) << "sprite slot " << c;
}

TEST(DemoImage, LevelPaletteSetsAreValidAndDistinct) {
    std::set<std::vector<uint8_t>> seen;
    for (int s = 1; s < 16; ++s) {
        const int32_t set = smb3::test::kPaletteSets + 192 * s;
        std::vector<uint8_t> bytes;
        for (int i = 0; i < 192; ++i) {
            const uint8_t c = at(set + i);
            EXPECT_LT(c, 0x40);
            // The mask rejects 0x0D, 0x1D, 0x2D and 0x3D alike.
            EXPECT_NE(c & 0x0F, 0x0D) << "no blacker-than-black";
            bytes.push_back(c);
        }
        EXPECT_TRUE(seen.insert(bytes).second) << "set " << s << " repeats another";
        // Slots 4, 8 and 12 must repeat slot 0, unlike in set 0, where the map pictures give them
        // colours of their own.
        for (int p = 0; p < 8; ++p)
            for (int k = 1; k < 4; ++k)
                EXPECT_EQ(at(set + 16 * p + 4 * k), at(set + 16 * p)) << "background slot";
    }
}

// Tile n of a 2 KB sheet as colour values, decoded as the editor does.
std::array<uint8_t, 64> decodedTile(int32_t sheetOfs, int n) {
    std::array<uint8_t, 64> pix{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // A tile takes 16 bytes: eight rows of the low bit plane, then eight rows of the high
            // one.
            const uint8_t p0 = at(sheetOfs + 16 * n + y), p1 = at(sheetOfs + 16 * n + y + 8);
            // Bit 7 is the leftmost pixel. With p0 = 0x80 and p1 = 0x80, pixel 0 becomes 1 | 1 <<
            // 1 = 3 and the rest of the row 0.
            pix[static_cast<size_t>(y * 8 + x)] =
                static_cast<uint8_t>((p0 >> (7 - x) & 1) | (p1 >> (7 - x) & 1) << 1);
        }
    return pix;
}

TEST(DemoImage, CharacterSheetsHoldVariedTilesAtTheirOffsets) {
    for (int n = 0; n < 23; ++n) {
        SCOPED_TRACE(n);
        const int32_t ofs = smb3::test::kChrBankOfs[static_cast<size_t>(n)];
        // These three sheets hold the upper half of the 256 tile numbers, so their tile 0 is
        // compared with demoTile(0x80).
        const int first = (n == 9 || n == 20 || n == 22) ? 0x80 : 0;
        std::set<std::array<uint8_t, 64>> distinct;
        for (int i = 0; i < 128; ++i) {
            const auto pix = decodedTile(ofs, i);
            EXPECT_EQ(pix, demoTile(first + i));
            distinct.insert(pix);
        }
        EXPECT_GT(distinct.size(), 80u) << "tiles should look different from each other";
    }
    const std::array<uint8_t, 64> blank{};
    EXPECT_EQ(demoTile(0xFC), blank); // the background behind objects
    EXPECT_NE(demoTile(0xB4), blank); // bricks
}

} // namespace
} // namespace smb3::demo::test
