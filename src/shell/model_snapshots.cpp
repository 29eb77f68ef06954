/*
 * Copies a model's content to and from a flat vector of bytes, and moves scroll, cursor and
 * selections separately through a Place. One field list for each model drives both directions:
 * Writer appends the fields' bytes and Reader copies them back in the same order. The bytes carry
 * no tags or lengths, so they fit only the field layout that wrote them.
 */
#include "shell/model_snapshots.h"

#include <cstring>
#include <type_traits>

namespace smb3::shell {

namespace {

// The content fields of each model, in a fixed order. Written field by field, so
// that the bytes between fields (padding) never count.
template <class Map, class Visit> void worldFields(Map& m, Visit visit) {
    visit(m.mapTile);
    visit(m.mapMaxScroll);
    visit(m.mptCount);
    visit(m.mptRow);
    visit(m.mptObjSet);
    visit(m.mptScrCol);
    visit(m.mptEnemyOfs);
    visit(m.mptObjOfs);
    visit(m.mspY);
    visit(m.mspX);
    visit(m.mspType);
    visit(m.mspItem);
}

// Const and non-const models both bind to Level, which lets one list serve writing and reading. A
// field added here is covered in both directions.
template <class Level, class Visit> void levelFields(Level& l, Visit visit) {
    visit(l.lvlHdrOfs);
    visit(l.lvlEnemyOfs);
    visit(l.lvlObjSet);
    visit(l.lvlHeader);
    visit(l.lvlObjCount);
    visit(l.objY);
    visit(l.objBank);
    visit(l.objX);
    visit(l.objType);
    visit(l.objLen);
    visit(l.objIs4);
    visit(l.lvlObjRoom);
    visit(l.lvlEnemyRoom);
    visit(l.lvlEnemyCount);
    visit(l.enemyType);
    visit(l.enemyX);
    visit(l.enemyY);
}

struct Writer {
    std::vector<uint8_t>& out;
    template <class Field> void operator()(const Field& f) const {
        // A byte copy stands for the whole value only with such types; a std::vector field, for
        // example, is refused at compile time.
        static_assert(std::is_trivially_copyable_v<Field>);
        const auto* p = reinterpret_cast<const uint8_t*>(&f);
        out.insert(out.end(), p, p + sizeof(Field));
    }
};

// The position is a reference to the caller's variable, so that the const call operator can still
// advance it from field to field.
struct Reader {
    const std::vector<uint8_t>& in;
    size_t& at;
    template <class Field> void operator()(Field& f) const {
        // A field that doesn't fit in the remaining bytes keeps its present value. The position
        // moves on regardless, so the fields after it are skipped too: fields of 4, 8 and 2 bytes
        // read from 6 bytes set only the first.
        if (at + sizeof(Field) <= in.size())
            std::memcpy(&f, in.data() + at, sizeof(Field));
        at += sizeof(Field);
    }
};

} // namespace

std::vector<uint8_t> worldContent(const worldmap::WorldMap& map) {
    std::vector<uint8_t> out;
    worldFields(map, Writer{out});
    return out;
}

std::vector<uint8_t> levelContent(const level::LevelState& lvl) {
    std::vector<uint8_t> out;
    levelFields(lvl, Writer{out});
    return out;
}

void setWorldContent(worldmap::WorldMap& map, const std::vector<uint8_t>& content) {
    size_t at = 0;
    worldFields(map, Reader{content, at});
}

void setLevelContent(level::LevelState& lvl, const std::vector<uint8_t>& content) {
    size_t at = 0;
    levelFields(lvl, Reader{content, at});
}

Place worldPlace(int mode, const worldmap::WorldMap& map, const worldmap::MapView& view) {
    // The 0 fills the vertical scroll, which restoreWorldPlace doesn't read.
    return {mode, view.mapScroll, 0, view.mapCurX, view.mapCurY, map.mptSel, map.mspSel};
}

Place levelPlace(int mode, const level::LevelState& lvl) {
    return {mode, lvl.lvlScrollX, lvl.lvlScrollY, 0, 0, lvl.selObj, lvl.selEnemy};
}

// The mode held in the Place is not applied here, nor in restoreLevelPlace.
void restoreWorldPlace(const Place& p, worldmap::WorldMap& map, worldmap::MapView& view) {
    view.mapScroll = p.scrollX;
    view.mapCurX = p.cursorX;
    view.mapCurY = p.cursorY;
    map.mptSel = p.selection;
    map.mspSel = p.otherSelection;
}

void restoreLevelPlace(const Place& p, level::LevelState& lvl) {
    lvl.lvlScrollX = p.scrollX;
    lvl.lvlScrollY = p.scrollY;
    lvl.selObj = p.selection;
    lvl.selEnemy = p.otherSelection;
}

} // namespace smb3::shell
