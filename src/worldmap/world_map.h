#pragma once

#include <array>
#include <cstdint>

#include "rom/rom_file.h"

namespace smb3::worldmap {

constexpr int kWorldCount = 9;   // worlds 1-9
constexpr int kSpriteWorlds = 8; // worlds 1-8 have map sprites; world 9 has none
constexpr int kMapRows = 9;
constexpr int kViewColumns = 16;  // the map view shows one screen: 16 columns
constexpr int kTilePixels = 16;   // a map square
constexpr int kMapColumns = 128;  // at most 8 screens of 16 columns
constexpr int kScreenBytes = 144; // 9 rows of 16 tiles
constexpr int kMaxLayoutBytes = 8 * kScreenBytes;
constexpr int kMaxPointers = 256;
constexpr int kSpriteSlots = 9;
constexpr uint8_t kLayoutEnd = 0xFF; // the byte that ends a layout in the file

// The world being edited: layout, map pointers and map sprites, as loaded from the
// image and changed by editing. Only one world is held at a time.
struct WorldMap {
    int curWorld = 1; // 1-9

    std::array<std::array<uint8_t, kMapColumns>, kMapRows> mapTile{}; // [row][column]
    int mapMaxScroll = 0; // largest left column of the 16-column view

    // Map pointers, index 0 to mptCount - 1. A row is signed: a record whose row
    // nibble is 0 or 1 keeps nibble - 2 so that saving writes the nibble back.
    int mptCount = 0;
    std::array<int8_t, kMaxPointers> mptRow{};
    std::array<uint8_t, kMaxPointers> mptObjSet{};
    std::array<uint8_t, kMaxPointers> mptScrCol{};   // screen * 16 + column
    std::array<int32_t, kMaxPointers> mptEnemyOfs{}; // file offsets
    std::array<int32_t, kMaxPointers> mptObjOfs{};
    int mptSel = 0;

    // Map sprites of worlds 1-8 (world 9 keeps the previous world's).
    std::array<uint8_t, kSpriteSlots> mspY{};
    std::array<uint16_t, kSpriteSlots> mspX{}; // pixels over the whole map
    std::array<uint8_t, kSpriteSlots> mspType{};
    std::array<uint8_t, kSpriteSlots> mspItem{};
    int mspSel = 0;

    int screens() const { return mapMaxScroll / kViewColumns + 1; }
    int mapWidthColumns() const { return mapMaxScroll + kViewColumns; }
    int lastColumn() const { return mapWidthColumns() - 1; }
    bool hasSprites() const { return curWorld >= 1 && curWorld <= kSpriteWorlds; }
    bool operator==(const WorldMap&) const = default;
};

// The last column the map view shows when its left column is `scroll`.
constexpr int lastViewColumn(int scroll) {
    return scroll + kViewColumns - 1;
}

// True when map pointer i leads to a level: world 9's pointers lead to other worlds,
// and a pointer of the world map set or the Spade bonus set to no level at all.
bool pointerLeadsToLevel(const WorldMap& map, int i);

// File offset of the pointer to sprite table t (0-4) of world w (1-8).
int32_t spriteTablePointerOfs(int table, int world);

// Steps of loading a world that read the image: the layout (mapTile filled with 0xFE
// first), the sprites of worlds 1-8 and mapMaxScroll. Resets mptSel and mspSel.
void readlayout(WorldMap& map, const rom::RomFile& file);
void readpointers(WorldMap& map, const rom::RomFile& file);

// The writes of the Save command in the map modes. savepointers sorts the records
// in memory first (by screen, row, column).
rom::RomPatch savemap(const WorldMap& map, const rom::RomFile& file);
rom::RomPatch savepointers(WorldMap& map, const rom::RomFile& file);
// The writes of the pointer records in the order they are held, unsorted.
rom::RomPatch pointerRecordWrites(const WorldMap& map);

// The number of pointer records a count byte stands for (35 stands for 41).
int pointerRecordCount(uint8_t countByte);

} // namespace smb3::worldmap
