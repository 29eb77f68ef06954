#include "edit/key_table.h"
#include "shell/editor.h"
#include "shell/model_snapshots.h"
#include "shell/record_names.h"

// Undo and redo: every edit of the model on screen becomes a step of its history.
namespace smb3::shell {

using namespace worldmap;

History& Editor::historyOnScreen() {
    return m_doc.history(game::isMapMode(m_window.mode));
}

std::vector<uint8_t> Editor::contentOnScreen() const {
    return m_doc.content(game::isMapMode(m_window.mode));
}

Place Editor::placeOnScreen() const {
    return game::isMapMode(m_window.mode)
               ? worldPlace(m_window.mode, m_doc.map(), m_window.mapView)
               : levelPlace(m_window.mode, m_doc.level(), m_window.levelView);
}

Editor::EventStart Editor::beginEvent() const {
    return {game::isMapMode(m_window.mode), m_doc.generation(), contentOnScreen(), placeOnScreen()};
}

// An event of the window is one step when it changed the model it started on and
// loaded nothing new.
void Editor::endEvent(const EventStart& start, const std::string& label) {
    if (m_doc.generation() != start.generation || game::isMapMode(m_window.mode) != start.onMap)
        return;
    bringListsHome();
    std::vector<uint8_t> now = contentOnScreen();
    if (now == start.content)
        return;
    m_doc.pushStep(start.onMap, Step{label, ByteDiff(start.content, now), start.place,
                                     placeOnScreen(), std::nullopt});
}

void Editor::beginGesture() {
    m_gesture = Gesture{true, false, beginEvent()};
}

std::string Editor::mouseStepLabel() const {
    switch (m_window.mode) {
    case game::kMapEditingMode:
        return m_window.tool.visible && m_window.tool.mapToolMode == 1 ? "replace all"
                                                                       : "place tile";
    case game::kMapPointersMode:
        return "move map pointer";
    case game::kMapSpritesMode:
        return "move map sprite";
    default:
        if (m_window.levelView.placing.active)
            return enemiesOnScreen() ? "place enemy" : "place object";
        return "move " + recordsName(selectedCount(), enemiesOnScreen());
    }
}

// A press and every move while the button is held make one step, widened as the drag
// goes on. Until the model first changes, the step starts where the press left the
// selection.
void Editor::recordGesture() {
    Gesture& g = m_gesture;
    if (!g.active || m_doc.generation() != g.start.generation ||
        game::isMapMode(m_window.mode) != g.start.onMap)
        return;
    bringListsHome();
    std::vector<uint8_t> now = contentOnScreen();
    if (!g.pushed) {
        if (now == g.start.content) {
            g.start.place = placeOnScreen();
            return;
        }
        Step step{
            mouseStepLabel(), ByteDiff(g.start.content, now), g.start.place, placeOnScreen(), {}};
        m_doc.pushStep(g.start.onMap, std::move(step));
        g.pushed = true;
        return;
    }
    History& h = historyOnScreen();
    if (now == g.start.content) {
        h.dropLastDone(); // dragged back to where it started
        g.pushed = false;
        return;
    }
    m_doc.replaceLastStep(
        g.start.onMap,
        Step{h.undoLabel(), ByteDiff(g.start.content, now), g.start.place, placeOnScreen(), {}});
}

void Editor::endGesture() {
    m_gesture.active = false;
}

void Editor::undo() {
    endGesture();
    History& h = historyOnScreen();
    if (h.canUndo() && applyStep(h.nextUndo(), true))
        h.undone();
    updateEditMenu();
    redraw();
}

void Editor::redo() {
    endGesture();
    History& h = historyOnScreen();
    if (h.canRedo() && applyStep(h.nextRedo(), false))
        h.redone();
    updateEditMenu();
    redraw();
}

// Takes the model (and the file, for a dialog's write) to the step's other side.
// False when the file could not be written: everything stays as it was.
bool Editor::applyStep(const Step& step, bool backwards) {
    const std::vector<uint8_t> now = contentOnScreen();
    const auto content = backwards ? step.model.undoneFrom(now) : step.model.redoneFrom(now);
    if (!content) {
        historyOnScreen().clear(); // the model is not where the steps lead from
        return false;
    }
    if (step.file) {
        const rom::RomPatch& target = backwards ? step.file->before : step.file->after;
        const rom::RomPatch& expected = backwards ? step.file->after : step.file->before;
        if (!writeFileChange(target, expected))
            return false;
    }
    const Place& place = backwards ? step.before : step.after;
    m_doc.setContent(game::isMapMode(m_window.mode), *content);
    if (game::isMapMode(m_window.mode))
        restoreWorldPlace(place, m_doc.map(), m_window.mapView);
    else
        restoreLevelPlace(place, m_doc.level(), m_window.levelView);
    setMode(place.mode);
    if (step.file)
        afterFileChange(*step.file);
    return true;
}

// Writes a dialog's bytes back (or again), expecting the file to hold `expected`.
bool Editor::writeFileChange(const rom::RomPatch& target, const rom::RomPatch& expected) {
    rom::RomFile known = m_doc.worldBase();
    known.apply(expected);
    return m_doc.writeRom(target, known);
}

// What a dialog's write changes besides the file: the sheets and colours of a new
// header, the colours of new palettes. The file now holds the header where it wrote it.
void Editor::afterFileChange(const FileChange& change) {
    switch (change.kind) {
    case FileChange::Kind::Header:
        if (!change.after.empty())
            m_doc.headerWritten(static_cast<int32_t>(change.after.writes().front().first));
        decodeLevelSheets();
        colourLevel();
        break;
    case FileChange::Kind::Palettes:
        m_doc.restorePaletteSets();
        recolourOnScreen();
        break;
    case FileChange::Kind::StartPosition:
        break;
    }
}

void Editor::pushFileStep(const std::string& label, FileChange change,
                          const std::vector<uint8_t>& contentBefore, const Place& placeBefore) {
    m_doc.pushStep(game::isMapMode(m_window.mode),
                   Step{label, ByteDiff(contentBefore, contentOnScreen()), placeBefore,
                        placeOnScreen(), std::move(change)});
    updateEditMenu();
}

void Editor::pushFileStep(const std::string& label, FileChange change) {
    pushFileStep(label, std::move(change), contentOnScreen(), placeOnScreen());
}

// The undo and redo items name their step; the record items follow the mode.
void Editor::updateEditMenu() {
    const History& h = historyOnScreen();
    MenuItem* undoItem = findMenuItem(m_window.menus, "undo");
    MenuItem* redoItem = findMenuItem(m_window.menus, "redo");
    undoItem->enabled = h.canUndo();
    undoItem->caption = h.canUndo() ? "&Undo " + h.undoLabel() : "&Undo";
    redoItem->enabled = h.canRedo();
    redoItem->caption = h.canRedo() ? "&Redo " + h.redoLabel() : "&Redo";
    updateRecordItems();
}

// The key row's step, "*" naming the selected records of the mode's list.
std::string Editor::keyStepLabel(int mode, int keyCode, int shift) const {
    const edit::ModeKeys* keys = edit::keysOfMode(mode);
    const edit::KeyRow* row = keys ? edit::findKeyRow(*keys, keyCode, shift) : nullptr;
    if (!row)
        return "edit";
    std::string label = row->step ? row->step : row->does;
    if (const size_t star = label.find('*'); star != std::string::npos)
        label.replace(star, 1, recordsName(std::max(1, selectedCount()), enemiesOnScreen(), true));
    return label;
}

} // namespace smb3::shell
