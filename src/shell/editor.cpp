/*
 * Carries events of the main window to the models and shows the result. A handler gathers the
 * document and window state into an EditState, passes it to the matching function of edit, and,
 * for a key or a press, carries out the request that comes back. The model's content is taken
 * before the edit and compared after it, so that a change becomes an undo step: one for a key, one
 * widening step for a whole drag. The menus are refreshed only after the step is recorded, since
 * the undo item names it. Mode changes go through setMode, which keeps the menu items in line with
 * the mode.
 */
#include "shell/editor.h"

#include "edit/keys.h"
#include "edit/mouse.h"
#include "launch/emulator_command.h"
#include "levelview/level_view.h"
#include "levelview/placing_stamp.h"

namespace smb3::shell {

using namespace worldmap;

namespace {

// A position from the window or a script: false for one that is no finite number,
// which no handler takes; else held within game::kFarPixels.
bool takePosition(double& x, double& y) {
    // Tested before the clamp, because a NaN compares false with both bounds and would pass
    // through std::clamp unchanged.
    if (!game::isFiniteCoordinate(x) || !game::isFiniteCoordinate(y))
        return false;
    x = std::clamp(x, -game::kFarPixels, game::kFarPixels);
    y = std::clamp(y, -game::kFarPixels, game::kFarPixels);
    return true;
}

} // namespace

Editor::Editor(Host& host, std::string settingsDir, std::shared_ptr<const ConstantTables> constants)
    : m_host(host), m_settingsDir(std::move(settingsDir)), m_doc(host),
      m_emulatorSearchPath(launch::defaultEmulatorSearchPath()), m_constants(std::move(constants)) {
    // Built before any mode is set: updateMenuState looks its items up in these menus by name.
    m_window.menus = buildMenus(topMenus(), menuTable());
}

Editor::~Editor() {
    // Runs in the destructor's body, while the list of copies and the other members still exist.
    removeTestCopies();
}

edit::EditState Editor::editState() {
    // The fields are filled by position, so the order must match EditState; dragOfsX and dragOfsY,
    // for one, could change places unnoticed. The view size is worked out at this moment, which is
    // why each handler asks for a new state instead of keeping one.
    return edit::EditState{m_window.mode,       m_doc.map(),
                           m_window.mapView,    m_doc.level(),
                           m_window.levelView,  m_window.curTile,
                           m_window.viewSheets, m_window.tool,
                           editTables(),        m_tables.fourByteTable,
                           m_window.dragOfsX,   m_window.dragOfsY,
                           m_window.dragMoved,  viewSize(),
                           m_window.hoverAt,    &m_rooms};
}

void Editor::redraw() {
    ++m_viewDraws;
    // Comes before the drawing, which needs the surface at its final size and the scroll within
    // its limits.
    fitView();
    if (game::isMapMode(m_window.mode)) {
        mapview::drawMap(mapview::MapDrawInput{m_doc.map(), m_window.mapView, m_window.mode,
                                               m_tables.names, m_mapGraphics},
                         m_window.view, m_window.panel);
    } else {
        levelview::LevelDrawInput in = levelDrawInput(m_doc.level());
        in.mode = m_window.mode;
        in.viewBg = m_window.viewBg;
        in.viewSheets = m_window.viewSheets;
        in.showSelection = true;
        in.scrollX = m_window.levelView.scrollX;
        in.scrollY = m_window.levelView.scrollY;
        in.labelFont = m_settings.enemyLabels ? &m_mapGraphics.fontGrey : nullptr;
        levelview::drawLevel(in, m_window.view, m_window.panel);
        // Drawn after the level so that the stamp lies on top of it.
        drawStamp(in);
    }
    updateOverview();
}

levelview::LevelDrawInput Editor::levelDrawInput(const level::LevelState& lvl) {
    // Filled by position; redraw then sets the fields it wants different by name. The level is a
    // parameter, so one other than the edited level can be drawn with the same tables.
    return {lvl,
            game::kObjectEditingMode,
            false,
            false,
            false,
            m_tables.objectSizes,
            m_tables.enemySizes,
            m_tables.fourByteTable,
            objPics(),
            m_tables.objPal,
            m_tables.graphicSetBanks,
            levelGraphics(),
            m_tables.enemyNames};
}

// The chosen kind under the mouse, where a click would put it.
void Editor::drawStamp(const levelview::LevelDrawInput& in) {
    const levelview::PlaceKind& kind = m_window.levelView.placing;
    const auto at = hoverBlock();
    if (kind.active && at)
        levelview::drawPlacingStamp(in, kind, at->first, at->second, m_window.view);
}

void Editor::setCaption(bool withLevel) {
    m_window.caption =
        std::string(kEditorTitle) + " -- World " + std::to_string(m_doc.map().curWorld);
    if (withLevel) {
        // The level entered is the selected pointer's, wherever the map cursor stands.
        const bool pointer = !m_doc.map().pointers.empty();
        const int p = m_doc.map().pointerSelection.primary;
        // The clamps keep the index into the tiles valid even when a pointer's column or row lies
        // outside the map. With no pointers, p is not used and the map cursor gives the place.
        const int cx =
            std::clamp(pointer ? m_doc.map().pointers[p].screenColumn : m_window.mapView.mapCurX, 0,
                       kMapColumns - 1);
        const int cy = std::clamp(pointer ? m_doc.map().pointers[p].row : m_window.mapView.mapCurY,
                                  0, kMapRows - 1);
        const int tile = m_doc.map().tiles[cy][cx];
        // The number is the tile less two: in world 1, tile 3 gives "World 1-1" and tile 12 gives
        // "World 1-10". Other tiles add nothing.
        if (tile >= 3 && tile <= 12)
            m_window.caption += "-" + std::to_string(tile - 2);
    }
    if (m_doc.image().readOnly())
        m_window.caption += kReadOnlyCaption;
}

void Editor::setMode(int mode) {
    // Changes the mode and the menus but draws nothing; the caller redraws, as undo does after
    // applyStep.
    m_window.mode = mode;
    updateMenuState();
}

void Editor::updateMenuState() {
    // Kept current on every mode change so that the shortcuts never act in the
    // wrong mode, not only when the menu drops down.
    const bool mapMode = game::isMapMode(m_window.mode);
    findMenuItem(m_window.menus, "enterlevelM")->enabled = mapMode;
    findMenuItem(m_window.menus, "exitlevelM")->enabled = !mapMode;
    // The captions name where the switches lead from this mode.
    const game::ModeSwitches to = game::modeSwitches(m_window.mode);
    findMenuItem(m_window.menus, "emodswitch")->caption =
        "&Go to " + std::string(game::modeName(to.first));
    findMenuItem(m_window.menus, "emodswitch2")->caption =
        to.second == game::kNextArea ? "G&o to next area from that level"
                                     : "G&o to " + std::string(game::modeName(to.second));
    // One item serves both kinds of mode, so its caption has to change with what it opens.
    findMenuItem(m_window.menus, "movestart")->caption =
        mapMode ? "&Move start point on map ..." : "Edit level &header ...";
}

void Editor::openLevelsMenu() {
    updateMenuState();
    showRecentImages(); // a recent image may have gone since
}

void Editor::keyDown(int keyCode, int shift) {
    // A key ends a drag in progress; later moves with the button held then no longer widen that
    // drag's step.
    endGesture();
    updateClipboardItems(); // the clipboard may have changed outside the editor
    if (runShortcut(keyCode, shift))
        return;
    const EventStart start = beginEvent();
    // Taken before the key acts, because the label counts the selected records and the key may
    // delete them or change the selection.
    const std::string label = keyStepLabel(m_window.mode, keyCode, shift);
    auto state = editState();
    const edit::KeyRequest request = edit::keyDown(state, keyCode, shift);
    applyKeyRequest(request);
    // Comes after the request has run, so that its changes belong to the step. If the request
    // loaded something or switched between map and level, endEvent records nothing.
    endEvent(start, label);
    afterEvent();
}

// Everything the menus show that follows the state: run after every event.
void Editor::afterEvent() {
    updateMenuState();
    updateEditMenu();
    updateClipboardItems();
    syncObjectPalette();
    noteListMoves();
}

void Editor::applyKeyRequest(const edit::KeyRequest& request) {
    // Cases that break, a refused question among them, share the redraw at the end; those that
    // return have drawn already or leave it to the command they call.
    switch (request.kind) {
    case edit::KeyRequest::LoadWorld: {
        if (!confirmDiscard(Drop::World))
            break;
        const int previous = m_doc.map().curWorld;
        // Set only after the question, so that a save made in answer to it still concerns the old
        // world, and before loadWorld, because the document reads the world whose number the map
        // holds.
        m_doc.map().curWorld = request.world;
        if (loadWorld())
            m_window.mapView.mapScroll = 0;
        else
            m_doc.map().curWorld = previous; // nothing changed: the world stays as it was
        redraw();
        return;
    }
    case edit::KeyRequest::EnterLevel:
        enterLevel();
        return;
    case edit::KeyRequest::ExitLevelAfterRedraw:
        if (!confirmDiscard(Drop::Level))
            break;
        // Draws while the mode is still the level's, before exitLevel leaves it.
        redraw();
        exitLevel();
        return;
    case edit::KeyRequest::NextArea:
        nextArea();
        break;
    case edit::KeyRequest::EditMapPointer:
        openAddressDialog(true);
        break;
    case edit::KeyRequest::NoRoomForLengthByte:
        // One object record that would grow by one byte.
        m_host.showMessage("No room", noRoomText(false, 1, 1, "length byte"),
                           MessageIcon::Exclamation);
        break;
    case edit::KeyRequest::NoRoomToPlace:
        noteNoRoomToPlace();
        break;
    case edit::KeyRequest::NoRoomForObject:
        showNoRoom(false);
        break;
    case edit::KeyRequest::NoRoomForEnemy:
        showNoRoom(true);
        break;
    case edit::KeyRequest::None:
        break;
    }
    redraw();
}

void Editor::mouseDown(int button, int shift, double x, double y) {
    if (!takePosition(x, y))
        return;
    endGesture();
    // Takes the content before the press acts, so that undoing the step also takes back what the
    // press itself changed.
    beginGesture();
    auto state = editState();
    // Remembered because the press may end placing, and the palette is told only when that
    // changed.
    const bool wasPlacing = m_window.levelView.placing.active;
    const edit::KeyRequest request = edit::mouseDown(state, button, shift, x, y);
    applyKeyRequest(request); // draws the view, as after a key
    recordGesture();
    if (wasPlacing != m_window.levelView.placing.active)
        paletteChanged();
    hover(x, y);
    afterEvent();
}

void Editor::mouseMove(int button, int shift, double x, double y) {
    if (!takePosition(x, y))
        return;
    const auto before = m_window.hoverAt;
    hover(x, y);
    if (button == 0) {
        // Plain hovering edits nothing, so the view is drawn only when the placing stamp reaches
        // another block.
        endGesture(); // the button was let go
        if (stampMoved(before))
            redraw();
        return;
    }
    auto state = editState();
    edit::mouseMove(state, button, shift, x, y);
    recordGesture();
    afterEvent();
    redraw();
}

void Editor::mouseUp(int button, int shift, double x, double y) {
    if (!takePosition(x, y))
        return;
    auto state = editState();
    edit::mouseUp(state, button, shift, x, y);
    // Must come before endGesture: recordGesture ignores an inactive gesture, and a change made by
    // the release would be missing from the step.
    recordGesture();
    endGesture();
    hover(x, y);
    afterEvent();
    redraw();
}

void Editor::mouseLeftView() {
    const auto before = m_window.hoverAt;
    // With no position left, stampMoved sees a difference if the mouse was over the view, and the
    // redraw removes the stamp.
    m_window.hoverAt.reset();
    if (stampMoved(before))
        redraw();
}

// While placing, the stamp follows the mouse from block to block.
bool Editor::stampMoved(const std::optional<std::pair<int, int>>& before) const {
    if (!m_window.levelView.placing.active || game::isMapMode(m_window.mode))
        return false;
    // Reduces a position to its block, so moves within one block compare equal. No position
    // differs from every block, which covers the mouse entering and leaving.
    const auto block = [](const std::optional<std::pair<int, int>>& at) {
        return at ? std::optional(std::pair{game::blockAt(at->first), game::blockAt(at->second)})
                  : std::nullopt;
    };
    return block(before) != block(m_window.hoverAt);
}

void Editor::wheel(int delta, int shift, double x, double y) {
    // The far edges are outside: in a view 256 pixels wide, 255.5 counts and 256 does not.
    // takePosition stands first so that the comparisons get finite numbers.
    if (!takePosition(x, y) || x < 0 || y < 0 || x >= m_window.view.width() ||
        y >= m_window.view.height())
        return;
    const int notches = m_window.wheelNotches.add(delta);
    // A notch is a delta of 120; when no whole notch results there is nothing to do or draw.
    if (notches == 0)
        return;
    auto state = editState();
    edit::mouseWheel(state, notches, shift);
    redraw();
}

} // namespace smb3::shell
