#include "gfx/slot_pictures.h"

#include <array>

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

SlotPicture readGrey(const resources::Picture& grey, int rows) {
    // The slot of every grey level, worked out once: a picture is mostly greys.
    static const std::array<uint8_t, 256> kSlotOfGrey = [] {
        std::array<uint8_t, 256> slots{};
        for (int g = 0; g < 256; ++g)
            slots[static_cast<size_t>(g)] = slotFromGrey(static_cast<Rgb>(g * 0x010101));
        return slots;
    }();
    SlotPicture out{grey.width, rows, std::vector<uint8_t>(static_cast<size_t>(grey.width) * rows)};
    const size_t count = out.slots.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t c = grey.pixels[i] & 0xFFFFFF;
        const bool isGrey = c == (c & 0xFF) * 0x010101u;
        out.slots[i] = isGrey ? kSlotOfGrey[c & 0xFF] : slotFromGrey(c);
    }
    return out;
}

Surface surfaceFromPicture(const resources::Picture& picture) {
    Surface s(picture.width, picture.height);
    uint32_t* out = s.data();
    for (const uint32_t pixel : picture.pixels)
        *out++ = 0xFF000000u | (pixel & 0xFFFFFF);
    return s;
}

} // namespace smb3::gfx
