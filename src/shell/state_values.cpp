#include <functional>
#include <map>
#include <type_traits>

#include "shell/editor.h"

namespace smb3::shell {

// Named state values for scripted sessions.
class StateValues {
public:
    using Getter = std::function<std::optional<long long>(const Editor&, const std::vector<int>&)>;

    static const std::map<std::string, Getter>& table();
};

namespace {

using Idx = std::vector<int>;
using Getter = StateValues::Getter;

template <class F> Getter scalar(F f) {
    return [f](const Editor& e, const Idx& idx) -> std::optional<long long> {
        if (!idx.empty())
            return std::nullopt;
        return static_cast<long long>(f(e));
    };
}

// An array field, `f` giving the array: any number of indexes, each within the size
// of its dimension.
template <class Array> std::optional<long long> element(const Array& a, const Idx& idx, size_t k) {
    if constexpr (std::is_arithmetic_v<Array>) {
        if (k != idx.size())
            return std::nullopt;
        return static_cast<long long>(a);
    } else {
        if (k >= idx.size() || idx[k] < 0 || static_cast<size_t>(idx[k]) >= std::size(a))
            return std::nullopt;
        return element(a[static_cast<size_t>(idx[k])], idx, k + 1);
    }
}

template <class F> Getter array(F f) {
    return [f](const Editor& e, const Idx& idx) { return element(f(e), idx, 0); };
}

} // namespace

const std::map<std::string, Getter>& StateValues::table() {
    using E = const Editor&;
    static const std::map<std::string, Getter> kTable = {
        {"mode", scalar([](E e) { return e.m_mode; })},
        {"curWorld", scalar([](E e) { return e.m_map.curWorld; })},
        {"mapMaxScroll", scalar([](E e) { return e.m_map.mapMaxScroll; })},
        {"mapScroll", scalar([](E e) { return e.m_mapView.mapScroll; })},
        {"mapScrollY", scalar([](E e) { return e.m_mapView.mapScrollY; })},
        {"mapCurX", scalar([](E e) { return e.m_mapView.mapCurX; })},
        {"mapCurY", scalar([](E e) { return e.m_mapView.mapCurY; })},
        {"viewMapSprites", scalar([](E e) { return e.m_mapView.viewMapSprites; })},
        {"countHeader", scalar([](E e) { return e.m_mapView.countHeader; })},
        {"viewBg", scalar([](E e) { return e.m_viewBg; })},
        {"viewSheets", scalar([](E e) { return e.m_viewSheets; })},
        {"curTile", scalar([](E e) { return e.m_curTile; })},
        {"dragOfsX", scalar([](E e) { return e.m_dragOfsX; })},
        {"dragOfsY", scalar([](E e) { return e.m_dragOfsY; })},
        {"mapToolTile", scalar([](E e) { return e.m_tool.mapToolTile; })},
        {"mapToolMode", scalar([](E e) { return e.m_tool.mapToolMode; })},
        {"progressValue", scalar([](E e) { return e.m_progressValue; })},
        {"zoom", scalar([](E e) { return e.m_settings.zoom; })},
        {"mapTile", array([](E e) -> const auto& { return e.m_map.mapTile; })},
        {"mptCount", scalar([](E e) { return e.m_map.mptCount; })},
        {"mptSel", scalar([](E e) { return e.m_map.mptSel; })},
        {"mptRow", array([](E e) -> const auto& { return e.m_map.mptRow; })},
        {"mptObjSet", array([](E e) -> const auto& { return e.m_map.mptObjSet; })},
        {"mptScrCol", array([](E e) -> const auto& { return e.m_map.mptScrCol; })},
        {"mptEnemyOfs", array([](E e) -> const auto& { return e.m_map.mptEnemyOfs; })},
        {"mptObjOfs", array([](E e) -> const auto& { return e.m_map.mptObjOfs; })},
        {"mspSel", scalar([](E e) { return e.m_map.mspSel; })},
        {"mspX", array([](E e) -> const auto& { return e.m_map.mspX; })},
        {"mspY", array([](E e) -> const auto& { return e.m_map.mspY; })},
        {"mspType", array([](E e) -> const auto& { return e.m_map.mspType; })},
        {"mspItem", array([](E e) -> const auto& { return e.m_map.mspItem; })},
        {"lvlHdrOfs", scalar([](E e) { return e.m_level.lvlHdrOfs; })},
        {"lvlEnemyOfs", scalar([](E e) { return e.m_level.lvlEnemyOfs; })},
        {"lvlObjSet", scalar([](E e) { return e.m_level.lvlObjSet; })},
        {"lvlHeader", array([](E e) -> const auto& { return e.m_level.lvlHeader; })},
        {"lvlObjCount", scalar([](E e) { return e.m_level.lvlObjCount; })},
        {"lvlEnemyCount", scalar([](E e) { return e.m_level.lvlEnemyCount; })},
        {"lvlObjRoom", scalar([](E e) { return e.m_level.lvlObjRoom; })},
        {"lvlEnemyRoom", scalar([](E e) { return e.m_level.lvlEnemyRoom; })},
        {"objY", array([](E e) -> const auto& { return e.m_level.objY; })},
        {"objBank", array([](E e) -> const auto& { return e.m_level.objBank; })},
        {"objX", array([](E e) -> const auto& { return e.m_level.objX; })},
        {"objType", array([](E e) -> const auto& { return e.m_level.objType; })},
        {"objLen", array([](E e) -> const auto& { return e.m_level.objLen; })},
        {"objIs4", array([](E e) -> const auto& { return e.m_level.objIs4; })},
        {"enemyType", array([](E e) -> const auto& { return e.m_level.enemyType; })},
        {"enemyX", array([](E e) -> const auto& { return e.m_level.enemyX; })},
        {"enemyY", array([](E e) -> const auto& { return e.m_level.enemyY; })},
        {"selObj", scalar([](E e) { return e.m_level.selObj; })},
        {"selEnemy", scalar([](E e) { return e.m_level.selEnemy; })},
        {"lastObjSet", scalar([](E e) { return e.m_level.lastObjSet; })},
        {"lvlScrollX", scalar([](E e) { return e.m_level.lvlScrollX; })},
        {"lvlScrollY", scalar([](E e) { return e.m_level.lvlScrollY; })},
        {"lvlPal", array([](E e) -> const auto& { return e.m_pal.lvlPal; })},
        {"enmPal", array([](E e) -> const auto& { return e.m_pal.enmPal; })},
        {"nesColor", array([](E e) -> const auto& { return e.m_nesColor; })},
    };
    return kTable;
}

std::optional<long long> Editor::stateValue(const std::string& name,
                                            const std::vector<int>& index) const {
    const auto& t = StateValues::table();
    const auto it = t.find(name);
    if (it == t.end())
        return std::nullopt;
    return it->second(*this, index);
}

} // namespace smb3::shell
