#include <iostream>
#include <optional>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/image_check.h"
#include "level/four_byte_table.h"
#include "rom/hex.h"
#include "rom/image_file.h"
#include "rom/same_file.h"
#include "rom/short_text.h"
#include "textio/level_text.h"
#include "textio/text_import.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"
#include "worldmap/world_map.h"

namespace smb3::cli {

namespace {

struct ExportOptions {
    std::optional<int64_t> world, pointer, level, enemies, set;

    bool worldForm() const { return world && !level && !enemies && !set; }
    bool levelForm() const { return level && enemies && set && !world && !pointer; }
};

// An offset option: hex, with or without "0x".
std::optional<int64_t> offsetOption(const Arguments& args, std::string_view option,
                                    std::string& fault) {
    const auto text = args.value(option);
    if (!text || !fault.empty())
        return std::nullopt;
    const auto value = offsetValue(*text);
    if (!value)
        fault = std::string(option) + " takes a file offset in hex, not '" + rom::shortened(*text) +
                "'";
    return value;
}

// The options of one of the two forms; a usage fault in `fault` otherwise.
ExportOptions exportOptions(const Arguments& args, std::string& fault) {
    ExportOptions o;
    o.world = countOption(args, "--world", 1, 9, fault);
    o.pointer = countOption(args, "--pointer", 0, INT32_MAX, fault);
    o.set = countOption(args, "--set", 0, 15, fault);
    o.level = offsetOption(args, "--level", fault);
    o.enemies = offsetOption(args, "--enemies", fault);
    if (fault.empty() && !o.worldForm() && !o.levelForm())
        fault = "give --world N [--pointer I], or --level OBJOFS --enemies ENEMYOFS --set S";
    return o;
}

// The level behind map pointer I of a world, as entering it from the map finds it.
std::optional<level::LevelAddress> pointerLevel(const rom::RomFile& file, int world,
                                                int64_t pointer, std::string& error) {
    worldmap::WorldMap m;
    m.curWorld = world;
    worldmap::readMapPointers(m, file);
    if (pointer < 0 || pointer >= m.pointers.size()) {
        error = "world " + std::to_string(world) + " has " + std::to_string(m.pointers.size()) +
                " map pointers, so no pointer " + std::to_string(pointer);
        return std::nullopt;
    }
    const auto i = static_cast<size_t>(pointer);
    if (!worldmap::pointerLeadsToLevel(m, static_cast<int>(pointer))) {
        error = "pointer " + std::to_string(pointer) + " of world " + std::to_string(world) +
                " leads to no level: " + worldmap::whyNoLevel(m, static_cast<int>(pointer));
        return std::nullopt;
    }
    return level::LevelAddress{m.pointers[i].objectOfs, m.pointers[i].enemyOfs,
                               m.pointers[i].objectSet};
}

std::optional<std::string> exportText(const rom::RomFile& file, const ExportOptions& o,
                                      std::string& error) {
    level::FourByteTable fourByteTable{};
    level::initFourByteTable(fourByteTable);
    std::optional<level::LevelAddress> address;
    if (o.levelForm()) {
        address = level::LevelAddress{static_cast<int32_t>(*o.level),
                                      static_cast<int32_t>(*o.enemies), static_cast<int>(*o.set)};
    } else if (o.pointer) {
        address = pointerLevel(file, static_cast<int>(*o.world), *o.pointer, error);
        if (!address)
            return std::nullopt;
    } else {
        worldmap::Catalogues names;
        worldmap::fillSpriteNames(names);
        worldmap::fillItemNames(names);
        return textio::exportWorld(file, static_cast<int>(*o.world), names);
    }
    return textio::exportLevel(file, *address, fourByteTable, error);
}

} // namespace

int exportJson(const Arguments& args) {
    std::string fault;
    const ExportOptions o = exportOptions(args, fault);
    if (!fault.empty())
        return usageError("export", fault);
    const std::string &rom = args.word(0), &out = args.word(1);
    if (rom::sameFile(out, rom))
        return refuse("export", "'" + out + "' is the image itself, which is never overwritten");
    const auto file = readableImage("export", rom, args.force());
    if (!file)
        return kExitFailed;
    std::string error;
    const auto text = exportText(*file, o, error);
    if (!text)
        return refuse("export", error);
    if (!writeOut(out, std::vector<uint8_t>(text->begin(), text->end()), error))
        return refuse("export", error);
    return kExitOk;
}

int importJson(const Arguments& args) {
    const std::string &rom = args.word(0), &jsonPath = args.word(1);
    std::string error;
    const auto json = readBytes(jsonPath, error);
    if (!json)
        return refuse("import", error);
    auto image = writableImage("import", rom, args.force());
    if (!image)
        return kExitFailed;
    rom::RomError readError;
    const auto file = image->read(&readError);
    if (!file)
        return refuse("import", readError.text);
    level::FourByteTable fourByteTable{};
    level::initFourByteTable(fourByteTable);
    const std::string text(json->begin(), json->end());
    std::vector<std::string> notes;
    const auto patch = textio::importText(text, *file, fourByteTable, error, &notes);
    if (!patch)
        return refuse("import", "'" + jsonPath + "': " + error);
    rom::RomError writeError;
    if (!image->write(*patch, *file, &writeError))
        return refuse("import", writeError.text);
    for (const std::string& note : notes)
        say("import", "'" + jsonPath + "': " + note);
    return kExitOk;
}

} // namespace smb3::cli
