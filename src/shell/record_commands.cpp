#include "edit/level_keys.h"
#include "shell/editor.h"

// "&Delete" and "D&uplicate" of the Edit menu: records removed and added in place.
namespace smb3::shell {

using namespace worldmap;

namespace {

bool enemiesOnScreen(int mode) {
    return mode == game::kEnemyEditingMode;
}

} // namespace

void Editor::deleteRecord() {
    if (game::isMapMode(m_window.mode))
        return;
    const EventStart start = beginEvent();
    auto state = editState();
    edit::deleteSelected(state);
    endEvent(start, enemiesOnScreen(m_window.mode) ? "delete enemy" : "delete object");
    afterEvent();
    redraw();
}

void Editor::duplicateRecord() {
    if (game::isMapMode(m_window.mode))
        return;
    const bool enemies = enemiesOnScreen(m_window.mode);
    if (enemies ? !m_doc.level().hasEnemies() : !m_doc.level().hasObjects())
        return;
    const EventStart start = beginEvent();
    auto state = editState();
    if (edit::duplicateSelected(state).kind != edit::KeyRequest::None) {
        showNoRoom(enemies);
        return;
    }
    endEvent(start, enemies ? "duplicate enemy" : "duplicate object");
    afterEvent();
    redraw();
}

bool Editor::canDuplicateRecord() const {
    if (game::isMapMode(m_window.mode))
        return false;
    return enemiesOnScreen(m_window.mode)
               ? m_doc.level().hasEnemies() && level::roomForEnemyCopy(m_doc.level())
               : level::roomForObjectCopy(m_doc.level(), m_doc.level().objectSelection.primary);
}

void Editor::showNoRoom(bool enemies) {
    m_host.showMessage(
        "No room",
        std::string("There is no room for another ") + (enemies ? "enemy: " : "object: ") +
            noRoomText(enemies ? "enemy" : "object",
                       enemies ? m_doc.level().enemies.room : m_doc.level().objects.room),
        MessageIcon::Exclamation);
}

void Editor::updateRecordItems() {
    MenuItem* del = findMenuItem(m_window.menus, "delrecord");
    MenuItem* dup = findMenuItem(m_window.menus, "duprecord");
    const bool enemies = enemiesOnScreen(m_window.mode);
    del->caption = enemies ? "&Delete enemy" : "&Delete object";
    dup->caption = enemies ? "D&uplicate enemy" : "D&uplicate object";
    del->enabled = !game::isMapMode(m_window.mode) &&
                   (enemies ? m_doc.level().hasEnemies() : m_doc.level().hasObjects());
    dup->enabled = canDuplicateRecord();
}

} // namespace smb3::shell
