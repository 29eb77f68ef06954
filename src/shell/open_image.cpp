#include <filesystem>

#include "shell/editor.h"
#include "shell/recent_images.h"

namespace smb3::shell {

using namespace worldmap;

namespace {

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

void Editor::chooseImage() {
    const std::optional<std::string> path = m_host.chooseFile(
        {"Open image", m_doc.image().path(), "iNES images (*.nes);;All files (*)", false});
    if (path && !path->empty())
        openImage(*path);
}

void Editor::openRecent(size_t index) {
    if (index < m_settings.recentImages.size())
        openImage(std::string(m_settings.recentImages[index])); // the list changes meanwhile
}

bool Editor::openImage(const std::string& path) {
    std::optional<rom::ImageFile> image = m_doc.checkImage(path, false);
    if (!image || !confirmDiscard())
        return false;
    // Read whole before anything changes: a file that can't be read leaves the
    // current image open and its state as it was.
    std::optional<rom::RomFile> file = m_doc.readImage(*image);
    if (!file)
        return false;
    takeImage(std::move(*image), std::move(*file));
    addRecentImage(m_settings.recentImages, path);
    showRecentImages();
    afterEvent();
    return true;
}

// Everything read from the old image goes; the tables that are the program's own stay.
// A level is left for the map, as Esc does.
void Editor::takeImage(rom::ImageFile image, rom::RomFile file) {
    m_doc.replaceImage(std::move(image), file);
    m_levelGraphics.reset(); // the character data of the old image: made again when needed
    const bool leftLevel = !game::isMapMode(m_window.mode);
    if (leftLevel) {
        setMode(game::kMapPointersMode);
        m_window.view.clear();
    }
    m_window.mapView.mapScroll = 0;
    m_window.mapView.mapCurX = 0;
    m_window.mapView.mapCurY = 0;
    m_window.levelView = {};
    showWorld(std::move(file));
    if (leftLevel && findMenuItem(m_window.menus, "usemapobjtb")->checked)
        showMapTool(true);
}

// "Open recent" shows the list; an entry whose file is gone is disabled.
void Editor::showRecentImages() {
    const std::vector<std::string>& recent = m_settings.recentImages;
    for (size_t i = 0; i < kRecentImages; ++i) {
        MenuItem* item = findMenuItem(m_window.menus, "recent" + std::to_string(i + 1));
        item->visible = i < recent.size();
        item->caption = item->visible ? recentCaption(i, recent[i]) : "";
        item->enabled = item->visible && isFile(recent[i]);
    }
    findMenuItem(m_window.menus, "openrecent")->enabled = !recent.empty();
}

} // namespace smb3::shell
