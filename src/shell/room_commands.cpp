#include "shell/editor.h"

// The room of the level's lists: the status bar's room line, what a refused edit says,
// and the note that an edit moved a list.
namespace smb3::shell {

std::string Editor::roomText() const {
    if (game::isMapMode(m_window.mode))
        return "";
    return m_rooms.room().roomLine(m_doc.level(), listOnScreen());
}

std::string Editor::noRoomText(level::ListKind list, int bytes) const {
    const level::LevelState& l = m_doc.level();
    // An edit refused with the bytes at hand was refused by the count.
    if (bytes <= m_rooms.room().roomInPlace(l, list))
        return std::string("the list holds ") + std::to_string(level::kMaxRecords) +
               " records, the most a list of a level can hold.";
    return m_rooms.refusal(l, list, bytes) +
           ". Delete records first, or mark free bytes in its bank (Free space).";
}

void Editor::showNoRoom(bool enemies, int bytes) {
    m_host.showMessage(
        "No room",
        std::string(enemies ? "No enemy was added: " : "No object was added: ") +
            noRoomText(enemies ? level::ListKind::Enemies : level::ListKind::Objects, bytes),
        MessageIcon::Exclamation);
}

// Said once, by the event whose edit moved the list away from where the file holds it;
// undo, a load and Save (which take it home or make the new place its home) say nothing.
void Editor::noteListMoves() {
    const level::LevelState& l = m_doc.level();
    const level::LevelAddress home = m_doc.levelHome();
    const bool sameLoad = m_notedGeneration == m_doc.generation();
    if (sameLoad && !game::isMapMode(m_window.mode)) {
        if (l.headerOfs != m_notedPlaces.objectOfs && l.headerOfs != home.objectOfs)
            m_host.statusMessage(m_rooms.room().moveNote(l, level::ListKind::Objects));
        else if (l.enemyOfs != m_notedPlaces.enemyOfs && l.enemyOfs != home.enemyOfs)
            m_host.statusMessage(m_rooms.room().moveNote(l, level::ListKind::Enemies));
    }
    m_notedPlaces = {l.headerOfs, l.enemyOfs, l.objectSet};
    m_notedGeneration = m_doc.generation();
}

} // namespace smb3::shell
