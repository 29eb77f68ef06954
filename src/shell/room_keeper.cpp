/*
 * Builds the room rule when it is asked for and keeps it until the marks or the image version
 * change. canGrow reads the marks afresh, while grow and refusal use the cached ones, so they
 * follow the rule canGrow answered from.
 */
#include "shell/room_keeper.h"

#include "space/space_map.h"

namespace smb3::shell {

void RoomKeeper::readMarks() const {
    // A file that is not such JSON marks nothing; the Free space window says why.
    space::FreeMarks marks =
        space::readFreeFile(space::freeFilePath(m_doc.path()), *m_doc.image().ops()).marks;
    // Equal marks keep the built rule; after forget() there is nothing to compare with, so it is
    // dropped even if the file is unchanged.
    if (!m_marks || *m_marks != marks) {
        m_marks = std::move(marks);
        m_room.reset();
    }
}

const space::LevelRoom& RoomKeeper::room() const {
    if (!m_marks)
        readMarks();
    const int version = m_doc.imageVersion();
    if (m_knownVersion != version) {
        m_known = space::findKnownLists(m_doc.levelBase(), m_fourByteTable);
        m_knownVersion = version;
        m_room.reset();
    }
    if (!m_room)
        m_room.emplace(space::SpaceMap(*m_known, *m_marks), m_doc.levelHome());
    return *m_room;
}

bool RoomKeeper::canGrow(const level::LevelState& lvl, level::ListKind list, int bytes) const {
    readMarks();
    return room().canGrow(lvl, list, bytes);
}

void RoomKeeper::grow(level::LevelState& lvl, level::ListKind list, int bytes) const {
    room().grow(lvl, list, bytes);
}

std::string RoomKeeper::refusal(const level::LevelState& lvl, level::ListKind list,
                                int bytes) const {
    return room().refusal(lvl, list, bytes);
}

} // namespace smb3::shell
