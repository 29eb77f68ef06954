#include <gtest/gtest.h>

#include "picture_slots.h"
#include "resources/baked_pictures.h"
#include "resources/carried_pictures.h"

#include <string>

namespace smb3::resources::test {
namespace {

constexpr uint32_t kOpaque = 0x000000;
constexpr uint32_t kClear = 0xFFFFFF;

TEST(CarriedPictures, HaveTheSizesTheDrawingCopiesFrom) {
    struct Case {
        const char* name;
        Picture picture;
        int width, height;
    };
    const Case cases[] = {
        {"map tile sheet", makeMapTileSheet(), 256, 256},
        {"map sprite sheet", makeMapSpriteSheet(), 256, 48},
        {"map frame", makeMapFrame(), 256, 224},
        {"font", makeFont(), 128, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.picture.width, c.width) << c.name;
        EXPECT_EQ(c.picture.height, c.height) << c.name;
        EXPECT_EQ(c.picture.pixels.size(), static_cast<size_t>(c.width) * c.height) << c.name;
    }
}

// Frame and font are coloured with the world palette, sprites with the enemy
// palette whose slots 4, 8 and 12 are unused; the font is white on black.
TEST(CarriedPictures, GreyPicturesUseOnlyTheirAgreedSlots) {
    struct Case {
        const char* name;
        Picture picture;
        int rows;
        uint16_t allowed; // bit s set: slot s may occur
    };
    const Case cases[] = {
        {"map frame", makeMapFrame(), 224, 0xEEEE},
        {"font", makeFont(), 128, (1 << 1) | (1 << 15)},
        {"map sprites", makeMapSpriteSheet(), 16, 0xEEEF},
    };
    for (const Case& c : cases)
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.picture.width; ++x) {
                const int s = slotAt(c.picture, x, y);
                ASSERT_TRUE(s >= 0 && (c.allowed >> s & 1))
                    << c.name << " at (" << x << ", " << y << ") has slot " << s;
            }
}

// Drawing a sprite ANDs the mask into the view, then ORs the coloured sprite in;
// this only works if the mask is black exactly where the sprite has colour.
TEST(MapSpriteSheet, MasksAreBlackExactlyWhereTheSpriteIsDrawn) {
    const Picture sheet = makeMapSpriteSheet();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint32_t mask = sheet.at(x, 16 + y) & 0xFFFFFF;
            ASSERT_TRUE(mask == kOpaque || mask == kClear) << "mask at (" << x << ", " << y << ")";
            EXPECT_EQ(mask == kOpaque, slotAt(sheet, x, y) != 0)
                << "sprite type " << x / 16 + 1 << " at (" << x % 16 << ", " << y << ")";
        }
}

TEST(MapSpriteSheet, EverySpriteIsVisibleAndDiffersFromTheOthers) {
    const Picture sheet = makeMapSpriteSheet();
    for (int t = 0; t < 16; ++t) {
        EXPECT_GT(slotsIn(sheet, t * 16, 0, 16, 16).size(), 2u) << "sprite type " << t + 1;
        for (int u = t + 1; u < 16; ++u)
            EXPECT_FALSE(sameBlock(sheet, t * 16, 0, u * 16, 0, 16))
                << "sprite types " << t + 1 << " and " << u + 1;
    }
}

// The player's figure is ORed in its own colours after its mask: it must be
// black wherever the mask keeps the view, and it must show some colour.
TEST(MapSpriteSheet, PlayerFigureStaysInsideItsMask) {
    const Picture sheet = makeMapSpriteSheet();
    int coloured = 0;
    for (int y = 32; y < 48; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t mask = sheet.at(16 + x, y) & 0xFFFFFF;
            const uint32_t figure = sheet.at(x, y) & 0xFFFFFF;
            ASSERT_TRUE(mask == kOpaque || mask == kClear) << "mask at (" << x << ", " << y << ")";
            if (mask == kClear) {
                EXPECT_EQ(figure, 0u) << "figure outside its mask at (" << x << ", " << y << ")";
            }
            coloured += figure != 0;
        }
    EXPECT_GT(coloured, 40);
}

TEST(Font, DigitsAndLettersAreDistinctWhiteGlyphs) {
    const Picture font = makeFont();
    struct Cell {
        std::string name;
        int x, y;
    };
    std::vector<Cell> cells;
    for (int d = 0; d < 10; ++d)
        cells.push_back({"digit " + std::to_string(d), 8 * d, 24});
    for (int i = 0; i < 26; ++i)
        cells.push_back(
            {std::string("letter ") + static_cast<char>('A' + i), i % 16 * 8, 32 + i / 16 * 8});
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(slotsIn(font, cells[i].x, cells[i].y, 8, 8), (std::set<int>{1, 15}))
            << cells[i].name;
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(sameBlock(font, cells[i].x, cells[i].y, cells[j].x, cells[j].y, 8))
                << cells[i].name << " and " << cells[j].name;
    }
}

TEST(MapFrame, KeepsTheWorldDigitPlaceBlankAndBordersTheMap) {
    const Picture frame = makeMapFrame();
    // The font cell copied there has a black background, so the place must be
    // black too, or a rim would show round the digit.
    EXPECT_EQ(slotsIn(frame, 48, 194, 8, 8), std::set<int>{1});
    // A coloured border runs along both sides of the map area (x 16-239).
    for (int y = 30; y < 170; ++y) {
        EXPECT_NE(slotAt(frame, 13, y), 1) << "left border at y " << y;
        EXPECT_NE(slotAt(frame, 242, y), 1) << "right border at y " << y;
    }
}

TEST(BakedPictures, AreThePicturesTheGeneratorsDraw) {
    EXPECT_EQ(bakedMapTileSheet().pixels, makeMapTileSheet().pixels);
    EXPECT_EQ(bakedMapSpriteSheet().pixels, makeMapSpriteSheet().pixels);
    EXPECT_EQ(bakedMapFrame().pixels, makeMapFrame().pixels);
    EXPECT_EQ(bakedFont().pixels, makeFont().pixels);
    EXPECT_EQ(bakedMapFrame().height, 224);
}

TEST(BakedPictures, UnpackFillsAShortListOfRunsWithBlack) {
    const uint32_t runs[] = {2, 0x111111, 1, 0x222222};
    const Picture p = unpack(2, 2, runs);
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0x111111, 0x111111, 0x222222, 0}));
}

} // namespace
} // namespace smb3::resources::test
