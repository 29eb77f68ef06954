#pragma once

#include <string>

#include "shell/editor_fixture.h"

namespace smb3::test {

// All that keys, the mouse and the wheel can change in an editor, and what its
// window shows.
struct EditorSnapshot {
    int mode;
    worldmap::WorldMap map;
    mapview::MapView view;
    level::LevelState level;
    levelview::LevelView levelView;
    long long curTile;
    long long viewSheets;
    gfx::Surface picture;
    window::PanelTexts panel;
    std::string caption;

    bool operator==(const EditorSnapshot&) const = default;
};

inline EditorSnapshot snapshot(EditorFixture& f) {
    shell::Editor& e = *f.editor;
    return {e.mode(),      e.world(),          e.mapView(),           e.level(),
            e.levelView(), f.value("curTile"), f.value("viewSheets"), e.view(),
            e.panel(),     e.caption()};
}

} // namespace smb3::test
