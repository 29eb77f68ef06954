#include <filesystem>

#include "gfx/master_palette.h"
#include "level/chr_sheets.h"
#include "objpics/obj_palette.h"
#include "resources/carried_pictures.h"
#include "rom/offsets.h"
#include "shell/editor.h"

namespace smb3::shell {

namespace {

constexpr const char* kVersionText = "Version 0.01, Build 24";

} // namespace

void Editor::progress(int value) {
    m_progressValue = value;
    m_host.splashProgress(value);
}

bool Editor::checkRomFile() {
    // The file must exist and hold something; neither check may create or delete
    // anything, and a path that can't be opened at all ends the program as well.
    rom::RomError error;
    auto file = rom::RomFile::open(m_romFileName, &error);
    if (!file || file->size() == 0) {
        m_host.showMessage("Can't open file!",
                           "File '" + m_romFileName + "' is either empty or can't be found.",
                           MessageIcon::Critical);
        return false;
    }
    return true;
}

bool Editor::startup(const std::optional<std::string>& romPath) {
    const std::string iniFile = settingsFilePath(m_settingsDir);
    m_settings = readSettings(iniFile);
    if (romPath) {
        m_romFileName = *romPath;
    } else {
        auto answer = m_host.inputBox("Enter the filename and path :",
                                      "Super Mario Bros 3 level editor", m_settings.lastFileName);
        if (!answer || answer->empty())
            return false;
        m_romFileName = *answer;
    }
    if (m_romFileName.empty())
        return false;

    m_host.splashShow(kVersionText);
    progress(0);
    if (!checkRomFile()) {
        m_host.splashClose();
        return false;
    }
    progress(5000);
    m_map.curWorld = m_settings.startMapNumber;
    m_mapView.viewMapSprites = m_settings.viewMapSprites;
    m_viewBg = m_settings.viewLevelBackg;
    findMenuItem(m_menus, "viewmapsprites")->checked = m_mapView.viewMapSprites;
    findMenuItem(m_menus, "viewlvlbg")->checked = m_viewBg;
    setZoom(m_settings.zoom);
    buildTables();
    m_mapView.countHeader = true;
    if (!loadworld()) {
        m_host.splashClose();
        return false;
    }
    objpics::initobjpal(m_tables.objPal); // again, as at every start; the table is constant
    m_host.splashClose();
    updateMenuState();
    return true;
}

void Editor::buildTables() {
    progress(10000);
    m_mapGfx->mapCache = gfx::kNothingApplied;
    progress(50000);
    level::initenemynames(m_tables.enemyNames);
    progress(70000); // CHR sheet offsets are constants of rom::offsetTables()
    progress(90000);
    worldmap::tilenames(m_tables.names);
    progress(120000);
    worldmap::spritenames(m_tables.names);
    progress(135000);
    worldmap::itemnames(m_tables.names);
    progress(155000);
    objpics::initobjpal(m_tables.objPal);
    progress(350000);
    worldmap::readgreys(*m_mapGfx, [this](int v) { progress(v); });
    progress(600000);
    m_nesColor = gfx::readnespal(resources::makeNesPalettePicture());
    progress(700000);
    if (auto file = openRom())
        palette::readpalettes(m_pal, *file);
    progress(760000);
    progress(780000);
    worldmap::objsetnames(m_tables.names);
    progress(800000);
    level::initgfxsets(m_tables.gfxSetBanks);
    progress(900000);
    level::init4byte(m_tables.tbl4Byte);
    progress(950000);
    level::initobjsizes(m_tables.objSizes);
    progress(970000);
    level::initenemysizes(m_tables.enemySizes);
    progress(1000000);
}

void Editor::close() {
    m_settings.lastFileName = m_romFileName;
    m_settings.startMapNumber = m_map.curWorld;
    m_settings.viewMapSprites = m_mapView.viewMapSprites;
    m_settings.viewLevelBackg = m_viewBg;
    writeSettings(settingsFilePath(m_settingsDir), m_settings);
}

} // namespace smb3::shell
