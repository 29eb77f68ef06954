#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/map_tool.h"
#include "edit/edit_state.h"
#include "edit/wheel.h"
#include "gfx/master_palette.h"
#include "gfx/surface.h"
#include "level/level_address.h"
#include "level/level_data.h"
#include "levelview/level_colours.h"
#include "mapview/map_colours.h"
#include "mapview/map_view.h"
#include "objpics/obj_pic_table.h"
#include "palette/palette_sets.h"
#include "rom/image_file.h"
#include "rom/rom_file.h"
#include "shell/constant_tables.h"
#include "shell/document.h"
#include "shell/history.h"
#include "shell/host.h"
#include "shell/menus.h"
#include "shell/room_keeper.h"
#include "shell/settings.h"
#include "shell/tables.h"
#include "shell/window_state.h"
#include "space/free_edits.h"
#include "space/space_map.h"
#include "textio/record_text.h"
#include "worldmap/world_map.h"

namespace smb3::shell {

constexpr const char* kReadOnlyCaption = " (read-only)"; // ends the caption of such an image
constexpr double kEntryTransitionMs = 550.0; // the frames close in on the view, then the level

// One run of the editor and every command of its main window. The Qt window and the
// headless replay both drive it through the event methods (keys, mouse, menu items,
// closing) and show what it draws. It owns by value the Document (the image and the
// models read from it), the WindowState (what the window shows and how), the settings
// and the program's tables and graphics, and reaches the outside only through its Host.
class Editor {
public:
    // With `constants` ready made (one set for many editors of a process), start-up
    // takes them instead of making its own.
    Editor(Host& host, std::string settingsDir,
           std::shared_ptr<const ConstantTables> constants = nullptr);
    ~Editor();

    // Start-up: checks the image `romPath` (asking for one when there is none or it
    // can't be used), builds the tables and shows the first world. False when the
    // program must end. With `readOnlyUse` the image is opened read-only at once,
    // for commands that only read.
    bool startup(const std::optional<std::string>& romPath, bool readOnlyUse = false);
    // Closing the main window: asks about unsaved edits, then writes the settings.
    // False when the user cancelled: the window stays open. "&Quit" ends without
    // writing them.
    bool close();
    // The main window went without a close (destroyed from outside): nothing can be
    // asked, so no edit is saved; the settings are written as a close writes them.
    void windowGone();
    bool quitRequested() const { return m_window.quit; }

    // Events of the main window.
    void keyDown(int keyCode, int shift);
    // Positions are view pixels; one that is no finite number is ignored, one far
    // outside the view is taken as at game::kFarPixels.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y); // button 0: hovering
    void mouseUp(int button, int shift, double x, double y);
    void mouseLeftView(); // the mouse is over the view no more
    // The wheel over the view: `delta` in eighths of a degree (120 a notch), x and y in
    // view pixels; a position outside the view does nothing.
    void wheel(int delta, int shift, double x, double y);
    // Runs the menu item with that internal name; false for a name that is no item
    // of the menu command table (separators and submenus included).
    bool menuCommand(const std::string& name);
    static const MenuCommand* findMenuCommand(const std::string& name);
    static std::span<const TopMenu> topMenus();
    static std::span<const MenuCommand> menuTable();
    void openLevelsMenu(); // adapts "&Levels" before it drops down
    void save();           // the Save command and the "Save" button
    // "Save a copy as ...": the image as edited (the file with the writes Save would
    // make) written whole to a file the user names; the image itself and its unsaved
    // edits stay as they are. False when nothing was written.
    bool saveCopyAs();
    void reload(); // the "Reload" button: what is on screen, read again
    // Undo and redo act on the history of what is on screen: the world's in the map
    // modes, the level's in the level modes.
    void undo();
    void redo();
    const History& worldHistory() const { return m_doc.worldHistory(); }
    const History& levelHistory() const { return m_doc.levelHistory(); }

    // Unsaved edits: where the model differs from the file.
    bool worldModified() const { return m_doc.worldModified(); }
    bool levelModified() const; // false outside the level modes
    bool modified() const { return worldModified() || levelModified(); }
    // Before edits would be dropped: asks whether to save them (the level's in a level
    // mode, then the world's). True to go on; false for Cancel or a save that failed.
    enum class Drop { World, Level, Everything };
    bool confirmDiscard(Drop what = Drop::Everything);

