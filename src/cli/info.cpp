/*
 * Lists the contents of a ROM's world maps, as text or as one JSON array. info opens the ROM in an
 * editor without a window, then loads the worlds one after another and hands each to printText or
 * printJson. Both read the map from the editor and load the levels behind its pointers into that
 * same editor, so each level has to be printed before the next one is loaded. Standard output
 * carries the listing, and the usage message goes to the error stream.
 */
#include <iostream>
#include <sstream>

#include "cli/commands.h"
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

struct Options {
    std::string rom;
    // 0 means all nine worlds.
    int onlyWorld = 0;
    bool json = false;
};

// Options and the ROM path may come in any order. False means the usage text is due: for an
// unknown option, a second path or no path at all.
bool parseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            // A `--world` that is the last word has no number to take, so it falls through to the
            // final branch and is refused.
            o.json = true;
        } else if (args[i] == "--world" && i + 1 < args.size()) {
            o.onlyWorld = std::atoi(args[++i].c_str());
            // atoi gives 0 for a word that doesn't start with a number, so this range check turns
            // away such words too.
            if (o.onlyWorld < 1 || o.onlyWorld > 9)
                return false;
        } else if (o.rom.empty() && !args[i].starts_with("--")) {
            o.rom = args[i];
        } else {
            return false;
        }
    }
    return !o.rom.empty();
}

void printText(shell::Editor& e, int world) {
    const auto& m = e.world();
    const auto& names = e.tables().names;
    std::cout << "World " << world << ": " << m.screens() << " screen(s), " << m.mptCount
              << " map pointer(s)\n";
    for (int i = 0; i < m.mptCount; ++i) {
        std::cout << "  pointer " << i << ": row " << int(m.mptRow[i]) << " column "
                  << int(m.mptScrCol[i]) << " object set " << int(m.mptObjSet[i]) << " ("
                  << game::objectSet(m.mptObjSet[i]).name << ") objects 0x" << hex(m.mptObjOfs[i])
                  << " enemies 0x" << hex(m.mptEnemyOfs[i]) << "\n";
        // The order matters: loadlevel runs only for pointers that lead to a level. It replaces
        // the editor's current level, which the lines below then read. If loading fails, the
        // pointer is still listed, just without a level line.
        if (worldmap::pointerLeadsToLevel(m, i) &&
            e.loadlevel({m.mptObjOfs[i], m.mptEnemyOfs[i], m.mptObjSet[i]}))
            std::cout << "    level: " << headerInWords(e.level()) << ", " << e.level().lvlObjCount
                      << " objects, " << e.level().lvlEnemyCount << " enemies\n";
    }
    if (m.hasSprites())
        for (int i = 0; i < worldmap::kSpriteSlots; ++i)
            std::cout << "  sprite " << i << ": X " << m.mspX[i] << " Y " << int(m.mspY[i])
                      << " type " << int(m.mspType[i]) << " (" << names.spriteNames[m.mspType[i]]
                      << ") item " << int(m.mspItem[i]) << " (" << names.itemNames[m.mspItem[i]]
                      << ")\n";
}

// Describes the level the editor holds at this moment, so the caller must have loaded it
// successfully just before.
std::string levelJson(shell::Editor& e) {
    const auto& l = e.level();
    std::ostringstream s;
    s << "{\"header\": [";
    // The nine header values are written as plain numbers; the int casts keep byte-sized values
    // from being streamed as characters.
    for (int k = 0; k < 9; ++k)
        s << (k ? ", " : "") << int(l.lvlHeader[k]);
    s << "], \"headerText\": " << jsonQuoted(headerInWords(l)) << ", \"objects\": [";
    for (int i = 0; i < l.lvlObjCount; ++i) {
        s << (i ? ", " : "") << "{\"bank\": " << int(l.objBank[i])
          << ", \"type\": " << int(l.objType[i]) << ", \"x\": " << int(l.objX[i])
          << ", \"y\": " << int(l.objY[i]);
        // Only objects marked in objIs4 have a length, so readers of the JSON must treat the key
        // as optional.
        if (l.objIs4[i])
            s << ", \"length\": " << int(l.objLen[i]);
        s << "}";
    }
    s << "], \"enemies\": [";
    for (int i = 0; i < l.lvlEnemyCount; ++i)
        s << (i ? ", " : "") << "{\"type\": " << int(l.enemyType[i])
          << ", \"x\": " << int(l.enemyX[i]) << ", \"y\": " << int(l.enemyY[i]) << "}";
    s << "]}";
    return s.str();
}

// Writes one element of the array that info opens and closes. The comma goes in front of each
// world but the first, so no trailing comma is left whichever worlds are chosen.
void printJson(shell::Editor& e, int world, bool first) {
    const auto& m = e.world();
    const auto& names = e.tables().names;
    std::cout << (first ? "" : ",\n") << "{\"world\": " << world << ", \"screens\": " << m.screens()
              << ", \"pointers\": [";
    for (int i = 0; i < m.mptCount; ++i) {
        std::cout << (i ? ",\n  " : "\n  ") << "{\"row\": " << int(m.mptRow[i])
                  << ", \"column\": " << int(m.mptScrCol[i])
                  << ", \"objectSet\": " << int(m.mptObjSet[i])
                  << ", \"objectSetName\": " << jsonQuoted(game::objectSet(m.mptObjSet[i]).name)
                  << ", \"objectOffset\": " << m.mptObjOfs[i]
                  << ", \"enemyOffset\": " << m.mptEnemyOfs[i];
        // The "level" key is left out when the pointer leads to no level or the level can't be
        // loaded.
        if (worldmap::pointerLeadsToLevel(m, i) &&
            e.loadlevel({m.mptObjOfs[i], m.mptEnemyOfs[i], m.mptObjSet[i]}))
            std::cout << ", \"level\": " << levelJson(e);
        std::cout << "}";
    }
    std::cout << "], \"sprites\": [";
    // Without sprites the array stays empty, but the key is still there.
    if (m.hasSprites())
        for (int i = 0; i < worldmap::kSpriteSlots; ++i)
            std::cout << (i ? ", " : "") << "{\"x\": " << m.mspX[i] << ", \"y\": " << int(m.mspY[i])
                      << ", \"type\": " << int(m.mspType[i])
                      << ", \"typeName\": " << jsonQuoted(names.spriteNames[m.mspType[i]])
                      << ", \"item\": " << int(m.mspItem[i])
                      << ", \"itemName\": " << jsonQuoted(names.itemNames[m.mspItem[i]]) << "}";
    std::cout << "]}";
}

} // namespace

int info(const std::vector<std::string>& args) {
    Options o;
    if (!parseOptions(args, o)) {
        std::cerr << "usage: smb3cli info ROM [--world N] [--json]\n";
        return 1;
    }
    QuietHost host;
    shell::Editor editor(host, kNoSettingsDir);
    if (!editor.startup(o.rom, true))
        return 1;
    if (o.json)
        std::cout << "[";
    bool first = true;
    for (int w = 1; w <= 9; ++w) {
        if (o.onlyWorld && w != o.onlyWorld)
            continue;
        // loadworld takes no argument, so the world has to be chosen here before the call.
        editor.world().curWorld = w;
        if (!editor.loadworld())
            return 1;
        if (o.json)
            printJson(editor, w, first);
        else
            printText(editor, w);
        // Cleared only after a world was printed, not for skipped ones: with `--world 5`, world 5
        // still counts as the first.
        first = false;
    }
    if (o.json)
        std::cout << "]\n";
    return 0;
}

} // namespace smb3::cli
