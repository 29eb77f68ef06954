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
    colormap(*m_mapGfx, m_map.curWorld, m_pal, m_nesColor);
    m_mapView.mapScroll = std::clamp(m_mapView.mapScroll, 0, m_map.mapMaxScroll);
    redraw();
    if (m_toolWindow) {
        m_toolWindow->setSheet(m_mapGfx->mapSheet);
        m_host.mapToolChanged();
    }
    setCaption(false);
}

void Editor::save() {
    if (isMapMode(m_mode)) {
        // One patch for the layout, sprites and pointers: all of it or nothing.
        rom::RomPatch patch = savemap(m_map, m_worldBase);
        patch.append(savepointers(m_map, m_worldBase));
        writeRom(patch, m_worldBase);
    } else {
        writeRom(level::savelevel(m_level), m_levelBase);
    }
    redraw();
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