    // The status bar under the window: file name, "Modified", zoom, the tile or
    // block under the mouse, and "Read-only" for an image that is never written.
    struct StatusTexts {
        std::string file, modified, zoom, position, readOnly;
        // "Objects: 86 records, 261 of 264 bytes, 7,509 free in the bank" in the level modes
        std::string room;
        std::string placing;  // what a click in the level places, while a kind is chosen
        std::string selected; // "2 of 86 objects selected" while several are
    };
    StatusTexts status() const;
    // The status bar's room of the mode's list ("Enemies: 12 records, 37 of 40 bytes,
    // 7,509 free in the bank": used of its room in place), "" in the map modes; the placing
    // note; the view's tooltip over a record ("Object 003: bank 0 type C2, 4 bytes, length
    // 03"), "" when the mouse is over none.
    std::string roomText() const;
    std::string placingText() const;
    std::string selectedText() const;
    std::string recordTip() const;

    // The object palette's choice: the kind a left click in the level places (bank and
    // type of an object, an enemy's type), exactly that type; the length byte of a
    // 4-byte kind; none. Choosing the kind already chosen stops placing.
    void choosePlaceKind(int bank, int type);
    void setPlaceLength(int length);
    void stopPlacing();
    // The object palette window while it is shown (checked, and hidden in the map
    // modes), else nullptr; its entries as the filter leaves them, in the window's
    // order; its boxes.
    const ObjectPaletteState* objectPalette() const {
        return m_window.palette.visible && !game::isMapMode(m_window.mode) ? &m_window.palette
                                                                           : nullptr;
    }
    std::vector<const levelview::PaletteEntry*> paletteEntries() const;
    // The system clipboard changed: Paste follows whether it holds text.
    void clipboardChanged() { updateClipboardItems(); }
    void setPaletteFilter(const std::string& filter);
    void setPaletteSize(int sizeDigit);
    void closeObjectPalette(); // its own close box

    // Opens another image in place of this one after the same check as at start-up;
    // one that fails it is reported and the current image stays. Shows the new image's
    // first world. False when nothing changed.
    bool openImage(const std::string& path);

    // The main window was shown or moved to another screen: the zoom items that would
    // make it larger than the screen's available area are disabled, and a zoom that
    // does not fit is lowered.
    void fitZoomToScreen();
    // The main window took the size of a new zoom: the map tool window, which follows
    // the zoom, is shown again beside it.
    void mainWindowResized();

    // The keys window of "&Keys ...": its text is the current mode's keys and mouse
    // actions, from the tables the handlers use.
    bool keysWindowShown() const { return m_window.keysShown; }
    std::string keysWindowText() const;
    void closeKeysWindow(); // its own close box

    // What the window shows.
    const gfx::Surface& view() const { return m_window.view; }
    const window::PanelTexts& panel() const { return m_window.panel; }
    const std::string& caption() const { return m_window.caption; }
    int mode() const { return m_window.mode; }
    const std::vector<Menu>& menus() const { return m_window.menus; }
    int zoom() const { return m_settings.zoom; }
    const std::string& romFileName() const { return m_doc.path(); }
    bool readOnly() const { return m_doc.readOnly(); }
    // The picture table and the level sheets, large and made when the first level
    // loads. A process that runs many editors in turn (the fuzz targets) hands them
    // from one to the next: an editor given them before start-up uses them, set back to
    // how a new one has them; taken back, they leave the editor without them.
    struct LevelBuffers {
        std::optional<objpics::ObjPicTable> objPic;
        std::optional<levelview::LevelGraphics> levelGraphics;
    };
    void lendLevelBuffers(LevelBuffers buffers);
    LevelBuffers takeLevelBuffers();

