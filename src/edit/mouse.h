#pragma once

#include <vector>

#include "edit/edit_state.h"

namespace smb3::edit {

// The view's mouse handlers, X and Y in view pixels (may lie outside the view while
// a button is held). The caller redraws afterwards. A left click that places a record
// the list has no room for asks for NoRoomToPlace.
KeyRequest mouseDown(EditState& s, int button, int shift, double x, double y);
void mouseMove(EditState& s, int button, int shift, double x, double y);
// The release of a button. After a left press on a record selected with others (which
// kept the group, for a drag), a release on the pressed block selects that record
// alone.
void mouseUp(EditState& s, int button, int shift, double x, double y);

// One record of the chosen kind (levelView.placing) on block (column, row), held inside
// the level, at the end of the mode's list and selected alone; NoRoomToPlace when the
// list has no room for it.
KeyRequest placeChosenKind(EditState& s, int column, int row);

// Scroll the level view so that the selected object (enemy) is centred when any part
// of its footprint is out of view. Nothing happens without objects (enemies).
void showObject(const level::LevelState& lvl, levelview::LevelView& levelView, const EditTables& t,
                game::ViewSize view = {});
void showEnemy(const level::LevelState& lvl, levelview::LevelView& levelView, const EditTables& t,
               game::ViewSize view = {});

// Keeps the level view's scroll position within 0 and the largest one for `view`.
void limitLevelScroll(levelview::LevelView& levelView, game::ViewSize view = {});

// Extent of a record for hit testing and dragging, in blocks, ends included.
struct BlockRect {
    int left, right, top, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
BlockRect objectFootprint(const level::LevelState& lvl, const EditTables& t, int i);
BlockRect enemyFootprint(const level::LevelState& lvl, const EditTables& t, int i);

// One mouse action, for the keys window.
struct MouseHelp {
    const char* input;
    const char* does;
};
// What the buttons do in `mode`, in the order the keys window lists them.
std::vector<MouseHelp> mouseHelp(int mode);

} // namespace smb3::edit
