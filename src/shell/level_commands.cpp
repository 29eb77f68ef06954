/*
 * Loads levels, moves the user between the map and a level, and draws whole levels into pictures.
 * Entering a level, following it to its next area and rendering one from the map all go through
 * loadLevel, which takes the level and its sheets from one opened image and then brings the object
 * pictures and colours up to date. Placing the view and drawing are left to its callers. The
 * picture table and the level graphics are large shared buffers, made on first use, that can be
 * lent to the editor and taken back.
 */
#include "edit/mouse.h"
#include "game/header_fields.h"
#include "game/object_sets.h"
#include "levelview/level_view.h"
#include "rom/offsets.h"
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

// `half` is 0 or 1, the index of one of the level's two sheets; it isn't checked.
int levelSheetOf(const levelview::GraphicSetBanks& banks, const level::LevelState& lvl, int half) {
    return levelview::levelSheets(banks, lvl)[half];
}

bool Editor::loadLevel(const level::LevelAddress& at) {
    auto file = m_doc.openRom();
    if (!file)
        return false; // no mode, world or level changes
    const level::LevelState loaded = m_doc.levelAt(at, m_tables.fourByteTable, *file);
    for (int half = 0; half < 2; ++half) {
        const int sheet = levelSheetOf(m_tables.graphicSetBanks, loaded, half);
        // Sheets already decoded are kept from level to level, so only those not yet loaded are
        // read.
        if (!levelGraphics().chr.chrLoaded[sheet])
            levelview::readChrSheet(levelGraphics().chr, sheet, *file);
    }
    // The file is moved into the document here, so the sheets must be read from it before this.
    m_doc.takeLevel(loaded, std::move(*file));
    // A placing or drag begun in the level before must not carry on in this one.
    m_window.levelView.placing = {};
    m_window.levelView.gesture = {};
    setCaption(true);
    // The pictures depend on the object set alone, so another level of the same set reuses the
    // table.
    if (m_doc.level().objectSet != m_window.lastPictureSet)
        buildObjectPictures(game::objectSetNumber(m_doc.level().objectSet));
    m_window.lastPictureSet = m_doc.level().objectSet;
    colourLevel();
    return true;
}

void Editor::lendLevelBuffers(LevelBuffers buffers) {
    m_objPic = std::move(buffers.objPic);
    m_levelGraphics = std::move(buffers.levelGraphics);
    // The buffers may come filled from earlier use; an empty one is made later, when objPics or
    // levelGraphics first needs it.
    if (m_objPic)
        m_objPic->clear();
    if (m_levelGraphics)
        m_levelGraphics->reset();
}

Editor::LevelBuffers Editor::takeLevelBuffers() {
    LevelBuffers out{std::move(m_objPic), std::move(m_levelGraphics)};
    // A moved-from optional still counts as holding a value; without the resets, objPics and
    // levelGraphics would hand out the emptied remains instead of making new ones.
    m_objPic.reset();
    m_levelGraphics.reset();
    return out;
}

objpics::ObjPicTable& Editor::objPics() {
    if (!m_objPic)
        m_objPic.emplace();
    return *m_objPic;
}

void Editor::buildObjectPictures(int objectSet) {
    const auto& recorded = m_constants.get().pictureWrites;
    // A negative set turns into a huge index in the cast, so it goes to the builder as one past
    // the recorded list does.
    if (static_cast<size_t>(objectSet) < recorded.size())
        recorded[static_cast<size_t>(objectSet)].writeInto(objPics()); // the same cells, faster
    else
        objpics::buildObjectPictures(objPics(), objectSet);
}

levelview::LevelGraphics& Editor::levelGraphics() {
    if (!m_levelGraphics)
        m_levelGraphics.emplace();
    return *m_levelGraphics;
}

// Decodes the two sheets of the level's graphic set again, from the image as read.
void Editor::decodeLevelSheets() {
    // Reads both sheets whether or not they are marked as loaded, unlike loadLevel.
    for (int half = 0; half < 2; ++half)
        levelview::readChrSheet(levelGraphics().chr,
                                levelSheetOf(m_tables.graphicSetBanks, m_doc.level(), half),
                                m_doc.levelBase());
}

void Editor::colourLevel() {
    levelview::colourLevelSheets(levelGraphics(), m_doc.level(), m_tables.graphicSetBanks,
                                 m_doc.palettes(), m_nesColours, m_window.view);
}

void Editor::drawTransitionFrame(double e) {
    // Black bands close in on the map's part of the game-sized view, meeting after 500 ms.
    const auto black = gfx::rgb(0, 0, 0);
    const int right = kViewWidth, bottom = kMapPixelRows - 1;
    // The bands grow evenly with the time: at 250 ms each covers about a quarter of the height or
    // width, at 500 ms half, so opposite bands meet.
    const int v = static_cast<int>(e * (kMapPixelRows / 2) / 500.0);
    const int h = static_cast<int>(e * (kViewWidth / 2) / 500.0);
    m_window.view.fillRect(0, 0, right, v, black);
    m_window.view.fillRect(0, bottom - v, right, bottom, black);
    m_window.view.fillRect(0, 0, h, bottom, black);
    m_window.view.fillRect(right - h, 0, right, bottom, black);
}

