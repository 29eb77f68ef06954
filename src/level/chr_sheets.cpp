#include "level/chr_sheets.h"

#include "game/header_fields.h"
#include "level/level_data.h"
#include "rom/offsets.h"

namespace smb3::level {

namespace {

constexpr int kChrBankBytes = 2048; // 128 tiles of 16 bytes
constexpr int kTileRows = 64;       // rows of one band: 8 rows of 16 tiles

// [graphic set] = {sheet of tiles 00-7F, sheet of tiles 80-FF}.
// clang-format off
constexpr GraphicSetBanks kGraphicSetBanks = {{
    {0, 0},   {1, 20},  {2, 20},  {3, 20},  {4, 20},  {5, 20},  {5, 20},  {6, 22},  //  0-7
    {5, 20},  {7, 20},  {8, 9},   {10, 20}, {11, 20}, {12, 20}, {3, 20},  {13, 20}, //  8-15
    {14, 20}, {6, 22},  {5, 20},  {15, 20}, {16, 20}, {17, 20}, {18, 22}, {19, 20}, // 16-23
    {20, 20}, {20, 20}, {20, 20}, {20, 20}, {21, 20}, {20, 20}, {22, 20}, {20, 20}, // 24-31
}};
// clang-format on

// A bank read short (past the end of the image) reads as 0xFF, as the image does.
uint8_t bankByte(const std::vector<uint8_t>& bank, int index) {
    return index < static_cast<int>(bank.size()) ? bank[index] : 0xFF;
}

} // namespace

void initGraphicSets(GraphicSetBanks& banks) {
    banks = kGraphicSetBanks;
}

const std::array<uint8_t, 2>& levelSheets(const GraphicSetBanks& banks, const LevelState& lvl) {
    return banks[game::headerField(lvl.header, game::HeaderField::GraphicSet)];
}

void decodeChrBank(ChrSheets& sheets, int n, const std::vector<uint8_t>& bank2k) {
    for (int y = 0; y < kTileRows; ++y)
        for (int x = 0; x < kSheetWidth; ++x) {
            const int tile = x / 8 + 16 * (y / 8);
            const int plane0 = bankByte(bank2k, tile * 16 + y % 8);
            const int plane1 = bankByte(bank2k, tile * 16 + y % 8 + 8);
            const int bit = 7 - x % 8; // the leftmost pixel is the most significant bit
            const int c = ((plane0 >> bit) & 1) | (((plane1 >> bit) & 1) << 1);
            sheets.at(n, x, y) = static_cast<uint8_t>(c);
            // Band k is the same picture in palette slots 4k + c. A transparent pixel
            // is written as 0 too, so decoding changed data again leaves nothing of
            // the old picture in the bands.
            for (int k = 1; k <= 3; ++k)
                sheets.at(n, x, y + kTileRows * k) = static_cast<uint8_t>(c == 0 ? 0 : 4 * k + c);
        }
    sheets.chrLoaded[n] = true;
}

void readChrSheet(ChrSheets& sheets, int n, const rom::RomFile& file) {
    decodeChrBank(sheets, n, file.readBlock(rom::offsetTables().chrBankOfs[n], kChrBankBytes));
}

} // namespace smb3::level
