/*
 * Checks the way from grey pixels to palette slots and from slots to colours on a surface, where a
 * record of the applied colours saves painting what is already there. A last test covers the
 * surface's own blits, clipping and hatching.
 */
#include <gtest/gtest.h>

#include "gfx/recolour.h"
#include "gfx/slot_pictures.h"
#include "gfx/surface.h"

using namespace smb3::gfx;

TEST(SlotFromGrey, RoundsHalvesToEvenAndNeverPassesSlot15) {
    struct Case {
        int grey;
        int slot;
    };
    // (g + 4) / 16: 4 -> 0.5 -> 0, 20 -> 1.5 -> 2, 36 -> 2.5 -> 2, 252 -> 16 -> 15
    const Case cases[] = {{0, 0},  {3, 0},  {4, 0},    {5, 1},    {12, 1},  {20, 2},
                          {36, 2}, {37, 3}, {236, 15}, {252, 15}, {255, 15}};
    // Multiplying by 0x010101 puts the same grey into red, green and blue: 20 becomes 0x141414.
    for (const auto& c : cases)
        EXPECT_EQ(slotFromGrey(static_cast<Rgb>(c.grey * 0x010101)), c.slot) << c.grey;
}

TEST(RecolourSlots, PaintsOnlyChangedSlotsAndColourZeroWhenAsked) {
    // Two pixels side by side, the first of slot 1 and the second of slot 2.
    SlotPicture slots{2, 1, {1, 2}};
    NesColours nes{};
    nes[0] = 0x000000;
    nes[5] = 0x112233;
    nes[6] = 0x445566;
    Surface target(2, 1, 0xABCDEF);
    uint8_t palette[16] = {};
    palette[1] = 5;
    palette[2] = 0;
    // Carried from call to call: it starts with nothing applied, so the first call paints both
    // slots, and later ones compare the palette with it.
    AppliedColours applied = kNothingApplied;
    recolourSlots(slots, target, palette, nes, applied, RepaintRule::ChangedOnly);
    EXPECT_EQ(target.pixel(0, 0), 0x112233u);
    EXPECT_EQ(target.pixel(1, 0), 0x000000u);
    // Unchanged palette: nothing is painted.
    target.setPixel(0, 0, 0x999999);
    // A colour the palette can't give, so any painting by the next calls shows.
    target.setPixel(1, 0, 0x999999);
    recolourSlots(slots, target, palette, nes, applied, RepaintRule::ChangedOnly);
    EXPECT_EQ(target.pixel(0, 0), 0x999999u);
    // Level sheets repaint colour number 0 every time.
    recolourSlots(slots, target, palette, nes, applied, RepaintRule::ChangedOrColourZero);
    EXPECT_EQ(target.pixel(0, 0), 0x999999u);
    EXPECT_EQ(target.pixel(1, 0), 0x000000u);
    // NES colour numbers of 0x40 and above paint black.
    palette[1] = 0x45;
    recolourSlots(slots, target, palette, nes, applied, RepaintRule::ChangedOnly);
    EXPECT_EQ(target.pixel(0, 0), 0x000000u);
}

TEST(Surface, BlitsClipAndCombine) {
    Surface src(4, 4, 0x0000FF);
    Surface dst(4, 4, 0xFF0000);
    // The target's top is two rows above the surface, so only columns 2-3 of rows 0-1 are touched;
    // there 0xFF0000 | 0x0000FF gives 0xFF00FF.
    dst.blit(src, 0, 0, 4, 4, 2, -2, Blit::Or);
    EXPECT_EQ(dst.pixel(2, 0), 0xFF00FFu);
    EXPECT_EQ(dst.pixel(1, 0), 0xFF0000u);
    EXPECT_EQ(dst.pixel(2, 2), 0xFF0000u);
    Surface mask(4, 4, 0x00FFFF);
    // Takes the red out everywhere: 0xFF00FF & 0x00FFFF is 0x0000FF, and plain red becomes 0.
    dst.blit(mask, 0, 0, 4, 4, 0, 0, Blit::And);
    EXPECT_EQ(dst.pixel(2, 0), 0x0000FFu);
    dst.rectOutline(-5, -5, 100, 100, 0x123456); // fully clipped, no crash
    dst.hatchRect(0, 0, 3, 3, 0x00FF00);
    EXPECT_EQ(dst.pixel(0, 0), 0x00FF00u);
    // Still the 0 left by the And: the hatch paints (0, 0) and skips its neighbour.
    EXPECT_EQ(dst.pixel(1, 0), 0x000000u);
}
