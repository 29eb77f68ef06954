#include "rom/hex.h"
#include "shell/editor.h"
#include "shell/model_snapshots.h"

// What differs from the file, the question before it would be dropped, Save and Reload.
namespace smb3::shell {

using namespace worldmap;

bool Editor::worldModified() const {
    return worldContent(m_map) != worldContent(m_worldSaved);
}

bool Editor::levelModified() const {
    return !game::isMapMode(m_mode) && levelContent(m_level) != levelContent(m_levelSaved);
}

bool Editor::modified() const {
    return worldModified() || levelModified();
}

// One question: true to go on (saved or discarded), false for Cancel or a failed save.
bool Editor::askAbout(const std::string& what, bool (Editor::*saveIt)()) {
    const Answer answer = m_host.askSaveChanges("Unsaved edits", "Save changes to " + what + "?");
    if (answer == Answer::Cancel)
        return false;
    return answer == Answer::Discard || (this->*saveIt)();
}

bool Editor::confirmDiscard(Drop what) {
    if (!m_settings.askUnsaved)
        return true;
    endGesture();
    if (what != Drop::World && levelModified() && !askAbout("this level", &Editor::saveLevel))
        return false;
    if (what != Drop::Level && worldModified() &&
        !askAbout("World " + std::to_string(m_map.curWorld), &Editor::saveWorld))
        return false;
    return true;
}

bool Editor::saveWorld() {
    const std::vector<uint8_t> before = worldContent(m_map);
    const rom::RomPatch patch = worldSaveWrites(m_map);
    reorderedBySave(m_worldHistory, before, worldContent(m_map));
    if (!writeRom(patch, m_worldBase))
        return false;
    m_worldSaved = m_map;
    m_host.statusMessage("Saved World " + std::to_string(m_map.curWorld) + " to " +
                         fileNameOf(m_image.path()));
    return true;
}

bool Editor::saveLevel() {
    const std::vector<uint8_t> before = levelContent(m_level);
    const rom::RomPatch patch = level::savelevel(m_level);
    reorderedBySave(m_levelHistory, before, levelContent(m_level));
    if (!writeRom(patch, m_levelBase))
        return false;
    m_levelSaved = m_level;
    m_host.statusMessage("Saved the level at " + rom::hex(m_level.headerOfs) + " to " +
                         fileNameOf(m_image.path()));
    return true;
}

void Editor::save() {
    endGesture();
    if (game::isMapMode(m_mode))
        saveWorld();
    else
        saveLevel();
    updateEditMenu();
    redraw();
}

// The world or level on screen read again from the file, in the same mode, with the
// selection where it still exists and the same scroll.
void Editor::reload() {
    if (!confirmDiscard(game::isMapMode(m_mode) ? Drop::World : Drop::Level))
        return;
    if (game::isMapMode(m_mode)) {
        const Place place = worldPlace(m_mode, m_map, m_mapView);
        if (loadworld()) {
            restoreWorldPlace(place, m_map, m_mapView);
            m_map.pointerSelection.primary = std::clamp(m_map.pointerSelection.primary, 0,
                                                        std::max(0, m_map.pointers.size() - 1));
        }
    } else {
        const Place place = levelPlace(m_mode, m_level);
        if (loadlevel({m_level.headerOfs, m_level.enemyOfs, m_level.objectSet})) {
            restoreLevelPlace(place, m_level);
            m_level.objectSelection.primary = std::clamp(m_level.objectSelection.primary, 0,
                                                         std::max(0, m_level.objects.size() - 1));
            m_level.enemySelection.primary = std::clamp(m_level.enemySelection.primary, 0,
                                                        std::max(0, m_level.enemies.size() - 1));
        }
    }
    updateEditMenu();
    redraw();
}

void Editor::hover(double x, double y) {
    m_hoverAt.reset();
    // Written so that a position far outside the view (or not a number) is left out
    // before it is made an int.
    if (x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight)
        m_hoverAt = std::pair{static_cast<int>(x), static_cast<int>(y)};
}

// Made from what the view shows now, so that it follows every change of view (a level
// entered or left, another world, a scroll) without a move of the mouse.
std::string Editor::hoverText() const {
    if (!m_hoverAt)
        return "";
    const auto [px, py] = *m_hoverAt;
    if (game::isMapMode(m_mode)) {
        const int column = px / 16 + m_mapView.mapScroll, row = py / 16;
        if (row < kMapRows && column < kMapColumns)
            return "Tile " + rom::hexpad(column, 2) + "," + rom::hexpad(row, 2) + ": " +
                   rom::hexpad(m_map.tiles[row][column], 2);
        return "";
    }
    const int column = px / 16 + m_level.scrollX, row = py / 16 + m_level.scrollY;
    return "Block " + rom::hexpad(column, 2) + "," + rom::hexpad(row, 2);
}

Editor::StatusTexts Editor::status() const {
    return {fileNameOf(m_image.path()), modified() ? "Modified" : "",
            std::to_string(m_settings.zoom) + "x", hoverText(), readOnly() ? "Read-only" : ""};
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace smb3::shell
