/*
 * Opens the editor's dialogs and keeps the map tool window beside the main window. The dialogs get
 * callbacks that do the work on OK: those for the start position, header and palettes write to the
 * image at once, and only after a successful write push an undo step holding the old and new
 * bytes. The address dialog instead changes a map pointer in memory or loads a level. The tool
 * window's state lies in m_window, and the host is told after each change to it.
 */
#include <cmath>

#include "dialogs/address_dialog.h"
#include "dialogs/header_dialog.h"
#include "dialogs/palette_dialog.h"
#include "dialogs/start_position_dialog.h"
#include "game/header_fields.h"
#include "rom/offsets.h"
#include "shell/editor.h"

namespace smb3::shell {

using namespace worldmap;

void Editor::openStartPositionDialog() {
    mapview::colourFrame(m_mapGraphics, m_doc.map().curWorld, m_doc.palettes(), m_nesColours);
    auto shown = m_doc.openRom();
    if (!shown)
        return;
    // Worlds count from 1, so world 1 has its byte at kStartPositionsOfs itself.
    const int32_t ofs = rom::kStartPositionsOfs - 1 + m_doc.map().curWorld;
    const uint8_t startY = shown->read8(ofs);
    dialogs::StartPositionDialog dialog(
        startY, {m_doc.map(), m_mapGraphics, m_doc.palettes(), m_nesColours},
        [this, ofs, &shown](uint8_t y) {
            // The old value is read at each OK, not once at opening: going from 4 to 5 and then to
            // 7 gives the steps 4 to 5 and 5 to 7. This relies on `shown` following each write,
            // which writeRom does only for the document's own copies.
            FileChange change{FileChange::Kind::StartPosition, {}, {}};
            change.before.put8(ofs, shown->read8(ofs));
            change.after.put8(ofs, y);
            if (!m_doc.writeRom(change.after, *shown))
                return false;
            shown->apply(change.after); // a second OK expects it
            pushFileStep("move start point", std::move(change));
            return true;
        });
    m_host.runDialog(dialog);
}

// The header is written where the file holds the level: a list that an edit moved
// goes to its new place, header and all, only on Save.
bool Editor::writeHeader(const game::HeaderBytes& header) {
    FileChange change{FileChange::Kind::Header, {}, {}};
    const int32_t at = m_doc.levelHome().objectOfs;
    for (int k = 0; k < game::kHeaderBytes; ++k) {
        change.before.put8(at + k, m_doc.level().header[k]);
        change.after.put8(at + k, header[k]);
    }
    // The file comes first: memory takes the new header only once the write has succeeded, so the
    // two can't part when it fails.
    if (!m_doc.writeRom(change.after, m_doc.levelBase()))
        return false; // the header, sheets and colours stay as they were
    // Both are taken before the header is replaced, since the undo step needs the content and
    // place as they were.
    const std::vector<uint8_t> contentBefore = contentOnScreen();
    const Place placeBefore = placeOnScreen();
    m_doc.level().header = header;
    afterFileChange(change);
    pushFileStep("edit level header", std::move(change), contentBefore, placeBefore);
    redraw();
    return true;
}

void Editor::openHeaderDialog() {
    dialogs::HeaderDialog dialog(m_doc.level().header, m_window.mapView.countHeader,
                                 [this](const game::HeaderBytes& h) { return writeHeader(h); });
    m_host.runDialog(dialog);
}

void Editor::openAddressDialog(bool editMapPointer) {
    // The primary selection must be the index of a pointer when this is called. The edit callback
    // keeps this number by value, so OK changes the pointer the dialog was opened for.
    const int p = m_doc.map().pointerSelection.primary;
    const level::LevelAddress start{m_doc.map().pointers[p].objectOfs,
                                    m_doc.map().pointers[p].enemyOfs,
                                    m_doc.map().pointers[p].objectSet};
    if (editMapPointer) {
        dialogs::AddressDialog dialog(
            dialogs::AddressDialogKind::EditMapPointer, start, m_window.mapView.countHeader,
            [this, p](int32_t objectOfs, int32_t enemyOfs, int objectSet) {
                // Written by the next Save in a map mode.
                m_doc.map().pointers[p].objectOfs = objectOfs;
                m_doc.map().pointers[p].enemyOfs = enemyOfs;
                m_doc.map().pointers[p].objectSet = static_cast<uint8_t>(objectSet);
                return true;
            });
        m_host.runDialog(dialog);
        return;
    }
    dialogs::AddressDialog dialog(dialogs::AddressDialogKind::EnterLevel, start,
                                  m_window.mapView.countHeader,
                                  [this](int32_t objectOfs, int32_t enemyOfs, int objectSet) {
                                      // The order matters: the user may refuse to drop the level's
                                      // edits, and the load may fail, and in both cases the mode
                                      // must stay as it was. Only a loaded level switches to
                                      // object editing.
                                      if (!confirmDiscard(Drop::Level))
                                          return false; // the dialog stays open
                                      if (!loadLevel({objectOfs, enemyOfs, objectSet}))
                                          return false;
                                      setMode(game::kObjectEditingMode);
                                      redraw();
                                      return true;
                                  });
    m_host.runDialog(dialog);
}

void Editor::recolourOnScreen() {
    if (game::isMapMode(m_window.mode)) {
        mapview::colourMap(m_mapGraphics, m_doc.map().curWorld, m_doc.palettes(), m_nesColours);
        // An open tool window shows the same map sheet, so it is handed the recoloured one too.
        if (m_window.toolWindow)
            m_window.toolWindow->setSheet(m_mapGraphics.mapSheet);
    } else {
        colourLevel();
    }
}

void Editor::openPaletteDialog() {
    const int paletteByte = game::headerFieldPlace(game::HeaderField::LevelPalette).byte;
    const dialogs::PaletteDialogStart start{m_window.mode, m_doc.level().objectSet,
                                            m_doc.map().curWorld,
                                            m_doc.level().header[static_cast<size_t>(paletteByte)]};
    dialogs::PaletteDialogActions actions;
    actions.onOk = [this] {
        FileChange change{FileChange::Kind::Palettes, {}, palette::paletteWrites(m_doc.palettes())};
        // The old bytes come from the palette base, and must be read before writeRom, which
        // applies the new ones to that same base. Read afterwards, both sides of the undo step
        // would be equal.
        for (const auto& [ofs, value] : change.after.writes())
            change.before.put8(ofs, m_doc.paletteBase().read8(ofs));
        if (!m_doc.writeRom(change.after, m_doc.paletteBase()))
            return false;
        recolourOnScreen();
        pushFileStep("edit colour palettes", std::move(change));
        redraw();
        return true;
    };
    // OK takes its bytes from the palettes in memory, so Cancel has to put those back, which it
    // does by reading them from the file again. The result is false if the file can't be opened.
    actions.onCancel = [this] { return m_doc.readPaletteSets(); };
    dialogs::PaletteDialog dialog(m_doc.palettes(), m_nesColours, start, std::move(actions));
    m_host.runDialog(dialog);
}

void Editor::showMapTool(bool visible) {
    m_window.tool.visible = visible;
    // A window that is already open is kept, so showing it twice doesn't build it anew.
    if (visible && !m_window.toolWindow) {
        m_window.toolWindow.emplace(
            m_mapGraphics.mapSheet, m_window.tool.mapToolTile, m_window.tool.mapToolMode, [this] {
                // The window's own close box: the check mark goes.
                findMenuItem(m_window.menus, "usemapobjtb")->checked = false;
                m_window.tool.visible = false;
            });
    }
    if (!visible)
        m_window.toolWindow.reset();
    m_host.mapToolChanged();
    // The window may be gone once the host has been told, and the flag must not then claim that it
    // is visible.
    if (!m_window.toolWindow && m_window.tool.visible)
        m_window.tool.visible = false;
    if (visible)
        placeMapTool();
}

void Editor::closeMapToolWindow() {
    if (!m_window.toolWindow)
        return;
    // closeBox has to run while the window still exists; the reset after it destroys the window
    // along with its callback.
    m_window.toolWindow->closeBox(); // clears the check mark
    m_window.toolWindow.reset();
    m_window.tool.visible = false;
    m_host.mapToolChanged();
}

void Editor::mainWindowResized() {
    if (!m_window.toolWindow)
        return;
    m_host.mapToolChanged();
    placeMapTool();
}

void Editor::placeMapTool() {
    const auto where = m_host.screenPlacement();
    if (!where)
        return;
    // 3930 twips (1/1440 inch each) is the room the tool window needs at zoom 1; it
    // follows the zoom.
    const int allowance =
        static_cast<int>(std::lround(3930.0 / 1440.0 * where->logicalDpi)) * m_settings.zoom;
    // At 96 dpi the allowance is 262 pixels at zoom 1 and 524 at zoom 2. With 262, a main window
    // at 300 puts the tool at 38, on its left. One at 100 that is 818 wide on a 1920 screen has no
    // room there, but 1658 is more than 918, so the tool goes to 918, on its right. With room on
    // neither side the tool keeps its own left edge and only its top follows the main window.
    int left = where->toolLeft;
    if (where->mainLeft > allowance)
        left = where->mainLeft - allowance;
    else if (where->screenWidth - allowance > where->mainLeft + where->mainWidth)
        left = where->mainLeft + where->mainWidth;
    m_host.moveMapTool(left, where->mainTop);
}

} // namespace smb3::shell
