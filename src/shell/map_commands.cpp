/*
 * Loads and shows a world, draws its whole map, and works out what a save writes. loadWorld opens
 * the image and showWorld takes it over.
 */
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

bool Editor::loadWorld() {
    auto file = m_doc.openRom();
    if (!file)
        return false; // the editor's state stays as it was
    showWorld(std::move(*file));
    return true;
}

void Editor::showWorld(rom::RomFile file) {
    m_doc.readWorld(std::move(file));
    // Needs the new world's number and palettes, so it follows readWorld and precedes the redraw.
    mapview::colourMap(m_mapGraphics, m_doc.map().curWorld, m_doc.palettes(), m_nesColours);
    redraw(); // limits the map's scroll to the new world's width
    if (m_window.toolWindow) {
        m_window.toolWindow->setSheet(m_mapGraphics.mapSheet);
        m_host.mapToolChanged();
    }
    setCaption(false);
}

std::optional<rom::RomPatch> Editor::saveWrites(WorldMap& map, level::LevelState& level,
                                                const rom::RomFile& image, std::string& why) const {
    if (game::isMapMode(m_window.mode))
        return m_doc.worldSaveWrites(map);
    // Sorts the caller's level in place, so the writes below are made from the sorted enemies.
    level::sortEnemies(level);
    space::LevelWrites writes =
        space::levelWrites(image, m_tables.fourByteTable, level, m_doc.levelHome());
    // A reason in `why` means nothing may be written: the patch is withheld whole.
    why = m_doc.unfreeWrites(image, m_tables.fourByteTable, level, writes);
    if (!why.empty())
        return std::nullopt;
    return std::move(writes.patch);
}

gfx::Surface Editor::renderWholeMap() {
    return mapview::drawWholeMap(m_doc.map(), m_mapGraphics);
}

} // namespace smb3::shell
