#pragma once

#include <span>

#include "script/failure.h"
#include "script/values.h"
#include "space/list_moves.h"

namespace smb3::script {

// A value read before a put moved a list still names the list's old place, whose bytes
// no pointer reads any more. `later` are the moves made since the value was read, in
// the order they were made.

// A Level failure when a move since took one of the level's own lists away from where
// the value says it lies: its records are older than those at the new place, so writing
// them at either place would lose what the moving put wrote.
Refusal checkNotMoved(const Level& lvl, std::span<const space::ListMove> later);

// Points the next-area words of `header` that name a moved list's old place at its
// new place, as the move pointed the image's own.
void followMoves(game::HeaderBytes& header, std::span<const space::ListMove> later);

} // namespace smb3::script
