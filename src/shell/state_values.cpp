/*
 * Reads a single number out of an editor by a text name and a list of indices, leaving the editor
 * unchanged. Editor::stateValue looks the name up in a map that is built once; the getter stored
 * there picks a field with a small lambda and passes it to element, which uses up one index per
 * array dimension until it arrives at a number. An unknown name, a wrong count of indices and an
 * index out of range give the same nullopt, so a caller can't tell these cases apart.
 */
#include <functional>
#include <map>
#include <type_traits>

#include "shell/editor.h"

namespace smb3::shell {

// Named state values for scripted sessions.
class StateValues {
public:
    using Getter = std::function<std::optional<long long>(const Editor&, const std::vector<int>&)>;

    // The lambdas that read Editor's members are written inside this member function, so they have
    // the access rights of StateValues. Moved to a free function they would lose them.
    static const std::map<std::string, Getter>& table();
};

namespace {

using Idx = std::vector<int>;
using Getter = StateValues::Getter;

// Walks down one dimension per call, with k the position of the index to use next. For mapTile
// with the indices 3 and 10, k = 0 picks row 3, k = 1 picks column 10 in it, and at k = 2 the
// value is a number and both indices are used up.
template <class Value> std::optional<long long> element(const Value& v, const Idx& idx, size_t k) {
    // The choice has to be made at compile time, since std::size and the subscript below would not
    // compile for a plain number. A bool counts as arithmetic too and comes out as 0 or 1.
    if constexpr (std::is_arithmetic_v<Value>) {
        // Indices left over are refused: curWorld asked for with the index 0 arrives here with k =
        // 0 and a size of 1.
        if (k != idx.size())
            return std::nullopt;
        return static_cast<long long>(v);
    } else {
        // The test of k stands first because the other two read idx[k]. It also catches too few
        // indices, so a whole row or array can't be asked for.
        if (k >= idx.size() || idx[k] < 0 || static_cast<size_t>(idx[k]) >= std::size(v))
            return std::nullopt;
        return element(v[static_cast<size_t>(idx[k])], idx, k + 1);
    }
}

// A field, `f` giving it: a number takes no index, an array one index per dimension,
// each within the size of its dimension.
template <class F> Getter field(F f) {
    // The lambda is copied into the getter, which outlives this call. A field returned by value
    // lives until element has finished, as both are in the same expression.
    return [f](const Editor& e, const Idx& idx) { return element(f(e), idx, 0); };
}

} // namespace

const std::map<std::string, Getter>& StateValues::table() {
    using E = const Editor&;
    // Built on the first call and kept until the program ends. Array fields need the return type
    // const auto&: with a plain lambda a built-in array would decay to a pointer, for which
    // std::size doesn't compile, and an array class would be copied at each lookup. A new array
    // entry needs the same form.
    static const std::map<std::string, Getter> kTable = {
        {"mode", field([](E e) { return e.m_mode; })},
        {"curWorld", field([](E e) { return e.m_map.curWorld; })},
        {"mapMaxScroll", field([](E e) { return e.m_map.mapMaxScroll; })},
        {"mapScroll", field([](E e) { return e.m_mapView.mapScroll; })},
        {"mapScrollY", field([](E e) { return e.m_mapView.mapScrollY; })},
        {"mapCurX", field([](E e) { return e.m_mapView.mapCurX; })},
        {"mapCurY", field([](E e) { return e.m_mapView.mapCurY; })},
        {"viewMapSprites", field([](E e) { return e.m_mapView.viewMapSprites; })},
        {"countHeader", field([](E e) { return e.m_mapView.countHeader; })},
        {"viewBg", field([](E e) { return e.m_viewBg; })},
        {"viewSheets", field([](E e) { return e.m_viewSheets; })},
        {"curTile", field([](E e) { return e.m_curTile; })},
        {"dragOfsX", field([](E e) { return e.m_dragOfsX; })},
        {"dragOfsY", field([](E e) { return e.m_dragOfsY; })},
        {"mapToolTile", field([](E e) { return e.m_tool.mapToolTile; })},
        {"mapToolMode", field([](E e) { return e.m_tool.mapToolMode; })},
        {"progressValue", field([](E e) { return e.m_progressValue; })},
        {"zoom", field([](E e) { return e.m_settings.zoom; })},
        {"mapTile", field([](E e) -> const auto& { return e.m_map.mapTile; })},
        {"mptCount", field([](E e) { return e.m_map.mptCount; })},
        {"mptSel", field([](E e) { return e.m_map.mptSel; })},
        {"mptRow", field([](E e) -> const auto& { return e.m_map.mptRow; })},
        {"mptObjSet", field([](E e) -> const auto& { return e.m_map.mptObjSet; })},
        {"mptScrCol", field([](E e) -> const auto& { return e.m_map.mptScrCol; })},
        {"mptEnemyOfs", field([](E e) -> const auto& { return e.m_map.mptEnemyOfs; })},
        {"mptObjOfs", field([](E e) -> const auto& { return e.m_map.mptObjOfs; })},
        {"mspSel", field([](E e) { return e.m_map.mspSel; })},
        {"mspX", field([](E e) -> const auto& { return e.m_map.mspX; })},
        {"mspY", field([](E e) -> const auto& { return e.m_map.mspY; })},
        {"mspType", field([](E e) -> const auto& { return e.m_map.mspType; })},
        {"mspItem", field([](E e) -> const auto& { return e.m_map.mspItem; })},
        {"lvlHdrOfs", field([](E e) { return e.m_level.lvlHdrOfs; })},
        {"lvlEnemyOfs", field([](E e) { return e.m_level.lvlEnemyOfs; })},
        {"lvlObjSet", field([](E e) { return e.m_level.lvlObjSet; })},
        {"lvlHeader", field([](E e) -> const auto& { return e.m_level.lvlHeader; })},
        {"lvlObjCount", field([](E e) { return e.m_level.lvlObjCount; })},
        {"lvlEnemyCount", field([](E e) { return e.m_level.lvlEnemyCount; })},
        {"lvlObjRoom", field([](E e) { return e.m_level.lvlObjRoom; })},
        {"lvlEnemyRoom", field([](E e) { return e.m_level.lvlEnemyRoom; })},
        {"objY", field([](E e) -> const auto& { return e.m_level.objY; })},
        {"objBank", field([](E e) -> const auto& { return e.m_level.objBank; })},
        {"objX", field([](E e) -> const auto& { return e.m_level.objX; })},
        {"objType", field([](E e) -> const auto& { return e.m_level.objType; })},
        {"objLen", field([](E e) -> const auto& { return e.m_level.objLen; })},
        {"objIs4", field([](E e) -> const auto& { return e.m_level.objIs4; })},
        {"enemyType", field([](E e) -> const auto& { return e.m_level.enemyType; })},
        {"enemyX", field([](E e) -> const auto& { return e.m_level.enemyX; })},
        {"enemyY", field([](E e) -> const auto& { return e.m_level.enemyY; })},
        {"selObj", field([](E e) { return e.m_level.selObj; })},
        {"selEnemy", field([](E e) { return e.m_level.selEnemy; })},
        {"lastObjSet", field([](E e) { return e.m_level.lastObjSet; })},
        {"lvlScrollX", field([](E e) { return e.m_level.lvlScrollX; })},
        {"lvlScrollY", field([](E e) { return e.m_level.lvlScrollY; })},
        {"lvlPal", field([](E e) -> const auto& { return e.m_pal.lvlPal; })},
        {"enmPal", field([](E e) -> const auto& { return e.m_pal.enmPal; })},
        {"nesColor", field([](E e) -> const auto& { return e.m_nesColor; })},
    };
    return kTable;
}

std::optional<long long> Editor::stateValue(const std::string& name,
                                            const std::vector<int>& index) const {
    const auto& t = StateValues::table();
    const auto it = t.find(name);
    if (it == t.end())
        return std::nullopt;
    // The bounds checked are those of the storage, not the record counts. An index into objX past
    // lvlObjCount but within the array still gives a number, so a script should read the count
    // first.
    return it->second(*this, index);
}

} // namespace smb3::shell
