#include <iostream>
#include <optional>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "level/four_byte_table.h"
#include "rom/hex.h"
#include "rom/image_file.h"
#include "rom/same_file.h"
#include "textio/level_text.h"
#include "textio/text_import.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"
#include "worldmap/world_map.h"

namespace smb3::cli {

namespace {

constexpr const char* kExportUsage =
    "usage: smb3cli export ROM --world N [--pointer I] OUT.json\n"
    "       smb3cli export ROM --level OBJOFS --enemies ENEMYOFS --set S OUT.json\n"
    "       (OBJOFS and ENEMYOFS are file offsets in hex)\n";

// A file offset: hex, with or without "0x".
std::optional<int64_t> offsetValue(std::string_view t) {
    return rom::parseDigits(rom::hasHexPrefix(t) ? t.substr(2) : t, 16, 8);
}

// A world, pointer or object set number: decimal, or hex after "0x".
std::optional<int64_t> countValue(std::string_view t) {
    return rom::hasHexPrefix(t) ? rom::parseDigits(t.substr(2), 16, 8) : rom::parseDigits(t, 10, 8);
}

struct ExportOptions {
    std::string rom, out;
    std::optional<int64_t> world, pointer, level, enemies, set;

    bool worldForm() const { return world && !level && !enemies && !set; }
    bool levelForm() const { return level && enemies && set && !world && !pointer; }
};

bool parseExportOptions(const std::vector<std::string>& args, ExportOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::optional<int64_t>* target = a == "--world"     ? &o.world
                                         : a == "--pointer" ? &o.pointer
                                         : a == "--level"   ? &o.level
                                         : a == "--enemies" ? &o.enemies
                                         : a == "--set"     ? &o.set
                                                            : nullptr;
        if (target) {
            if (!hasValue || *target)
                return false;
            const bool isOffset = a == "--level" || a == "--enemies";
            *target = isOffset ? offsetValue(args[++i]) : countValue(args[++i]);
            if (!*target)
                return false;
        } else if (a.starts_with("--")) {
            return false;
        } else if (o.rom.empty()) {
            o.rom = a;
        } else if (o.out.empty()) {
            o.out = a;
        } else {
            return false;
        }
    }
    return !o.rom.empty() && !o.out.empty() && (o.worldForm() || o.levelForm());
}

std::optional<rom::RomFile> readImage(const std::string& command, const std::string& path) {
    std::string error;
    auto bytes = readBytes(path, error);
    if (!bytes)
        refuse(command, error);
    else if (bytes->empty())
        refuse(command, "'" + path + "' is empty");
    else
        return rom::RomFile::fromBytes(std::move(*bytes));
    return std::nullopt;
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
                " leads to no level";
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
    } else if (*o.world < 1 || *o.world > 9) {
        error = "there is no world " + std::to_string(*o.world) + " (1 to 9)";
        return std::nullopt;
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

int exportJson(const std::vector<std::string>& args) {
    ExportOptions o;
    if (!parseExportOptions(args, o)) {
        std::cerr << kExportUsage;
        return 1;
    }
    if (rom::sameFile(o.out, o.rom))
        return refuse("export", "'" + o.out + "' is the image itself, which is never overwritten");
    const auto file = readImage("export", o.rom);
    if (!file)
        return 1;
    // As info and render do, through the editor's start-up.
    if (const std::string warning = rom::ImageFile(o.rom).check(false).warning; !warning.empty())
        std::cerr << "Unexpected image: " << warning << "\n";
    std::string error;
    const auto text = exportText(*file, o, error);
    if (!text)
        return refuse("export", error);
    if (!writeOut(o.out, std::vector<uint8_t>(text->begin(), text->end()), error))
        return refuse("export", error);
    return 0;
}

int importJson(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: smb3cli import ROM FILE.json\n";
        return 1;
    }
    const auto json = readImage("import", args[1]);
    if (!json)
        return 1;
    rom::ImageFile image(args[0]);
    if (const rom::ImageCheck check = image.check(); !check.problem.empty())
        return refuse("import", check.problem);
    else if (!check.readOnlyText.empty())
        return refuse("import", check.readOnlyText);
    const auto file = readImage("import", args[0]);
    if (!file)
        return 1;
    level::FourByteTable fourByteTable{};
    level::initFourByteTable(fourByteTable);
    std::string error;
    const std::string text(json->bytes().begin(), json->bytes().end());
    const auto patch = textio::importText(text, *file, fourByteTable, error);
    if (!patch)
        return refuse("import", "'" + args[1] + "': " + error);
    rom::RomError writeError;
    if (!image.write(*patch, *file, &writeError))
        return refuse("import", writeError.text);
    return 0;
}

} // namespace smb3::cli