    // The calls that reach the image file; tests replace them to make a step fail.
    void setFileOps(std::shared_ptr<rom::FileOps> ops) { m_doc.setFileOps(std::move(ops)); }
    // The folders Test in emulator looks for a program in, as a $PATH value: the
    // environment's PATH when the editor was made, then the games folder; tests give
    // their own, so that an emulator installed on the machine stays out of them.
    const std::string& emulatorSearchPath() const { return m_emulatorSearchPath; }
    void setEmulatorSearchPath(std::string path) { m_emulatorSearchPath = std::move(path); }
    // How long an emulator may take to read its copy: a copy whose emulator still runs
    // is removed at the end only once that long has passed since it started (10 s;
    // tests shorten it).
    void setCopyReadTime(std::chrono::milliseconds time) { m_copyReadTime = time; }
    const edit::MapToolState& mapTool() const { return m_window.tool; }
    // The map tool window's model while the window is shown, else nullptr.
    dialogs::MapToolModel* mapToolWindow() {
        return m_window.toolWindow ? &*m_window.toolWindow : nullptr;
    }
    // The tool window's own close box: the window goes and the check mark is cleared.
    void closeMapToolWindow();

    // A named state value for scripted sessions (names as in the documentation of
    // the model: curWorld, mapTile, mptObjOfs, objType, lvlHeader, ...); nullopt for
    // an unknown name or index.
    std::optional<long long> stateValue(const std::string& name,
                                        const std::vector<int>& index) const;

    // The view's size in blocks that the window's room asks for, each limited to the
    // game's 16 x 15 at least and the whole level's 256 x 27 at most. The view shows as
    // much of it as the mode has: on a world map its columns (and always 15 rows).
    void setViewSize(int columns, int rows);
    game::ViewSize viewSize() const;
    // The window's client area took that size (screen pixels), by the user's hand or
    // restored (`byUser`: a zoom keeps it), or as the window's own fit: the view takes
    // the room it leaves.
    void clientResized(int width, int height, bool byUser);
    // The client area the window takes at the zoom: the one the user gave it (as
    // setViewSize gave it, in a replay), grown to the zoom's smallest window and cut to
    // the screen.
    WindowSize zoomedClientSize();
    // A scroll bar beside the view, in blocks: its position, its last position (0: the
    // whole extent is in view) and the blocks in view.
    struct ScrollRange {
        int position = 0, last = 0, page = 0;
    };
    ScrollRange horizontalScroll() const;
    ScrollRange verticalScroll() const;
    void scrollTo(int column, int row); // a scroll bar moved: limited, then redrawn
    // The overview tool window of "&Overview".
    bool overviewShown() const { return m_window.overviewShown; }
    const edit::OverviewModel& overview() const { return m_window.overview; }
    void overviewPress(double x, double y); // a press or drag in it, at its pixels
    void setOverviewWidth(int width);
    void closeOverview(); // its own close box
    // The main window's size in screen pixels, kept in the settings (0 x 0: none).
    void keepWindowSize(int width, int height);
    std::pair<int, int> keptWindowSize() const {
        return {m_settings.windowWidth, m_settings.windowHeight};
    }

    // The free marks and the space map (free_space_commands.cpp). The known lists of
    // the image as the file holds it now, with the marks of its free-space file
    // (IMAGE.free.json); one that is not such JSON counts as no marks, `fault` (when
    // given) saying why. Nullopt when the image can't be read (a message says why).
    std::optional<space::SpaceMap> readSpaceMap(std::string* fault = nullptr);
    // The lines `smb3cli space` prints for it; a free-space file that is not such JSON
    // is said in a message.
    std::vector<std::string> spaceLines();
    // Marks or unmarks the ranges in the free-space file, written at once: it is no edit
    // of the image, and undo does not take it back. The status bar says what changed; a
    // refusal, or a file that can't be written, is said in a message and nothing is
    // written.
    space::FreeEditOutcome editFreeMarks(space::FreeEdit edit,
                                         const std::vector<space::ByteRange>& ranges);

    // Commands used by the menus, keys and dialogs.
    bool loadWorld();
    void enterLevel();
    void exitLevel();
    void nextArea();
    // Reads the level at that address; if the image can't be read the level stays as it was.
    bool loadLevel(const level::LevelAddress& at);
    void redraw();
    // How many times the view has been drawn: an event of the mouse draws it once.
    long long viewDraws() const { return m_viewDraws; }

    // Whole-map and whole-level pictures for rendering to files.
    gfx::Surface renderWholeMap();
    std::optional<gfx::Surface> renderWholeLevel(int pointer);

