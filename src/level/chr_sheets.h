#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rom/rom_file.h"

namespace smb3::level {

constexpr int kSheetCount = 23;
constexpr int kSheetWidth = 128;  // pixels
constexpr int kSheetHeight = 256; // four bands of 64 rows, one per sub-palette

// graphicSetBanks[graphic set][half]: the sheet giving tiles 0x00-0x7F (half 0) and
// 0x80-0xFF (half 1) of a level with that graphic set.
using GraphicSetBanks = std::array<std::array<uint8_t, 2>, 32>;

void initGraphicSets(GraphicSetBanks& banks);

struct LevelState;
// The two sheets of the level's graphic set (a field of its header).
const std::array<uint8_t, 2>& levelSheets(const GraphicSetBanks& banks, const LevelState& lvl);

// Decoded CHR sheets: per sheet, 128 x 256 palette slot values, row by row.
// Rows 0-63 hold the 128 tiles (colour values 0-3); band k (rows 64k..64k+63)
// holds the same tiles with every non-zero value c stored as 4k + c.
struct ChrSheets {
    std::vector<uint8_t> chrPix =
        std::vector<uint8_t>(static_cast<size_t>(kSheetCount) * kSheetWidth * kSheetHeight, 0);
    std::array<bool, kSheetCount> chrLoaded{};

    uint8_t at(int sheet, int x, int y) const {
        return chrPix[(static_cast<size_t>(sheet) * kSheetHeight + y) * kSheetWidth + x];
    }
    uint8_t& at(int sheet, int x, int y) {
        return chrPix[(static_cast<size_t>(sheet) * kSheetHeight + y) * kSheetWidth + x];
    }
};

// Decodes the 2 KB bank of sheet n (standard NES planar tiles) into the sheet.
void decodeChrBank(ChrSheets& sheets, int n, const std::vector<uint8_t>& bank2k);

// readChrSheet: reads the bank of sheet n from the open image and decodes it.
void readChrSheet(ChrSheets& sheets, int n, const rom::RomFile& file);

} // namespace smb3::level
