#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/four_byte_table.h"
#include "level/level_address.h"
#include "level/level_data.h"
#include "level/list_room.h"
#include "rom/rom_file.h"
#include "textio/json_value.h"

namespace smb3::textio {

// The header of a loaded level in words: graphic set, palettes, length, next area.
std::string headerInWords(const level::LevelState& lvl);

// A list of a level the image gives no end byte: its field in the exported text
// ("objects" or "enemies") and why the level can't be written back in place.
struct UnendedList {
    std::string field;
    std::string why;
};

// The first list of `lvl`, as read from the image, that has no end byte there (a
// level of object set 0 has no enemy list to check); nullopt when both lists end.
// Export and import refuse such a level alike.
std::optional<UnendedList> unendedList(const level::LevelState& lvl);

// Why the level at that address can't be read whole: its object set is not 0-15, or
// its header or (for a set that reads one there) its enemy block lies outside the
// image. "" when it can.
std::string unreadableLevel(const rom::RomFile& file, const level::LevelAddress& address);

// The level at that address as the image holds it, as JSON text: "objectOffset",
// "enemyOffset", "objectSet", "header" (9 bytes), "headerText", then "objects" and
// "enemies" one record a line. nullopt with `error` set when the level is unreadable
// or a list has no end byte in the image (unendedList), which import would refuse.
std::optional<std::string> exportLevel(const rom::RomFile& file, const level::LevelAddress& address,
                                       const level::FourByteTable& fourByteTable,
                                       std::string& error);

// The address an exported level's text gives ("objectOffset", "enemyOffset",
// "objectSet"); nullopt with the first offending field named in `error`.
std::optional<level::LevelAddress> importedAddress(const JsonValue& doc, int64_t fileSize,
                                                   std::string& error);

// The level an exported level's text gives: the level at its address in `file`, its
// header and records those of the text, and that address, where the image holds it.
// A list whose records take more bytes than it takes in the image now (end byte
// included) gets them from `rule` (space::LevelRoom: the free bytes after it, or a
// move); without a rule, or without room, the first record that does not fit is
// named in `error`. nullopt with the first offending field named there.
struct ImportedLevel {
    level::LevelState level;
    level::LevelAddress home;
};
std::optional<ImportedLevel> readImportedLevel(const JsonValue& doc, const rom::RomFile& file,
                                               const level::FourByteTable& fourByteTable,
                                               std::string& error, std::vector<std::string>* notes,
                                               const level::RoomRule* rule);

// The writes that put an exported level back in place: its header, then each list's
// records and end byte from the list's start, in no more bytes than the list takes in
// the image now (end byte included); bytes after the new end byte stay. nullopt with
// the first offending field named in `error`. "headerText" is not imported: when it
// does not describe the header imported, a line in `notes` (when given) says so.
std::optional<rom::RomPatch> importLevel(const JsonValue& doc, const rom::RomFile& file,
                                         const level::FourByteTable& fourByteTable,
                                         std::string& error,
                                         std::vector<std::string>* notes = nullptr);

} // namespace smb3::textio
