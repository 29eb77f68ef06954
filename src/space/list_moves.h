#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/header_fields.h"
#include "level/four_byte_table.h"
#include "level/level_address.h"
#include "level/level_data.h"
#include "rom/rom_file.h"
#include "space/free_marks.h"
#include "space/known_lists.h"
#include "worldmap/world_map.h"

namespace smb3::space {

// A list that Save writes at another place than the image holds it, and the known
// pointers to its old place that it points at the new one.
struct ListMove {
    ListKind kind = ListKind::Objects;
    int32_t from = 0, to = 0; // file offsets of its header or lead byte
    // In Referrer order; the moved level's own header is named where it is written.
    std::vector<Referrer> rewritten;

    // "Objects moved 0x1E010 → 0x1F000; rewrote world 1 pointer 0, next area of 0x1E16C".
    std::string text() const;
};

// What Save writes of a level whose lists may have moved.
struct LevelWrites {
    rom::RomPatch patch;
    std::vector<ListMove> moves; // objects first
    // The level's header as written: its own next-area words pointed at its moved lists.
    game::HeaderBytes header{};

    // The moves' texts, one sentence each; "" when nothing moved.
    std::string text() const;
};

// The writes of Save for `lvl` into `image`, which holds the level's lists at `home`:
// each list's records and end byte where `lvl` has them (level::levelRecordWrites); the
// header where it is not what the image holds there; and for a list that moved, its
// header or lead byte at the new place and every known pointer to its old place
// pointed at the new one: the object or enemy words of the map pointers of worlds 1-8
// and the next-area words of every known level's header (the level's own in `header`).
// The bytes at the old place stay as they are. Enemies are written in the order held.
LevelWrites levelWrites(const rom::RomFile& image, const level::FourByteTable& fourByteTable,
                        const level::LevelState& lvl, const level::LevelAddress& home);

// Why the writes of Save for `lvl` (levelWrites over `image`, whose lists are at `home`)
// may not be made now: a byte of a list written outside the list's bytes in the image
// that is no longer free by `marks` (a mark taken out after the edit that took it) and
// does not hold that value already. "Objects at 0x1F000-0x1F112: 0x1F100-0x1F112 is no
// longer marked free"; "" when every byte may be written.
std::string unfreeWrites(const rom::RomFile& image, const level::FourByteTable& fourByteTable,
                         const level::LevelState& lvl, const level::LevelAddress& home,
                         const LevelWrites& writes, const FreeMarks& marks);

// Points the next-area words of `header` at `move`'s new place when they name its old
// one; false (the header unchanged) when they lead elsewhere.
bool pointNextAreaAt(game::HeaderBytes& header, const ListMove& move);

// Points the map pointers of `map` (a world in memory) that lead to a moved list's old
// place at its new one, as Save points them in the image; false when none did.
bool pointAtMoves(worldmap::WorldMap& map, const std::vector<ListMove>& moves);

} // namespace smb3::space
