#include "edit/mouse.h"
#include "rom/hex.h"
#include "shell/editor.h"
#include "shell/record_names.h"

// Where the mouse is over the view, and the status bar's texts and the view's tooltip
// made from it and from what is selected or chosen.
namespace smb3::shell {

using namespace worldmap;

void Editor::hover(double x, double y) {
    m_window.hoverAt.reset();
    // Written so that a position far outside the view (or not a number) is left out
    // before it is made an int.
    if (x >= 0 && y >= 0 && x < m_window.view.width() && y < m_window.view.height())
        m_window.hoverAt = std::pair{static_cast<int>(x), static_cast<int>(y)};
}

std::optional<std::pair<int, int>> Editor::hoverBlock() const {
    if (!m_window.hoverAt)
        return std::nullopt;
    const levelview::LevelView& v = m_window.levelView;
    return std::pair{game::blockAt(m_window.hoverAt->first, v.scrollX),
                     game::blockAt(m_window.hoverAt->second, v.scrollY)};
}

// Made from what the view shows now, so that it follows every change of view (a level
// entered or left, another world, a scroll) without a move of the mouse.
std::string Editor::hoverText() const {
    if (!m_window.hoverAt)
        return "";
    const auto [px, py] = *m_window.hoverAt;
    if (game::isMapMode(m_window.mode)) {
        const int column = game::blockAt(px, m_window.mapView.mapScroll), row = game::blockAt(py);
        if (row < kMapRows && column < kMapColumns)
            return "Tile " + rom::hexPadded(column, 2) + "," + rom::hexPadded(row, 2) + ": " +
                   rom::hexPadded(m_doc.map().tiles[row][column], 2);
        return "";
    }
    const auto [column, row] = *hoverBlock();
    return "Block " + rom::hexPadded(column, 2) + "," + rom::hexPadded(row, 2);
}

Editor::StatusTexts Editor::status() const {
    return {fileNameOf(m_doc.image().path()),
            modified() ? "Modified" : "",
            std::to_string(m_settings.zoom) + "x",
            hoverText(),
            readOnly() ? "Read-only" : "",
            roomText(),
            placingText(),
            selectedText()};
}

std::string Editor::selectedText() const {
    const int count = selectedCount();
    if (count < 2)
        return "";
    const level::LevelState& l = m_doc.level();
    const bool enemies = enemiesOnScreen();
    const int listed = enemies ? l.enemies.size() : l.objects.size();
    return std::to_string(count) + " of " + recordsName(listed, enemies) + " selected";
}

std::string Editor::placingText() const {
    const levelview::PlaceKind& k = m_window.levelView.placing;
    if (game::isMapMode(m_window.mode) || !k.active)
        return "";
    const std::string what =
        enemiesOnScreen() ? "enemy " + rom::hexPadded(k.type, 2) + " " + m_tables.enemyNames[k.type]
                          : "bank " + std::to_string(k.bank) + " type " + rom::hexPadded(k.type, 2);
    return "Click in the level to place " + what + " (Esc or right click stops)";
}

// The view's tooltip: the enemy under the mouse in Enemy Editing; in Object Editing
// the object, then the enemy, each a line.
std::string Editor::recordTip() const {
    const auto at = hoverBlock();
    if (game::isMapMode(m_window.mode) || !at)
        return "";
    const level::LevelState& l = m_doc.level();
    const auto [cx, cy] = *at;
    const edit::EditTables t = editTables();
    int enemy = -1, object = -1;
    for (int i = 0; i < l.enemies.size(); ++i)
        if (edit::enemyFootprint(l, t, i).contains(cx, cy))
            enemy = i;
    for (int i = 0; i < l.objects.size() && !enemiesOnScreen(); ++i)
        if (edit::objectFootprint(l, t, i).contains(cx, cy))
            object = i;
    std::string tip;
    if (object >= 0) {
        const level::LevelObject& o = l.objects[object];
        tip = "Object " + rom::decimalPad(object + 1, 3) + ": bank " + std::to_string(o.bank) +
              " type " + rom::hexPadded(o.type, 2) + ", " + std::to_string(o.size()) + " bytes" +
              (o.hasLength ? ", length " + rom::hexPadded(o.length, 2) : "");
    }
    if (enemy >= 0) {
        const int type = l.enemies[enemy].type;
        tip += std::string(tip.empty() ? "" : "\n") + "Enemy " + rom::decimalPad(enemy + 1, 3) +
               ": " + rom::hexPadded(type, 2) + " " + m_tables.enemyNames[type];
    }
    return tip;
}

} // namespace smb3::shell
