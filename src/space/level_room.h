#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/level_address.h"
#include "level/list_room.h"
#include "space/space_map.h"

namespace smb3::space {

// The room rule of the level being edited, over the space map of its image: the one
// rule by which every edit that needs more bytes gets them. The room of a list is its
// bytes at its place (its `room`, its header or lead byte besides) and the free bytes
// that follow them without a gap. When that is not enough the list moves, on Save, to
// the start of the smallest free part of its bank that holds it whole, the lowest on a
// tie. Free here is: the marks less every known list of the image, less what the
// level's other list takes where the edits put it. Only a known list moves (Save can
// then point every known pointer at its new place), and never object set 7's enemies.
class LevelRoom : public level::RoomRule {
public:
    // `home`: where the image holds the level's lists.
    LevelRoom(const SpaceMap& map, const level::LevelAddress& home);

    bool canGrow(const level::LevelState& lvl, ListKind list, int bytes) const override;
    void grow(level::LevelState& lvl, ListKind list, int bytes) const override;
    // "no room: " and the shortfall.
    std::string refusal(const level::LevelState& lvl, ListKind list, int bytes) const override;
    // What every no-room message says of the list, made here only: "290 bytes needed, 271
    // in place, largest free part of the bank 0x1E010-0x2000F is 128 bytes at 0x1FF00"
    // (`bytes` the records and end byte the list would hold).
    std::string shortfall(const level::LevelState& lvl, ListKind list, int bytes) const;
    // Why the list could not move to hold `bytes`, as the end of a refusal: ", largest free
    // part of the bank 0x1E010-0x2000F is 128 bytes at 0x1FF00", ", no free part in the
    // bank ...", or "; " and why it never moves.
    std::string elsewhereText(const level::LevelState& lvl, ListKind list, int bytes) const;

    // Takes each list that an edit moved away from home back there when its records fit
    // again in its room at home and the free bytes after it; true when one went back.
    bool bringHome(level::LevelState& lvl) const;

    // The bytes (records and end byte) the list may take where it is: its room and the
    // free bytes after it.
    int32_t roomInPlace(const level::LevelState& lvl, ListKind list) const;
    // Where the list would move to hold `bytes`; nullopt when no free part of its bank
    // holds it or it never moves.
    std::optional<int32_t> moveTarget(const level::LevelState& lvl, ListKind list, int bytes) const;
    // The free bytes of the list's bank, less what the level's lists take.
    int32_t freeInBank(const level::LevelState& lvl, ListKind list) const;
    // Why the list never moves ("" when it may).
    std::string whyItStays(ListKind list) const;

    // The status bar's room of a list: "Objects: 92 records, 290 of 290 bytes, 7,509 free
    // in the bank" (used of the room in place).
    std::string roomLine(const level::LevelState& lvl, ListKind list) const;
    // What the status bar says when an edit moved the list: "Objects will move to
    // 0x1F000 on Save: 290 bytes, 256 + 34 free" (the room at its new place, the bytes
    // it takes and the free bytes after them).
    std::string moveNote(const level::LevelState& lvl, ListKind list) const;

private:
    // A list's bank and what the image gives it.
    struct ListSpace {
        std::optional<ByteRange> bank; // none: object set 0's missing enemy list
        RangeSet free;                 // the bank's free parts (marks less known lists)
        std::string whyItStays;        // "" for a list that may move
        int32_t homeOfs = 0;           // where the image holds it
        int homeRoom = 0;              // its records and end byte there (a known list)
    };
    const ListSpace& spaceOf(ListKind list) const {
        return list == ListKind::Objects ? m_objects : m_enemies;
    }
    // The free parts of the list's bank less the bytes the level's lists take where the
    // edits put them (the list's own too, with `withOwn`).
    RangeSet freeFor(const level::LevelState& lvl, ListKind list, bool withOwn) const;

    ListSpace m_objects, m_enemies;
};

// The bytes list `list` of `lvl` takes at its place: its header or lead byte and its room.
ByteRange claimOf(const level::LevelState& lvl, ListKind list);

} // namespace smb3::space
