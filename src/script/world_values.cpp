/*
 * Turns a world of the image into a plain value and a changed value back into the writes that
 * store it. Going back, worldWrites reads the image's map afresh, lays the value's tiles and
 * records over that copy, points it at moved lists and derives the patch from it. Checks and
 * copies are interleaved, but they touch only the local map, so a refusal halfway changes nothing
 * in the image.
 */
#include "script/world_values.h"

#include <algorithm>

#include "rom/hex.h"
#include "script/record_checks.h"

namespace smb3::script {

namespace {

// Takes the image's count first and the given one second; swapped, the message would tell the user
// the opposite.
Failure countFault(const worldmap::WorldMap& m, const char* field, size_t image, size_t given) {
    return fail(FailureKind::Room, std::string(field) + ": world " + std::to_string(m.curWorld) +
                                       " of the image has " + std::to_string(image) + ", not " +
                                       std::to_string(given) + ", and a world keeps its number");
}

// The world's tiles into the map, refusing rows of another width and the end byte.
Refusal takeTiles(const World& world, worldmap::WorldMap& m) {
    const size_t width = static_cast<size_t>(m.mapWidthColumns());
    for (size_t r = 0; r < world.tiles.size(); ++r) {
        const std::vector<uint8_t>& row = world.tiles[r];
        const std::string path = "tiles[" + std::to_string(r) + "]";
        // The width must match before the copy below, which writes as many tiles as the row holds.
        if (row.size() != width)
            return fail(FailureKind::Value, path + ": a row of " + std::to_string(m.screens()) +
                                                " screens holds " + std::to_string(width) +
                                                " tiles, not " + std::to_string(row.size()));
        const auto end = std::find(row.begin(), row.end(), worldmap::kLayoutEnd);
        // The end byte inside a row would cut the layout short when it is read again, so the first
        // one is refused by its column.
        if (end != row.end())
            return fail(FailureKind::Value, path + "[" + std::to_string(end - row.begin()) +
                                                "]: FF would end the layout there");
        std::copy(row.begin(), row.end(), m.tiles[r].begin());
    }
    return std::nullopt;
}

Refusal takeRecords(const World& world, worldmap::WorldMap& m) {
    // Both counts are settled before any record is copied, as the loops below index the map's own
    // lists by the value's sizes.
    if (world.pointers.size() != static_cast<size_t>(m.pointers.size()))
        return countFault(m, "pointers", static_cast<size_t>(m.pointers.size()),
                          world.pointers.size());
    if (world.sprites.size() != static_cast<size_t>(m.spriteCount()))
        return countFault(m, "sprites", static_cast<size_t>(m.spriteCount()), world.sprites.size());
    for (size_t i = 0; i < world.pointers.size(); ++i) {
        if (auto fault = checkPointer(world.pointers[i], "pointers[" + std::to_string(i) + "]"))
            return fault;
        m.pointers[static_cast<int>(i)] = world.pointers[i];
    }
    std::copy(world.sprites.begin(), world.sprites.end(), m.sprites.begin());
    return std::nullopt;
}

} // namespace

Result<World> readWorld(const rom::RomFile& image, int number) {
    if (auto fault = checkField(kWorldRange, number))
        return *fault;
    const worldmap::WorldMap m = worldmap::readWorldMap(image, number);
    World w;
    w.number = number;
    w.screens = m.screens();
    // The map's rows can have room for more columns than the world uses, so just the first
    // mapWidthColumns() tiles are taken. The sprites are cut to spriteCount() in the same way.
    for (int r = 0; r < worldmap::kMapRows; ++r)
        w.tiles[static_cast<size_t>(r)].assign(m.tiles[r].begin(),
                                               m.tiles[r].begin() + m.mapWidthColumns());
    w.pointers.assign(m.pointers.begin(), m.pointers.end());
    w.sprites.assign(m.sprites.begin(), m.sprites.begin() + m.spriteCount());
    return w;
}

Result<rom::RomPatch> worldWrites(const rom::RomFile& image, const World& world,
                                  const std::vector<space::ListMove>& later) {
    if (auto fault = checkField(kWorldRange, world.number))
        return *fault;
    worldmap::WorldMap m = worldmap::readWorldMap(image, world.number);
    // The given count is an int that may be negative; it is raised to 0 for the message, since -1
    // as a size_t would print as a huge number.
    if (world.screens != m.screens())
        return countFault(m, "screens", static_cast<size_t>(m.screens()),
                          static_cast<size_t>(std::max(world.screens, 0)));
    if (auto fault = takeTiles(world, m))
        return *fault;
    if (auto fault = takeRecords(world, m))
        return *fault;
    // This must follow takeRecords, which overwrites the map's pointers with the value's, old
    // places included.
    space::pointAtMoves(m, later);
    // Both sets of writes are worked out against the same unchanged image and joined in one patch,
    // left to the caller to apply.
    rom::RomPatch patch = worldmap::mapSaveWrites(m, image);
    patch.append(worldmap::pointerSaveWrites(m, image));
    return patch;
}

} // namespace smb3::script
