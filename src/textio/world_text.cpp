/*
 * Turns one world's map into JSON text, and such text back into a patch of writes. Import first
 * reads the same world from the image, then overwrites its tiles, pointers and sprites with the
 * text's values, so the image's own counts decide how long the lists must be. The readers share
 * one error string and return false on a fault; the first false ends the import before a patch is
 * made.
 */
#include "textio/world_text.h"

#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "textio/text_fields.h"
#include "textio/text_lists.h"
#include "worldmap/map_record_fields.h"
#include "worldmap/world_map.h"

namespace smb3::textio {

namespace {

using worldmap::kMapRows;
using worldmap::WorldMap;

// The map keeps its screens side by side in one wide grid, so column c of screen s is tile column
// s * 16 + c: column 5 of screen 2 is 37. readLayout uses the same sum.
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

// The row is signed in the map and written as its unsigned byte, so -2 becomes FE and -1 becomes
// FF; readPointer turns them back.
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
    const WorldMap m = worldmap::readWorldMap(file, world);
    std::vector<std::string> pointers, sprites;
    for (int i = 0; i < m.pointers.size(); ++i)
        pointers.push_back(pointerLine(m, i));
    for (int i = 0; i < m.spriteCount(); ++i)
        sprites.push_back(spriteLine(m, i, names));
    return "{\n  \"world\": " + std::to_string(world) +
           ",\n  \"screens\": " + std::to_string(m.screens()) +
           ",\n  \"layout\": " + layoutText(m) + ",\n  \"pointers\": " + jsonLines(pointers, 2) +
           ",\n  \"sprites\": " + jsonLines(sprites, 2) + "\n}\n";
}

namespace {

// Tiles are stored as they are read, so a fault in a later row leaves the map half changed;
// importWorld then returns without using it.
bool readLayout(FieldReader& top, WorldMap& m) {
    const JsonValue* layout = top.array("layout", m.screens());
    if (!layout)
        return false;
    for (int s = 0; s < m.screens(); ++s) {
        const JsonValue& screen = layout->items[static_cast<size_t>(s)];
        const std::string screenPath = top.pathOf("layout", static_cast<size_t>(s));
        // The length of the outer list says nothing about the screen inside it, so its kind and
        // row count are checked before the loop below indexes its rows.
        if (screen.kind != JsonValue::Kind::Array || screen.items.size() != kMapRows)
            return top.fail(screenPath, "a list of 9 rows should be here");
        for (int r = 0; r < kMapRows; ++r) {
            const std::string rowPath = screenPath + "[" + std::to_string(r) + "]";
            std::vector<uint8_t> tiles;
            if (!top.byteRow(screen.items[static_cast<size_t>(r)], rowPath, 16, tiles))
                return false;
            for (int c = 0; c < 16; ++c) {
                // An FF would cut the world short when the layout is read again, so it is refused
                // before it is stored. Tiles count from 0: an FF in sixth place is reported as
                // tile 5.
                if (tiles[static_cast<size_t>(c)] == worldmap::kLayoutEnd)
                    return top.fail(rowPath, "tile " + std::to_string(c) +
                                                 " is FF, which would end the layout there");
                m.tiles[r][s * 16 + c] = tiles[static_cast<size_t>(c)];
            }
        }
    }
    return true;
}

// The names beside the numbers, for the notes of a world's import.
struct ShownNames {
    worldmap::Catalogues catalogues;
    std::vector<std::string>* notes = nullptr;
};

// Rows 0-13 of the record's nibble less 2: FE and FF stand for the two rows above.
bool readPointer(FieldReader& f, WorldMap& m, int i, std::vector<std::string>* notes) {
    // The values are read into locals and stored together at the end, so a refused pointer leaves
    // its entry in the map as the image had it.
    int64_t row = 0, column = 0, set = 0, objectOfs = 0, enemyOfs = 0;
    if (!f.isObjectOf(
            {"row", "column", "objectSet", "objectSetName", "objectOffset", "enemyOffset"}) ||
        !f.number("row", 0, 0xFF, row))
        return false;
    // Refuses the gap between the two valid stretches, 0x0E to 0xFD: 14 is above 13 and below 256
    // - 2 = 254, while 0xFE passes.
    if (row > worldmap::kPointerRow.max && row < 256 + worldmap::kPointerRow.min)
        return f.fail(f.pathOf("row"), hexText(row, 2) + " is no pointer row (0x00 to 0x0D, or "
                                                         "0xFE and 0xFF above the map)");
    using worldmap::kPointerColumn, worldmap::kPointerObjectSet;
    if (!f.number("column", kPointerColumn.min, kPointerColumn.max, column) ||
        !f.number("objectSet", kPointerObjectSet.min, kPointerObjectSet.max, set))
        return false;
    // The set has passed its range check by now. It must be known before the offsets are read,
    // because the range allowed for the object offset depends on it.
    const game::ObjectSetInfo& info = game::objectSet(static_cast<int>(set));
    // The words reach 64 KB from the object set's base, more than its bank.
    const std::string reach = "what an object pointer of object set " + std::to_string(set) + " (" +
                              std::string(info.name) + ") reaches";
    const game::FieldRange objects = worldmap::pointerObjectsRange(static_cast<int>(set));
    const game::FieldRange enemies = worldmap::pointerEnemiesRange();
    if (!f.offset("objectOffset", objects.min, objects.max, reach, objectOfs) ||
        !f.offset("enemyOffset", enemies.min, enemies.max, "what an enemy pointer reaches",
                  enemyOfs))
        return false;
    f.noteShown("objectSetName", info.name, "objectSet " + std::to_string(set), notes);
    // Bytes FE and FF go back to signed rows: 0xFE is 254, and 254 - 256 = -2, while 0x0D stays
    // 13.
    m.pointers[i].row = static_cast<int8_t>(row >= 0xFE ? row - 256 : row);
    m.pointers[i].screenColumn = static_cast<uint8_t>(column);
    m.pointers[i].objectSet = static_cast<uint8_t>(set);
    m.pointers[i].objectOfs = static_cast<int32_t>(objectOfs);
    m.pointers[i].enemyOfs = static_cast<int32_t>(enemyOfs);
    return true;
}

bool readSprite(FieldReader& f, WorldMap& m, int i, const ShownNames& names) {
    int64_t x = 0, y = 0, type = 0, item = 0;
    // The range supplies the JSON key as well as the bounds, so renaming a range's field changes
    // which key is looked up here.
    auto number = [&](const game::FieldRange& range, int64_t& out) {
        return f.number(range.name, range.min, range.max, out);
    };
    if (!f.isObjectOf({"x", "y", "type", "typeName", "item", "itemName"}) ||
        !number(worldmap::kSpriteX, x) || !number(worldmap::kSpriteY, y) ||
        !number(worldmap::kSpriteType, type) || !number(worldmap::kSpriteItem, item))
        return false;
    // The type and item index the name tables, so these lookups must stay behind the range checks
    // above.
    f.noteShown("typeName", names.catalogues.spriteNames[static_cast<size_t>(type)],
                "type " + hexText(type, 2), names.notes);
    f.noteShown("itemName", names.catalogues.itemNames[static_cast<size_t>(item)],
                "item " + hexText(item, 2), names.notes);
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
        // The item's reader writes to the same error string as the outer one, so a fault inside a
        // list reaches importWorld's caller with the item's path.
        FieldReader item(list->items[static_cast<size_t>(i)],
                         top.pathOf(name, static_cast<size_t>(i)), error);
        if (!read(item, i))
            return false;
    }
    return true;
}

// Runs before the layout is read, so a text with another number of screens is refused for its
// count and not for the length of its list.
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
                                         std::string& error, std::vector<std::string>* notes) {
    FieldReader top(doc, "", error);
    int64_t world = 0;
    if (!top.isObjectOf({"world", "screens", "layout", "pointers", "sprites"}) ||
        !top.number("world", 1, 9, world))
        return std::nullopt;
    WorldMap m = worldmap::readWorldMap(file, static_cast<int>(world));
    ShownNames names;
    names.notes = notes;
    // The names serve the notes alone, so the catalogues are filled just when notes are wanted.
    if (notes) {
        worldmap::fillSpriteNames(names.catalogues);
        worldmap::fillItemNames(names.catalogues);
    }
    const bool read =
        checkCounts(top, m) && readLayout(top, m) &&
        readEach(top, "pointers", m.pointers.size(), error,
                 [&](FieldReader& f, int i) { return readPointer(f, m, i, notes); }) &&
        readEach(top, "sprites", m.spriteCount(), error,
                 [&](FieldReader& f, int i) { return readSprite(f, m, i, names); });
    if (!read)
        return std::nullopt;
    // Both groups of writes come from the finished map, so a text that fails at its last sprite
    // yields no partial patch.
    rom::RomPatch patch = worldmap::mapSaveWrites(m, file);
    patch.append(worldmap::pointerRecordWrites(m));
    return patch;
}

} // namespace smb3::textio
