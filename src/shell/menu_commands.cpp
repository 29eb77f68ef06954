#include "edit/mouse.h"
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

void Editor::toggleCheck(const std::string& name, bool& flag) {
    MenuItem* item = findMenuItem(m_menus, name);
    item->checked = !item->checked;
    flag = item->checked;
    redraw();
}

void Editor::setZoom(int zoom) {
    m_settings.zoom = std::clamp(zoom, 1, 4);
    for (int z = 1; z <= 4; ++z)
        findMenuItem(m_menus, "zoom" + std::to_string(z))->checked = z == m_settings.zoom;
}

void Editor::toggleMapTool() {
    MenuItem* item = findMenuItem(m_menus, "usemapobjtb");
    item->checked = !item->checked;
    if (!isMapMode(m_mode)) {
        m_host.showMessage(" ", "This can't be used when inside a level.",
                           MessageIcon::Exclamation);
        return;
    }
    showMapTool(item->checked);
}

void Editor::menuCommand(const std::string& name) {
    const edit::EditTables tables{m_tables.objSizes, m_tables.enemySizes};
    if (name == "MSave") {
        save();
    } else if (name == "emodswitch") {
        switch (m_mode) {
        case kMapEditingMode:
            setMode(kMapPointersMode);
            break;
        case kMapPointersMode:
            setMode(kMapEditingMode);
            break;
        case kMapSpritesMode:
            setMode(kMapPointersMode);
            break;
        case kObjectEditingMode:
            setMode(kEnemyEditingMode);
            edit::showenemy(m_level, tables);
            break;
        case kEnemyEditingMode:
            setMode(kObjectEditingMode);
            edit::showobject(m_level, tables);
            break;
        }
        redraw();
    } else if (name == "emodswitch2") {
        if (isMapMode(m_mode)) {
            setMode(m_mode == kMapSpritesMode ? kMapEditingMode : kMapSpritesMode);
        } else {
            nextarea();
            if (m_mode == kObjectEditingMode)
                edit::showobject(m_level, tables);
            else
                edit::showenemy(m_level, tables);
        }
        redraw();
    } else if (name == "enterlevelM") {
        if (isMapMode(m_mode))
            enterlevel();
    } else if (name == "exitlevelM") {
        if (!isMapMode(m_mode))
            exitlevel();
    } else if (name == "Quit") {
        m_quit = true;
    } else if (name == "viewmapsprites") {
        toggleCheck(name, m_mapView.viewMapSprites);
    } else if (name == "viewlvlbg") {
        toggleCheck(name, m_viewBg);
    } else if (name == "usemapobjtb") {
        toggleMapTool();
    } else if (name.rfind("zoom", 0) == 0 && name.size() == 5) {
        setZoom(name[4] - '0');
    } else if (name == "movestart") {
        if (isMapMode(m_mode))
            openStartPositionDialog();
        else
            openHeaderDialog();
    } else if (name == "enterlevelspec") {
        openAddressDialog(false);
    } else if (name == "editmappalettes") {
        openPaletteDialog();
    }
    // "editstartingtime" and "editstartingstatus" have no action.
}

} // namespace smb3::shell
