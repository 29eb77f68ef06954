#include <algorithm>

#include "edit/level_keys.h"
#include "level/record_groups.h"
#include "shell/editor.h"
#include "shell/record_names.h"

// "&Delete", "D&uplicate" and "Select &all" of the Edit menu: records removed and added
// in place, and the whole list selected.
namespace smb3::shell {

using namespace worldmap;

namespace {

// The selected records of a list: how many, and the bytes they take.
template <class List>
std::pair<int, int> selectedSize(const List& list, const game::RecordSelection& sel) {
    int bytes = 0;
    const std::vector<int> picked = sel.indices(list.size());
    for (int i : picked)
        bytes += list[i].size();
    return {static_cast<int>(picked.size()), bytes};
}

} // namespace

int Editor::selectedCount() const {
    if (game::isMapMode(m_window.mode))
        return 0;
    const level::LevelState& l = m_doc.level();
    return enemiesOnScreen() ? selectedSize(l.enemies, l.enemySelection).first
                             : selectedSize(l.objects, l.objectSelection).first;
}

// The list's bytes with the edit's against its room in place (its room and the free
// bytes after it), and where else they could have been.
std::string Editor::noRoomText(bool enemies, int count, int bytes, const char* part) const {
    const level::LevelState& l = m_doc.level();
    const level::ListKind list = enemies ? level::ListKind::Enemies : level::ListKind::Objects;
    const space::LevelRoom& room = m_rooms.room();
    const int used = level::listBytes(l, list);
    const int inPlace = room.roomInPlace(l, list);
    return noRoomMessage({count, enemies, bytes, std::max(0, inPlace - used), inPlace, part,
                          room.shortfall(l, list, used + bytes)});
}

void Editor::deleteRecord() {
    if (game::isMapMode(m_window.mode))
        return;
    removeSelected("delete " + recordsName(selectedCount(), enemiesOnScreen()));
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
    const std::string label = "duplicate " + recordsName(selectedCount(), enemies);
    const EventStart start = beginEvent();
    auto state = editState();
    if (edit::duplicateSelected(state).kind != edit::KeyRequest::None) {
        showNoRoom(enemies);
        return;
    }
    endEvent(start, label);
    afterEvent();
    redraw();
}

void Editor::selectAllRecords() {
    if (game::isMapMode(m_window.mode))
        return;
    auto state = editState();
    edit::selectAll(state);
    redraw();
}

// Room for a copy of every selected record.
bool Editor::canDuplicateRecord() const {
    if (game::isMapMode(m_window.mode))
        return false;
    return level::roomToDuplicate(m_doc.level(), listOnScreen(), &m_rooms);
}

// Copies of the selection that do not fit.
void Editor::showNoRoom(bool enemies) {
    const level::LevelState& l = m_doc.level();
    const auto [count, bytes] = enemies ? selectedSize(l.enemies, l.enemySelection)
                                        : selectedSize(l.objects, l.objectSelection);
    m_host.showMessage("No room", noRoomText(enemies, count, bytes), MessageIcon::Exclamation);
}

// A kind chosen in the palette that the list has no room for: said in the status bar,
// and placing goes on.
void Editor::noteNoRoomToPlace() {
    const levelview::PlaceKind& k = m_window.levelView.placing;
    const bool enemies = enemiesOnScreen();
    const int bytes = enemies ? level::Enemy::size()
                              : level::makeObject(m_doc.level().objectSet, m_tables.fourByteTable,
                                                  k.bank, k.type, k.length, 0, 0)
                                    .size();
    m_host.statusMessage(noRoomText(enemies, 1, bytes));
}

void Editor::updateRecordItems() {
    MenuItem* del = findMenuItem(m_window.menus, "delrecord");
    MenuItem* dup = findMenuItem(m_window.menus, "duprecord");
    const bool enemies = enemiesOnScreen();
    const bool levelMode = !game::isMapMode(m_window.mode);
    const std::string name = recordsName(levelMode ? std::max(1, selectedCount()) : 1, enemies);
    del->caption = "&Delete " + name;
    dup->caption = "D&uplicate " + name;
    del->enabled = levelMode && (enemies ? m_doc.level().hasEnemies() : m_doc.level().hasObjects());
    dup->enabled = canDuplicateRecord();
    findMenuItem(m_window.menus, "selectall")->enabled = levelMode;
}

} // namespace smb3::shell
