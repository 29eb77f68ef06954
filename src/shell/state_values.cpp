/*
 * Lets a caller read the editor's state as plain numbers, by name and a list of indices.
 * Editor::stateValue looks the name up in a map of getters, and the getter found reads the Editor
 * it is handed at that moment, so no value is cached between calls. Getters come in two shapes:
 * field walks a number or nested arrays, and recordField takes one member out of one slot of a
 * record list. Both answer nullopt for an index that doesn't fit, and nothing here changes the
 * Editor.
 */
#include "level/record_groups.h"
#include <functional>
#include <map>
#include <type_traits>

#include "shell/editor.h"

namespace smb3::shell {

// Named state values for scripted sessions.
class StateValues {
public:
    using Getter = std::function<std::optional<long long>(const Editor&, const std::vector<int>&)>;

    // The getters are lambdas written inside this member function because such lambdas have the
    // access rights of StateValues. The helpers below stay outside the class and therefore get
    // their values through those lambdas instead of naming members of Editor.
    static const std::map<std::string, Getter>& table();
};

namespace {

using Idx = std::vector<int>;
using Getter = StateValues::Getter;

// Goes down one dimension per call, k being the number of indices used so far. For a
// two-dimensional array and idx {2, 5}, it takes v[2] at k = 0, then [5] at k = 1, and returns the
// number at k = 2. With {2} the indices run out at k = 1, and with {2, 5, 0} the number is reached
// with one index left over; both give nullopt.
template <class Value> std::optional<long long> element(const Value& v, const Idx& idx, size_t k) {
    // Has to be if constexpr: std::size and v[...] in the other branch would not compile for a
    // plain number. An enum is not arithmetic, so field can't take one without a cast in its
    // lambda.
    if constexpr (std::is_arithmetic_v<Value>) {
        if (k != idx.size())
            return std::nullopt;
        return static_cast<long long>(v);
    } else {
        // The test of k comes first because idx[k] may be read only when that index was given. The
        // sign is tested before the cast to size_t.
        if (k >= idx.size() || idx[k] < 0 || static_cast<size_t>(idx[k]) >= std::size(v))
            return std::nullopt;
        return element(v[static_cast<size_t>(idx[k])], idx, k + 1);
    }
}

// A field, `f` giving it: a number takes no index, an array one index per dimension,
// each within the size of its dimension.
template <class F> Getter field(F f) {
    // When f returns by value, the temporary lives to the end of this return expression, and
    // element hands back a number, so no reference to it is left over.
    return [f](const Editor& e, const Idx& idx) { return element(f(e), idx, 0); };
}

// One field of every record slot of a list, the unused slots too: one index, within
// the list's capacity.
template <class F> Getter recordField(F f) {
    // The return type is spelled out because the two returns, nullopt and a long long, would
    // otherwise be deduced as different types.
    return [f](const Editor& e, const Idx& idx) -> std::optional<long long> {
        // FieldOf is a temporary, but its slots member is a reference, so this still names the
        // list itself after the temporary is gone. That holds only while f passes fieldOf a list
        // that outlives the call.
        const auto& slots = f(e).slots;
        // The count is tested first, so idx[0] is read only when it exists. The limit is the size
        // of the slot storage, not the number of records in use; a script gets that from values
        // such as mptCount or lvlObjCount.
        if (idx.size() != 1 || idx[0] < 0 || static_cast<size_t>(idx[0]) >= std::size(slots))
            return std::nullopt;
        // The explicit cast also takes a bool, which reads as 0 or 1, and an enum.
        return static_cast<long long>(f(e).value(slots[static_cast<size_t>(idx[0])]));
    };
}

// The slots of a list and how to read one field of a record.
template <class Slots, class Value> struct FieldOf {
    // Refers to the list without owning or copying it.
    const Slots& slots;
    Value value;
};
// Deduces both types, since the type of a lambda has no name to write as a template argument.
template <class Slots, class Value> FieldOf<Slots, Value> fieldOf(const Slots& s, Value v) {
    return {s, v};
}

} // namespace

// The map is built on the first call and shared by later ones. Names must be unique: a name listed
// twice would leave a single entry, with no error.
const std::map<std::string, Getter>& StateValues::table() {
    using E = const Editor&;
    // Entries for whole arrays, such as mapTile and lvlHeader, return const auto& so that element
    // sees the array with its dimensions. A plain auto would copy the container, or turn a
    // built-in array into a pointer that std::size can't take.
    static const std::map<std::string, Getter> kTable = {
        {"mode", field([](E e) { return e.m_window.mode; })},
        {"curWorld", field([](E e) { return e.m_doc.map().curWorld; })},
        {"mapMaxScroll", field([](E e) { return e.m_doc.map().maxScroll; })},
        {"mapScroll", field([](E e) { return e.m_window.mapView.mapScroll; })},
        {"mapScrollY", field([](E e) { return e.m_window.mapView.mapScrollY; })},
        {"viewColumns", field([](E e) { return e.viewSize().columns; })},
        {"viewRows", field([](E e) { return e.viewSize().rows; })},
        {"mapCurX", field([](E e) { return e.m_window.mapView.mapCurX; })},
        {"mapCurY", field([](E e) { return e.m_window.mapView.mapCurY; })},
        {"viewMapSprites", field([](E e) { return e.m_window.mapView.viewMapSprites; })},
        {"countHeader", field([](E e) { return e.m_window.mapView.countHeader; })},
        {"viewBg", field([](E e) { return e.m_window.viewBg; })},
        {"viewSheets", field([](E e) { return e.m_window.viewSheets; })},
        {"curTile", field([](E e) { return e.m_window.curTile; })},
        {"dragOfsX", field([](E e) { return e.m_window.dragOfsX; })},
        {"dragOfsY", field([](E e) { return e.m_window.dragOfsY; })},
        {"mapToolTile", field([](E e) { return e.m_window.tool.mapToolTile; })},
        {"mapToolMode", field([](E e) { return e.m_window.tool.mapToolMode; })},
        {"progressValue", field([](E e) { return e.m_window.progressValue; })},
        {"zoom", field([](E e) { return e.m_settings.zoom; })},
        {"mapTile", field([](E e) -> const auto& { return e.m_doc.map().tiles; })},
        {"mptCount", field([](E e) { return e.m_doc.map().pointers.size(); })},
        {"mptSel", field([](E e) { return e.m_doc.map().pointerSelection.primary; })},
        {"mptRow", recordField([](E e) {
             return fieldOf(e.m_doc.map().pointers.slots(), [](const auto& r) { return r.row; });
         })},
        {"mptObjSet", recordField([](E e) {
             return fieldOf(e.m_doc.map().pointers.slots(),
                            [](const auto& r) { return r.objectSet; });
         })},
        {"mptScrCol", recordField([](E e) {
             return fieldOf(e.m_doc.map().pointers.slots(),
                            [](const auto& r) { return r.screenColumn; });
         })},
        {"mptEnemyOfs", recordField([](E e) {
             return fieldOf(e.m_doc.map().pointers.slots(),
                            [](const auto& r) { return r.enemyOfs; });
         })},
        {"mptObjOfs", recordField([](E e) {
             return fieldOf(e.m_doc.map().pointers.slots(),
                            [](const auto& r) { return r.objectOfs; });
         })},
        {"mspSel", field([](E e) { return e.m_doc.map().spriteSelection.primary; })},
        {"mspX", recordField([](E e) {
             // The sprites are passed as they are, without slots(), so the index limit is the size
             // of that container itself.
             return fieldOf(e.m_doc.map().sprites, [](const auto& r) { return r.xPixels; });
         })},
        {"mspY", recordField([](E e) {
             return fieldOf(e.m_doc.map().sprites, [](const auto& r) { return r.yPixels; });
         })},
        {"mspType", recordField([](E e) {
             return fieldOf(e.m_doc.map().sprites, [](const auto& r) { return r.type; });
         })},
        {"mspItem", recordField([](E e) {
             return fieldOf(e.m_doc.map().sprites, [](const auto& r) { return r.item; });
         })},
        {"lvlHdrOfs", field([](E e) { return e.m_doc.level().headerOfs; })},
        {"lvlEnemyOfs", field([](E e) { return e.m_doc.level().enemyOfs; })},
        {"lvlObjSet", field([](E e) { return e.m_doc.level().objectSet; })},
        {"lvlHeader", field([](E e) -> const auto& { return e.m_doc.level().header; })},
        {"lvlObjCount", field([](E e) { return e.m_doc.level().objects.size(); })},
        {"lvlEnemyCount", field([](E e) { return e.m_doc.level().enemies.size(); })},
        {"lvlObjRoom", field([](E e) { return e.m_doc.level().objects.room; })},
        {"lvlEnemyRoom", field([](E e) { return e.m_doc.level().enemies.room; })},
        {"lvlObjUsed", field([](E e) { return level::listBytes(e.m_doc.level().objects); })},
        {"lvlEnemyUsed", field([](E e) { return level::listBytes(e.m_doc.level().enemies); })},
        {"objY", recordField([](E e) {
             return fieldOf(e.m_doc.level().objects.slots(), [](const auto& r) { return r.row; });
         })},
        {"objBank", recordField([](E e) {
             return fieldOf(e.m_doc.level().objects.slots(), [](const auto& r) { return r.bank; });
         })},
        {"objX", recordField([](E e) {
             return fieldOf(e.m_doc.level().objects.slots(),
                            [](const auto& r) { return r.column; });
         })},
        {"objType", recordField([](E e) {
             return fieldOf(e.m_doc.level().objects.slots(), [](const auto& r) { return r.type; });
         })},
        {"objLen", recordField([](E e) {
             // Read whether or not the record has a length, so a script should look at objIs4 for
             // the same index first; recordTip likewise shows the length only when hasLength is
             // set.
             return fieldOf(e.m_doc.level().objects.slots(),
                            [](const auto& r) { return r.length; });
         })},
        {"objIs4", recordField([](E e) {
             return fieldOf(e.m_doc.level().objects.slots(),
                            [](const auto& r) { return r.hasLength; });
         })},
        {"enemyType", recordField([](E e) {
             return fieldOf(e.m_doc.level().enemies.slots(), [](const auto& r) { return r.type; });
         })},
        {"enemyX", recordField([](E e) {
             return fieldOf(e.m_doc.level().enemies.slots(),
                            [](const auto& r) { return r.column; });
         })},
        {"enemyY", recordField([](E e) {
             return fieldOf(e.m_doc.level().enemies.slots(), [](const auto& r) { return r.row; });
         })},
        {"selObj", field([](E e) { return e.m_doc.level().objectSelection.primary; })},
        {"selEnemy", field([](E e) { return e.m_doc.level().enemySelection.primary; })},
        {"lastObjSet", field([](E e) { return e.m_window.lastPictureSet; })},
        {"lvlScrollX", field([](E e) { return e.m_window.levelView.scrollX; })},
        {"lvlScrollY", field([](E e) { return e.m_window.levelView.scrollY; })},
        {"lvlPal", field([](E e) -> const auto& { return e.m_doc.palettes().levelPalettes; })},
        {"enmPal", field([](E e) -> const auto& { return e.m_doc.palettes().enemyPalettes; })},
        {"nesColor", field([](E e) -> const auto& { return e.m_nesColours; })},
    };
    return kTable;
}

// For example, "mapTile" with {2, 5} gives the tile in row 2, column 5. An unknown name and an
// unsuitable index both come back as nullopt, so the caller can't tell them apart by the result.
std::optional<long long> Editor::stateValue(const std::string& name,
                                            const std::vector<int>& index) const {
    const auto& t = StateValues::table();
    const auto it = t.find(name);
    if (it == t.end())
        return std::nullopt;
    return it->second(*this, index);
}

} // namespace smb3::shell
