#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/four_byte_table.h"
#include "rom/rom_file.h"
#include "space/free_marks.h"
#include "space/list_moves.h"

namespace smb3::space {

// What `smb3cli import` writes into an image.
struct ImportWrites {
    rom::RomPatch patch;
    std::string moved;           // what moved and what was rewritten, as Save says it; "" when none
    std::vector<ListMove> moves; // the lists that moved, objects first
};

// The writes that put an exported world or level back into `file`: a world as
// textio::importText writes it; a level by the room rule of the image with the free
// `marks` (LevelRoom): a list whose records do not fit where it lies grows into the
// free bytes after it or moves, and Save's writes follow (levelWrites: a moved list at
// its new place, every known pointer to its old place pointed there). nullopt with
// `error` naming the JSON fault or the first offending field, as textio does.
std::optional<ImportWrites> importText(std::string_view json, const rom::RomFile& file,
                                       const level::FourByteTable& fourByteTable,
                                       const FreeMarks& marks, std::string& error,
                                       std::vector<std::string>* notes = nullptr);

} // namespace smb3::space
