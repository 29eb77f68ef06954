#include "worldmap/world_map.h"

#include <algorithm>
#include <array>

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

// A pointer's row is stored plus 2 in the high nibble of its first byte, its object
// set in the low nibble.
constexpr int kStoredRowBias = 2;

int pointerSortKey(const MapPointer& p) {
    // screen (high nibble of the column byte), then row, then column within the screen
    return (p.screenColumn >> 4) * 4096 + (p.row + kStoredRowBias) * 16 + (p.screenColumn & 15);
}

// Where the bytes of pointer i of n stand in a world's pointer block, whose count byte
// is at `block`: four tables follow it, each with an entry for every pointer.
struct PointerBytePlaces {
    int32_t rowAndSet;
    int32_t screenColumn;
    int32_t enemyPointer; // 16-bit CPU pointers
    int32_t objectPointer;
};

PointerBytePlaces pointerBytePlaces(int32_t block, int n, int i) {
    return {block + 1 + i, block + 1 + n + i, block + 1 + 2 * n + 2 * i, block + 1 + 4 * n + 2 * i};
}

uint8_t rowAndSetByte(const MapPointer& p) {
    return static_cast<uint8_t>(((p.row + kStoredRowBias) & 15) * 16 +
                                game::objectSetNumber(p.objectSet));
}

// The five sprite tables of a world: one byte of each sprite in each, in this order.
constexpr int kSpriteTables = 5;
using SpriteTableBytes = std::array<uint8_t, kSpriteTables>;

SpriteTableBytes spriteTableBytes(const MapSprite& sp) {
    return {sp.yPixels, static_cast<uint8_t>(sp.xPixels >> 8),
            static_cast<uint8_t>(sp.xPixels & 0xFF), sp.type, sp.item};
}

MapSprite spriteOfTableBytes(const SpriteTableBytes& b) {
    MapSprite sp;
    sp.yPixels = b[0];
    sp.xPixels = static_cast<uint16_t>(b[1] * 256 + b[2]);
    sp.type = b[3];
    sp.item = b[4];
    return sp;
}

// File offset of sprite table t of the world shown.
int32_t spriteTableOfs(const WorldMap& map, const rom::RomFile& file, int table) {
    return rom::spriteTablePointerToFile(file.read16(spriteTablePointerOfs(table, map.curWorld)));
}

} // namespace

// Tables hold eight 2-byte pointers, hence the step of 16. World 9 would land on the next table's
// first entry, so callers test hasSprites() first.
int32_t spriteTablePointerOfs(int table, int world) {
    return rom::kMapSpritePointerBase + 16 * table + 2 * (world - 1);
}

PointerWords pointerWords(const rom::RomFile& file, int world, int i) {
    const int s = rom::offsetTables().pointerCountOfs[static_cast<size_t>(world)];
    const PointerBytePlaces at = pointerBytePlaces(s, pointerRecordCount(file.read8(s)), i);
    return {at.enemyPointer, at.objectPointer, game::objectSetNumber(file.read8(at.rowAndSet))};
}

int pointerRecordCount(uint8_t countByte) {
    return countByte == 35 ? 41 : countByte;
}

void readMapLayout(WorldMap& map, const rom::RomFile& file) {
    const auto& t = rom::offsetTables();
    map.pointerSelection.select(0);
    map.spriteSelection.select(0);
    // Squares a short layout does not cover must not show the previous world.
    for (auto& row : map.tiles)
        row.fill(0xFE);
    const int start = t.worldLayoutOfs[map.curWorld];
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
            SpriteTableBytes bytes{};
            for (int table = 0; table < kSpriteTables; ++table)
                bytes[static_cast<size_t>(table)] =
                    file.read8(spriteTableOfs(map, file, table) + i);
            map.sprites[static_cast<size_t>(i)] = spriteOfTableBytes(bytes);
        }
    }
    // A layout shorter than one screen still scrolls nowhere rather than wrapping.
    map.maxScroll = std::max(0, kViewColumns * (bytesRead / kScreenBytes - 1));
}

void readMapPointers(WorldMap& map, const rom::RomFile& file) {
    const int s = rom::offsetTables().pointerCountOfs[map.curWorld];
    const int n = pointerRecordCount(file.read8(s));
    map.pointers.clear(); // stale records of another world must never be reachable
    for (int i = 0; i < n; ++i) {
        const PointerBytePlaces at = pointerBytePlaces(s, n, i);
        const uint8_t rowSet = file.read8(at.rowAndSet);
        MapPointer p;
        p.row = static_cast<int8_t>((rowSet >> 4) - kStoredRowBias);
        p.objectSet = static_cast<uint8_t>(game::objectSetNumber(rowSet));
        p.screenColumn = file.read8(at.screenColumn);
        p.enemyOfs = rom::enemyPointerToFile(file.read16(at.enemyPointer));
        p.objectOfs = rom::objectPointerToFile(file.read16(at.objectPointer), p.objectSet);
        map.pointers.push(p);
    }
    map.pointerSelection.select(0);
}

WorldMap readWorldMap(const rom::RomFile& file, int world) {
    WorldMap map;
    map.curWorld = world;
    readMapLayout(map, file);
    readMapPointers(map, file);
    return map;
}

rom::RomPatch mapSaveWrites(const WorldMap& map, const rom::RomFile& file) {
    rom::RomPatch patch;
    const int start = rom::offsetTables().worldLayoutOfs[map.curWorld];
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
        for (int t = 0; t < kSpriteTables; ++t) {
            const int32_t table = spriteTableOfs(map, file, t);
            for (int i = 0; i < kSpriteSlots; ++i)
                patch.put8(
                    table + i,
                    spriteTableBytes(map.sprites[static_cast<size_t>(i)])[static_cast<size_t>(t)]);
        }
    }
    return patch;
}

rom::RomPatch pointerSaveWrites(WorldMap& map, const rom::RomFile& file) {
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
    const int s = rom::offsetTables().pointerCountOfs[map.curWorld];
    rom::RomPatch patch;
    for (int i = 0; i < n; ++i) {
        const MapPointer& p = map.pointers[i];
        const PointerBytePlaces at = pointerBytePlaces(s, n, i);
        patch.put8(at.rowAndSet, rowAndSetByte(p));
        patch.put8(at.screenColumn, p.screenColumn);
        patch.put16(at.enemyPointer,
                    static_cast<uint16_t>(rom::fileToEnemyPointer(p.enemyOfs) & 0xFFFF));
        patch.put16(
            at.objectPointer,
            static_cast<uint16_t>(rom::fileToObjectPointer(p.objectOfs, p.objectSet) & 0xFFFF));
    }
    return patch;
}

bool pointerLeadsToLevel(const WorldMap& map, int i) {
    return whyNoLevel(map, i).empty();
}

std::string whyNoLevel(const WorldMap& map, int i) {
    if (map.curWorld == kWorldCount)
        return "world 9's pointers lead to worlds, not levels";
    const game::ObjectSetInfo& set = game::objectSet(map.pointers[i].objectSet);
    if (!set.hasLevels)
        return "its object set " + std::to_string(game::objectSetNumber(set.number)) + " (" +
               std::string(set.name) + ") has no levels";
    return "";
}

} // namespace smb3::worldmap
