#include <functional>
#include <map>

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

// An array field indexed by one number.
template <class F> Getter array1(F f, int size) {
    return [f, size](const Editor& e, const Idx& idx) -> std::optional<long long> {
        if (idx.size() != 1 || idx[0] < 0 || idx[0] >= size)
            return std::nullopt;
        return static_cast<long long>(f(e, idx[0]));
    };
}

template <class F> Getter array2(F f, int rows, int columns) {
    return [f, rows, columns](const Editor& e, const Idx& idx) -> std::optional<long long> {
        if (idx.size() != 2 || idx[0] < 0 || idx[0] >= rows || idx[1] < 0 || idx[1] >= columns)
            return std::nullopt;
        return static_cast<long long>(f(e, idx[0], idx[1]));
    };
}

template <class F> Getter array3(F f, int a, int b, int c) {
    return [f, a, b, c](const Editor& e, const Idx& idx) -> std::optional<long long> {
        if (idx.size() != 3 || idx[0] < 0 || idx[0] >= a || idx[1] < 0 || idx[1] >= b ||
            idx[2] < 0 || idx[2] >= c)
            return std::nullopt;
        return static_cast<long long>(f(e, idx[0], idx[1], idx[2]));
    };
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
        {"mapTile", array2([](E e, int r, int c) { return e.m_map.mapTile[r][c]; }, 9, 128)},
        {"mptCount", scalar([](E e) { return e.m_map.mptCount; })},
        {"mptSel", scalar([](E e) { return e.m_map.mptSel; })},
        {"mptRow", array1([](E e, int i) { return e.m_map.mptRow[i]; }, 256)},
        {"mptObjSet", array1([](E e, int i) { return e.m_map.mptObjSet[i]; }, 256)},
        {"mptScrCol", array1([](E e, int i) { return e.m_map.mptScrCol[i]; }, 256)},
        {"mptEnemyOfs", array1([](E e, int i) { return e.m_map.mptEnemyOfs[i]; }, 256)},
        {"mptObjOfs", array1([](E e, int i) { return e.m_map.mptObjOfs[i]; }, 256)},
        {"mspSel", scalar([](E e) { return e.m_map.mspSel; })},
        {"mspX", array1([](E e, int i) { return e.m_map.mspX[i]; }, 9)},
        {"mspY", array1([](E e, int i) { return e.m_map.mspY[i]; }, 9)},
        {"mspType", array1([](E e, int i) { return e.m_map.mspType[i]; }, 9)},
        {"mspItem", array1([](E e, int i) { return e.m_map.mspItem[i]; }, 9)},
        {"lvlHdrOfs", scalar([](E e) { return e.m_level.lvlHdrOfs; })},
        {"lvlEnemyOfs", scalar([](E e) { return e.m_level.lvlEnemyOfs; })},
        {"lvlObjSet", scalar([](E e) { return e.m_level.lvlObjSet; })},
        {"lvlHeader", array1([](E e, int i) { return e.m_level.lvlHeader[i]; }, 9)},
        {"lvlObjCount", scalar([](E e) { return e.m_level.lvlObjCount; })},
        {"lvlEnemyCount", scalar([](E e) { return e.m_level.lvlEnemyCount; })},
        {"lvlObjRoom", scalar([](E e) { return e.m_level.lvlObjRoom; })},
        {"lvlEnemyRoom", scalar([](E e) { return e.m_level.lvlEnemyRoom; })},
        {"objY", array1([](E e, int i) { return e.m_level.objY[i]; }, 256)},
        {"objBank", array1([](E e, int i) { return e.m_level.objBank[i]; }, 256)},
        {"objX", array1([](E e, int i) { return e.m_level.objX[i]; }, 256)},
        {"objType", array1([](E e, int i) { return e.m_level.objType[i]; }, 256)},
        {"objLen", array1([](E e, int i) { return e.m_level.objLen[i]; }, 256)},
        {"objIs4", array1([](E e, int i) { return e.m_level.objIs4[i]; }, 256)},
        {"enemyType", array1([](E e, int i) { return e.m_level.enemyType[i]; }, 256)},
        {"enemyX", array1([](E e, int i) { return e.m_level.enemyX[i]; }, 256)},
        {"enemyY", array1([](E e, int i) { return e.m_level.enemyY[i]; }, 256)},
        {"selObj", scalar([](E e) { return e.m_level.selObj; })},
        {"selEnemy", scalar([](E e) { return e.m_level.selEnemy; })},
        {"lastObjSet", scalar([](E e) { return e.m_level.lastObjSet; })},
        {"lvlScrollX", scalar([](E e) { return e.m_level.lvlScrollX; })},
        {"lvlScrollY", scalar([](E e) { return e.m_level.lvlScrollY; })},
        {"lvlPal",
         array3([](E e, int s, int p, int c) { return e.m_pal.lvlPal[s][p][c]; }, 16, 8, 16)},
        {"enmPal",
         array3([](E e, int s, int p, int c) { return e.m_pal.enmPal[s][p][c]; }, 16, 4, 16)},
        {"nesColor", array1([](E e, int i) { return e.m_nesColor[i]; }, 256)},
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
