#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/demo_space.h"

namespace smb3::demo {

// The 8 x 8 picture of level tile number t (0-255), colour values 0-3 row by row.
// Tiles come in families by number (bricks, ground with grass, outlined and
// question blocks, pipes, slopes, clouds, water, ...), each tile a little different.
std::array<uint8_t, 64> demoTile(int t);

// Writes the 23 CHR sheets the editor decodes, 128 tiles each in the NES planar
// format: sheets that supply tiles 0x80-0xFF of their graphic sets (9, 20 and 22)
// hold those tile numbers, every other sheet tiles 0x00-0x7F.
void writeChrSheets(std::vector<uint8_t>& image, SpaceMap& space);

} // namespace smb3::demo
