/*
 * Converts between a level as bytes in an image and the plain Level value that scripts edit.
 * Reading and writing both start at placeOf, so a level that could not be put back is refused in
 * either direction. Writing reloads the level's state from the image to learn its room, swaps in
 * the value's records list by list, claims room for each list, and only then builds the patch. The
 * image is const throughout: a refusal at any step just drops the local state, and applying the
 * patch is left to the caller.
 */
#include "script/level_values.h"

#include <span>
#include <type_traits>

#include "game/object_sets.h"
#include "level/record_groups.h"
#include "rom/hex.h"
#include "script/record_checks.h"
#include "script/tables.h"
#include "shell/record_names.h"
#include "space/known_lists.h"
#include "space/level_room.h"
#include "space/list_moves.h"
#include "space/space_map.h"
#include "textio/level_text.h"

namespace smb3::script {

namespace {

// The state read from the image where `at` lies, for its room; a Level failure when it
// can't be read or put back whole.
Result<level::LevelState> placeOf(const rom::RomFile& image, const level::LevelAddress& at) {
    // The order matters: the object set and the offsets are checked before readLevelAt uses them,
    // and the search for a missing end byte needs the state that it returns.
    if (auto fault = checkField(kObjectSetRange, at.objectSet))
        return *fault;
    if (const std::string why = textio::unreadableLevel(image, at); !why.empty())
        return fail(FailureKind::Level, why);
    level::LevelState state = level::readLevelAt(image, at, tables().fourByteTable);
    if (const auto unended = textio::unendedList(state))
        return fail(FailureKind::Level, "the level at " + rom::hexText(at.objectOfs, 5) + ": " +
                                            unended->why + ", so it can't be put back");
    return state;
}

// Stops at the first fault and names the record by its place in the list, so the fourth object is
// reported under the path "objects[3]". The count is checked before any record is looked at.
template <class Record>
Refusal checkRecords(const std::vector<Record>& records, const char* name, int objectSet) {
    if (records.size() > static_cast<size_t>(level::kMaxRecords))
        return fail(FailureKind::Room, std::string(name) + ": a level holds at most 255 " + name +
                                           ", not " + std::to_string(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string path = std::string(name) + "[" + std::to_string(i) + "]";
        Refusal fault;
        if constexpr (std::is_same_v<Record, level::LevelObject>)
            fault = checkObject(records[i], objectSet, path);
        else
            fault = checkEnemy(records[i], path);
        if (fault)
            return fault;
    }
    return std::nullopt;
}

template <class List, class Record> void fill(List& list, const std::vector<Record>& records) {
    list.clear(); // its room stays
    for (const Record& r : records)
        list.push(r);
}

// The list's room made to hold its records by the editor's rule, or a Room failure.
Refusal takeRoom(level::LevelState& state, level::ListKind kind, const space::LevelRoom& room,
                 const level::LevelAddress& home) {
    // Measured from the records now in the state, so fill must have run for this list first.
    const int bytes = level::listBytes(state, kind);
    if (level::takeRoom(state, kind, bytes, &room))
        return std::nullopt;
    const bool enemies = kind == level::ListKind::Enemies;
    return fail(FailureKind::Room,
                space::kindName(kind) + ": No room for " +
                    shell::recordsName(level::recordCount(state, kind), enemies) +
                    " in the list of the level at " + rom::hexText(home.objectOfs, 5) + " (" +
                    room.shortfall(state, kind, bytes) +
                    "). Delete records first, or mark free bytes in its bank (Free space).");
}

} // namespace

Result<level::LevelAddress> pointerLevelAddress(const worldmap::WorldMap& map, int64_t pointer) {
    const std::string world = "world " + std::to_string(map.curWorld);
    // Compared at full width before the narrowing below: 4294967296 would otherwise turn into
    // pointer 0 on the usual 32-bit int and pass.
    if (pointer < 0 || pointer >= map.pointers.size())
        return fail(FailureKind::Value, world + " has " + std::to_string(map.pointers.size()) +
                                            " map pointers, so no pointer " +
                                            std::to_string(pointer));
    const int i = static_cast<int>(pointer);
    if (!worldmap::pointerLeadsToLevel(map, i))
        return fail(FailureKind::Level, "pointer " + std::to_string(i) + " of " + world +
                                            " leads to no level: " + worldmap::whyNoLevel(map, i));
    const worldmap::MapPointer& p = map.pointers[i];
    return level::LevelAddress{p.objectOfs, p.enemyOfs, p.objectSet};
}

Result<Level> readLevel(const rom::RomFile& image, const level::LevelAddress& at) {
    auto state = placeOf(image, at);
    if (!state)
        return state.failure();
    Level lvl;
    // The address is taken from the state that was read, and levelWrites later uses it to find the
    // level again. The room goes along with the records, as the lists had it in the image.
    lvl.address = {state->headerOfs, state->enemyOfs, state->objectSet};
    lvl.header = state->header;
    lvl.objects.assign(state->objects.begin(), state->objects.end());
    lvl.enemies.assign(state->enemies.begin(), state->enemies.end());
    lvl.room = {state->objects.room, state->enemies.room};
    return lvl;
}

Result<LevelPut> levelWrites(const rom::RomFile& image, const Level& lvl,
                             const space::FreeMarks& marks) {
    // Read again from the image being written, not trusted from the value: the room of each list
    // comes from the bytes as they are now.
    auto state = placeOf(image, lvl.address);
    if (!state)
        return state.failure();
    const int set = state->objectSet;
    if (auto fault = checkRecords(lvl.objects, "objects", set))
        return *fault;
    if (auto fault = checkRecords(lvl.enemies, "enemies", set))
        return *fault;
    // Object set 0 has no enemy list, so its enemy step is skipped below. Enemies given for it are
    // refused here, as they would otherwise be dropped without a word.
    const bool hasEnemyList = !game::objectSetIs(set, game::kWorldMapSet);
    if (!hasEnemyList && !lvl.enemies.empty())
        return fail(FailureKind::Value, "enemies: levels of object set 0 have no enemy list");
    // Copied before takeRoom gets the state to change, so the room search and the final writes
    // both start from the place where the level lies in the image.
    const level::LevelAddress home{state->headerOfs, state->enemyOfs, set};
    const space::LevelRoom room(
        space::SpaceMap(space::findKnownLists(image, tables().fourByteTable), marks), home);
    fill(state->objects, lvl.objects);
    if (auto fault = takeRoom(*state, level::ListKind::Objects, room, home))
        return *fault;
    if (hasEnemyList) {
        // Objects have claimed their room by now, and the same state is passed on, so the search
        // for the enemies' room can take that into account.
        fill(state->enemies, lvl.enemies);
        if (auto fault = takeRoom(*state, level::ListKind::Enemies, room, home))
            return *fault;
    }
    state->header = lvl.header;
    // Sorted after the records are in and before the writes are built, since the patch takes the
    // enemies in the order the state holds them.
    level::sortEnemies(*state);
    space::LevelWrites writes = space::levelWrites(image, tables().fourByteTable, *state, home);
    return LevelPut{std::move(writes.patch), writes.moves, writes.text()};
}

} // namespace smb3::script
