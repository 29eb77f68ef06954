/*
 * Reads 64 colours laid out 16 to a row: 0x21 is column 1, row 2.
 */
#include "gfx/master_palette.h"

namespace smb3::gfx {

NesColours readNesPalette(const resources::Picture& nespal) {
    NesColours colours{};
    for (int n = 0; n < 64; ++n)
        colours[n] = nespal.at(n % 16, n / 16) & 0xFFFFFF;
    return colours;
}

} // namespace smb3::gfx
