#include "edit/mouse.h"
#include "gfx/level_view.h"
#include "rom/offsets.h"
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

int levelSheetOf(const level::GfxSetBanks& banks, const level::LevelState& lvl, int half) {
    return banks[lvl.lvlHeader[7] % 32][half];
}

bool Editor::loadlevel() {
    auto file = openRom();
    if (!file)
        return false; // no mode, world or level changes
    level::LevelState loaded = m_level;
    level::readLevelRecords(loaded, m_tables.tbl4Byte, *file);
    for (int half = 0; half < 2; ++half) {
        const int sheet = levelSheetOf(m_tables.gfxSetBanks, loaded, half);
        if (!m_levelGfx->chr.chrLoaded[sheet])
            level::readchrsheet(m_levelGfx->chr, sheet, *file);
    }
    m_level = loaded;
    setCaption(true);
    if (m_level.lvlObjSet != m_level.lastObjSet)
        buildObjPics(m_level.lvlObjSet & 15);
    m_level.lastObjSet = m_level.lvlObjSet;
    colourLevel();
    return true;
}

void Editor::buildObjPics(int objSet) {
    if (m_reusedTables)
        m_reusedTables->objPics[static_cast<size_t>(objSet)].writeInto(*m_objPic);
    else
        objpics::buildobjpics(*m_objPic, objSet, m_tables.objSizes);
}

void Editor::colourLevel() {
    gfx::colorlevel(*m_levelGfx, m_level, m_tables.gfxSetBanks, m_pal, m_nesColor, m_lvl);
}

void Editor::drawTransitionFrame(double e) {
    const auto black = gfx::rgb(0, 0, 0);
    const int v = static_cast<int>(e * 72.0 / 500.0);
    const int h = static_cast<int>(e * 128.0 / 500.0);
    m_lvl.fillRect(0, 0, 256, v, black);
    m_lvl.fillRect(0, 143 - v, 256, 143, black);
    m_lvl.fillRect(0, 0, h, 143, black);
    m_lvl.fillRect(256 - h, 0, 256, 143, black);
}

void Editor::enterlevel() {
    if (m_map.mptCount == 0)
        return; // no record of this world to enter
    const int p = m_map.mptSel;
    if (m_map.mptObjSet[p] == 0 || m_map.mptObjSet[p] == 15)
        return;
    m_host.playEntryTransition([this](double e) { drawTransitionFrame(e); });
    const level::LevelState before = m_level;
    m_level.lvlHdrOfs = m_map.mptObjOfs[p];
    m_level.lvlEnemyOfs = m_map.mptEnemyOfs[p];
    m_level.lvlObjSet = m_map.mptObjSet[p];
    if (!loadlevel()) {
        m_level = before;
        redraw();
        return;
    }
    setMode(kObjectEditingMode);
    m_lvl.clear();
    m_level.lvlScrollX = 0;
    m_level.lvlScrollY = 12;
    edit::showobject(m_level, {m_tables.objSizes, m_tables.enemySizes});
    redraw();
    // The tool window closes inside levels; its check mark remembers it was shown.
    const bool toolShown = m_tool.visible;
    if (toolShown)
        showMapTool(false);
    findMenuItem(m_menus, "usemapobjtb")->checked = toolShown;
}

void Editor::exitlevel() {
    setMode(kMapPointersMode);
    m_lvl.clear();
    redraw();
    setCaption(false);
    if (findMenuItem(m_menus, "usemapobjtb")->checked)
        showMapTool(true);
}

void Editor::nextarea() {
    if (level::headerHasNoNextArea(m_level)) {
        m_host.showMessage("Can't go there!", "No room is pointed from that area.",
                           MessageIcon::Exclamation);
        return;
    }
    const level::LevelState before = m_level;
    const auto& h = m_level.lvlHeader;
    m_level.lvlObjSet = h[6] % 16;
    m_level.lvlHdrOfs =
        rom::objectPointerToFile(static_cast<uint16_t>(h[1] * 256 + h[0]), m_level.lvlObjSet);
    m_level.lvlEnemyOfs = rom::enemyPointerToFile(static_cast<uint16_t>(h[3] * 256 + h[2]));
    if (!loadlevel()) {
        m_level = before;
        return;
    }
    edit::showobject(m_level, {m_tables.objSizes, m_tables.enemySizes});
}

std::optional<gfx::Surface> Editor::renderWholeLevel(int pointer) {
    if (pointer < 0 || pointer >= m_map.mptCount)
        return std::nullopt;
    const level::LevelState savedLevel = m_level;
    const gfx::Surface savedView = m_lvl;
    m_level.lvlHdrOfs = m_map.mptObjOfs[pointer];
    m_level.lvlEnemyOfs = m_map.mptEnemyOfs[pointer];
    m_level.lvlObjSet = m_map.mptObjSet[pointer];
    if (!loadlevel()) {
        m_level = savedLevel;
        return std::nullopt;
    }
    const int columns = 16 * ((m_level.lvlHeader[4] % 16) + 1);
    gfx::Surface out(columns * 16, level::kLevelRows * 16);
    out.setBackground(m_lvl.background());
    m_level.lvlScrollX = 0;
    m_level.lvlScrollY = 0;
    PanelTexts panel;
    gfx::drawlevel(gfx::LevelDrawInput{m_level, kObjectEditingMode, m_viewBg, false, false,
                                       m_tables.objSizes, m_tables.enemySizes, m_tables.tbl4Byte,
                                       *m_objPic, m_tables.objPal, m_tables.gfxSetBanks,
                                       *m_levelGfx, m_tables.names, m_tables.enemyNames},
                   out, panel);
    const int lastObjSet = m_level.lastObjSet;
    m_level = savedLevel;
    m_level.lastObjSet = lastObjSet; // the picture table stays built for that set
    m_lvl = savedView;
    return out;
}

} // namespace smb3::shell
