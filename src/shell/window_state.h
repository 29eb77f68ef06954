#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/map_tool.h"
#include "edit/edit_state.h"
#include "edit/overview.h"
#include "edit/wheel.h"
#include "game/editing_modes.h"
#include "gfx/surface.h"
#include "level/level_data.h"
#include "levelview/level_view_state.h"
#include "levelview/object_palette.h"
#include "mapview/map_view.h"
#include "shell/client_layout.h"
#include "shell/menus.h"
#include "shell/zoom_fit.h"

namespace smb3::shell {

// The object palette window: whether it is shown, its boxes and the entries it shows,
// with what they were built for (mode, object set, header, size digit, length).
struct ObjectPaletteState {
    bool visible = false;
    int sizeDigit = 2; // the low digit of the placed types 10-FF
    int length = 0;    // the length byte of a placed 4-byte kind
    std::string filter;
    std::vector<levelview::PaletteEntry> entries;
    std::vector<int> builtFor; // empty: not built
};

constexpr const char* kEditorTitle = "Super Mario Bros 3 editor";
constexpr int kViewWidth = 256;
constexpr int kViewHeight = 240;

// What the main window is showing and how: the mode, the views, the menus and texts
// around them, and what the mouse and the tool window hold. Owned by the Editor, whose
// commands change it; nothing here is saved to the image.
struct WindowState {
    int mode = game::kMapEditingMode;
    mapview::MapView mapView;
    levelview::LevelView levelView;
    int lastPictureSet = 0; // the object set the object pictures were last built for
    uint8_t curTile = 0;
    bool viewSheets = false;
    bool viewBg = false;
    int dragOfsX = 0;
    int dragOfsY = 0;
    bool dragMoved = false;
    edit::WheelNotches wheelNotches;
    edit::MapToolState tool;
    std::optional<dialogs::MapToolModel> toolWindow;
    ObjectPaletteState palette;
    int paletteMode = game::kMapEditingMode; // the mode placing was chosen in
    bool keysShown = false;
    int fittingZoom = kMaxZoom; // the largest zoom the screen has room for
    bool quit = false;          // "&Quit" was chosen

    // The view's size in blocks that the window's room asks for; the view shows as much
    // of it as the mode's extent has (Editor::viewSize).
    game::ViewSize viewRoom;
    // The client area the user gave the window (screen pixels; 0 x 0 before one is
    // known): a zoom keeps it as far as the zoom's smallest window and the screen let.
    WindowSize wantedClient;
    gfx::Surface view{kViewWidth, kViewHeight};
    // The overview tool window, and what its picture was last drawn from.
    bool overviewShown = false;
    edit::OverviewModel overview;
    std::vector<uint8_t> overviewDrawn;
    window::PanelTexts panel{"Map pointer #01", "X: 00     Y:00", "Object type: 00", "Nothing"};
    std::string caption = kEditorTitle;
    std::vector<Menu> menus;
    int progressValue = 0;
    std::optional<std::pair<int, int>> hoverAt; // view pixels of the mouse over the view
    // What the Export patch dialog showed last, for the next time in this run.
    std::string patchOriginal;
    std::string patchPath;
};

} // namespace smb3::shell
