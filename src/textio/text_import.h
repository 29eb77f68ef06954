#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/four_byte_table.h"
#include "rom/rom_file.h"

namespace smb3::textio {

// The writes that put an exported world (a document with "world") or level (one with
// "objectOffset") back into the image. nullopt with `error` naming the JSON fault's
// line and column, or the first offending field.
std::optional<rom::RomPatch> importText(std::string_view json, const rom::RomFile& file,
                                        const level::FourByteTable& fourByteTable,
                                        std::string& error);

} // namespace smb3::textio
