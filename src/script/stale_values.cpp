/*
 * Compares a level read earlier with the list moves made since. A move of one of the level's own
 * lists refuses the level, while moves of other lists are followed in its header.
 */
#include "script/stale_values.h"

#include "game/object_sets.h"
#include "rom/hex.h"

namespace smb3::script {

using space::ListKind;

Refusal checkNotMoved(const Level& lvl, std::span<const space::ListMove> later) {
    // A level of the world map set has no enemy list of its own, so an enemy move from the offset
    // it holds is no conflict.
    const bool hasEnemies = !game::objectSetIs(lvl.address.objectSet, game::kWorldMapSet);
    for (const space::ListMove& move : later) {
        const int32_t at =
            move.kind == ListKind::Objects ? lvl.address.objectOfs : lvl.address.enemyOfs;
        if (at != move.from || (move.kind == ListKind::Enemies && !hasEnemies))
            continue;
        return fail(FailureKind::Level,
                    space::kindName(move.kind) + ": a put since this level was read moved them " +
                        "from " + rom::hexText(move.from, 1) + " to " + rom::hexText(move.to, 1) +
                        "; read the level again and change that (nothing was put)");
    }
    return std::nullopt;
}

void followMoves(game::HeaderBytes& header, std::span<const space::ListMove> later) {
    // The order matters: after moves from A to B and from B to C, a word naming A goes to B first
    // and then to C.
    for (const space::ListMove& move : later)
        space::pointNextAreaAt(header, move);
}

} // namespace smb3::script
