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
    colourMap(m_mapGraphics, m_doc.map().curWorld, m_doc.palettes(), m_nesColours);
    m_window.mapView.mapScroll =
        std::clamp(m_window.mapView.mapScroll, 0, m_doc.map().maxScrollFor(viewSize().columns));
    redraw();
    if (m_window.toolWindow) {
        m_window.toolWindow->setSheet(m_mapGraphics.mapSheet);
        m_host.mapToolChanged();
    }
    setCaption(false);
}

rom::RomPatch Editor::saveWrites(WorldMap& map, level::LevelState& level) const {
    return game::isMapMode(m_window.mode) ? m_doc.worldSaveWrites(map)
                                          : level::levelSaveWrites(level);
}

gfx::Surface Editor::renderWholeMap() {
    return drawWholeMap(m_doc.map(), m_mapGraphics);
}

} // namespace smb3::shell
