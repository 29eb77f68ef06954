#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rom/rom_file.h"
#include "textio/json_value.h"
#include "worldmap/catalogues.h"

namespace smb3::textio {

// World N (1-9) as the image holds it, as JSON text: "world", "screens", "layout" (per
// screen its 9 rows of 16 tiles in hex), "pointers" and "sprites" (one a line, fields
// named as `smb3cli info --json` names them, the names of codes beside them).
std::string exportWorld(const rom::RomFile& file, int world, const worldmap::Catalogues& names);

// The writes that put an exported world back in place. The image's world must have
// as many screens, pointers and sprites as the text; pointers are written in the
// text's order. nullopt with the first offending field named in `error`. The names
// beside the numbers (objectSetName, typeName, itemName) are not imported: each that
// does not name its number gives a line in `notes` (when given).
std::optional<rom::RomPatch> importWorld(const JsonValue& doc, const rom::RomFile& file,
                                         std::string& error,
                                         std::vector<std::string>* notes = nullptr);

} // namespace smb3::textio
