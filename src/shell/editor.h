#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edit/edit_state.h"
#include "gfx/level_colours.h"
#include "gfx/master_palette.h"
#include "gfx/surface.h"
#include "level/level_data.h"
#include "objpics/obj_pic_table.h"
#include "palette/palette_sets.h"
#include "rom/rom_file.h"
#include "shell/editor_reuse.h"
#include "shell/host.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/tables.h"
#include "worldmap/map_colours.h"
#include "worldmap/map_tool.h"
#include "worldmap/map_view.h"
#include "worldmap/world_map.h"

namespace smb3::shell {

constexpr const char* kEditorTitle = "Super Mario Bros 3 editor";
constexpr int kViewWidth = 256;
constexpr int kViewHeight = 240;

// The whole state of one run of the editor and every command of its main window.
// The Qt window and the headless replay both drive it through the event methods
// (keys, mouse, menu items, closing) and show what it draws; it owns everything by
// value and reaches the outside only through its Host.
class Editor {
public:
    // With `reuse` from an earlier editor's handOver(), start-up copies its tables
    // and the editor takes its buffers back to their new state.
    Editor(Host& host, std::string settingsDir, EditorReuse reuse = {});
    ~Editor();

    // Start-up: asks for the image unless `romPath` is given, checks it, builds the
    // tables and shows the first world. False when the program must end.
    bool startup(const std::optional<std::string>& romPath);
    // After start-up: the start-up tables and buffers for the next editor of the
    // process (building the tables when this editor built its own). This editor must
    // not be used afterwards.
    EditorReuse handOver();
    // Closing the main window: writes the settings. "&Quit" ends without them.
    void close();
    bool quitRequested() const { return m_quit; }

    // Events of the main window.
    void keyDown(int keyCode, int shift);
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void menuCommand(const std::string& name);
    void openLevelsMenu(); // adapts "&Levels" before it drops down
    void save();           // the Save command and the "Save" button

    // What the window shows.
    const gfx::Surface& view() const { return m_lvl; }
    const worldmap::PanelTexts& panel() const { return m_panel; }
    const std::string& caption() const { return m_caption; }
    int mode() const { return m_mode; }
    const std::vector<Menu>& menus() const { return m_menus; }
    int zoom() const { return m_settings.zoom; }
    const std::string& romFileName() const { return m_romFileName; }
    const edit::MapToolState& mapTool() const { return m_tool; }
    // The map tool window's model while the window is shown, else nullptr.
    worldmap::MapToolModel* mapToolWindow() { return m_toolWindow.get(); }
    // The tool window's own close box: the window goes and the check mark is cleared.
    void closeMapToolWindow();

    // A named state value for scripted sessions (names as in the documentation of
    // the model: curWorld, mapTile, mptObjOfs, objType, lvlHeader, ...); nullopt for
    // an unknown name or index.
    std::optional<long long> stateValue(const std::string& name,
                                        const std::vector<int>& index) const;

    // Commands used by the menus, keys and dialogs.
    bool loadworld();
    void enterlevel();
    void exitlevel();
    void nextarea();
    bool loadlevel();
    void redraw();

    // Whole-map and whole-level pictures for rendering to files.
    gfx::Surface renderWholeMap();
    std::optional<gfx::Surface> renderWholeLevel(int pointer);

    // Parts of the state the dialogs and tests work with.
    worldmap::WorldMap& world() { return m_map; }
    worldmap::MapView& mapView() { return m_mapView; }
    level::LevelState& level() { return m_level; }
    palette::PaletteSets& palettes() { return m_pal; }
    const Tables& tables() const { return m_tables; }
    Host& host() { return m_host; }

    // Opens the image for one operation, or reports why it can't with a message box.
    std::optional<rom::RomFile> openRom();
    // Writes a patch in one operation; reports and writes nothing on failure.
    bool writeRom(const std::function<rom::RomPatch(rom::RomFile&)>& makePatch);

private:
    friend class StateValues;

    bool checkRomFile();
    void buildTables();
    void copyStartupTables(const StartupTables& from);
    std::shared_ptr<const StartupTables> makeStartupTables() const;
    void buildObjPics(int objSet);
    void applyKeyRequest(const edit::KeyRequest& request);
    edit::EditState editState();
    void setCaption(bool withLevel);
    void setMode(int mode);
    void updateMenuState();
    void toggleCheck(const std::string& item, bool& flag);
    void toggleMapTool();
    void showMapTool(bool visible);
    void placeMapTool();
    void openStartPositionDialog();
    void openHeaderDialog();
    void openAddressDialog(bool editMapPointer);
    void openPaletteDialog();
    bool writeHeader(const std::array<uint8_t, 9>& header);
    void setZoom(int zoom);
    void progress(int value);
    void colourLevel();
    void drawTransitionFrame(double elapsedMs);

    Host& m_host;
    std::string m_settingsDir;
    Settings m_settings;
    std::string m_romFileName;
    bool m_quit = false;

    int m_mode = worldmap::kMapEditingMode;
    worldmap::WorldMap m_map;
    worldmap::MapView m_mapView;
    level::LevelState m_level;
    uint8_t m_curTile = 0;
    bool m_viewSheets = false;
    bool m_viewBg = false;
    int m_dragOfsX = 0;
    int m_dragOfsY = 0;
    edit::MapToolState m_tool;
    std::unique_ptr<worldmap::MapToolModel> m_toolWindow;

    Tables m_tables;
    std::shared_ptr<const StartupTables> m_reusedTables;
    std::unique_ptr<objpics::ObjPicTable> m_objPic;
    palette::PaletteSets m_pal;
    gfx::NesColors m_nesColor{};
    std::unique_ptr<worldmap::MapGraphics> m_mapGfx;
    std::unique_ptr<gfx::LevelGraphics> m_levelGfx;

    gfx::Surface m_lvl{kViewWidth, kViewHeight};
    worldmap::PanelTexts m_panel{"Map pointer #01", "X: 00     Y:00", "Object type: 00", "Nothing"};
    std::string m_caption = kEditorTitle;
    std::vector<Menu> m_menus;
    int m_progressValue = 0;
};

} // namespace smb3::shell
