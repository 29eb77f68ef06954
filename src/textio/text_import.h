#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/four_byte_table.h"
#include "rom/rom_file.h"
#include "textio/json_value.h"

namespace smb3::textio {

// The writes that put an exported world (a document with "world") or level (one with
// "objectOffset") back into the image. nullopt with `error` naming the JSON fault's
// line and column, or the first offending field. A name beside a number (headerText,
// objectSetName, typeName, itemName) is only shown and never imported; each one that
// does not name its number adds a line to `notes` (when given).
std::optional<rom::RomPatch> importText(std::string_view json, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error,
                                        std::vector<std::string>* notes = nullptr);
// The same for text already read as JSON.
std::optional<rom::RomPatch> importText(const JsonValue& doc, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error,
                                        std::vector<std::string>* notes = nullptr);

} // namespace smb3::textio