void Editor::enterLevel() {
    // Checked before the selection is used as an index, which an empty list couldn't satisfy.
    if (m_doc.map().pointers.size() == 0)
        return; // no record of this world to enter
    const int p = m_doc.map().pointerSelection.primary;
    if (!game::objectSet(m_doc.map().pointers[p].objectSet).hasLevels)
        return;
    m_host.playEntryTransition(kEntryTransitionMs, [this](double e) { drawTransitionFrame(e); });
    if (!loadLevel({m_doc.map().pointers[p].objectOfs, m_doc.map().pointers[p].enemyOfs,
                    m_doc.map().pointers[p].objectSet})) {
        // The mode is still the map's, so this draws the map again over the black bands of the
        // transition.
        redraw();
        return;
    }
    setMode(game::kObjectEditingMode);
    m_window.view.clear();
    m_window.levelView.scrollX = 0;
    m_window.levelView.scrollY = level::kMaxScrollY; // the bottom of the level
    edit::showObject(m_doc.level(), m_window.levelView, editTables(), viewSize());
    // Comes after the scroll is set and the object shown, so that whatever they left is limited
    // before the drawing.
    edit::limitLevelScroll(m_window.levelView, viewSize());
    redraw();
    // The tool window closes inside levels; its check mark remembers it was shown.
    const bool toolShown = m_window.tool.visible;
    if (toolShown)
        showMapTool(false);
    // Set after the window is hidden, because exitLevel reads this mark to decide whether to show
    // it again.
    findMenuItem(m_window.menus, "usemapobjtb")->checked = toolShown;
    // Entered all the same: what the pointer's offsets hold, read as a level.
    if (!worldmap::pointerLeadsToLevel(m_doc.map(), p))
        m_host.statusMessage("World 9's pointers lead to worlds, not levels: this is what the "
                             "pointer's offsets hold, read as a level");
}

void Editor::exitLevel() {
    m_doc.clearLevelHistory(); // the level's edits are gone with it
    setMode(game::kMapPointersMode);
    m_window.view.clear();
    redraw();
    setCaption(false);
    if (findMenuItem(m_window.menus, "usemapobjtb")->checked)
        showMapTool(true);
}

void Editor::nextArea() {
    if (level::headerHasNoNextArea(m_doc.level())) {
        m_host.showMessage("Can't go there!", "No room is pointed from that area.",
                           MessageIcon::Exclamation);
        return;
    }
    // Asked before loading, which replaces the level and the edits in it.
    if (!confirmDiscard(Drop::Level))
        return;
    // `h` refers to the header of the level still loaded, so the whole address is worked out
    // before loadLevel replaces it. The object set comes first, since turning the object pointer
    // into a file offset depends on it.
    const auto& h = m_doc.level().header;
    using game::HeaderField;
    const int objectSet = game::headerField(h, HeaderField::NextObjectSet);
    const level::LevelAddress next{
        rom::objectPointerToFile(
            static_cast<uint16_t>(game::headerField(h, HeaderField::NextObjects)), objectSet),
        rom::enemyPointerToFile(
            static_cast<uint16_t>(game::headerField(h, HeaderField::NextEnemies))),
        objectSet};
    if (!loadLevel(next))
        return;
    edit::showObject(m_doc.level(), m_window.levelView, editTables(), viewSize());
    edit::limitLevelScroll(m_window.levelView, viewSize());
}

gfx::Surface Editor::wholeLevelPicture() {
    gfx::Surface out;
    drawWholeLevel(out);
    return out;
}

void Editor::drawWholeLevel(gfx::Surface& out) {
    const level::LevelState& whole = m_doc.level();
    const int columns = game::levelColumns(whole.header);
    const int width = columns * game::kBlockPixels, height = level::kLevelRows * game::kBlockPixels;
    // A surface that already has the level's size is drawn into again instead of being made anew.
    if (out.width() != width || out.height() != height)
        out = gfx::Surface(width, height);
    out.setBackground(m_window.view.background());
    levelview::LevelDrawInput in = levelDrawInput(whole);
    in.viewBg = m_window.viewBg;
    // drawLevel fills in panel texts too; a picture has no use for them, so they are dropped.
    window::PanelTexts panel;
    levelview::drawLevel(in, out, panel);
}

std::optional<gfx::Surface> Editor::renderWholeLevel(int pointer) {
    if (pointer < 0 || pointer >= m_doc.map().pointers.size())
        return std::nullopt;
    // Copies of what loadLevel and the drawing replace, put back once the picture is made. When
    // loadLevel fails it has changed nothing, so the early return needs no restoring.
    const level::LevelState savedLevel = m_doc.level();
    const levelview::LevelView savedLevelView = m_window.levelView;
    const gfx::Surface savedView = m_window.view;
    if (!loadLevel({m_doc.map().pointers[pointer].objectOfs, m_doc.map().pointers[pointer].enemyOfs,
                    m_doc.map().pointers[pointer].objectSet}))
        return std::nullopt;
    // Drawn before the restoring below, as it reads the loaded level and the view's background.
    gfx::Surface out = wholeLevelPicture();
    m_doc.level() = savedLevel; // the picture table stays built for the rendered level's set
    m_window.levelView = savedLevelView;
    m_window.view = savedView;
    return out;
}

} // namespace smb3::shell
