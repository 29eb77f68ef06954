#include "worldmap/world_map.h"

#include <algorithm>

#include "game/object_sets.h"
#include "rom/offsets.h"

namespace smb3::worldmap {

namespace {

int layoutRow(int k) {
    return (k / 16) % kMapRows;
}
int layoutColumn(int k) {
    return (k % 16) + 16 * (k / kScreenBytes);
}

int pointerSortKey(const MapPointer& p) {
    // screen (high nibble of the column byte), then row, then column within the screen
    return (p.screenColumn >> 4) * 4096 + (p.row + 2) * 16 + (p.screenColumn & 15);
}

} // namespace

int32_t spriteTablePointerOfs(int table, int world) {
    return rom::kMapSpritePointerBase + 16 * table + 2 * (world - 1);
}

int pointerRecordCount(uint8_t countByte) {
    return countByte == 35 ? 41 : countByte;
}

void readlayout(WorldMap& map, const rom::RomFile& file) {
    const auto& t = rom::offsetTables();
    map.pointerSelection.select(0);
    map.spriteSelection.select(0);
    // Squares a short layout does not cover must not show the previous world.
    for (auto& row : map.tiles)
        row.fill(0xFE);
    const int start = t.tblWorldMapPos[map.curWorld];
    int bytesRead = 0; // end byte included
    for (int k = 0; k < kMaxLayoutBytes; ++k) {
        const uint8_t v = file.read8(start + k);
        bytesRead = k + 1;
        if (v == kLayoutEnd)
            break;
        map.tiles[layoutRow(k)][layoutColumn(k)] = v;
    }
    if (map.hasSprites()) {
        for (int i = 0; i < kSpriteSlots; ++i) {
            auto tableByte = [&](int table) {
                const uint16_t ptr = file.read16(spriteTablePointerOfs(table, map.curWorld));
                return file.read8(rom::spriteTablePointerToFile(ptr) + i);
            };
            MapSprite& sprite = map.sprites[static_cast<size_t>(i)];
            sprite.yPixels = tableByte(0);
            sprite.xPixels = static_cast<uint16_t>(tableByte(1) * 256 + tableByte(2));
            sprite.type = tableByte(3);
            sprite.item = tableByte(4);
        }
    }
    // A layout shorter than one screen still scrolls nowhere rather than wrapping.
    map.maxScroll = std::max(0, kViewColumns * (bytesRead / kScreenBytes - 1));
}

void readpointers(WorldMap& map, const rom::RomFile& file) {
    const int s = rom::offsetTables().tblMapPtrPos[map.curWorld];
    const int n = pointerRecordCount(file.read8(s));
    map.pointers.clear(); // stale records of another world must never be reachable
    for (int i = 0; i < n; ++i) {
        const uint8_t rowSet = file.read8(s + 1 + i);
        MapPointer p;
        p.row = static_cast<int8_t>((rowSet >> 4) - 2);
        p.objectSet = rowSet & 15;
        p.screenColumn = file.read8(s + 1 + n + i);
        p.enemyOfs = rom::enemyPointerToFile(file.read16(s + 1 + 2 * n + 2 * i));
        p.objectOfs = rom::objectPointerToFile(file.read16(s + 1 + 4 * n + 2 * i), p.objectSet);
        map.pointers.push(p);
    }
    map.pointerSelection.select(0);
}

rom::RomPatch savemap(const WorldMap& map, const rom::RomFile& file) {
    rom::RomPatch patch;
    const int start = rom::offsetTables().tblWorldMapPos[map.curWorld];
    // Walk the layout as loading does; the end byte stays and nothing beyond the
    // squares the model holds is written.
    for (int k = 0; k < kMaxLayoutBytes; ++k) {
        if (file.read8(start + k) == kLayoutEnd)
            break;
        uint8_t tile = map.tiles[layoutRow(k)][layoutColumn(k)];
        if (tile == kLayoutEnd)
            tile = 0xFE; // it would end the layout here
        patch.put8(start + k, tile);
    }
    if (map.hasSprites()) {
        for (int t = 0; t < 5; ++t) {
            const int32_t table =
                rom::spriteTablePointerToFile(file.read16(spriteTablePointerOfs(t, map.curWorld)));
            for (int i = 0; i < kSpriteSlots; ++i) {
                const MapSprite& sp = map.sprites[static_cast<size_t>(i)];
                const uint8_t values[5] = {sp.yPixels, static_cast<uint8_t>(sp.xPixels >> 8),
                                           static_cast<uint8_t>(sp.xPixels & 0xFF), sp.type,
                                           sp.item};
                patch.put8(table + i, values[t]);
            }
        }
    }
    return patch;
}

rom::RomPatch savepointers(WorldMap& map, const rom::RomFile& file) {
    auto& ptrs = map.pointers;
    for (int i = 0; i < ptrs.size(); ++i)
        for (int j = i + 1; j < ptrs.size(); ++j)
            if (pointerSortKey(ptrs[i]) > pointerSortKey(ptrs[j]))
                std::swap(ptrs[i], ptrs[j]);
    (void)file;
    return pointerRecordWrites(map);
}

rom::RomPatch pointerRecordWrites(const WorldMap& map) {
    const int n = map.pointers.size();
    const int s = rom::offsetTables().tblMapPtrPos[map.curWorld];
    rom::RomPatch patch;
    for (int i = 0; i < n; ++i) {
        const MapPointer& p = map.pointers[i];
        patch.put8(s + 1 + i, static_cast<uint8_t>(((p.row + 2) & 15) * 16 + (p.objectSet & 15)));
        patch.put8(s + 1 + n + i, p.screenColumn);
        patch.put16(s + 1 + 2 * n + 2 * i,
                    static_cast<uint16_t>(rom::fileToEnemyPointer(p.enemyOfs) & 0xFFFF));
        patch.put16(
            s + 1 + 4 * n + 2 * i,
            static_cast<uint16_t>(rom::fileToObjectPointer(p.objectOfs, p.objectSet) & 0xFFFF));
    }
    return patch;
}

bool pointerLeadsToLevel(const WorldMap& map, int i) {
    return map.curWorld != kWorldCount && game::objectSet(map.pointers[i].objectSet).hasLevels;
}

} // namespace smb3::worldmap
