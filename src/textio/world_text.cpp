#include "textio/world_text.h"

#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "textio/text_fields.h"
#include "textio/text_lists.h"
#include "worldmap/world_map.h"

namespace smb3::textio {

namespace {

using worldmap::kMapRows;
using worldmap::kSpriteSlots;
using worldmap::WorldMap;

int spriteCountOf(const WorldMap& m) {
    return m.hasSprites() ? kSpriteSlots : 0;
}

WorldMap loadWorld(const rom::RomFile& file, int world) {
    WorldMap m;
    m.curWorld = world;
    worldmap::readMapLayout(m, file);
    worldmap::readMapPointers(m, file);
    return m;
}

std::string layoutText(const WorldMap& m) {
    std::vector<std::string> screens;
    for (int s = 0; s < m.screens(); ++s) {
        std::vector<std::string> rows;
        for (int r = 0; r < kMapRows; ++r) {
            std::string row;
            for (int c = 0; c < 16; ++c)
                row += (c ? " " : "") + rom::hexPadded(m.tiles[r][s * 16 + c], 2);
            rows.push_back("\"" + row + "\"");
        }
        screens.push_back(jsonLines(rows, 4));
    }
    return jsonLines(screens, 2);
}

std::string pointerLine(const WorldMap& m, int i) {
    return "{\"row\": \"" + hexText(static_cast<uint8_t>(m.pointers[i].row), 2) +
           "\", \"column\": \"" + hexText(m.pointers[i].screenColumn, 2) + "\", \"objectSet\": \"" +
           hexText(m.pointers[i].objectSet, 1) +
           "\", \"objectSetName\": " + jsonQuoted(game::objectSet(m.pointers[i].objectSet).name) +
           ", \"objectOffset\": \"" + hexText(m.pointers[i].objectOfs, 5) +
           "\", \"enemyOffset\": \"" + hexText(m.pointers[i].enemyOfs, 5) + "\"}";
}

std::string spriteLine(const WorldMap& m, int i, const worldmap::Catalogues& names) {
    return "{\"x\": \"" + hexText(m.sprites[i].xPixels, 3) + "\", \"y\": \"" +
           hexText(m.sprites[i].yPixels, 2) + "\", \"type\": \"" + hexText(m.sprites[i].type, 2) +
           "\", \"typeName\": " + jsonQuoted(names.spriteNames[m.sprites[i].type]) +
           ", \"item\": \"" + hexText(m.sprites[i].item, 2) +
           "\", \"itemName\": " + jsonQuoted(names.itemNames[m.sprites[i].item]) + "}";
}

} // namespace

std::string exportWorld(const rom::RomFile& file, int world, const worldmap::Catalogues& names) {
    const WorldMap m = loadWorld(file, world);
    std::vector<std::string> pointers, sprites;
    for (int i = 0; i < m.pointers.size(); ++i)
        pointers.push_back(pointerLine(m, i));
    for (int i = 0; i < spriteCountOf(m); ++i)
        sprites.push_back(spriteLine(m, i, names));
    return "{\n  \"world\": " + std::to_string(world) +
           ",\n  \"screens\": " + std::to_string(m.screens()) +
           ",\n  \"layout\": " + layoutText(m) + ",\n  \"pointers\": " + jsonLines(pointers, 2) +
           ",\n  \"sprites\": " + jsonLines(sprites, 2) + "\n}\n";
}

namespace {

bool readLayout(FieldReader& top, WorldMap& m) {
    const JsonValue* layout = top.array("layout", m.screens());
    if (!layout)
        return false;
    for (int s = 0; s < m.screens(); ++s) {
        const JsonValue& screen = layout->items[static_cast<size_t>(s)];
        const std::string screenPath = top.pathOf("layout", static_cast<size_t>(s));
        if (screen.kind != JsonValue::Kind::Array || screen.items.size() != kMapRows)
            return top.fail(screenPath, "a list of 9 rows should be here");
        for (int r = 0; r < kMapRows; ++r) {
            const std::string rowPath = screenPath + "[" + std::to_string(r) + "]";
            std::vector<uint8_t> tiles;
            if (!top.byteRow(screen.items[static_cast<size_t>(r)], rowPath, 16, tiles))
                return false;
            for (int c = 0; c < 16; ++c) {
                if (tiles[static_cast<size_t>(c)] == worldmap::kLayoutEnd)
                    return top.fail(rowPath, "tile " + std::to_string(c) +
                                                 " is FF, which would end the layout there");
                m.tiles[r][s * 16 + c] = tiles[static_cast<size_t>(c)];
            }
        }
    }
    return true;
}

// Rows 0-13 of the record's nibble less 2: FE and FF stand for the two rows above.
bool readPointer(FieldReader& f, WorldMap& m, int i) {
    int64_t row = 0, column = 0, set = 0, objectOfs = 0, enemyOfs = 0;
    if (!f.isObjectOf(
            {"row", "column", "objectSet", "objectSetName", "objectOffset", "enemyOffset"}) ||
        !f.number("row", 0, 0xFF, row))
        return false;
    if (row > 13 && row < 0xFE)
        return f.fail(f.pathOf("row"), hexText(row, 2) + " is no pointer row (0x00 to 0x0D, or "
                                                         "0xFE and 0xFF above the map)");
    if (!f.number("column", 0, 0xFF, column) || !f.number("objectSet", 0, 15, set) ||
        !f.number("objectOffset", rom::objectPointerToFile(0, static_cast<int>(set)),
                  rom::objectPointerToFile(0xFFFF, static_cast<int>(set)), objectOfs) ||
        !f.number("enemyOffset", rom::enemyPointerToFile(0), rom::enemyPointerToFile(0xFFFF),
                  enemyOfs))
        return false;
    m.pointers[i].row = static_cast<int8_t>(row >= 0xFE ? row - 256 : row);
    m.pointers[i].screenColumn = static_cast<uint8_t>(column);
    m.pointers[i].objectSet = static_cast<uint8_t>(set);
    m.pointers[i].objectOfs = static_cast<int32_t>(objectOfs);
    m.pointers[i].enemyOfs = static_cast<int32_t>(enemyOfs);
    return true;
}

bool readSprite(FieldReader& f, WorldMap& m, int i) {
    int64_t x = 0, y = 0, type = 0, item = 0;
    if (!f.isObjectOf({"x", "y", "type", "typeName", "item", "itemName"}) ||
        !f.number("x", 0, 0xFFFF, x) || !f.number("y", 0, 0xFF, y) ||
        !f.number("type", 0, 0xFF, type) || !f.number("item", 0, 0xFF, item))
        return false;
    m.sprites[i].xPixels = static_cast<uint16_t>(x);
    m.sprites[i].yPixels = static_cast<uint8_t>(y);
    m.sprites[i].type = static_cast<uint8_t>(type);
    m.sprites[i].item = static_cast<uint8_t>(item);
    return true;
}

// Reads every item of a list through `read`, each with its own path.
template <class Read>
bool readEach(FieldReader& top, const char* name, int count, std::string& error, Read read) {
    const JsonValue* list = top.array(name, count);
    if (!list)
        return false;
    for (int i = 0; i < count; ++i) {
        FieldReader item(list->items[static_cast<size_t>(i)],
                         top.pathOf(name, static_cast<size_t>(i)), error);
        if (!read(item, i))
            return false;
    }
    return true;
}

bool checkCounts(FieldReader& top, const WorldMap& m) {
    int64_t screens = 0;
    if (!top.number("screens", 1, 8, screens))
        return false;
    if (screens != m.screens())
        return top.fail("screens", "world " + std::to_string(m.curWorld) + " of the image has " +
                                       std::to_string(m.screens()) + ", not " +
                                       std::to_string(screens));
    return true;
}

} // namespace

std::optional<rom::RomPatch> importWorld(const JsonValue& doc, const rom::RomFile& file,
                                         std::string& error) {
    FieldReader top(doc, "", error);
    int64_t world = 0;
    if (!top.isObjectOf({"world", "screens", "layout", "pointers", "sprites"}) ||
        !top.number("world", 1, 9, world))
        return std::nullopt;
    WorldMap m = loadWorld(file, static_cast<int>(world));
    const bool read = checkCounts(top, m) && readLayout(top, m) &&
                      readEach(top, "pointers", m.pointers.size(), error,
                               [&m](FieldReader& f, int i) { return readPointer(f, m, i); }) &&
                      readEach(top, "sprites", spriteCountOf(m), error,
                               [&m](FieldReader& f, int i) { return readSprite(f, m, i); });
    if (!read)
        return std::nullopt;
    rom::RomPatch patch = worldmap::mapSaveWrites(m, file);
    patch.append(worldmap::pointerRecordWrites(m));
    return patch;
}

} // namespace smb3::textio
