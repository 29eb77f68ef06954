#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "textio/text_fields.h"

namespace smb3::textio {

// One record as a line of exported text: {"bank": "0x0", "type": "0x07", "x": "0x1E",
// "y": "0x0E"} ("length" too for a 4-byte record), {"type": "0x72", "x": .., "y": ..}.
std::string objectRecordLine(const level::LevelObject& o);
std::string enemyRecordLine(const level::Enemy& e);

// Reads one record of exported text; false with the first offending field reported.
// An object's length byte must be there exactly when its kind has one in objectSet.
bool readObjectRecord(FieldReader& f, int objectSet, const level::FourByteTable& fourByteTable,
                      level::LevelObject& out);
bool readEnemyRecord(FieldReader& f, level::Enemy& out);

// Records copied to the clipboard, in the form of an export: {"objectSet": "0x1",
// "objects": [...]} or {"enemies": [...]}, one record a line.
std::string copiedObjectsText(int objectSet, std::span<const level::LevelObject> objects);
std::string copiedEnemiesText(std::span<const level::Enemy> enemies);

// The records of pasted text: a copied list, an exported level or such text written by
// hand. Objects are read from "objects" and must be of `objectSet` when the text names
// one; enemies from "enemies". nullopt with the reason in `error` (the first offending
// field named) when the text is no such JSON.
std::optional<std::vector<level::LevelObject>>
readPastedObjects(std::string_view text, int objectSet, const level::FourByteTable& fourByteTable,
                  std::string& error);
std::optional<std::vector<level::Enemy>> readPastedEnemies(std::string_view text,
                                                           std::string& error);
// The same for text already read as JSON.
std::optional<std::vector<level::LevelObject>>
readPastedObjects(const JsonValue& doc, int objectSet, const level::FourByteTable& fourByteTable,
                  std::string& error);
std::optional<std::vector<level::Enemy>> readPastedEnemies(const JsonValue& doc,
                                                           std::string& error);

// Moves records so that their smallest column and smallest row land on (column, row),
// keeping their places relative to each other. False, changing nothing, when one would
// fall outside the level (columns 0-255, rows 0-26).
bool placeRecordsAt(std::span<level::LevelObject> records, int column, int row);
bool placeRecordsAt(std::span<level::Enemy> records, int column, int row);

// How far records placed so would reach past the level's last column and row (0 where
// they do not).
struct Overflow {
    int columns = 0, rows = 0;
};
Overflow placeOverflow(std::span<const level::LevelObject> records, int column, int row);
Overflow placeOverflow(std::span<const level::Enemy> records, int column, int row);

} // namespace smb3::textio
