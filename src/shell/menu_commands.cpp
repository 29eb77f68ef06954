/*
 * Holds the menu bar as constant tables and runs their rows, whether chosen by name or by key. A
 * name goes through findMenuCommand to menuCommand, which puts the row's action between endGesture
 * and afterEvent; runShortcut reaches the same place from a key chord. What changes while the
 * editor runs, such as check marks and availability, lives in m_window.menus and is looked up
 * there by the row's name, so a name used in code must match one in the table. The toggle and zoom
 * functions keep those marks in step with the window state and settings they stand for.
 */
#include "edit/keys.h"
#include "edit/level_keys.h"
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

std::span<const TopMenu> Editor::topMenus() {
    // Static, because the returned span only points at the rows and they must outlive the call.
    static constexpr TopMenu kTop[] = {{"Levels", "&Levels"},
                                       {"Edit", "&Edit"},
                                       {"Options", "&Options"},
                                       {"Other", "O&ther"},
                                       {"Help", "&Help"}};
    return kTop;
}

// Row order decides more than the look of the menus: runShortcut tries the rows in this order, and
// the first enabled one wins where a chord stands twice. Ctrl+X is on exitlevelM and on cut, so
// cut gets the key only while exitlevelM is disabled.
std::span<const MenuCommand> Editor::menuTable() {
    using E = Editor&;
    // parent, name, caption, shortcut, checkable, action
    static constexpr MenuCommand kRows[] = {
        {"Levels", "MSave", "&Save", "Ctrl+S", false, [](E e) { e.save(); }},
        {"Levels", "savecopy", "Save a &copy as ...", "", false, [](E e) { e.saveCopyAs(); }},
        {"Levels", "openimage", "&Open image ...", "Ctrl+O", false, [](E e) { e.chooseImage(); }},
        {"Levels", "openrecent", "Open &recent", "", false, nullptr},
        // The places of the recent images' list; their captions are the files.
        {"openrecent", "recent1", "", "", false, [](E e) { e.openRecent(0); }},
        {"openrecent", "recent2", "", "", false, [](E e) { e.openRecent(1); }},
        {"openrecent", "recent3", "", "", false, [](E e) { e.openRecent(2); }},
        {"openrecent", "recent4", "", "", false, [](E e) { e.openRecent(3); }},
        {"openrecent", "recent5", "", "", false, [](E e) { e.openRecent(4); }},
        {"Levels", kSeparator, "", "", false, nullptr},
        {"Levels", "emodswitch", "&Go to Map Pointers mode", "", false,
         [](E e) { e.firstModeSwitch(); }},
        {"Levels", "emodswitch2", "G&o to Map Sprites mode", "", false,
         [](E e) { e.secondModeSwitch(); }},
        {"Levels", "movestart", "&Move start point on map ...", "", false,
         [](E e) {
             if (game::isMapMode(e.m_window.mode))
                 e.openStartPositionDialog();
             else
                 e.openHeaderDialog();
         }},
        {"Levels", kSeparator, "", "", false, nullptr},
        {"Levels", "enterlevelM", "&Enter level", "Ctrl+E", false,
         [](E e) {
             // Inside a level the choice does nothing, yet menuCommand still returns true for it.
             if (game::isMapMode(e.m_window.mode))
                 e.enterLevel();
         }},
        {"Levels", "enterlevelspec", "E&nter level from specified offset and object set ...",
         "Ctrl+L", false, [](E e) { e.openAddressDialog(false); }},
        {"Levels", "exitlevelM", "E&xit level", "Ctrl+X", false,
         [](E e) {
             // The mode is tested first, so on the map the question about discarding edits never
             // comes up.
             if (!game::isMapMode(e.m_window.mode) && e.confirmDiscard(Drop::Level))
                 e.exitLevel();
         }},
        {"Levels", kSeparator, "", "", false, nullptr},
        {"Levels", "testemu", "&Test in emulator", "F5", false, [](E e) { e.testInEmulator(); }},
        {"Levels", "exportpatch", "E&xport patch ...", "", false,
         [](E e) { e.openExportPatchDialog(); }},
        {"Levels", kSeparator, "", "", false, nullptr},
        {"Levels", "Quit", "&Quit", "Ctrl+Q", false,
         [](E e) { e.m_window.quit = e.m_window.quit || e.confirmDiscard(); }},

        {"Edit", "undo", "&Undo", "Ctrl+Z", false, [](E e) { e.undo(); }},
        {"Edit", "redo", "&Redo", "Ctrl+Y;Ctrl+Shift+Z", false, [](E e) { e.redo(); }},
        {"Edit", kSeparator, "", "", false, nullptr},
        {"Edit", "delrecord", "&Delete object", "Del", false, [](E e) { e.deleteRecord(); }},
        {"Edit", "duprecord", "D&uplicate object", "Ctrl+D;Ins", false,
         [](E e) { e.duplicateRecord(); }},
        {"Edit", kSeparator, "", "", false, nullptr},
        {"Edit", "cut", "Cu&t", "Ctrl+X", false, [](E e) { e.cutRecords(); }},
        {"Edit", "copy", "&Copy", "Ctrl+C", false, [](E e) { e.copyRecords(); }},
        {"Edit", "paste", "&Paste", "Ctrl+V", false, [](E e) { e.pasteRecords(); }},
        {"Edit", "applykind", "Change to chosen kind", "Ctrl+R", false,
         [](E e) { e.applyChosenKind(); }},
        {"Edit", kSeparator, "", "", false, nullptr},
        {"Edit", "selectall", "Select &all", "Ctrl+A", false, [](E e) { e.selectAllRecords(); }},

        {"Options", "viewmapsprites", "&View map sprites when not in Map Sprites mode", "Ctrl+V",
         true, [](E e) { e.toggleCheck("viewmapsprites", e.m_window.mapView.viewMapSprites); }},
        {"Options", "viewlvlbg", "View level &background", "Ctrl+B", true,
         [](E e) { e.toggleCheck("viewlvlbg", e.m_window.viewBg); }},
        {"Options", "usemapobjtb", "Use Map Objects &toolbox", "Ctrl+J", true,
         [](E e) { e.toggleMapTool(); }},
        {"Options", "objpalette", "Object &palette", "Ctrl+K", true,
         [](E e) { e.toggleObjectPalette(); }},
        {"Options", "overview", "&Overview", "Ctrl+W", true, [](E e) { e.toggleOverview(); }},
        {"Options", "enemylabels", "Enemy &labels", "", true,
         [](E e) { e.toggleCheck("enemylabels", e.m_settings.enemyLabels); }},
        {"Options", "askunsaved", "Ask before discarding unsaved edits", "", true,
         [](E e) { e.toggleCheck("askunsaved", e.m_settings.askUnsaved); }},
        {"Options", kSeparator, "", "", false, nullptr},
        {"Options", "zoom", "&Zoom", "", false, nullptr},
        {"zoom", "zoom1", "&1x", "Ctrl+1", true, [](E e) { e.chooseZoom(1); }},
        {"zoom", "zoom2", "&2x", "Ctrl+2", true, [](E e) { e.chooseZoom(2); }},
        {"zoom", "zoom3", "&3x", "Ctrl+3", true, [](E e) { e.chooseZoom(3); }},
        {"zoom", "zoom4", "&4x", "Ctrl+4", true, [](E e) { e.chooseZoom(4); }},
        {"Options", kSeparator, "", "", false, nullptr},
        {"Options", "emulatorcmd", "&Emulator command ...", "", false,
         [](E e) { e.openEmulatorDialog(); }},
        {"Options", "freespace", "Free &space ...", "", false,
         [](E e) { e.openFreeSpaceDialog(); }},

        {"Other", "editmappalettes", "Edit &color palettes ...", "Ctrl+P", false,
         [](E e) { e.openPaletteDialog(); }},
        // Present in the menu, without a command behind them: shown disabled.
        {"Other", "editstartingtime", "Edit starting &time for levels", "Ctrl+T", false, nullptr},
        {"Other", "editstartingstatus", "Edit starting &status ...", "Ctrl+A", false, nullptr},

        {"Help", "helpkeys", "&Keys ...", "F1", false, [](E e) { e.showKeysWindow(); }},
        {"Help", "about", "&About ...", "", false, [](E e) { e.showAbout(); }},
    };
    return kRows;
}

