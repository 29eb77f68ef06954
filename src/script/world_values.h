#pragma once

#include "rom/rom_file.h"
#include "script/failure.h"
#include "script/values.h"
#include "space/list_moves.h"
#include "worldmap/world_map.h"

namespace smb3::script {

// World `number` as a value; a Value failure for a number outside 1-9.
Result<World> readWorld(const rom::RomFile& image, int number);

// The writes that put `world` back into `image` as Save writes a world (its layout in
// the squares the image's layout covers, its sprites, its pointers sorted by screen,
// row and column). The world must keep the image's number of screens, pointers and
// sprites (a Room failure otherwise); a Value failure names the first field at fault.
// Its map pointers that name the old place of a list moved since it was read (`later`,
// in the order made) lead to the new place, as the moves pointed the image's.
Result<rom::RomPatch> worldWrites(const rom::RomFile& image, const World& world,
                                  const std::vector<space::ListMove>& later = {});

} // namespace smb3::script
