#include <filesystem>
#include <functional>
#include <span>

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
        auto answer =
            m_host.inputBox("Enter the filename and path :", "Super Mario Bros 3 level editor",
                            m_settings.lastFileName);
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
    // The start-up steps that build the tables, each after the progress bar reached
    // its value, in the order the program has always used. With reused tables the
    // steps that only make image-independent tables are passed (their own progress
    // values still reported) and the tables are copied at the end.
    struct Step {
        int progress;
        std::function<void()> work;
        bool imageIndependent = true;
        std::span<const int> reports = {}; // progress values the work reports itself
    };
    const Step steps[] = {
        {10000, [this] { m_mapGfx->mapCache = gfx::kNothingApplied; }, false},
        {50000, [this] { level::initenemynames(m_tables.enemyNames); }},
        {70000, [] {}}, // CHR sheet offsets: constants of rom::offsetTables()
        {90000, [this] { worldmap::tilenames(m_tables.names); }},
        {120000, [this] { worldmap::spritenames(m_tables.names); }},
        {135000, [this] { worldmap::itemnames(m_tables.names); }},
        {155000, [this] { objpics::initobjpal(m_tables.objPal); }},
        {350000, [this] { worldmap::readgreys(*m_mapGfx, [this](int v) { progress(v); }); }, true,
         worldmap::kGreyProgress},
        {600000, [this] { m_nesColor = gfx::readnespal(resources::makeNesPalettePicture()); }},
        {700000,
         [this] {
             if (auto file = openRom())
                 palette::readpalettes(m_pal, *file);
         },
         false},
        {760000, [] {}}, // object set bank bases: constants as well
        {780000, [this] { worldmap::objsetnames(m_tables.names); }},
        {800000, [this] { level::initgfxsets(m_tables.gfxSetBanks); }},
        {900000, [this] { level::init4byte(m_tables.tbl4Byte); }},
        {950000, [this] { level::initobjsizes(m_tables.objSizes); }},
        {970000, [this] { level::initenemysizes(m_tables.enemySizes); }},
    };
    for (const Step& step : steps) {
        progress(step.progress);
        if (!m_reusedTables || !step.imageIndependent)
            step.work();
        else
            for (int value : step.reports)
                progress(value);
    }
    if (m_reusedTables)
        copyStartupTables(*m_reusedTables);
    progress(1000000);
}

void Editor::copyStartupTables(const StartupTables& from) {
    m_tables = from.tables;
    m_mapGfx->mapGrey = from.mapGrey;
    m_mapGfx->sprGrey = from.sprGrey;
    m_mapGfx->spriteGrey = from.spriteGrey;
    m_mapGfx->frameGrey = from.frameGrey;
    m_mapGfx->fontGrey = from.fontGrey;
    m_nesColor = from.nesColor;
}

std::shared_ptr<const StartupTables> Editor::makeStartupTables() const {
    auto made = std::make_shared<StartupTables>();
    made->tables = m_tables;
    made->mapGrey = m_mapGfx->mapGrey;
    made->sprGrey = m_mapGfx->sprGrey;
    made->spriteGrey = m_mapGfx->spriteGrey;
    made->frameGrey = m_mapGfx->frameGrey;
    made->fontGrey = m_mapGfx->fontGrey;
    made->nesColor = m_nesColor;
    for (int set = 0; set < 16; ++set)
        made->objPics[static_cast<size_t>(set)] = objpics::ObjPicWrites(set, m_tables.objSizes);
    return made;
}

EditorReuse Editor::handOver() {
    EditorReuse reuse;
    reuse.tables = m_reusedTables ? m_reusedTables : makeStartupTables();
    reuse.objPic = std::move(m_objPic);
    reuse.mapGfx = std::move(m_mapGfx);
    reuse.levelGfx = std::move(m_levelGfx);
    return reuse;
}

void Editor::close() {
    m_settings.lastFileName = m_romFileName;
    m_settings.startMapNumber = m_map.curWorld;
    m_settings.viewMapSprites = m_mapView.viewMapSprites;
    m_settings.viewLevelBackg = m_viewBg;
    writeSettings(settingsFilePath(m_settingsDir), m_settings);
}

} // namespace smb3::shell
