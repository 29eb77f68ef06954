/*
 * Sizes and scrolls the view, and keeps the overview picture of the whole map or level up to date.
 * fitViewRoom stores how many columns and rows there is room for; viewSize derives from that and
 * the mode what is really shown, and the surface, scroll limits and scroll ranges all follow
 * viewSize. The commands change state first and then call redraw.
 */
#include <algorithm>
#include <cstring>

#include "edit/mouse.h"
#include "shell/editor.h"

namespace smb3::shell {

using game::kBlockPixels;

// The room is limited first because layoutClient works out the client size from the stored
// viewRoom.
void Editor::setViewSize(int columns, int rows) {
    fitViewRoom(columns, rows);
    const ClientLayout at = layoutClient(m_window.viewRoom, m_settings.zoom);
    m_window.wantedClient = {at.width, at.height};
    redraw();
}

// wantedClient keeps the size last asked for, so a resize the user didn't make changes the room
// but leaves that wish alone.
void Editor::clientResized(int width, int height, bool byUser) {
    if (byUser)
        m_window.wantedClient = {width, height};
    const game::ViewSize room = viewRoomFor(width, height, m_settings.zoom);
    fitViewRoom(room.columns, room.rows);
    redraw();
}

void Editor::fitViewRoom(int columns, int rows) {
    m_window.viewRoom = {std::clamp(columns, game::kGameViewColumns, level::kLevelColumns),
                         std::clamp(rows, game::kGameViewRows, level::kLevelRows)};
}

// A map has a fixed number of rows and can't be wider than itself: room for 40 columns over a
// 32-column map shows 32. viewRoom is left unchanged, so a level gets the full room back.
game::ViewSize Editor::viewSize() const {
    const game::ViewSize room = m_window.viewRoom;
    if (game::isMapMode(m_window.mode))
        return {std::clamp(room.columns, game::kGameViewColumns, m_doc.map().mapWidthColumns()),
                game::kGameViewRows};
    return room;
}

// The surface is replaced only when its pixel size differs. The map scroll is limited in level
// modes too, the level scroll only while a level is shown.
void Editor::fitView() {
    const game::ViewSize size = viewSize();
    if (m_window.view.width() != size.columns * kBlockPixels ||
        m_window.view.height() != size.rows * kBlockPixels) {
        gfx::Surface resized(size.columns * kBlockPixels, size.rows * kBlockPixels);
        resized.setBackground(m_window.view.background());
        resized.clear();
        m_window.view = std::move(resized);
    }
    mapview::MapView& v = m_window.mapView;
    v.mapScroll = std::clamp(v.mapScroll, 0, m_doc.map().maxScrollFor(size.columns));
    if (!game::isMapMode(m_window.mode))
        edit::limitLevelScroll(m_window.levelView, size);
}

Editor::ScrollRange Editor::horizontalScroll() const {
    const game::ViewSize size = viewSize();
    if (game::isMapMode(m_window.mode))
        return {m_window.mapView.mapScroll, m_doc.map().maxScrollFor(size.columns), size.columns};
    return {m_window.levelView.scrollX, level::maxScrollX(size.columns), size.columns};
}

Editor::ScrollRange Editor::verticalScroll() const {
    const game::ViewSize size = viewSize();
    if (game::isMapMode(m_window.mode))
        return {0, 0, size.rows}; // every row of a map is in view
    return {m_window.levelView.scrollY, level::maxScrollY(size.rows), size.rows};
}

// On a map the row is ignored, as maps don't scroll vertically.
void Editor::scrollTo(int column, int row) {
    if (game::isMapMode(m_window.mode)) {
        m_window.mapView.mapScroll = column;
    } else {
        m_window.levelView.scrollX = column;
        m_window.levelView.scrollY = row;
    }
    redraw(); // limits them
}

void Editor::toggleOverview() {
    MenuItem* item = findMenuItem(m_window.menus, "overview");
    item->checked = !item->checked;
    m_window.overviewShown = item->checked;
    // An empty key never equals the one updateOverview builds, which holds at least the palettes
    // and three more bytes.
    m_window.overviewDrawn.clear(); // drawn afresh when shown
    redraw();
}

// Goes through toggleOverview so that the menu tick and the flag stay in step; does nothing when
// already closed.
void Editor::closeOverview() {
    if (m_window.overviewShown)
        toggleOverview();
}

void Editor::setOverviewWidth(int width) {
    m_window.overview.setWidth(width);
}

void Editor::overviewPress(double x, double y) {
    if (!m_window.overviewShown || !game::isFiniteCoordinate(x) || !game::isFiniteCoordinate(y))
        return;
    auto state = editState();
    edit::overviewPress(state, m_window.overview, x, y);
    redraw();
}

// The picture is drawn again only when what it shows changed: the model on screen,
// the world, the mode's kind, the background option or the colours. A scroll moves the
// outline alone.
void Editor::updateOverview() {
    if (!m_window.overviewShown)
        return;
    const bool onMap = game::isMapMode(m_window.mode);
    std::vector<uint8_t> source = contentOnScreen();
    const palette::PaletteSets& pal = m_doc.palettes();
    const size_t at = source.size();
    // Resized before the memcpy, since growing may move the buffer. With 100 bytes of content, the
    // palettes start at byte 100 and the map flag, world and background option follow them.
    // PaletteSets must stay trivially copyable for this byte copy.
    source.resize(at + sizeof pal + 3);
    std::memcpy(source.data() + at, &pal, sizeof pal);
    source[at + sizeof pal] = onMap;
    source[at + sizeof pal + 1] = static_cast<uint8_t>(m_doc.map().curWorld);
    source[at + sizeof pal + 2] = m_window.viewBg;
    if (source != m_window.overviewDrawn) {
        if (onMap) {
            m_window.overview.setPicture(renderWholeMap());
        } else {
            gfx::Surface whole = m_window.overview.takePicture();
            drawWholeLevel(whole);
            m_window.overview.setPicture(std::move(whole));
        }
        m_window.overviewDrawn = std::move(source);
    }
    auto state = editState();
    m_window.overview.setPart(edit::partInView(state));
}

// Changes only the settings in memory, so it must run before windowGone writes them.
void Editor::keepWindowSize(int width, int height) {
    m_settings.windowWidth = std::max(0, width);
    m_settings.windowHeight = std::max(0, height);
}

} // namespace smb3::shell
