#include "shell/editor.h"

// The room of the level's lists: the status bar's room line, and the note that an edit
// moved a list.
namespace smb3::shell {

std::string Editor::roomText() const {
    if (game::isMapMode(m_window.mode))
        return "";
    return m_rooms.room().roomLine(m_doc.level(), listOnScreen());
}

// Run as an edit ends, inside its step: a list that moved goes home once its records
// fit there again, so that Save writes it in place and the bytes it took are free again.
void Editor::bringListsHome() {
    if (!game::isMapMode(m_window.mode))
        m_rooms.room().bringHome(m_doc.level());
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
