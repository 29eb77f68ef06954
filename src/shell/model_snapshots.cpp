/*
 * Turns the content of a world map or a level into plain bytes and back, and separately records
 * and restores where the user was in it. The byte functions share two templates that copy the
 * content struct whole, so its fields are listed nowhere. A Place carries scroll, cursor and
 * selection, which the content bytes leave out, so both are needed to bring back a full state.
 */
#include "shell/model_snapshots.h"

#include <cstring>
#include <type_traits>

namespace smb3::shell {

namespace {

// A content struct as bytes, whole: every field of it and of its records counts
// without being listed, and no padding byte can.
template <class Content> std::vector<uint8_t> contentBytes(const Content& c) {
    static_assert(std::is_trivially_copyable_v<Content>);
    // Rejects a struct with padding when it is compiled: equal contents then always give equal
    // bytes, and snapshots can be compared bytewise.
    static_assert(std::has_unique_object_representations_v<Content>);
    const auto* p = reinterpret_cast<const uint8_t*>(&c);
    return {p, p + sizeof(Content)};
}

template <class Content> void setContentBytes(Content& c, const std::vector<uint8_t>& bytes) {
    // Bytes of any other length leave the model as it was, with no report to the caller.
    if (bytes.size() == sizeof(Content))
        std::memcpy(static_cast<void*>(&c), bytes.data(), sizeof(Content));
}

} // namespace

std::vector<uint8_t> worldContent(const worldmap::WorldMap& map) {
    // Naming the template argument binds the model as its content part, so sizeof covers that part
    // alone.
    return contentBytes<worldmap::WorldContent>(map);
}

std::vector<uint8_t> levelContent(const level::LevelState& lvl) {
    return contentBytes<level::LevelContent>(lvl);
}

void setWorldContent(worldmap::WorldMap& map, const std::vector<uint8_t>& content) {
    setContentBytes<worldmap::WorldContent>(map, content);
}

void setLevelContent(level::LevelState& lvl, const std::vector<uint8_t>& content) {
    setContentBytes<level::LevelContent>(lvl, content);
}

Place worldPlace(int mode, const worldmap::WorldMap& map, const mapview::MapView& view) {
    // The values go by position. A map has no vertical scroll here, hence the 0, and only the
    // primary selections are kept.
    return {mode,
            view.mapScroll,
            0,
            view.mapCurX,
            view.mapCurY,
            map.pointerSelection.primary,
            map.spriteSelection.primary};
}

Place levelPlace(int mode, const level::LevelState& lvl, const levelview::LevelView& view) {
    return {mode,
            view.scrollX,
            view.scrollY,
            0,
            0,
            lvl.objectSelection.primary,
            lvl.enemySelection.primary,
            lvl.objectSelection.others,
            lvl.enemySelection.others};
}

// p.mode isn't applied here or in restoreLevelPlace; switching the mode is left to the caller.
void restoreWorldPlace(const Place& p, worldmap::WorldMap& map, mapview::MapView& view) {
    view.mapScroll = p.scrollX;
    view.mapCurX = p.cursorX;
    view.mapCurY = p.cursorY;
    map.pointerSelection.primary = p.selection;
    map.spriteSelection.primary = p.otherSelection;
}

void restoreLevelPlace(const Place& p, level::LevelState& lvl, levelview::LevelView& view) {
    view.scrollX = p.scrollX;
    view.scrollY = p.scrollY;
    lvl.objectSelection.primary = p.selection;
    lvl.enemySelection.primary = p.otherSelection;
    // The further selected records go back together with the primary ones, so a multiple selection
    // returns whole.
    lvl.objectSelection.others = p.selectedWith;
    lvl.enemySelection.others = p.otherSelectedWith;
}

} // namespace smb3::shell
