#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

bool Editor::loadworld() {
    auto file = openRom();
    if (!file)
        return false; // the editor's state stays as it was
    showWorld(std::move(*file));
    return true;
}

void Editor::showWorld(rom::RomFile file) {
    WorldMap loaded = m_map;
    readlayout(loaded, file);
    readpointers(loaded, file);
    m_map = loaded;
    m_worldBase = std::move(file);
    clearWorldHistory();
    colormap(m_mapGfx, m_map.curWorld, m_pal, m_nesColor);
    m_mapView.mapScroll = std::clamp(m_mapView.mapScroll, 0, m_map.maxScroll);
    redraw();
    if (m_toolWindow) {
        m_toolWindow->setSheet(m_mapGfx.mapSheet);
        m_host.mapToolChanged();
    }
    setCaption(false);
}

rom::RomPatch Editor::worldSaveWrites(WorldMap& map) const {
    // One patch for the layout, sprites and pointers: all of it or nothing.
    rom::RomPatch patch = savemap(map, m_worldBase);
    patch.append(savepointers(map, m_worldBase));
    return patch;
}

rom::RomPatch Editor::saveWrites(WorldMap& map, level::LevelState& level) const {
    return game::isMapMode(m_mode) ? worldSaveWrites(map) : level::savelevel(level);
}

gfx::Surface Editor::renderWholeMap() {
    return drawWholeMap(m_map, m_mapGfx);
}

} // namespace smb3::shell
