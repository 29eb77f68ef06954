/*
 * Decides where a level's object and enemy lists can get more bytes: in place first, otherwise in
 * another free part of the same bank. The constructor keeps, for each list, its bank, the free
 * parts there, its home and a reason to stay, and the methods only read these. The current places
 * come from the level state passed in, which grow and bringHome change. The growth tests, the move
 * search and the messages all count through freeFor, so they agree on what is free.
 */
#include "space/level_room.h"

#include <algorithm>

#include "game/object_sets.h"
#include "rom/hex.h"

namespace smb3::space {

using level::LevelState;
using rom::groupedNumber;

namespace {

std::string bytesText(int64_t n) {
    return groupedNumber(n) + (n == 1 ? " byte" : " bytes");
}

// The marks in `bank` less every known list: what the space map counts as free there,
// also in a bank that holds no known list.
RangeSet freeIn(const SpaceMap& map, const ByteRange& bank) {
    return without(within(map.marks().ranges(), bank), map.known().bytes());
}

} // namespace

// Takes the whole room, not just the bytes the records fill. Objects at 0x1F000 with a 9-byte
// header and a room of 290 claim 299 bytes, 0x1F000 to 0x1F12A.
ByteRange claimOf(const LevelState& lvl, ListKind list) {
    const int32_t ofs = level::offsetOf(lvl, list);
    return {ofs, ofs + level::leadBytes(list) + level::roomOf(lvl, list) - 1};
}

LevelRoom::LevelRoom(const SpaceMap& map, const level::LevelAddress& home) {
    const int objectBank = objectBankOf(home.objectSet);
    m_objects.bank = bankRange(objectBank);
    m_objects.free = freeIn(map, *m_objects.bank);
    m_objects.homeOfs = home.objectOfs;
    const KnownList* objects = map.known().listAt(ListKind::Objects, home.objectOfs);
    // The object set decides the bank, so a list known at this offset but in another bank does not
    // count as this level's.
    if (!objects || objects->bank != objectBank)
        m_objects.whyItStays = "no known pointer reaches this list, so it can't move";
    else
        m_objects.homeRoom = objects->length - level::leadBytes(ListKind::Objects);

    // Returning here leaves the enemy bank empty, which freeFor and roomLine take to mean that
    // there is no such list.
    if (game::objectSetIs(home.objectSet, game::kWorldMapSet)) {
        m_enemies.whyItStays = "levels of object set 0 have no enemy list";
        return;
    }
    const std::optional<int> enemyBank = bankOf(home.enemyOfs);
    if (enemyBank) {
        m_enemies.bank = bankRange(*enemyBank);
        m_enemies.free = freeIn(map, *m_enemies.bank);
    }
    m_enemies.homeOfs = home.enemyOfs;
    const KnownList* enemies = map.known().listAt(ListKind::Enemies, home.enemyOfs);
    if (enemies)
        m_enemies.homeRoom = enemies->length - level::leadBytes(ListKind::Enemies);
    // A reason to stay bars moves only: the list may still grow into free bytes after it, as
    // roomInPlace does not look at the reason.
    if (enemies && enemies->fixed)
        m_enemies.whyItStays = "object set 7 reads its enemies at " +
                               rom::hexText(game::kMushroomEnemyOfs, 1) + ", so they never move";
    else if (!enemies)
        m_enemies.whyItStays = "no known pointer reaches this list, so it can't move";
}

RangeSet LevelRoom::freeFor(const LevelState& lvl, ListKind list, bool withOwn) const {
    const ListKind other = list == ListKind::Objects ? ListKind::Enemies : ListKind::Objects;
    std::vector<ByteRange> taken;
    // The stored free parts know the lists only as the image holds them. A list that an edit has
    // moved must be taken off here, or both lists could be given the same bytes.
    if (spaceOf(other).bank)
        taken.push_back(claimOf(lvl, other));
    // Without this, bytes that a moved list holds now still count as free, so a further move may
    // reuse the part it lies in.
    if (withOwn)
        taken.push_back(claimOf(lvl, list));
    return without(spaceOf(list).free, merged(std::move(taken)));
}

// A room of 256 with 34 free bytes right behind it gives 290; free bytes after a gap add nothing.
int32_t LevelRoom::roomInPlace(const LevelState& lvl, ListKind list) const {
    const int32_t end = claimOf(lvl, list).last + 1;
    return level::roomOf(lvl, list) + bytesFrom(freeFor(lvl, list, false), end);
}

std::optional<int32_t> LevelRoom::moveTarget(const LevelState& lvl, ListKind list,
                                             int bytes) const {
    if (!whyItStays(list).empty())
        return std::nullopt;
    // `bytes` leaves out the header or lead byte, so 290 bytes of objects need a part of 299.
    const int32_t need = level::leadBytes(list) + bytes;
    std::optional<ByteRange> best;
    // With a need of 299, parts of 400, 310 and 310 bytes give the first 310.
    for (const ByteRange& part : freeFor(lvl, list, false))
        if (part.size() >= need && (!best || part.size() < best->size()))
            best = part; // parts come in offset order: the lowest wins a tie
    if (!best)
        return std::nullopt;
    return best->first;
}

bool LevelRoom::bringHome(LevelState& lvl) const {
    bool back = false;
    // Objects go first and their new place is stored at once, so the test for the enemies already
    // counts it as taken.
    for (const ListKind list : {ListKind::Objects, ListKind::Enemies}) {
        const ListSpace& space = spaceOf(list);
        if (!space.whyItStays.empty() || level::offsetOf(lvl, list) == space.homeOfs)
            continue;
        const int32_t homeEnd = space.homeOfs + level::leadBytes(list) + space.homeRoom;
        const int bytes = level::listBytes(lvl, list);
        if (bytes > space.homeRoom + bytesFrom(freeFor(lvl, list, false), homeEnd))
            continue;
        // The room is at least what the image gives the list, and free bytes are claimed only as
        // far as needed: with 256 at home, 200 bytes give 256 and 270 give 270.
        const int room = std::max(space.homeRoom, bytes);
        if (list == ListKind::Objects) {
            lvl.headerOfs = space.homeOfs;
            lvl.objects.room = room;
        } else {
            lvl.enemyOfs = space.homeOfs;
            lvl.enemies.room = room;
        }
        back = true;
    }
    return back;
}

// Makes the same two tests as grow, so true means that grow will find a place for the same
// arguments.
bool LevelRoom::canGrow(const LevelState& lvl, ListKind list, int bytes) const {
    return bytes <= roomInPlace(lvl, list) || moveTarget(lvl, list, bytes).has_value();
}

// Call only when canGrow holds for the same arguments: the move target is used without a test for
// nullopt.
void LevelRoom::grow(LevelState& lvl, ListKind list, int bytes) const {
    const bool inPlace = bytes <= roomInPlace(lvl, list);
    const int32_t ofs = inPlace ? level::offsetOf(lvl, list) : *moveTarget(lvl, list, bytes);
    // The room becomes exactly `bytes`, even if it was larger before.
    if (list == ListKind::Objects) {
        lvl.headerOfs = ofs;
        lvl.objects.room = bytes;
    } else {
        lvl.enemyOfs = ofs;
        lvl.enemies.room = bytes;
    }
}

// Leaves out what both lists claim, but includes the free bytes right behind this one, which
// roomInPlace counts as well.
int32_t LevelRoom::freeInBank(const LevelState& lvl, ListKind list) const {
    return byteCount(freeFor(lvl, list, true));
}

std::string LevelRoom::whyItStays(ListKind list) const {
    return spaceOf(list).whyItStays;
}

std::string LevelRoom::refusal(const LevelState& lvl, ListKind list, int bytes) const {
    return "no room: " + shortfall(lvl, list, bytes);
}

std::string LevelRoom::shortfall(const LevelState& lvl, ListKind list, int bytes) const {
    return bytesText(bytes) + " needed, " + groupedNumber(roomInPlace(lvl, list)) + " in place" +
           elsewhereText(lvl, list, bytes);
}

std::string LevelRoom::elsewhereText(const LevelState& lvl, ListKind list, int bytes) const {
    if (const std::string why = whyItStays(list); !why.empty())
        return "; " + why;
    // A list without a bank has a reason to stay and has returned above, so the bank is set here.
    const std::string bank = rangeText(*spaceOf(list).bank);
    const std::optional<ByteRange> largest = largestRange(freeFor(lvl, list, false));
    if (!largest)
        return ", no free part in the bank " + bank;
    // With 290 bytes needed and a largest part of 295, the text goes on to say that a move takes
    // 299.
    std::string out = ", largest free part of the bank " + bank + " is " +
                      bytesText(largest->size()) + " at " + rom::hexText(largest->first, 1);
    // A part as large as the records alone would look as though it fits.
    if (largest->size() >= bytes)
        out += ", and a move takes " + groupedNumber(bytes + level::leadBytes(list)) +
               (list == ListKind::Objects ? " with the header" : " with the lead byte");
    return out;
}

std::string LevelRoom::roomLine(const LevelState& lvl, ListKind list) const {
    const int records = level::recordCount(lvl, list);
    const int used = level::listBytes(lvl, list);
    std::string out = kindTitle(list) + ": " + groupedNumber(records) +
                      (records == 1 ? " record, " : " records, ") + groupedNumber(used) + " of " +
                      bytesText(roomInPlace(lvl, list));
    if (spaceOf(list).bank)
        out += ", " + groupedNumber(freeInBank(lvl, list)) + " free in the bank";
    return out;
}

// Reads the place and room from `lvl` as they stand, so it fits only after an edit has put the
// list at its new place.
std::string LevelRoom::moveNote(const LevelState& lvl, ListKind list) const {
    const int32_t room = roomInPlace(lvl, list);
    const int used = level::listBytes(lvl, list);
    return kindTitle(list) + " will move to " + rom::hexText(level::offsetOf(lvl, list), 1) +
           " on Save: " + bytesText(room) + ", " + groupedNumber(used) + " + " +
           groupedNumber(room - used) + " free";
}

} // namespace smb3::space
