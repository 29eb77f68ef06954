#pragma once

#include <array>
#include <cstdint>

#include "gfx/master_palette.h"
#include "gfx/slot_pictures.h"
#include "gfx/surface.h"

namespace smb3::gfx {

// Per slot, the NES colour number a coloured surface was last painted with; 64
// (no NES colour has it) forces the first painting.
using AppliedColours = std::array<int, 16>;
constexpr AppliedColours kNothingApplied = {64, 64, 64, 64, 64, 64, 64, 64,
                                            64, 64, 64, 64, 64, 64, 64, 64};

enum class RepaintRule {
    ChangedOnly,         // paint a slot's pixels when its colour number changed
    ChangedOrColourZero, // ... and always those whose colour number is 0 (level sheets)
    Always,              // paint every pixel
};

// Paints the pixels of `target` (same size as the slot picture, from row 0 of both
// up to the picture's height, starting at target row `targetY`) with the colours the
// palette gives their slots, skipping slots whose colour is unchanged by `rule`, then
// records the palette as applied. Values slot & 15 index the palette.
void recolourSlots(const SlotPicture& slots, Surface& target, const uint8_t* palette16,
                   const NesColours& nesColours, AppliedColours& applied, RepaintRule rule,
                   int targetY = 0);

} // namespace smb3::gfx
