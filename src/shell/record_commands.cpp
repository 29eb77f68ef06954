#include "edit/level_keys.h"
#include "level/record_groups.h"
#include "shell/editor.h"

// "&Delete" and "D&uplicate" of the Edit menu: records removed and added in place.
namespace smb3::shell {

using namespace worldmap;

void Editor::deleteRecord() {
    if (game::isMapMode(m_window.mode))
        return;
    removeSelected(enemiesOnScreen() ? "delete enemy" : "delete object");
}

// The selected records taken out as one step of the history.
void Editor::removeSelected(const std::string& label) {
    const EventStart start = beginEvent();
    auto state = editState();
    edit::deleteSelected(state);
    endEvent(start, label);
    afterEvent();
    redraw();
}

void Editor::duplicateRecord() {
    if (game::isMapMode(m_window.mode))
        return;
    const bool enemies = enemiesOnScreen();
    if (enemies ? !m_doc.level().hasEnemies() : !m_doc.level().hasObjects())
        return;
    const EventStart start = beginEvent();
    auto state = editState();
    if (const edit::KeyRequest refused = edit::duplicateSelected(state);
        refused.kind != edit::KeyRequest::None) {
        showNoRoom(enemies, refused.bytes);
        return;
    }
    endEvent(start, enemies ? "duplicate enemy" : "duplicate object");
    afterEvent();
    redraw();
}

// Room for a copy of every selected record.
bool Editor::canDuplicateRecord() const {
    if (game::isMapMode(m_window.mode))
        return false;
    return level::roomToDuplicate(m_doc.level(), listOnScreen(), &m_rooms);
}

void Editor::updateRecordItems() {
    MenuItem* del = findMenuItem(m_window.menus, "delrecord");
    MenuItem* dup = findMenuItem(m_window.menus, "duprecord");
    const bool enemies = enemiesOnScreen();
    del->caption = enemies ? "&Delete enemy" : "&Delete object";
    dup->caption = enemies ? "D&uplicate enemy" : "D&uplicate object";
    del->enabled = !game::isMapMode(m_window.mode) &&
                   (enemies ? m_doc.level().hasEnemies() : m_doc.level().hasObjects());
    dup->enabled = canDuplicateRecord();
}

} // namespace smb3::shell