    // The pieces of state the dialogs and tests work with.
    worldmap::WorldMap& world() { return m_doc.map(); }
    mapview::MapView& mapView() { return m_window.mapView; }
    level::LevelState& level() { return m_doc.level(); }
    levelview::LevelView& levelView() { return m_window.levelView; }
    palette::PaletteSets& palettes() { return m_doc.palettes(); }
    // The image and the models read from it, with their histories.
    Document& document() { return m_doc; }
    const Document& document() const { return m_doc; }
    // What the window shows and how: mode, views, menus, texts.
    const WindowState& window() const { return m_window; }
    const Tables& tables() const { return m_tables; }
    Host& host() { return m_host; }

private:
    friend class StateValues;

    bool acceptImage(const std::string& path, bool readOnlyUse);
    void chooseImage();
    void openRecent(size_t index);
    void takeImage(rom::ImageFile image, rom::RomFile file);
    void showWorld(rom::RomFile file); // world curWorld of that image
    void showRecentImages();
    void showKeysWindow();
    void showAbout();
    std::optional<std::string> askForImage();
    void buildTables();
    void takeGreys(StartupTables&& c);
    // Runs the command a key or a press asks for; the view is drawn anew once it has run.
    void applyKeyRequest(const edit::KeyRequest& request);
    bool runShortcut(int keyCode, int shift);
    void afterEvent();
    // What the level view reads to draw `lvl` with the editor's tables and pictures: as a
    // whole level is drawn (Object Editing, no background, sheets, selection or scroll);
    // callers set what else they show.
    levelview::LevelDrawInput levelDrawInput(const level::LevelState& lvl);
    void drawStamp(const levelview::LevelDrawInput& in);
    bool stampMoved(const std::optional<std::pair<int, int>>& hoverBefore) const;

    // The mouse over the view (status_texts.cpp).
    void hover(double x, double y);
    // The level block under the mouse while it is over the view, the scroll added.
    std::optional<std::pair<int, int>> hoverBlock() const;
    std::string hoverText() const; // the tile or block under the mouse, or ""

    // Steps of the histories (edit_history.cpp).
    struct EventStart {
        bool onMap;
        int generation;
        std::vector<uint8_t> content;
        Place place;
    };
    struct Gesture {
        bool active = false;
        bool pushed = false;
        EventStart start;
    };
    History& historyOnScreen();
    std::vector<uint8_t> contentOnScreen() const;
    Place placeOnScreen() const;
    EventStart beginEvent() const;
    void endEvent(const EventStart& start, const std::string& label);
    void beginGesture();
    void recordGesture();
    void endGesture();
    std::string mouseStepLabel() const;
    std::string keyStepLabel(int mode, int keyCode, int shift) const;
    bool applyStep(const Step& step, bool backwards);
    bool writeFileChange(const rom::RomPatch& target, const rom::RomPatch& expected);
    void afterFileChange(const FileChange& change);
    void pushFileStep(const std::string& label, FileChange change,
                      const std::vector<uint8_t>& contentBefore, const Place& placeBefore);
    void pushFileStep(const std::string& label, FileChange change); // the model stays as it is
    void updateEditMenu();
    void updateRecordItems();

