#include "edit/level_keys.h"
#include "edit/mouse.h"
#include "level/record_groups.h"
#include "rom/hex.h"
#include "shell/editor.h"
#include "textio/record_text.h"

// Cut, Copy and Paste of the Edit menu (the selected records as text on the clipboard),
// Change to chosen kind, and the texts of placing and of the record under the mouse.
namespace smb3::shell {

bool Editor::copyRecords() {
    if (game::isMapMode(m_window.mode))
        return false;
    const level::LevelState& l = m_doc.level();
    if (enemiesOnScreen()) {
        if (!l.hasEnemies())
            return false;
        m_host.setClipboardText(
            textio::copiedEnemiesText(level::selectedRecords(l.enemies, l.enemySelection)));
    } else {
        if (!l.hasObjects())
            return false;
        m_host.setClipboardText(textio::copiedObjectsText(
            l.objectSet, level::selectedRecords(l.objects, l.objectSelection)));
    }
    return true;
}

void Editor::cutRecords() {
    if (!copyRecords())
        return;
    removeSelected(enemiesOnScreen() ? "cut enemies" : "cut objects");
}

// The block the pasted records' smallest column and row land on: the one under the
// mouse, or the view's top-left block when the mouse is not over the view.
std::pair<int, int> Editor::pasteBlock() const {
    const level::LevelView& v = m_window.levelView;
    if (!m_window.hoverAt)
        return {v.scrollX, v.scrollY};
    return {game::blockAt(m_window.hoverAt->first, v.scrollX),
            game::blockAt(m_window.hoverAt->second, v.scrollY)};
}

void Editor::pasteRecords() {
    if (game::isMapMode(m_window.mode))
        return;
    level::LevelState& l = m_doc.level();
    const bool enemies = enemiesOnScreen();
    const std::string text = m_host.clipboardText();
    std::string error;
    const auto [column, row] = pasteBlock();
    const EventStart start = beginEvent();
    bool added = false;
    if (enemies) {
        auto records = textio::readPastedEnemies(text, error);
        if (records && !textio::placeRecordsAt(*records, column, row))
            error = "a pasted enemy would fall outside the level";
        else if (records && !(added = level::appendRecords(l, *records, &m_rooms)))
            error = noRoomText(level::ListKind::Enemies,
                               level::bytesWith(l.enemies, std::span(std::as_const(*records))));
    } else {
        auto records = textio::readPastedObjects(text, l.objectSet, m_tables.fourByteTable, error);
        if (records && !textio::placeRecordsAt(*records, column, row))
            error = "a pasted object would fall outside the level";
        else if (records && !(added = level::appendRecords(l, *records, &m_rooms)))
            error = noRoomText(level::ListKind::Objects,
                               level::bytesWith(l.objects, std::span(std::as_const(*records))));
    }
    if (!added) {
        m_host.showMessage("Can't paste", "Nothing was pasted: " + error, MessageIcon::Exclamation);
        return;
    }
    endEvent(start, enemies ? "paste enemies" : "paste objects");
    afterEvent();
    redraw();
}

void Editor::applyChosenKind() {
    level::LevelState& l = m_doc.level();
    const level::PlaceKind& k = m_window.levelView.placing;
    if (game::isMapMode(m_window.mode) || !k.active)
        return;
    const bool enemies = enemiesOnScreen();
    if (enemies ? !l.hasEnemies() : !l.hasObjects())
        return;
    const EventStart start = beginEvent();
    const bool done =
        enemies ? level::retypeEnemySelection(l, k.type)
                : level::retypeSelection(l, k.bank, k.type, m_tables.fourByteTable, &m_rooms);
    if (!done && !enemies && level::retypeEndsList(l, k.bank)) {
        m_host.showMessage("Can't change the kind",
                           "No record was changed: a selected object is on row 0x1F, and 0x1F in "
                           "bank 7 makes its first byte FF, which would end the list there.",
                           MessageIcon::Exclamation);
        return;
    }
    if (!done) {
        m_host.showMessage(
            "No room",
            "No record was changed: the length bytes do not fit: " +
                noRoomText(level::ListKind::Objects,
                           level::bytesRetyped(l, k.bank, k.type, m_tables.fourByteTable)),
            MessageIcon::Exclamation);
        return;
    }
    endEvent(start, enemies ? "change enemy type" : "change object type");
    afterEvent();
    redraw();
}

void Editor::updateClipboardItems() {
    const bool levelMode = !game::isMapMode(m_window.mode);
    const level::LevelState& l = m_doc.level();
    const bool any = enemiesOnScreen() ? l.hasEnemies() : l.hasObjects();
    findMenuItem(m_window.menus, "cut")->enabled = levelMode;
    findMenuItem(m_window.menus, "copy")->enabled = levelMode;
    findMenuItem(m_window.menus, "paste")->enabled = levelMode;
    findMenuItem(m_window.menus, "applykind")->enabled =
        levelMode && any && m_window.levelView.placing.active;
    findMenuItem(m_window.menus, "objpalette")->enabled = levelMode;
    // In the level modes Ctrl+X cuts and Ctrl+V pastes: Exit level keeps Esc there,
    // View map sprites its Ctrl+V in the map modes only.
    findMenuItem(m_window.menus, "exitlevelM")->shortcuts =
        levelMode ? std::vector<std::string>{} : std::vector<std::string>{"Ctrl+X"};
    findMenuItem(m_window.menus, "viewmapsprites")->shortcuts =
        levelMode ? std::vector<std::string>{} : std::vector<std::string>{"Ctrl+V"};
}

std::string Editor::placingText() const {
    const level::PlaceKind& k = m_window.levelView.placing;
    if (game::isMapMode(m_window.mode) || !k.active)
        return "";
    const std::string what =
        enemiesOnScreen() ? "enemy " + rom::hexPadded(k.type, 2) + " " + m_tables.enemyNames[k.type]
                          : "bank " + std::to_string(k.bank) + " type " + rom::hexPadded(k.type, 2);
    return "Click in the level to place " + what + " (Esc or right click stops)";
}

std::string Editor::recordTip() const {
    if (game::isMapMode(m_window.mode) || !m_window.hoverAt)
        return "";
    const level::LevelState& l = m_doc.level();
    const int cx = game::blockAt(m_window.hoverAt->first, m_window.levelView.scrollX);
    const int cy = game::blockAt(m_window.hoverAt->second, m_window.levelView.scrollY);
    const edit::EditTables t = editTables();
    int hit = -1;
    if (enemiesOnScreen()) {
        for (int i = 0; i < l.enemies.size(); ++i)
            if (edit::enemyFootprint(l, t, i).contains(cx, cy))
                hit = i;
        if (hit < 0)
            return "";
        const int type = l.enemies[hit].type;
        return "Enemy " + rom::decimalPad(hit + 1, 3) + ": " + rom::hexPadded(type, 2) + " " +
               m_tables.enemyNames[type];
    }
    for (int i = 0; i < l.objects.size(); ++i)
        if (edit::objectFootprint(l, t, i).contains(cx, cy))
            hit = i;
    if (hit < 0)
        return "";
    const level::LevelObject& o = l.objects[hit];
    return "Object " + rom::decimalPad(hit + 1, 3) + ": bank " + std::to_string(o.bank) + " type " +
           rom::hexPadded(o.type, 2) + ", " + std::to_string(o.size()) + " bytes" +
           (o.hasLength ? ", length " + rom::hexPadded(o.length, 2) : "");
}

} // namespace smb3::shell
