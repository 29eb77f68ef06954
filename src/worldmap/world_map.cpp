/*
 * Moves one world's map between the ROM image and the WorldMap in memory. The read functions fill
 * the model for map.curWorld, which the caller sets first; the save functions change no file but
 * return a RomPatch of byte writes. Loading and saving share layoutRow and layoutColumn for
 * squares, and the same table order for sprites. A pointer block is stored by field: the count
 * byte, n row/set bytes, n column bytes, n enemy words, then n object words, so a record's offsets
 * depend on n.
 */
#include "worldmap/world_map.h"

#include <algorithm>

#include "game/object_sets.h"
#include "rom/offsets.h"

namespace smb3::worldmap {

namespace {

// The file stores a layout screen by screen, row by row within a screen. Byte 150 is the seventh
// byte of the second screen: 150 / 16 = 9, and 9 % 9 gives row 0.
int layoutRow(int k) {
    return (k / 16) % kMapRows;
}
// The screen number adds 16 columns: byte 150 gives 150 % 16 = 6 plus 16 * 1, so column 22.
int layoutColumn(int k) {
    return (k % 16) + 16 * (k / kScreenBytes);
}

// Adding 2 makes the lowest row, -2, count as 0, so row and column together stay below 4096 and
// cannot spill into the screen part. Column byte 0x13 with row 0 gives 4096 + 32 + 3 = 4131.
int pointerSortKey(const WorldMap& m, int i) {
    // screen (high nibble of the column byte), then row, then column within the screen
    return (m.mptScrCol[i] >> 4) * 4096 + (m.mptRow[i] + 2) * 16 + (m.mptScrCol[i] & 15);
}

// A record is spread over five parallel arrays, so its fields have to move together.
void swapPointers(WorldMap& m, int i, int j) {
    std::swap(m.mptRow[i], m.mptRow[j]);
    std::swap(m.mptObjSet[i], m.mptObjSet[j]);
    std::swap(m.mptScrCol[i], m.mptScrCol[j]);
    std::swap(m.mptEnemyOfs[i], m.mptEnemyOfs[j]);
    std::swap(m.mptObjOfs[i], m.mptObjOfs[j]);
}

} // namespace

// Tables hold eight 2-byte pointers, hence the step of 16. World 9 would land on the next table's
// first entry, so callers test hasSprites() first.
int32_t spriteTablePointerOfs(int table, int world) {
    return rom::kMapSpritePointerBase + 16 * table + 2 * (world - 1);
}

int pointerRecordCount(uint8_t countByte) {
    return countByte == 35 ? 41 : countByte;
}

void readlayout(WorldMap& map, const rom::RomFile& file) {
    const auto& t = rom::offsetTables();
    map.mptSel = 0;
    map.mspSel = 0;
    // Squares a short layout does not cover must not show the previous world.
    for (auto& row : map.mapTile)
        row.fill(0xFE);
    const int start = t.tblWorldMapPos[map.curWorld];
    // Counting the end byte still gives whole screens: two screens make 289 bytes, 289 / 144 = 2,
    // and the scroll limit becomes 16.
    int bytesRead = 0; // end byte included
    for (int k = 0; k < kMaxLayoutBytes; ++k) {
        const uint8_t v = file.read8(start + k);
        bytesRead = k + 1;
        if (v == kLayoutEnd)
            break;
        map.mapTile[layoutRow(k)][layoutColumn(k)] = v;
    }
    if (map.hasSprites()) {
        for (int i = 0; i < kSpriteSlots; ++i) {
            auto tableByte = [&](int table) {
                const uint16_t ptr = file.read16(spriteTablePointerOfs(table, map.curWorld));
                return file.read8(rom::spriteTablePointerToFile(ptr) + i);
            };
            map.mspY[i] = tableByte(0);
            // Table 1 holds the high byte and table 2 the low one: 1 and 32 give pixel 288, on the
            // second screen.
            map.mspX[i] = static_cast<uint16_t>(tableByte(1) * 256 + tableByte(2));
            map.mspType[i] = tableByte(3);
            map.mspItem[i] = tableByte(4);
        }
    }
    // A layout shorter than one screen still scrolls nowhere rather than wrapping.
    map.mapMaxScroll = std::max(0, kViewColumns * (bytesRead / kScreenBytes - 1));
}

void readpointers(WorldMap& map, const rom::RomFile& file) {
    const int s = rom::offsetTables().tblMapPtrPos[map.curWorld];
    // The translated count also sets the distance between the fields. With 41 records, columns
    // start at s + 42, enemy words at s + 83 and object words at s + 165.
    const int n = pointerRecordCount(file.read8(s));
    map.mptCount = n;
    for (int i = 0; i < kMaxPointers; ++i) {
        if (i >= n) {
            // Stale records of another world must never be reachable.
            map.mptRow[i] = 0;
            map.mptObjSet[i] = 0;
            map.mptScrCol[i] = 0;
            map.mptEnemyOfs[i] = 0;
            map.mptObjOfs[i] = 0;
            continue;
        }
        const uint8_t rowSet = file.read8(s + 1 + i);
        map.mptRow[i] = static_cast<int8_t>((rowSet >> 4) - 2);
        map.mptObjSet[i] = rowSet & 15;
        map.mptScrCol[i] = file.read8(s + 1 + n + i);
        map.mptEnemyOfs[i] = rom::enemyPointerToFile(file.read16(s + 1 + 2 * n + 2 * i));
        // The object pointer's file offset depends on the object set, so mptObjSet has to be
        // decoded before this.
        map.mptObjOfs[i] =
            rom::objectPointerToFile(file.read16(s + 1 + 4 * n + 2 * i), map.mptObjSet[i]);
    }
    map.mptSel = 0;
}

rom::RomPatch savemap(const WorldMap& map, const rom::RomFile& file) {
    rom::RomPatch patch;
    const int start = rom::offsetTables().tblWorldMapPos[map.curWorld];
    // Walk the layout as loading does; the end byte stays and nothing beyond the
    // squares the model holds is written.
    for (int k = 0; k < kMaxLayoutBytes; ++k) {
        if (file.read8(start + k) == kLayoutEnd)
            break;
        uint8_t tile = map.mapTile[layoutRow(k)][layoutColumn(k)];
        if (tile == kLayoutEnd)
            tile = 0xFE; // it would end the layout here
        patch.put8(start + k, tile);
    }
    if (map.hasSprites()) {
        for (int t = 0; t < 5; ++t) {
            const int32_t table =
                rom::spriteTablePointerToFile(file.read16(spriteTablePointerOfs(t, map.curWorld)));
            for (int i = 0; i < kSpriteSlots; ++i) {
                // The order must match the table numbers readlayout uses: Y, X high, X low, type,
                // item.
                const uint8_t values[5] = {map.mspY[i], static_cast<uint8_t>(map.mspX[i] >> 8),
                                           static_cast<uint8_t>(map.mspX[i] & 0xFF), map.mspType[i],
                                           map.mspItem[i]};
                patch.put8(table + i, values[t]);
            }
        }
    }
    return patch;
}

// Reorders the records in the map itself, so indices held from before the call may name other
// records. The image is not read: the position comes from the offset tables and the count from
// mptCount.
rom::RomPatch savepointers(WorldMap& map, const rom::RomFile& file) {
    const int n = map.mptCount;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (pointerSortKey(map, i) > pointerSortKey(map, j))
                swapPointers(map, i, j);
    (void)file;
    return pointerRecordWrites(map);
}

// Reverses readpointers field by field. The count byte is not written, so a stored 35 goes on
// standing for 41 records.
rom::RomPatch pointerRecordWrites(const WorldMap& map) {
    const int n = map.mptCount;
    const int s = rom::offsetTables().tblMapPtrPos[map.curWorld];
    rom::RomPatch patch;
    for (int i = 0; i < n; ++i) {
        // Row 1 with set 1 becomes 0x31; the added 2 undoes the subtraction made on loading.
        patch.put8(s + 1 + i,
                   static_cast<uint8_t>(((map.mptRow[i] + 2) & 15) * 16 + (map.mptObjSet[i] & 15)));
        patch.put8(s + 1 + n + i, map.mptScrCol[i]);
        patch.put16(s + 1 + 2 * n + 2 * i,
                    static_cast<uint16_t>(rom::fileToEnemyPointer(map.mptEnemyOfs[i]) & 0xFFFF));
        patch.put16(s + 1 + 4 * n + 2 * i,
                    static_cast<uint16_t>(
                        rom::fileToObjectPointer(map.mptObjOfs[i], map.mptObjSet[i]) & 0xFFFF));
    }
    return patch;
}

bool pointerLeadsToLevel(const WorldMap& map, int i) {
    return map.curWorld != kWorldCount &&
           game::objectSet(map.mptObjSet[static_cast<size_t>(i)]).hasLevels;
}

} // namespace smb3::worldmap
