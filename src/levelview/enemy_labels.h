#pragma once

#include <string>
#include <string_view>

#include "gfx/changes.h"
#include "gfx/slot_pictures.h"
#include "gfx/surface.h"

namespace smb3::levelview {

// The text of an enemy's label: its type in hex on the first line, on the second the
// letters of its name the font has (capitals; a blank a narrow gap), as many as fit
// `widthPixels` across.
struct EnemyLabelText {
    std::string type;
    std::string name;
};
EnemyLabelText enemyLabelText(int type, std::string_view name, int widthPixels);

// Writes an enemy's label inside its box (the pixels from (left, top) to (right,
// bottom), its outline included): each line white on a black plate, in the carried
// font (`font`, the slot picture of resources::makeFont), clipped to the box.
void drawEnemyLabel(gfx::Surface& s, const gfx::SlotPicture& font, int left, int top, int right,
                    int bottom, int type, std::string_view name);

} // namespace smb3::levelview
