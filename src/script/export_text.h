#pragma once

#include <optional>
#include <string>

#include "level/level_address.h"
#include "rom/rom_file.h"
#include "script/failure.h"

namespace smb3::script {

// What an export writes: a whole world, the level behind a map pointer of a world, or
// the level at an address.
struct ExportForm {
    int world = 1;
    std::optional<int64_t> pointer;
    std::optional<level::LevelAddress> level; // when set, world and pointer are not used
};

// The text `smb3cli export` writes for that form. Value and Level failures as
// pointerLevelAddress and readWorld give them; a Text failure when the level can't be
// exported (a list without an end byte, an address outside the image).
Result<std::string> exportText(const rom::RomFile& image, const ExportForm& form);

} // namespace smb3::script
