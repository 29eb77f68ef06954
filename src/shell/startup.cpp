#include <filesystem>
#include <functional>

#include "gfx/master_palette.h"
#include "level/chr_sheets.h"
#include "objpics/obj_palette.h"
#include "resources/carried_pictures.h"
#include "rom/offsets.h"
#include "shell/about.h"
#include "shell/editor.h"
#include "shell/recent_images.h"

namespace smb3::shell {

void Editor::progress(int value) {
    m_progressValue = value;
    m_host.splashProgress(value);
}

// Checks an image; every problem is named in a message. Nullopt when it can't be
// used at all.
std::optional<rom::ImageFile> Editor::checkImage(const std::string& path, bool readOnlyUse) {
    rom::ImageFile image(path, m_fileOps);
    const rom::ImageCheck check = image.check(!readOnlyUse);
    if (!check.problem.empty()) {
        m_host.showMessage("Can't open file!", check.problem, MessageIcon::Critical);
        return std::nullopt;
    }
    if (!check.readOnlyText.empty())
        m_host.showMessage("Read-only image", check.readOnlyText, MessageIcon::Information);
    if (!check.warning.empty())
        m_host.showMessage("Unexpected image", check.warning, MessageIcon::Exclamation);
    return image;
}

// Checks the image and takes it as the one to edit.
bool Editor::acceptImage(const std::string& path, bool readOnlyUse) {
    std::optional<rom::ImageFile> image = checkImage(path, readOnlyUse);
    if (!image)
        return false;
    m_image = std::move(*image);
    addRecentImage(m_settings.recentImages, path);
    return true;
}

std::optional<std::string> Editor::askForImage() {
    auto answer =
        m_host.inputBox("Enter the filename and path :", "Super Mario Bros 3 level editor",
                        m_settings.lastFileName);
    if (!answer || answer->empty())
        return std::nullopt;
    return answer;
}

bool Editor::startup(const std::optional<std::string>& romPath, bool readOnlyUse) {
    m_settings = readSettings(settingsFilePath(m_settingsDir));
    // An image given on the command line is checked first; one that can't be used
    // is reported and then asked for, as without one.
    const bool checked = romPath && acceptImage(*romPath, readOnlyUse);
    const std::optional<std::string> path = checked ? romPath : askForImage();
    if (!path)
        return false;

    m_host.splashShow(kVersionText);
    progress(0);
    if (!checked && !acceptImage(*path, readOnlyUse)) {
        m_host.splashClose();
        return false;
    }
    progress(5000);
    m_map.curWorld = m_settings.startMapNumber;
    m_mapView.viewMapSprites = m_settings.viewMapSprites;
    m_viewBg = m_settings.viewLevelBackg;
    findMenuItem(m_menus, "viewmapsprites")->checked = m_mapView.viewMapSprites;
    findMenuItem(m_menus, "viewlvlbg")->checked = m_viewBg;
    findMenuItem(m_menus, "askunsaved")->checked = m_settings.askUnsaved;
    setZoom(m_settings.zoom);
    fitZoomToScreen();
    buildTables();
    m_mapView.countHeader = true;
    if (!loadworld()) {
        m_host.splashClose();
        return false;
    }
    objpics::initobjpal(m_tables.objPal); // again, as at every start; the table is constant
    m_host.splashClose();
    showRecentImages();
    afterEvent();
    return true;
}

void Editor::buildTables() {
    // The start-up steps that build the tables, each after the progress bar reached
    // its value, in the order the program has always used.
    struct TableStep {
        int progress;
        std::function<void()> work;
    };
    const TableStep steps[] = {
        {10000, [this] { m_mapGfx.mapCache = gfx::kNothingApplied; }},
        {50000, [this] { level::initenemynames(m_tables.enemyNames); }},
        {70000, [] {}}, // CHR sheet offsets: constants of rom::offsetTables()
        {90000, [this] { worldmap::tilenames(m_tables.names); }},
        {120000, [this] { worldmap::spritenames(m_tables.names); }},
        {135000, [this] { worldmap::itemnames(m_tables.names); }},
        {155000, [this] { objpics::initobjpal(m_tables.objPal); }},
        {350000, [this] { worldmap::readgreys(m_mapGfx, [this](int v) { progress(v); }); }},
        {600000, [this] { m_nesColor = gfx::readnespal(resources::makeNesPalettePicture()); }},
        {700000,
         [this] {
             if (auto file = openRom()) {
                 palette::readpalettes(m_pal, *file);
                 m_paletteBase = std::move(*file);
             }
         }},
        {760000, [] {}}, // object set bank bases: constants as well
        {780000, [this] { worldmap::objsetnames(m_tables.names); }},
        {800000, [this] { level::initgfxsets(m_tables.gfxSetBanks); }},
        {900000, [this] { level::init4byte(m_tables.tbl4Byte); }},
        {950000, [this] { level::initobjsizes(m_tables.objSizes); }},
        {970000, [this] { level::initenemysizes(m_tables.enemySizes); }},
    };
    for (const TableStep& step : steps) {
        progress(step.progress);
        step.work();
    }
    progress(1000000);
}

bool Editor::close() {
    if (!confirmDiscard())
        return false; // the window stays open and no settings are written
    m_settings.lastFileName = m_image.path();
    m_settings.startMapNumber = m_map.curWorld;
    m_settings.viewMapSprites = m_mapView.viewMapSprites;
    m_settings.viewLevelBackg = m_viewBg;
    writeSettings(settingsFilePath(m_settingsDir), m_settings);
    return true;
}

} // namespace smb3::shell
