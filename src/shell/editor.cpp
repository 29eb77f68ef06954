#include "shell/editor.h"

#include "edit/keys.h"
#include "edit/mouse.h"
#include "gfx/level_view.h"

namespace smb3::shell {

using namespace worldmap;

namespace {

// The buffer handed on, set back to its new state, or a new one.
template <class T> std::unique_ptr<T> newState(std::unique_ptr<T> handedOn, const T* newOne) {
    if (!handedOn || !newOne)
        return std::make_unique<T>();
    *handedOn = *newOne; // keeps the memory it has
    return handedOn;
}

} // namespace

Editor::Editor(Host& host, std::string settingsDir, EditorReuse reuse)
    : m_host(host), m_settingsDir(std::move(settingsDir)), m_reusedTables(std::move(reuse.tables)),
      m_objPic(
          newState(std::move(reuse.objPic), m_reusedTables ? &m_reusedTables->newObjPic : nullptr)),
      m_mapGfx(
          newState(std::move(reuse.mapGfx), m_reusedTables ? &m_reusedTables->newMapGfx : nullptr)),
      m_levelGfx(newState(std::move(reuse.levelGfx),
                          m_reusedTables ? &m_reusedTables->newLevelGfx : nullptr)),
      m_menus(buildMenus()) {}

Editor::~Editor() = default;

std::optional<rom::RomFile> Editor::openRom() {
    rom::RomError error;
    auto file = rom::RomFile::open(m_romFileName, &error);
    if (!file)
        m_host.showMessage("Can't open file!", error.text, MessageIcon::Critical);
    return file;
}

bool Editor::writeRom(const std::function<rom::RomPatch(rom::RomFile&)>& makePatch) {
    auto file = openRom();
    if (!file)
        return false;
    rom::RomError error;
    if (!file->commit(makePatch(*file), &error)) {
        m_host.showMessage("Can't write file!", error.text, MessageIcon::Critical);
        return false;
    }
    return true;
}

edit::EditState Editor::editState() {
    return edit::EditState{
        m_mode,     m_map,        m_mapView, m_level,
        m_curTile,  m_viewSheets, m_tool,    {m_tables.objSizes, m_tables.enemySizes},
        m_dragOfsX, m_dragOfsY};
}

void Editor::redraw() {
    if (isMapMode(m_mode)) {
        drawmap(MapDrawInput{m_map, m_mapView, m_mode, m_tables.names, *m_mapGfx}, m_lvl, m_panel);
    } else {
        gfx::drawlevel(gfx::LevelDrawInput{m_level, m_mode, m_viewBg, m_viewSheets, true,
                                           m_tables.objSizes, m_tables.enemySizes,
                                           m_tables.tbl4Byte, *m_objPic, m_tables.objPal,
                                           m_tables.gfxSetBanks, *m_levelGfx, m_tables.names,
                                           m_tables.enemyNames},
                       m_lvl, m_panel);
    }
}

void Editor::setCaption(bool withLevel) {
    m_caption = std::string(kEditorTitle) + " -- World " + std::to_string(m_map.curWorld);
    if (withLevel) {
        const int cx = std::clamp(m_mapView.mapCurX, 0, kMapColumns - 1);
        const int cy = std::clamp(m_mapView.mapCurY, 0, kMapRows - 1);
        const int tile = m_map.mapTile[cy][cx];
        if (tile >= 3 && tile <= 12)
            m_caption += "-" + std::to_string(tile - 2);
    }
}

void Editor::setMode(int mode) {
    m_mode = mode;
    updateMenuState();
}

void Editor::updateMenuState() {
    // Kept current on every mode change so that the shortcuts never act in the
    // wrong mode, not only when the menu drops down.
    const bool mapMode = isMapMode(m_mode);
    findMenuItem(m_menus, "enterlevelM")->enabled = mapMode;
    findMenuItem(m_menus, "exitlevelM")->enabled = !mapMode;
    static const char* kSwitch[5][3] = {
        {"&Go to Map Pointers mode", "G&o to Map Sprites mode", "&Move start point on map ..."},
        {"&Go to Map Editing mode", "G&o to Map Sprites mode", "&Move start point on map ..."},
        {"&Go to Enemy Editing mode", "G&o to next area from that level", "Edit level &header ..."},
        {"&Go to Object Editing mode", "G&o to next area from that level",
         "Edit level &header ..."},
        {"&Go to Map Pointers mode", "G&o to Map Editing mode", "&Move start point on map ..."},
    };
    findMenuItem(m_menus, "emodswitch")->caption = kSwitch[m_mode][0];
    findMenuItem(m_menus, "emodswitch2")->caption = kSwitch[m_mode][1];
    findMenuItem(m_menus, "movestart")->caption = kSwitch[m_mode][2];
}

void Editor::openLevelsMenu() {
    updateMenuState();
}

void Editor::keyDown(int keyCode, int shift) {
    const int modeBefore = m_mode;
    auto state = editState();
    const edit::KeyRequest request = edit::keyDown(state, keyCode, shift);
    if (m_mode != modeBefore)
        updateMenuState();
    applyKeyRequest(request);
}

void Editor::applyKeyRequest(const edit::KeyRequest& request) {
    switch (request.kind) {
    case edit::KeyRequest::LoadWorld: {
        const int previous = m_map.curWorld;
        m_map.curWorld = request.world;
        if (loadworld())
            m_mapView.mapScroll = 0;
        else
            m_map.curWorld = previous; // nothing changed: the world stays as it was
        redraw();
        return;
    }
    case edit::KeyRequest::EnterLevel:
        enterlevel();
        return;
    case edit::KeyRequest::ExitLevelAfterRedraw:
        redraw();
        exitlevel();
        return;
    case edit::KeyRequest::NextArea:
        nextarea();
        break;
    case edit::KeyRequest::EditMapPointer:
        openAddressDialog(true);
        break;
    case edit::KeyRequest::None:
        break;
    }
    redraw();
}

void Editor::mouseDown(int button, int shift, double x, double y) {
    const int modeBefore = m_mode;
    auto state = editState();
    edit::mouseDown(state, button, shift, x, y);
    if (m_mode != modeBefore)
        updateMenuState();
    redraw();
}

void Editor::mouseMove(int button, int shift, double x, double y) {
    if (button == 0)
        return;
    auto state = editState();
    edit::mouseMove(state, button, shift, x, y);
    redraw();
}

} // namespace smb3::shell
