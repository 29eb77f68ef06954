#include "level/chr_sheets.h"

#include "support/documented_offsets.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace smb3::level {
namespace {

// 128 tiles of 16 bytes each: eight rows of plane 0, then eight rows of plane 1.
constexpr int kBankBytes = 2048;

std::unique_ptr<ChrSheets> freshSheets() {
    return std::make_unique<ChrSheets>();
}

// Row r of tile t as its two bit planes.
void putTileRow(std::vector<uint8_t>& bank, int tile, int row, uint8_t plane0, uint8_t plane1) {
    bank[tile * 16 + row] = plane0;
    bank[tile * 16 + row + 8] = plane1;
}

struct PixelCase {
    int x, y, value;
};

// The expected values are slots, not bare colours: colour c in band k (y / 64) is 4k + c, except
// that colour 0 stays 0 in every band. Colour 3 in band 2 is therefore 11.
void expectPixels(const ChrSheets& s, int sheet, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases)
        EXPECT_EQ(s.at(sheet, c.x, c.y), c.value)
            << "sheet " << sheet << " at (" << c.x << ", " << c.y << ")";
}

TEST(DecodeChrBank, GivesTheTopLeftPixelColourThreeAndItsBandCopies) {
    std::vector<uint8_t> bank(kBankBytes, 0);
    bank[0] = 0x80; // plane 0 of tile 0, row 0
    bank[8] = 0x80; // plane 1 of tile 0, row 0
    auto s = freshSheets();
    decodeChrBank(*s, 4, bank);
    // The high bit is set in both planes, which gives 1 + 2 = 3; each band further down adds 4.
    expectPixels(*s, 4, {{0, 0, 3}, {0, 64, 7}, {0, 128, 11}, {0, 192, 15}});
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(s->at(4, x, 0), 0) << "x " << x;
    EXPECT_TRUE(s->chrLoaded[4]);
    EXPECT_FALSE(s->chrLoaded[3]);
}

TEST(DecodeChrBank, LaysTilesOutSixteenPerRowWithTheLeftPixelInTheHighBit) {
    std::vector<uint8_t> bank(kBankBytes, 0);
    // 0x25 is 37 = 2 * 16 + 5, so column 5 and tile row 2; its pixel row 3 is y = 19. Read from
    // the high bit, the planes give the colours 1, 2, 3, 0.
    putTileRow(bank, 0x25, 3, 0b1010'0000, 0b0110'0000); // tile 25 sits at (40, 16)
    putTileRow(bank, 0x7F, 7, 0x01, 0x01);               // last pixel of the last tile
    putTileRow(bank, 0x10, 0, 0x00, 0x80);               // first tile of the second row
    auto s = freshSheets();
    decodeChrBank(*s, 0, bank);
    expectPixels(*s, 0,
                 {{40, 19, 1},
                  {41, 19, 2},
                  {42, 19, 3},
                  {43, 19, 0},
                  {40, 18, 0},
                  {40, 19 + 64, 5},
                  {41, 19 + 128, 10},
                  {42, 19 + 192, 15},
                  {127, 63, 3},
                  {127, 127, 7},
                  {127, 191, 11},
                  {127, 255, 15},
                  {126, 63, 0},
                  {0, 8, 2},
                  {0, 72, 6},
                  {0, 136, 10},
                  {0, 200, 14},
                  {0, 0, 0}});
}

// The first bank fills the sheet with colour 3, so the second decoding must write its zeros too
// and not skip them.
TEST(DecodeChrBank, DecodingNewDataLeavesNothingOfTheOldPicture) {
    auto s = freshSheets();
    decodeChrBank(*s, 2, std::vector<uint8_t>(kBankBytes, 0xFF));
    decodeChrBank(*s, 2, std::vector<uint8_t>(kBankBytes, 0x00));
    for (int y = 0; y < kSheetHeight; ++y)
        for (int x = 0; x < kSheetWidth; ++x)
            ASSERT_EQ(s->at(2, x, y), 0) << "(" << x << ", " << y << ")";
}

TEST(DecodeChrBank, WritesOnlyItsOwnSheet) {
    auto s = freshSheets();
    decodeChrBank(*s, 5, std::vector<uint8_t>(kBankBytes, 0xFF));
    for (int sheet : {4, 6})
        for (int y = 0; y < kSheetHeight; ++y)
            for (int x = 0; x < kSheetWidth; ++x)
                ASSERT_EQ(s->at(sheet, x, y), 0)
                    << "sheet " << sheet << " (" << x << ", " << y << ")";
    // Shows that sheet 5 really was filled; without it, a decoder that wrote nothing would pass.
    expectPixels(*s, 5, {{0, 0, 3}, {127, 255, 15}});
}

TEST(ReadChrSheet, DecodesTheBankAtTheSheetsOffset) {
    const int32_t sheet3 = test::kChrBankOfs[3];
    std::vector<uint8_t> image(static_cast<size_t>(sheet3) + kBankBytes, 0);
    image[sheet3 + 0x11 * 16 + 2] = 0x40; // tile 11, row 2, second pixel: colour 1
    test::TempDir dir;
    const std::string path = dir.file("chr.nes");
    test::writeFile(path, image);
    auto file = rom::RomFile::open(path, nullptr);
    ASSERT_TRUE(file);
    auto s = freshSheets();
    readChrSheet(*s, 3, *file);
    EXPECT_TRUE(s->chrLoaded[3]);
    expectPixels(*s, 3, {{9, 10, 1}, {9, 74, 5}, {8, 10, 0}, {9, 11, 0}});
}

TEST(ReadChrSheet, ReadsPastTheEndOfTheImageAsAllOnes) {
    const int32_t sheet0 = test::kChrBankOfs[0];
    test::TempDir dir;
    const std::string path = dir.file("short.nes");
    test::writeFile(path, std::vector<uint8_t>(static_cast<size_t>(sheet0), 0));
    auto file = rom::RomFile::open(path, nullptr);
    ASSERT_TRUE(file);
    auto s = freshSheets();
    readChrSheet(*s, 0, *file);
    expectPixels(*s, 0, {{0, 0, 3}, {127, 63, 3}, {64, 100, 7}, {5, 150, 11}, {127, 255, 15}});
}

TEST(GfxSets, NameTheTwoSheetsOfEachGraphicSet) {
    GraphicSetBanks banks{};
    initGraphicSets(banks);
    struct Case {
        int set, first, second;
    };
    const Case cases[] = {
        {0, 0, 0},    {1, 1, 20},   {5, 5, 20},   {6, 5, 20},   {7, 6, 22},   {8, 5, 20},
        {10, 8, 9},   {14, 3, 20},  {17, 6, 22},  {18, 5, 20},  {22, 18, 22}, {23, 19, 20},
        {24, 20, 20}, {28, 21, 20}, {30, 22, 20}, {31, 20, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(banks[c.set][0], c.first) << "graphic set " << c.set;
        EXPECT_EQ(banks[c.set][1], c.second) << "graphic set " << c.set;
    }
    for (int set = 1; set < 32; ++set) {
        const int second = banks[set][1];
        EXPECT_TRUE(second == 9 || second == 20 || second == 22) << "graphic set " << set;
        EXPECT_LT(banks[set][0], kSheetCount) << "graphic set " << set;
    }
}

} // namespace
} // namespace smb3::level
