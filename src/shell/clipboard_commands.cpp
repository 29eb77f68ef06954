#include <type_traits>

#include "level/record_groups.h"
#include "shell/editor.h"
#include "shell/record_names.h"
#include "textio/json_value.h"
#include "textio/record_text.h"

// Cut, Copy and Paste of the Edit menu (the selected records as text on the clipboard),
// and Change to chosen kind.
namespace smb3::shell {

bool Editor::copyRecords() {
    if (game::isMapMode(m_window.mode))
        return false;
    const level::LevelState& l = m_doc.level();
    if (enemiesOnScreen()) {
        if (!l.hasEnemies())
            return false;
        m_host.setClipboardText(
            textio::copiedEnemiesText(level::selectedRecords(l.enemies, l.enemySelection)));
    } else {
        if (!l.hasObjects())
            return false;
        m_host.setClipboardText(textio::copiedObjectsText(
            l.objectSet, level::selectedRecords(l.objects, l.objectSelection)));
    }
    return true;
}

void Editor::cutRecords() {
    const std::string label = "cut " + recordsName(selectedCount(), enemiesOnScreen());
    if (!copyRecords())
        return;
    removeSelected(label);
}

// The block the pasted records' smallest column and row land on: the one under the
// mouse, or the view's top-left block when the mouse is not over the view.
std::pair<int, int> Editor::pasteBlock() const {
    return hoverBlock().value_or(std::pair{m_window.levelView.scrollX, m_window.levelView.scrollY});
}

namespace {

// Pasted text longer than this is refused before it is read: 255 records of the
// longest form written by hand take far less.
constexpr size_t kMaxPastedBytes = 1 << 20;

std::string megabytes(size_t bytes) {
    const double mb = static_cast<double>(bytes) / 1e6;
    const int tenths = static_cast<int>(mb * 10 + 0.5);
    if (tenths >= 100)
        return std::to_string((tenths + 5) / 10) + " MB";
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

std::string columnsAndRows(const textio::Overflow& over) {
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + (n == 1 ? one : many);
    };
    std::string out;
    if (over.columns > 0)
        out = "left by " + count(over.columns, " column", " columns");
    if (over.rows > 0)
        out += (out.empty() ? "up by " : " and up by ") + count(over.rows, " row", " rows");
    return out;
}

} // namespace

// Why records placed at the paste block would leave the level, and where to go instead.
std::string Editor::pasteOutsideText(const textio::Overflow& over) const {
    const bool mouse = m_window.hoverAt.has_value();
    return std::string("Nothing was pasted: the records would fall outside the level: the "
                       "group's top-left record goes to ") +
           (mouse ? "the block under the mouse; move the mouse "
                  : "the view's top-left block; scroll the view ") +
           columnsAndRows(over) + ".";
}

// The records of the clipboard's text at the paste block, added to the mode's list; an
// empty text in `error` when they were.
template <class Records> bool Editor::pasteInto(Records records, std::string& error) {
    const auto [column, row] = pasteBlock();
    level::LevelState& l = m_doc.level();
    const textio::Overflow over =
        textio::placeOverflow(std::span(std::as_const(records)), column, row);
    if (over.columns > 0 || over.rows > 0) {
        error = pasteOutsideText(over);
        return false;
    }
    textio::placeRecordsAt(std::span(records), column, row);
    int bytes = 0;
    for (const auto& r : records)
        bytes += r.size();
    constexpr bool enemies = std::is_same_v<typename Records::value_type, level::Enemy>;
    const bool added = level::appendRecords(l, std::span(std::as_const(records)), &m_rooms);
    if (!added)
        error = noRoomText(enemies, static_cast<int>(records.size()), bytes);
    return added;
}

// The records the clipboard's text holds for the mode's list, or why it holds none.
std::optional<int> Editor::pasteClipboard(std::string& error) {
    const std::string text = m_host.clipboardText();
    if (text.size() > kMaxPastedBytes) {
        error = "The clipboard holds " + megabytes(text.size()) +
                " of text; a level's lists hold at most 255 records each.";
        return std::nullopt;
    }
    std::string why;
    const auto doc = textio::parseJson(text, &why);
    if (!doc) {
        error = "The clipboard holds no objects or enemies: copy records in the editor, or text "
                "in the form `smb3cli export` writes.";
        return std::nullopt;
    }
    bool pasted = false;
    int count = 0;
    if (enemiesOnScreen()) {
        auto records = textio::readPastedEnemies(*doc, why);
        count = records ? static_cast<int>(records->size()) : 0;
        pasted = records && pasteInto(std::move(*records), error);
    } else {
        auto records =
            textio::readPastedObjects(*doc, m_doc.level().objectSet, m_tables.fourByteTable, why);
        count = records ? static_cast<int>(records->size()) : 0;
        pasted = records && pasteInto(std::move(*records), error);
    }
    if (!why.empty())
        error = "Nothing was pasted: " + why;
    return pasted ? std::optional(count) : std::nullopt;
}

void Editor::pasteRecords() {
    if (game::isMapMode(m_window.mode))
        return;
    const EventStart start = beginEvent();
    std::string error;
    const std::optional<int> pasted = pasteClipboard(error);
    if (!pasted) {
        m_host.showMessage("Can't paste", error, MessageIcon::Exclamation);
        return;
    }
    endEvent(start, "paste " + recordsName(*pasted, enemiesOnScreen()));
    afterEvent();
    redraw();
}

void Editor::applyChosenKind() {
    level::LevelState& l = m_doc.level();
    const levelview::PlaceKind& k = m_window.levelView.placing;
    if (game::isMapMode(m_window.mode) || !k.active)
        return;
    const bool enemies = enemiesOnScreen();
    if (enemies ? !l.hasEnemies() : !l.hasObjects())
        return;
    const EventStart start = beginEvent();
    const bool done =
        enemies ? level::retypeEnemySelection(l, k.type)
                : level::retypeSelection(l, k.bank, k.type, m_tables.fourByteTable, &m_rooms);
    if (!done && !enemies && level::retypeEndsList(l, k.bank)) {
        m_host.showMessage("Can't change the kind",
                           "No record was changed: a selected object is on row 0x1F, and 0x1F in "
                           "bank 7 makes its first byte FF, which would end the list there.",
                           MessageIcon::Exclamation);
        return;
    }
    if (!done) {
        const std::vector<int> picked = l.objectSelection.indices(l.objects.size());
        const auto added = std::count_if(picked.begin(), picked.end(),
                                         [&](int i) { return !l.objects[i].hasLength; });
        m_host.showMessage(
            "No room",
            noRoomText(false, static_cast<int>(added), static_cast<int>(added), "length byte"),
            MessageIcon::Exclamation);
        return;
    }
    const int count = selectedCount();
    endEvent(start, count == 1 ? (enemies ? "change enemy type" : "change object type")
                               : "change the type of " + recordsName(count, enemies));
    afterEvent();
    redraw();
}

void Editor::updateClipboardItems() {
    const bool levelMode = !game::isMapMode(m_window.mode);
    const level::LevelState& l = m_doc.level();
    const bool any = enemiesOnScreen() ? l.hasEnemies() : l.hasObjects();
    findMenuItem(m_window.menus, "cut")->enabled = levelMode;
    findMenuItem(m_window.menus, "copy")->enabled = levelMode;
    findMenuItem(m_window.menus, "paste")->enabled = levelMode && m_host.clipboardHasText();
    findMenuItem(m_window.menus, "applykind")->enabled =
        levelMode && any && m_window.levelView.placing.active;
    findMenuItem(m_window.menus, "objpalette")->enabled = levelMode;
    // In the level modes Ctrl+X cuts and Ctrl+V pastes: Exit level keeps Esc there,
    // View map sprites its Ctrl+V in the map modes only.
    findMenuItem(m_window.menus, "exitlevelM")->shortcuts =
        levelMode ? std::vector<std::string>{} : std::vector<std::string>{"Ctrl+X"};
    findMenuItem(m_window.menus, "viewmapsprites")->shortcuts =
        levelMode ? std::vector<std::string>{} : std::vector<std::string>{"Ctrl+V"};
}

} // namespace smb3::shell
