#include "gfx/slot_pictures.h"

namespace smb3::gfx {

uint8_t slotFromGrey(Rgb colour) {
    const int g = static_cast<int>((colour & 0xFFFFFF) / 0x010101);
    // (g + 4) / 16 rounded to nearest, ties to even.
    const int num = g + 4;
    int q = num / 16;
    const int rem = num % 16;
    if (rem > 8 || (rem == 8 && (q & 1)))
        ++q;
    // Greys from 252 up would give 16, one past the last slot.
    return static_cast<uint8_t>(q > 15 ? 15 : q);
}

SlotPicture readgrey(const resources::Picture& grey, int rows) {
    SlotPicture out{grey.width, rows, std::vector<uint8_t>(static_cast<size_t>(grey.width) * rows)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < grey.width; ++x)
            out.slots[static_cast<size_t>(y) * grey.width + x] = slotFromGrey(grey.at(x, y));
    return out;
}

Surface surfaceFromPicture(const resources::Picture& picture) {
    Surface s(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            s.setPixel(x, y, picture.at(x, y) & 0xFFFFFF);
    return s;
}

} // namespace smb3::gfx
