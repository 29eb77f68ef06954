#include "shell/editor.h"
#include "shell/model_snapshots.h"

// What differs from the file, the question before it would be dropped, Save and Reload.
namespace smb3::shell {

bool Editor::levelModified() const {
    return m_doc.levelModified(!game::isMapMode(m_window.mode));
}

// One question: true to go on (saved or discarded), false for Cancel or a failed save.
bool Editor::askAbout(const std::string& what, bool (Editor::*saveIt)()) {
    const Answer answer = m_host.askSaveChanges("Unsaved edits", "Save changes to " + what + "?");
    if (answer == Answer::Cancel)
        return false;
    // Discard returns before the save method is called. Otherwise the result of the save decides,
    // so a failed write stops the caller from dropping the edits.
    return answer == Answer::Discard || (this->*saveIt)();
}

bool Editor::confirmDiscard(Drop what) {
    if (!m_settings.askUnsaved)
        return true;
    endGesture();
    if (what != Drop::World && levelModified() && !askAbout("this level", &Editor::saveLevel))
        return false;
    if (what != Drop::Level && worldModified() &&
        !askAbout("World " + std::to_string(m_doc.map().curWorld), &Editor::saveWorld))
        return false;
    return true;
}

// Save of the world or the level. Undo of the sort Save may make goes back to where
// the user is; for the world while a level is shown, to the mode Esc goes back to.
bool Editor::saveWorld() {
    const int mode = game::isMapMode(m_window.mode) ? m_window.mode : game::kMapPointersMode;
    rom::RomError changed;
    if (m_doc.saveWorld(worldPlace(mode, m_doc.map(), m_window.mapView), &changed))
        return true;
    if (changed.changedOnDisk)
        offerCopy(changed.text);
    return false;
}

bool Editor::saveLevel() {
    rom::RomError changed;
    if (m_doc.saveLevel(levelPlace(m_window.mode, m_doc.level(), m_window.levelView),
                        worldPlace(game::kMapPointersMode, m_doc.map(), m_window.mapView),
                        m_tables.fourByteTable, &changed))
        return true;
    if (changed.changedOnDisk)
        offerCopy(changed.text);
    return false;
}

// Save was refused because another program changed the file: the edits can still go
// to another file, or the file be read again.
void Editor::offerCopy(const std::string& refusal) {
    const int choice = m_host.showMessageWithChoices(
        "Can't write file!",
        refusal + " Save a copy as ... writes the edits to another file and keeps them here.",
        MessageIcon::Critical, {"Save a copy as ...", "Reload"});
    if (choice == 0)
        saveCopyAs();
    else if (choice == 1)
        reload();
}

void Editor::save() {
    endGesture();
    if (game::isMapMode(m_window.mode))
        saveWorld();
    else
        saveLevel();
    updateEditMenu();
    redraw();
}

// The world or level on screen read again from the file, in the same mode, with the
// selection where it still exists and the same scroll.
void Editor::reload() {
    if (!confirmDiscard(game::isMapMode(m_window.mode) ? Drop::World : Drop::Level))
        return;
    if (game::isMapMode(m_window.mode)) {
        const Place place = worldPlace(m_window.mode, m_doc.map(), m_window.mapView);
        if (loadWorld()) {
            restoreWorldPlace(place, m_doc.map(), m_window.mapView);
            m_doc.map().pointerSelection.primary =
                std::clamp(m_doc.map().pointerSelection.primary, 0,
                           std::max(0, m_doc.map().pointers.size() - 1));
        }
    } else {
        const Place place = levelPlace(m_window.mode, m_doc.level(), m_window.levelView);
        if (loadLevel(m_doc.levelHome())) { // where the file holds it, moved lists or not
            restoreLevelPlace(place, m_doc.level(), m_window.levelView);
            m_doc.level().objectSelection.primary =
                std::clamp(m_doc.level().objectSelection.primary, 0,
                           std::max(0, m_doc.level().objects.size() - 1));
            m_doc.level().enemySelection.primary =
                std::clamp(m_doc.level().enemySelection.primary, 0,
                           std::max(0, m_doc.level().enemies.size() - 1));
        }
    }
    updateEditMenu();
    redraw();
}

} // namespace smb3::shell