// The row of a menu item that can be chosen: not a separator, not a submenu.
const MenuCommand* Editor::findMenuCommand(const std::string& name) {
    // Separators all share this name, so it can't pick out a single row.
    if (name == kSeparator)
        return nullptr;
    const auto rows = menuTable();
    // A name that some row gives as its parent opens a submenu: "zoom" is refused because zoom1
    // stands under it.
    for (const MenuCommand& row : rows)
        if (row.parent == name)
            return nullptr; // a submenu
    // Rows without an action are found too, for example editstartingtime.
    for (const MenuCommand& row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

// True means that the name is an item, not that anything was done: a row without an action also
// gives true. The enabled flag isn't looked at here; runShortcut tests it before it calls.
bool Editor::menuCommand(const std::string& name) {
    const MenuCommand* row = findMenuCommand(name);
    if (!row)
        return false;
    endGesture();
    if (row->action)
        row->action(*this);
    afterEvent();
    return true;
}

namespace {

// The virtual-key code and modifier set of a shortcut in Qt's portable text
// ("Ctrl+Shift+Z", "F5", "Del"); code 0 for one the editor does not know.
struct KeyChord {
    int code = 0;
    int shift = 0;
};

// Prefixes are taken off in the order Ctrl, Shift, Alt, and what is left names the key.
// "Ctrl+Shift+Z" sets two bits and leaves Z, code 90; "F5" gives 111 + 5 = 116. Were Shift written
// before Ctrl, the rest would still hold a prefix and the code would stay 0.
KeyChord chordOf(std::string_view text) {
    KeyChord chord;
    for (auto [prefix, bit] :
         {std::pair{"Ctrl+", edit::kCtrl}, {"Shift+", edit::kShift}, {"Alt+", edit::kAlt}})
        while (text.starts_with(prefix)) {
            chord.shift |= bit;
            text.remove_prefix(std::string_view(prefix).size());
        }
    // Capital letters and digits have their ASCII value as virtual-key code. This test precedes
    // the one for function keys, so a lone F is the letter.
    if (text.size() == 1 &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= '0' && text[0] <= '9')))
        chord.code = text[0];
    else if (text == "Del")
        chord.code = edit::kKeyDelete;
    else if (text == "Ins")
        chord.code = edit::kKeyInsert;
    else if (text.size() >= 2 && text[0] == 'F')
        chord.code = 111 + std::stoi(std::string(text.substr(1))); // F1 is 112
    return chord;
}

} // namespace

