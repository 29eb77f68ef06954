#include <filesystem>
#include <functional>

#include "gfx/master_palette.h"
#include "levelview/chr_sheets.h"
#include "resources/carried_pictures.h"
#include "rom/offsets.h"
#include "shell/about.h"
#include "shell/constant_tables.h"
#include "shell/editor.h"
#include "shell/recent_images.h"

namespace smb3::shell {

void Editor::progress(int value) {
    m_window.progressValue = value;
    m_host.splashProgress(value);
}

// Checks the image and takes it as the one to edit.
bool Editor::acceptImage(const std::string& path, bool readOnlyUse) {
    std::optional<rom::ImageFile> image = m_doc.checkImage(path, readOnlyUse);
    if (!image)
        return false;
    m_doc.setImage(std::move(*image));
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
    m_constants.start(); // made while the image is checked and the splash comes up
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
    m_doc.map().curWorld = m_settings.startMapNumber;
    m_window.mapView.viewMapSprites = m_settings.viewMapSprites;
    m_window.viewBg = m_settings.viewLevelBackg;
    findMenuItem(m_window.menus, "viewmapsprites")->checked = m_window.mapView.viewMapSprites;
    findMenuItem(m_window.menus, "viewlvlbg")->checked = m_window.viewBg;
    findMenuItem(m_window.menus, "askunsaved")->checked = m_settings.askUnsaved;
    findMenuItem(m_window.menus, "enemylabels")->checked = m_settings.enemyLabels;
    setZoom(m_settings.zoom);
    fitZoomItems();
    buildTables();
    m_window.mapView.countHeader = true;
    if (!loadWorld()) {
        m_host.splashClose();
        return false;
    }
    m_host.splashClose();
    showRecentImages();
    afterEvent();
    return true;
}

void Editor::buildTables() {
    // The start-up steps that make the tables, each after the progress bar reached its
    // value, in the order the program has always used. What does not depend on the
    // image is being made on another thread since start-up began (constant_tables.h):
    // each step moves its part of it in.
    const auto c = [this]() -> StartupTables&& { return std::move(m_constants.forStartup()); };
    Tables& t = m_tables;
    struct TableStep {
        int progress;
        std::function<void()> work;
    };
    const TableStep steps[] = {
        {10000, [this] { m_mapGraphics.mapCache = gfx::kNothingApplied; }},
        {50000, [&] { t.enemyNames = c().tables.enemyNames; }},
        {70000, [] {}}, // CHR sheet offsets: constants of rom::offsetTables()
        {90000, [&] { t.names.tileNames = c().tables.names.tileNames; }},
        {120000, [&] { t.names.spriteNames = c().tables.names.spriteNames; }},
        {135000, [&] { t.names.itemNames = c().tables.names.itemNames; }},
        {155000, [&] { t.objPal = c().tables.objPal; }},
        {350000, [&] { takeGreys(c()); }},
        {600000, [&] { m_nesColours = c().nesColours; }},
        {700000, [this] { m_doc.readPaletteSets(); }},
        {760000, [] {}}, // object set bank bases: constants as well
        {780000, [&] { t.names.objectSetNames = c().tables.names.objectSetNames; }},
        {800000, [&] { t.graphicSetBanks = c().tables.graphicSetBanks; }},
        {900000, [&] { t.fourByteTable = c().tables.fourByteTable; }},
        {950000, [&] { t.objectSizes = c().tables.objectSizes; }},
        {970000, [&] { t.enemySizes = c().tables.enemySizes; }},
    };
    for (const TableStep& step : steps) {
        progress(step.progress);
        step.work();
    }
    progress(1000000);
}

// The four carried pictures as slots, with the progress values between them.
void Editor::takeGreys(StartupTables&& c) {
    m_mapGraphics.mapGrey = std::move(c.mapGrey);
    progress(435000);
    m_mapGraphics.sprGrey = std::move(c.sprGrey);
    m_mapGraphics.spriteGrey = std::move(c.spriteGrey);
    progress(475000);
    m_mapGraphics.frameGrey = std::move(c.frameGrey);
    progress(550000);
    m_mapGraphics.fontGrey = std::move(c.fontGrey);
}

bool Editor::close() {
    if (!confirmDiscard())
        return false; // the window stays open and no settings are written
    windowGone();
    return true;
}

void Editor::windowGone() {
    m_settings.lastFileName = m_doc.image().path();
    m_settings.startMapNumber = m_doc.map().curWorld;
    m_settings.viewMapSprites = m_window.mapView.viewMapSprites;
    m_settings.viewLevelBackg = m_window.viewBg;
    if (const auto failure = writeSettings(settingsFilePath(m_settingsDir), m_settings))
        m_host.showMessage(kSettingsNotWritten, *failure, MessageIcon::Exclamation);
}

} // namespace smb3::shell
