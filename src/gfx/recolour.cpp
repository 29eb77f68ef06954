/*
 * Works out a paint flag and a colour for each of the 16 slots, then goes over the picture once,
 * writing only flagged slots. The numbers in applied carry over between calls, so each target
 * needs its own array, or changed colours could be skipped.
 */
#include "gfx/recolour.h"

namespace smb3::gfx {

void recolourSlots(const SlotPicture& slots, Surface& target, const uint8_t* palette16,
                   const NesColours& nesColours, AppliedColours& applied, RepaintRule rule,
                   int targetY) {
    // Deciding per slot first gives the same pixels as testing every pixel, and lets
    // an unchanged palette cost nothing.
    std::array<bool, 16> paint{};
    std::array<uint32_t, 16> colour{};
    bool any = false;
    for (int s = 0; s < 16; ++s) {
        const int c = palette16[s];
        paint[s] = rule == RepaintRule::Always || c != applied[s] ||
                   (rule == RepaintRule::ChangedOrColourZero && c == 0);
        // The table holds plain RGB, so full alpha is added here.
        colour[s] = 0xFF000000u | nesColours[c];
        any = any || paint[s];
    }
    if (any) {
        for (int y = 0; y < slots.height; ++y) {
            const uint8_t* src = slots.slots.data() + static_cast<size_t>(y) * slots.width;
            uint32_t* dst = target.row(targetY + y);
            for (int x = 0; x < slots.width; ++x) {
                const int s = src[x] & 15;
                if (paint[s])
                    dst[x] = colour[s];
            }
        }
    }
    // Recorded after the flags are decided, since they compare against the old numbers.
    for (int s = 0; s < 16; ++s)
        applied[s] = palette16[s];
}

} // namespace smb3::gfx
