/*
 * Lists the map pointers, levels and sprites of one world or of all nine, as text or as a JSON
 * array. info checks the option and the image, starts an editor on the file and loads the worlds
 * in turn. The printers read the editor's current world and load a level into it for each pointer
 * that leads to one. The order matters: loadWorld comes before a printer, and loadLevel before
 * anything that reads e.level().
 */
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/quiet_host.h"
#include "game/object_sets.h"
#include "rom/hex.h"
#include "shell/editor.h"
#include "textio/json_value.h"
#include "textio/level_text.h"
#include "worldmap/world_map.h"

namespace smb3::cli {

namespace {

using rom::hex;
using textio::headerInWords;
using textio::jsonQuoted;

void printText(shell::Editor& e, int world) {
    const auto& m = e.world();
    const auto& names = e.tables().names;
    std::cout << "World " << world << ": " << m.screens() << " screen(s), " << m.pointers.size()
              << " map pointer(s)\n";
    for (int i = 0; i < m.pointers.size(); ++i) {
        std::cout << "  pointer " << i << ": row " << int(m.pointers[i].row) << " column "
                  << int(m.pointers[i].screenColumn) << " object set "
                  << int(m.pointers[i].objectSet) << " ("
                  << game::objectSet(m.pointers[i].objectSet).name << ") objects 0x"
                  << hex(m.pointers[i].objectOfs) << " enemies 0x" << hex(m.pointers[i].enemyOfs)
                  << "\n";
        // The left test runs first, so no load is tried for a pointer that leads to no level. If
        // the load fails, the pointer's own line stands without a level line.
        if (worldmap::pointerLeadsToLevel(m, i) &&
            e.loadLevel({m.pointers[i].objectOfs, m.pointers[i].enemyOfs, m.pointers[i].objectSet}))
            std::cout << "    level: " << headerInWords(e.level()) << ", "
                      << e.level().objects.size() << " objects, " << e.level().enemies.size()
                      << " enemies\n";
    }
    if (m.hasSprites())
        for (int i = 0; i < worldmap::kSpriteSlots; ++i)
            std::cout << "  sprite " << i << ": X " << m.sprites[i].xPixels << " Y "
                      << int(m.sprites[i].yPixels) << " type " << int(m.sprites[i].type) << " ("
                      << names.spriteNames[m.sprites[i].type] << ") item " << int(m.sprites[i].item)
                      << " (" << names.itemNames[m.sprites[i].item] << ")\n";
}

// Describes whatever level the editor holds at the moment, so the caller must have loaded the
// right one. The int() casts make byte-sized fields print as numbers, since a stream writes a
// uint8_t as a character.
std::string levelJson(shell::Editor& e) {
    const auto& l = e.level();
    std::ostringstream s;
    s << "{\"header\": [";
    for (int k = 0; k < game::kHeaderBytes; ++k)
        s << (k ? ", " : "") << int(l.header[k]);
    s << "], \"headerText\": " << jsonQuoted(headerInWords(l)) << ", \"objects\": [";
    for (int i = 0; i < l.objects.size(); ++i) {
        s << (i ? ", " : "") << "{\"bank\": " << int(l.objects[i].bank)
          << ", \"type\": " << int(l.objects[i].type) << ", \"x\": " << int(l.objects[i].column)
          << ", \"y\": " << int(l.objects[i].row);
        // The key is left out for an object without a length, so readers of the JSON must test for
        // it.
        if (l.objects[i].hasLength)
            s << ", \"length\": " << int(l.objects[i].length);
        s << "}";
    }
    s << "], \"enemies\": [";
    for (int i = 0; i < l.enemies.size(); ++i)
        s << (i ? ", " : "") << "{\"type\": " << int(l.enemies[i].type)
          << ", \"x\": " << int(l.enemies[i].column) << ", \"y\": " << int(l.enemies[i].row) << "}";
    s << "]}";
    return s.str();
}

// The separator goes before each world but the first one printed, so the array gets no trailing
// comma. `first` follows what was printed, not the number: with only world 5 asked for, world 5 is
// the first.
void printJson(shell::Editor& e, int world, bool first) {
    const auto& m = e.world();
    const auto& names = e.tables().names;
    std::cout << (first ? "" : ",\n") << "{\"world\": " << world << ", \"screens\": " << m.screens()
              << ", \"pointers\": [";
    for (int i = 0; i < m.pointers.size(); ++i) {
        // Offsets are written in decimal because JSON has no hex numbers; printText shows the same
        // values in hex, so 26 here is 0x1A there.
        std::cout << (i ? ",\n  " : "\n  ") << "{\"row\": " << int(m.pointers[i].row)
                  << ", \"column\": " << int(m.pointers[i].screenColumn)
                  << ", \"objectSet\": " << int(m.pointers[i].objectSet) << ", \"objectSetName\": "
                  << jsonQuoted(game::objectSet(m.pointers[i].objectSet).name)
                  << ", \"objectOffset\": " << m.pointers[i].objectOfs
                  << ", \"enemyOffset\": " << m.pointers[i].enemyOfs;
        // "level" is missing both for a pointer that leads to no level and for one whose level
        // failed to load.
        if (worldmap::pointerLeadsToLevel(m, i) &&
            e.loadLevel({m.pointers[i].objectOfs, m.pointers[i].enemyOfs, m.pointers[i].objectSet}))
            std::cout << ", \"level\": " << levelJson(e);
        std::cout << "}";
    }
    std::cout << "], \"sprites\": [";
    // A world without sprites still gets the "sprites" key, with an empty array.
    if (m.hasSprites())
        for (int i = 0; i < worldmap::kSpriteSlots; ++i)
            std::cout << (i ? ", " : "") << "{\"x\": " << m.sprites[i].xPixels
                      << ", \"y\": " << int(m.sprites[i].yPixels)
                      << ", \"type\": " << int(m.sprites[i].type)
                      << ", \"typeName\": " << jsonQuoted(names.spriteNames[m.sprites[i].type])
                      << ", \"item\": " << int(m.sprites[i].item)
                      << ", \"itemName\": " << jsonQuoted(names.itemNames[m.sprites[i].item])
                      << "}";
    std::cout << "]}";
}

} // namespace

int info(const Arguments& args) {
    std::string fault;
    const auto onlyWorld = countOption(args, "--world", 1, 9, fault);
    // An empty onlyWorld can mean that the option was absent or that it was wrong; only `fault`
    // tells them apart.
    if (!fault.empty())
        return usageError("info", fault);
    // word() does no bounds check of its own, so this relies on the command's entry requiring the
    // image argument.
    const std::string& rom = args.word(0);
    // Called for its verdict and its messages; the bytes it returns are dropped, and the editor is
    // given the path instead.
    if (!readableImage("info", rom, args.force()))
        return kExitFailed;
    QuietHost host("info");
    shell::Editor editor(host, kNoSettingsDir);
    if (!editor.startup(rom, true))
        return kExitFailed;
    const bool json = args.has("--json");
    if (json)
        std::cout << "[";
    bool first = true;
    for (int w = 1; w <= 9; ++w) {
        // Without --world the first half is false and no world is skipped.
        if (onlyWorld && w != *onlyWorld)
            continue;
        // loadWorld takes no number, so the world to load has to be set here first.
        editor.world().curWorld = w;
        if (!editor.loadWorld())
            return kExitFailed;
        if (json)
            printJson(editor, w, first);
        else
            printText(editor, w);
        first = false;
    }
    if (json)
        std::cout << "]\n";
    return kExitOk;
}

} // namespace smb3::cli
