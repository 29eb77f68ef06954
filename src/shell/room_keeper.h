#pragma once

#include <optional>
#include <string>

#include "level/four_byte_table.h"
#include "level/list_room.h"
#include "shell/document.h"
#include "space/free_marks.h"
#include "space/known_lists.h"
#include "space/level_room.h"

namespace smb3::shell {

// The room rule of the level a Document edits (space::LevelRoom), kept between edits:
// the known lists come from the image as the document last read or wrote it, the free
// marks from the image's free-space file. Every request for more bytes than a list's
// room reads the file again, so that a mark taken out by hand is never used; what the
// status bar shows uses the marks as last read. Owned by the Editor.
class RoomKeeper : public level::RoomRule {
public:
    RoomKeeper(const Document& doc, const level::FourByteTable& fourByteTable)
        : m_doc(doc), m_fourByteTable(fourByteTable) {}

    // The rule for the level as the document has it now.
    const space::LevelRoom& room() const;
    // The free-space file changed: it is read again when next needed.
    void forget() { m_marks.reset(); }

    bool canGrow(const level::LevelState& lvl, level::ListKind list, int bytes) const override;
    void grow(level::LevelState& lvl, level::ListKind list, int bytes) const override;
    std::string refusal(const level::LevelState& lvl, level::ListKind list,
                        int bytes) const override;

private:
    void readMarks() const;

    const Document& m_doc;
    const level::FourByteTable& m_fourByteTable;
    // Caches: the known lists with the document's image version they were found in, the
    // marks as last read, and the rule made from the two (dropped when either changes).
    mutable std::optional<space::KnownLists> m_known;
    mutable int m_knownVersion = -1;
    mutable std::optional<space::FreeMarks> m_marks;
    mutable std::optional<space::LevelRoom> m_room;
};

} // namespace smb3::shell
