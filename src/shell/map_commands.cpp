#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

bool Editor::loadworld() {
    auto file = openRom();
    if (!file)
        return false; // the editor's state stays as it was
    WorldMap loaded = m_map;
    readlayout(loaded, *file);
    readpointers(loaded, *file);
    m_map = loaded;
    m_worldBase = std::move(*file);
    clearWorldHistory();
    colormap(*m_mapGfx, m_map.curWorld, m_pal, m_nesColor);
    m_mapView.mapScroll = std::clamp(m_mapView.mapScroll, 0, m_map.mapMaxScroll);
    redraw();
    if (m_toolWindow) {
        m_toolWindow->setSheet(m_mapGfx->mapSheet);
        m_host.mapToolChanged();
    }
    setCaption(false);
    return true;
}

rom::RomPatch Editor::worldSaveWrites(WorldMap& map) const {
    // One patch for the layout, sprites and pointers: all of it or nothing.
    rom::RomPatch patch = savemap(map, m_worldBase);
    patch.append(savepointers(map, m_worldBase));
    return patch;
}

rom::RomPatch Editor::saveWrites(WorldMap& map, level::LevelState& level) const {
    return isMapMode(m_mode) ? worldSaveWrites(map) : level::savelevel(level);
}

gfx::Surface Editor::renderWholeMap() {
    const int columns = m_map.mapMaxScroll + 16;
    gfx::Surface out(columns * 16, kMapRows * 16);
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int t = m_map.mapTile[r][c];
            out.blit(m_mapGfx->mapSheet, (t % 16) * 16, (t / 16) * 16, 16, 16, c * 16, r * 16);
        }
    if (m_map.curWorld <= 8)
        for (int i = 0; i < kSpriteSlots; ++i) {
            const int type = m_map.mspType[i];
            if (type < 1 || type > 16)
                continue;
            const int x = m_map.mspX[i], y = m_map.mspY[i] - 32;
            out.blit(m_mapGfx->spriteGrey, (type - 1) * 16, 16, 16, 16, x, y, gfx::Blit::And);
            out.blit(m_mapGfx->spriteSheet, (type - 1) * 16, 0, 16, 16, x, y, gfx::Blit::Or);
        }
    return out;
}

} // namespace smb3::shell