// A key that is the shortcut of an enabled menu item runs the item, as the window's
// menu bar does before the key reaches the view. The shortcut of a disabled item
// with Ctrl or Alt does nothing at all: it never acts as the key it holds, unless
// the mode binds that very chord itself (Ctrl+D). True when the key goes no further.
bool Editor::runShortcut(int keyCode, int shift) {
    // Remembered rather than returned at once: a later row with the same chord may be enabled and
    // must still get its turn.
    bool swallowed = false;
    for (const MenuCommand& row : menuTable()) {
        if (row.name == kSeparator || row.shortcut.empty())
            continue;
        const MenuItem* item = findMenuItem(m_window.menus, std::string(row.name));
        if (!item)
            continue;
        for (const std::string& text : item->shortcuts) {
            const KeyChord chord = chordOf(text);
            // The modifiers must match exactly, so Ctrl+Shift+Z never runs an item that has only
            // Ctrl+Z.
            if (chord.code != keyCode || chord.shift != shift)
                continue;
            if (item->enabled) {
                menuCommand(std::string(row.name));
                return true;
            }
            if (!item->tooltip.empty())
                m_host.statusMessage(item->tooltip); // why the key does nothing
            // A disabled item's plain key, such as Del, isn't swallowed and goes on to the view.
            swallowed = swallowed || ((shift & (edit::kCtrl | edit::kAlt)) != 0 &&
                                      !edit::bindsWithCtrl(m_window.mode, keyCode, shift));
        }
    }
    return swallowed;
}

// The flag is set from the mark, not flipped by itself, so the two agree afterwards even if they
// differed before. The name must be in the menu tree, as the item is used without a null test.
void Editor::toggleCheck(const std::string& name, bool& flag) {
    MenuItem* item = findMenuItem(m_window.menus, name);
    item->checked = !item->checked;
    flag = item->checked;
    redraw();
}

