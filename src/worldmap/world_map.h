#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/record_list.h"
#include "game/record_selection.h"
#include "game/view_size.h"
#include "rom/rom_file.h"

namespace smb3::worldmap {

constexpr int kWorldCount = 9;   // worlds 1-9
constexpr int kSpriteWorlds = 8; // worlds 1-8 have map sprites; world 9 has none
constexpr int kMapRows = 9;
constexpr int kMapPixelRows = kMapRows * game::kBlockPixels; // view pixel rows 0-143
constexpr int kViewColumns = 16;  // a screen of the map, as the game shows it
constexpr int kMapColumns = 128;  // at most 8 screens of 16 columns
constexpr int kScreenBytes = 144; // 9 rows of 16 tiles
constexpr int kMaxLayoutBytes = 8 * kScreenBytes;
constexpr int kMaxPointers = 256;
constexpr int kSpriteSlots = 9;
constexpr uint8_t kLayoutEnd = 0xFF; // the byte that ends a layout in the file
// A sprite's yPixels count from two squares above the map's row 0: the sprite of
// row r stands at 32 + 16r.
constexpr int kSpriteYBias = 2 * game::kBlockPixels;

// One map pointer: the square of a level's entrance and where that level's records
// are. A row is signed: a record whose row nibble is 0 or 1 keeps nibble - 2 so that
// saving writes the nibble back.
struct MapPointer {
    int32_t enemyOfs = 0; // file offsets
    int32_t objectOfs = 0;
    int8_t row = 0;
    uint8_t objectSet = 0;
    uint8_t screenColumn = 0; // screen * 16 + column
    uint8_t spare = 0;        // always 0: rounds the record up without padding

    bool operator==(const MapPointer&) const = default;
};

// One map sprite of worlds 1-8.
struct MapSprite {
    uint16_t xPixels = 0; // over the whole map
    uint8_t yPixels = 0;
    uint8_t type = 0;
    uint8_t item = 0;
    uint8_t spare = 0; // always 0: rounds the record up without padding

    bool operator==(const MapSprite&) const = default;
};

using PointerList = game::RecordList<MapPointer, kMaxPointers>;
using SpriteSlots = std::array<MapSprite, kSpriteSlots>;

// What Save writes of a world: the layout, its scroll limit, the map pointers and the
// map sprites. Every byte of it is a value (no padding), so that it can be taken and
// compared as bytes whole.
struct WorldContent {
    std::array<std::array<uint8_t, kMapColumns>, kMapRows> tiles{}; // [row][column]
    int32_t maxScroll = 0;          // largest left column of the 16-column view
    PointerList pointers;           // index 0 to size() - 1
    SpriteSlots sprites{};          // worlds 1-8 (world 9 keeps the previous world's)
    std::array<uint8_t, 2> spare{}; // always 0: rounds the struct up without padding

    bool operator==(const WorldContent&) const = default;
};

// The world being edited, as loaded from the image and changed by editing, with its
// selections. Only one world is held at a time.
struct WorldMap : WorldContent {
    int curWorld = 1; // 1-9
    game::RecordSelection pointerSelection;
    game::RecordSelection spriteSelection;

    int screens() const { return maxScroll / kViewColumns + 1; }
    int mapWidthColumns() const { return maxScroll + kViewColumns; }
    int lastColumn() const { return mapWidthColumns() - 1; }
    // The largest left column of a view `viewColumns` wide: maxScroll for the game's
    // 16 columns, 0 when the view holds the whole map.
    int maxScrollFor(int viewColumns) const {
        return mapWidthColumns() > viewColumns ? mapWidthColumns() - viewColumns : 0;
    }
    bool hasSprites() const { return curWorld >= 1 && curWorld <= kSpriteWorlds; }
    // The sprite slots the world uses: all of them in worlds 1-8, none in world 9.
    int spriteCount() const { return hasSprites() ? kSpriteSlots : 0; }
    bool operator==(const WorldMap&) const = default;
};

// The last column a map view `columns` wide shows when its left column is `scroll`.
constexpr int lastViewColumn(int scroll, int columns = kViewColumns) {
    return scroll + columns - 1;
}

// True when map pointer i leads to a level: world 9's pointers lead to other worlds,
// and a pointer of the world map set or the Spade bonus set to no level at all.
bool pointerLeadsToLevel(const WorldMap& map, int i);
// Why map pointer i leads to no level ("world 9's pointers lead to worlds, not
// levels"); empty when it leads to one.
std::string whyNoLevel(const WorldMap& map, int i);

// File offset of the pointer to sprite table t (0-4) of world w (1-8).
int32_t spriteTablePointerOfs(int table, int world);

// Steps of loading a world that read the image: the layout (tiles filled with 0xFE
// first), the sprites of worlds 1-8 and maxScroll. Resets both selections.
void readMapLayout(WorldMap& map, const rom::RomFile& file);
void readMapPointers(WorldMap& map, const rom::RomFile& file);
// World `world` (1-9) as the image holds it: both steps on a new WorldMap.
WorldMap readWorldMap(const rom::RomFile& file, int world);

// The writes of the Save command in the map modes. pointerSaveWrites sorts the records
// in memory first (by screen, row, column).
rom::RomPatch mapSaveWrites(const WorldMap& map, const rom::RomFile& file);
rom::RomPatch pointerSaveWrites(WorldMap& map, const rom::RomFile& file);
// The writes of the pointer records in the order they are held, unsorted.
rom::RomPatch pointerRecordWrites(const WorldMap& map);

// Where the two words of map pointer i of world w stand in `file`, whose count byte
// gives the size of the world's pointer block: file offsets of its enemy and object
// words (16-bit CPU pointers), and the object set its first byte gives.
struct PointerWords {
    int32_t enemyWordOfs = 0;
    int32_t objectWordOfs = 0;
    int objectSet = 0;
};
PointerWords pointerWords(const rom::RomFile& file, int world, int i);

// The number of pointer records a count byte stands for (35 stands for 41).
int pointerRecordCount(uint8_t countByte);

} // namespace smb3::worldmap