    // Unsaved edits (unsaved_edits.cpp) and the record commands (record_commands.cpp).
    bool askAbout(const std::string& what, bool (Editor::*saveIt)());
    bool saveWorld();
    bool saveLevel();
    void offerCopy(const std::string& refusal);
    void deleteRecord();
    void duplicateRecord();
    void selectAllRecords();
    void removeSelected(const std::string& label);
    int selectedCount() const; // of the mode's list; 0 in the map modes
    // The no-room message of a level list: `count` records that would add `bytes`; its
    // room is the room in place (the list's bytes and the free bytes after them), and it
    // says why the list could not move (the largest free part of its bank, or why it
    // never moves).
    std::string noRoomText(bool enemies, int count, int bytes, const char* part = nullptr) const;
    void noteNoRoomToPlace();
    // Cut, Copy, Paste and Change to chosen kind (clipboard_commands.cpp).
    bool copyRecords();
    void cutRecords();
    void pasteRecords();
    std::optional<int> pasteClipboard(std::string& error);
    template <class Records> bool pasteInto(Records records, std::string& error);
    std::string pasteOutsideText(const textio::Overflow& over) const;
    void applyChosenKind();
    void updateClipboardItems();
    void toggleObjectPalette();
    void syncObjectPalette();
    void paletteChanged();
    std::pair<int, int> pasteBlock() const;
    bool canDuplicateRecord() const;
    void showNoRoom(bool enemies);
    void noteListMoves();  // an edit that moved a list says so in the status bar
    void bringListsHome(); // a moved list whose records fit at home again goes back
    level::ListKind listOnScreen() const {
        return enemiesOnScreen() ? level::ListKind::Enemies : level::ListKind::Objects;
    }
    bool enemiesOnScreen() const { return m_window.mode == game::kEnemyEditingMode; }
    edit::EditState editState();
    void fitView(); // the view surface sized to viewSize(), the scroll limited to it
    void fitViewRoom(int columns, int rows); // the view's room, held to the level's
    void updateOverview();
    void toggleOverview();
    // The level on screen drawn whole, as renderWholeLevel draws a level.
    gfx::Surface wholeLevelPicture();
    void drawWholeLevel(gfx::Surface& out); // into `out`, sized anew only when it must be
    edit::EditTables editTables() const { return {m_tables.objectSizes, m_tables.enemySizes}; }
    void setCaption(bool withLevel);
    void setMode(int mode);
    void updateMenuState();
    void toggleCheck(const std::string& item, bool& flag);
    void toggleMapTool();
    void firstModeSwitch();
    void secondModeSwitch();
    void showMapTool(bool visible);
    void placeMapTool();
    void openStartPositionDialog();
    void openHeaderDialog();
    void openAddressDialog(bool editMapPointer);
    void openPaletteDialog();
    void openFreeSpaceDialog();
    // The writes of Save for the mode shown into `image`, made from `map` or `level`,
    // whose records they sort as Save does; nullopt with `why` set when Save would
    // refuse them (Document::unfreeWrites).
    std::optional<rom::RomPatch> saveWrites(worldmap::WorldMap& map, level::LevelState& level,
                                            const rom::RomFile& image, std::string& why) const;
    // Test in emulator, Emulator command and Export patch (share_commands.cpp).
    void testInEmulator();
    std::optional<std::string> writeTestCopy();
    // The image as the user sees it: the file's bytes with the writes Save would make;
    // nullopt (said under `failTitle`) when the file can't be read or they do not fit.
    std::optional<rom::RomFile> editedImage(const std::string& failTitle);
    void removeTestCopies();
    void openEmulatorDialog();
    void openExportPatchDialog();
    bool exportPatch(const std::string& originalPath, const std::string& patchPath);
    bool writeHeader(const game::HeaderBytes& header);
    void setZoom(int zoom);
    void chooseZoom(int zoom); // a zoom item
    void fitZoomItems();
    void progress(int value);
    void colourLevel();
    objpics::ObjPicTable& objPics();
    void buildObjectPictures(int objectSet);
    levelview::LevelGraphics& levelGraphics();
    void decodeLevelSheets();
    void recolourOnScreen();
    void drawTransitionFrame(double elapsedMs);

    Host& m_host;
    std::string m_settingsDir;
    Settings m_settings;
    Document m_doc; // the image, the models, their histories
    // The copies Test in emulator made, one per image, each with the last emulator
    // started on it (pid 0 when none started) and when.
    struct TestCopy {
        std::string path;
        long emulatorPid = 0;
        std::chrono::steady_clock::time_point started{};
    };
    std::vector<TestCopy> m_testCopies;
    std::chrono::milliseconds m_copyReadTime{10000};
    std::string m_emulatorSearchPath;
    WindowState m_window; // the mode, views, menus and texts of the window

    PendingTables m_constants;
    Tables m_tables;
    RoomKeeper m_rooms{m_doc, m_tables.fourByteTable}; // the room rule of the level's lists
    // The places of the level's lists the last event left, and its load (generation).
    level::LevelAddress m_notedPlaces;
    int m_notedGeneration = -1;
    long long m_viewDraws = 0;
    // Made when the first level is loaded: the map modes need neither.
    std::optional<objpics::ObjPicTable> m_objPic;
    gfx::NesColours m_nesColours{};
    mapview::MapGraphics m_mapGraphics;
    std::optional<levelview::LevelGraphics> m_levelGraphics;

    Gesture m_gesture;
};

} // namespace smb3::shell