// A new zoom keeps the window's size: the view shows more or fewer blocks.
void Editor::setZoom(int zoom) {
    // std::clamp needs its upper bound to be no less than the lower, so fittingZoom must be at
    // least 1 here.
    m_settings.zoom = std::clamp(zoom, 1, m_window.fittingZoom);
    // Every zoom item is set, so exactly one mark remains, also when the clamp chose another zoom
    // than the one asked for.
    for (int z = 1; z <= kMaxZoom; ++z)
        findMenuItem(m_window.menus, "zoom" + std::to_string(z))->checked = z == m_settings.zoom;
    // Must follow the change of m_settings.zoom, which zoomedClientSize reads.
    const WindowSize client = zoomedClientSize();
    const game::ViewSize room = viewRoomFor(client.width, client.height, m_settings.zoom);
    fitViewRoom(room.columns, room.rows);
}

// setZoom leaves the redraw to its callers, because fitZoomToScreen also gets there and redraws
// only on a change.
void Editor::chooseZoom(int zoom) {
    setZoom(zoom);
    redraw();
}

void Editor::fitZoomToScreen() {
    // Kept for comparison, since fitZoomItems may lower the zoom through setZoom.
    const int before = m_settings.zoom;
    fitZoomItems();
    if (m_settings.zoom != before)
        redraw();
}

// A zoom too large for the screen is disabled, and its item says why.
void Editor::fitZoomItems() {
    const std::optional<WindowRoom> room = m_host.windowRoom();
    // When the host reports no room, every zoom counts as fitting.
    m_window.fittingZoom = room ? largestFittingZoom(*room) : kMaxZoom;
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
        MenuItem* item = findMenuItem(m_window.menus, "zoom" + std::to_string(zoom));
        item->enabled = zoom <= m_window.fittingZoom;
        // A disabled item implies that room has a value: without one, fittingZoom is kMaxZoom and
        // the loop goes no higher.
        item->tooltip = item->enabled ? "" : zoomTooLargeText(*room, zoom);
    }
    // The zoom is only ever lowered here; a larger screen enables more items but leaves the chosen
    // zoom alone. fittingZoom is already up to date, so the clamp in setZoom uses the new limit.
    if (m_settings.zoom > m_window.fittingZoom)
        setZoom(m_window.fittingZoom);
}

// Gives the client size to keep at the current zoom, from which setZoom then works out how many
// blocks fit.
WindowSize Editor::zoomedClientSize() {
    const int zoom = m_settings.zoom;
    WindowSize wanted = m_window.wantedClient;
    // With no wanted size yet, the size that shows the present view room at this zoom takes its
    // place.
    if (wanted.width <= 0 || wanted.height <= 0) {
        const ClientLayout at = layoutClient(m_window.viewRoom, zoom);
        wanted = {at.width, at.height};
    }
    // The smallest size grows with the zoom: at zoom 3 it is three times that of zoom 1 each way.
    const WindowSize smallest{kSmallestClientWidth * zoom, kSmallestClientHeight * zoom};
    const std::optional<WindowRoom> room = m_host.windowRoom();
    // Without known screen limits only the lower bound applies.
    if (!room)
        return {std::max(wanted.width, smallest.width), std::max(wanted.height, smallest.height)};
    return fitWindowSize(wanted, smallest, {room->availableWidth, room->availableHeight},
                         room->fixedWidth, room->fixedHeight);
}

// The mark flips in a level too, where just the message follows. takeImage reads the mark when it
// leaves a level for the map, and shows the tool if it is set.
void Editor::toggleMapTool() {
    MenuItem* item = findMenuItem(m_window.menus, "usemapobjtb");
    item->checked = !item->checked;
    if (!game::isMapMode(m_window.mode)) {
        m_host.showMessage(" ", "This can't be used when inside a level.",
                           MessageIcon::Exclamation);
        return;
    }
    showMapTool(item->checked);
}

void Editor::firstModeSwitch() {
    auto state = editState();
    // Asked before setMode, because the answer concerns the mode being left.
    const bool inLevel = !game::isMapMode(m_window.mode);
    setMode(game::modeSwitches(m_window.mode).first);
    if (inLevel)
        edit::showSelection(state);
    redraw();
}

void Editor::secondModeSwitch() {
    const int to = game::modeSwitches(m_window.mode).second;
    // kNextArea is a marker among the switch targets and not a mode, so it must not reach setMode.
    if (to != game::kNextArea) {
        setMode(to);
    } else {
        auto state = editState();
        nextArea();
        edit::showSelection(state);
    }
    redraw();
}

} // namespace smb3::shell
