/*
 * Turns the chosen kind into a temporary picture on the view and leaves the edited level as it is.
 * The position is first clamped to the level, then the editing mode picks one of two routes. An
 * object becomes the sole record of a throwaway level that goes through drawObjects; an enemy
 * needs no record, as its box and label follow from its type.
 */
#include "levelview/placing_stamp.h"

#include <algorithm>
#include <memory>

#include "game/editing_modes.h"
#include "level/record_groups.h"
#include "levelview/enemy_labels.h"
#include "levelview/level_view_parts.h"

namespace smb3::levelview {

namespace {

constexpr gfx::Rgb kStampOutline = gfx::rgb(255, 255, 0);

void drawObjectStamp(const LevelDrawInput& in, const levelview::PlaceKind& kind, int column,
                     int row, gfx::Surface& view) {
    auto lone = std::make_unique<level::LevelState>();
    lone->objectSet = in.lvl.objectSet;
    lone->header = in.lvl.header;
    lone->objects.push(level::makeObject(in.lvl.objectSet, in.fourByteTable, kind.bank, kind.type,
                                         kind.length, column, row));
    // Passing on the view's scroll puts the stamp where the level's own block lies: column 20 with
    // scrollX 12 is drawn 8 blocks from the left edge.
    const LevelDrawInput stamp = loneLevelInput(in, *lone, in.scrollX, in.scrollY);
    drawObjects(stamp, TilePainter(stamp, view), view);
    const BlockArea a = objectArea(stamp, 0);
    view.rectOutline(a.left, a.top, a.right(), a.bottom(), kStampOutline);
}

void drawEnemyStamp(const LevelDrawInput& in, const levelview::PlaceKind& kind, int column, int row,
                    gfx::Surface& view) {
    const BlockArea a = enemyArea(in, kind.type, column, row);
    if (a.offSurface(view))
        return;
    hatchedBox(view, a.left, a.top, a.right(), a.bottom(), kStampOutline, gfx::rgb(128, 100, 128));
    if (in.labelFont)
        drawEnemyLabel(view, *in.labelFont, a.left, a.top, a.right(), a.bottom(), kind.type,
                       in.enemyNames[kind.type]);
}

} // namespace

void drawPlacingStamp(const LevelDrawInput& in, const levelview::PlaceKind& kind, int column,
                      int row, gfx::Surface& view) {
    if (!kind.active)
        return;
    // A position outside the level stamps the nearest edge block instead of nothing.
    column = std::clamp(column, 0, level::kLastLevelColumn);
    row = std::clamp(row, 0, level::kLastLevelRow);
    if (in.mode == game::kEnemyEditingMode)
        drawEnemyStamp(in, kind, column, row, view);
    else
        drawObjectStamp(in, kind, column, row, view);
}

} // namespace smb3::levelview
