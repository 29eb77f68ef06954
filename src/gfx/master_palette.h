#pragma once

#include <array>

#include "gfx/surface.h"
#include "resources/carried_pictures.h"

namespace smb3::gfx {

// nesColours: RGB of every NES colour number. Entries 0x40-0xFF stay black so that
// any byte read from the image is a valid index.
using NesColours = std::array<Rgb, 256>;

NesColours readNesPalette(const resources::Picture& nespal);

} // namespace smb3::gfx
