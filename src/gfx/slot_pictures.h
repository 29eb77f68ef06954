#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface.h"
#include "resources/carried_pictures.h"

namespace smb3::gfx {

// A picture of palette slots (0-15), row by row.
struct SlotPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> slots;

    uint8_t at(int x, int y) const { return slots[static_cast<size_t>(y) * width + x]; }
};

// The slot a grey level stands for: round((g + 4) / 16), halves to even, where g is
// the colour value divided by 0x010101.
uint8_t slotFromGrey(Rgb colour);

// Converts the top `rows` rows of a grey picture into slots.
SlotPicture readGrey(const resources::Picture& grey, int rows);

// The picture as a surface, pixels as they are (no recolouring).
Surface surfaceFromPicture(const resources::Picture& picture);

} // namespace smb3::gfx
