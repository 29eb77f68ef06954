/*
 * Tests the dialog that edits level and enemy palettes, by pressing on its surfaces and reading
 * pixels, slots and labels back. PaletteFixture owns the palettes and the NES colours; the dialog
 * edits those palettes in place, so a press on a grid shows up in sets at once. Editing takes two
 * steps: a press on pals2 picks a colour, then a press on a square of pals0 or pals1 stores it
 * there. The OK and cancel callbacks count their calls and return imageWorks, and a false result
 * keeps the dialog open on OK.
 */
#include <gtest/gtest.h>

#include "palette/palette_dialog.h"
#include "support/dialog_driver.h"

using namespace smb3;
using namespace smb3::palette;
using test::setValue;
using test::textOf;

namespace {

// Every NES colour its own RGB value, and palettes whose slots can be told apart.
gfx::NesColours colours() {
    gfx::NesColours c{};
    for (int n = 0; n < 64; ++n)
        c[static_cast<size_t>(n)] = 0x100000 + static_cast<gfx::Rgb>(n) * 0x030201;
    return c;
}

// Neighbouring slots differ by one modulo 64, so the 16 slots of a palette hold different colours.
// Level palette 3 of set 5 starts at 35 + 15 = 50, runs up to 63 and ends with 0 and 1.
PaletteSets palettes() {
    PaletteSets p;
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 16; ++k) {
            for (int q = 0; q < 8; ++q)
                p.levelPalettes[s][q][k] = static_cast<uint8_t>((s * 7 + q * 5 + k) % 64);
            for (int q = 0; q < 4; ++q)
                p.enemyPalettes[s][q][k] = static_cast<uint8_t>((s * 3 + q * 11 + k + 1) % 64);
        }
    return p;
}

// The dialog comes last because members are initialised in declaration order and it is built from
// sets and nes. The callbacks hold this, so the fixture must stay where it was made.
struct PaletteFixture {
    gfx::NesColours nes = colours();
    PaletteSets sets = palettes();
    int oks = 0, cancels = 0;
    bool imageWorks = true;
    PaletteDialog dialog;

    explicit PaletteFixture(const PaletteDialogStart& start)
        : dialog(sets, nes, start,
                 {[this] {
                      ++oks;
                      return imageWorks;
                  },
                  [this] {
                      ++cancels;
                      return imageWorks;
                  }}) {}

    gfx::Rgb nesOf(int n) const { return nes[static_cast<size_t>(n)]; }
    void press(const char* surface, double x, double y, int button = 1) {
        dialog.mouse(surface, button, x, y, true);
    }
    // Clicks the picker in the middle of NES colour n.
    void pickColour(int n) { press("pals2", (n % 16) * 16 + 8, (n / 16) * 16 + 8); }
};

} // namespace

TEST(PaletteDialog, OpensOnTheSetAndPalettesOfWhatTheEditorShows) {
    struct Case {
        PaletteDialogStart start;
        const char* setLabel;
        int set, levelPalette, enemyPalette;
    };
    // In modes 2 and 3 the fourth start value packs both palettes: the low three bits give the
    // level palette, the next two the enemy palette. 0x0E is 01 110 in binary, so enemy palette 1
    // and level palette 6. In modes 1 and 4 it has no effect: 0x1B still opens palettes 0 and 0 of
    // set 0.
    const Case cases[] = {
        {{0, 0, 2, 0}, "World maps", 0, 1, 0},        {{1, 0, 3, 0x1B}, "World maps", 0, 0, 0},
        {{0, 0, 9, 0}, "World maps", 0, 2, 0},        {{2, 5, 1, 0x1B}, "Object set 5", 5, 3, 3},
        {{3, 12, 1, 0x0E}, "Object set C", 12, 6, 1}, {{4, 5, 6, 0x1B}, "World maps", 0, 0, 0},
    };
    for (const Case& c : cases) {
        PaletteFixture f(c.start);
        EXPECT_EQ(textOf(f.dialog, "t11"), c.setLabel) << "mode " << c.start.mode;
        EXPECT_EQ(f.dialog.set(), c.set);
        EXPECT_EQ(f.dialog.find("List2")->value, c.levelPalette);
        EXPECT_EQ(f.dialog.find("List3")->value, c.enemyPalette);
        EXPECT_EQ(f.dialog.pickedColour(), 0);
        // Row r of the level grid is sub-palette r; the enemy grid starts at slot 4.
        const auto& lvl = f.sets.levelPalettes[c.set][c.levelPalette];
        const auto& enm = f.sets.enemyPalettes[c.set][c.enemyPalette];
        // Squares are 16 pixels wide and four to a row, so (20, 40) is column 1, row 2, slot 2 * 4
        // + 1 = 9.
        EXPECT_EQ(f.dialog.levelGrid().pixel(8, 8), f.nesOf(lvl[0]));
        EXPECT_EQ(f.dialog.levelGrid().pixel(63, 63), f.nesOf(lvl[15]));
        EXPECT_EQ(f.dialog.levelGrid().pixel(20, 40), f.nesOf(lvl[9]));
        // The enemy grid has three rows, so its last pixel (63, 47) belongs to slot 4 + 2 * 4 + 3
        // = 15.
        EXPECT_EQ(f.dialog.enemyGrid().pixel(0, 0), f.nesOf(enm[4]));
        EXPECT_EQ(f.dialog.enemyGrid().pixel(63, 47), f.nesOf(enm[15]));
    }
    PaletteFixture f({0, 0, 1, 0});
    EXPECT_EQ(f.dialog.title(), "Edit color palettes");
    EXPECT_EQ(f.dialog.clientWidth(), 286);
    EXPECT_EQ(f.dialog.clientHeight(), 366);
    const window::Control* picker = f.dialog.find("pals2");
    EXPECT_EQ(picker->x, 16);
    EXPECT_EQ(picker->y, 248);
    EXPECT_EQ(picker->surface, &f.dialog.picker());
}

TEST(PaletteDialog, SetAndPaletteListsRedrawTheGrids) {
    PaletteFixture f({0, 0, 1, 0});
    setValue(f.dialog, "HScroll1", 10);
    EXPECT_EQ(textOf(f.dialog, "t11"), "Object set A");
    setValue(f.dialog, "List2", 4);
    setValue(f.dialog, "List3", 2);
    // (40, 20) is column 2, row 1 in both grids: slot 6 of the level palette, but slot 4 + 6 = 10
    // of the enemy palette.
    EXPECT_EQ(f.dialog.levelGrid().pixel(40, 20), f.nesOf(f.sets.levelPalettes[10][4][6]));
    EXPECT_EQ(f.dialog.enemyGrid().pixel(40, 20), f.nesOf(f.sets.enemyPalettes[10][2][10]));
}

TEST(PaletteDialog, PickerTakesPressesOfAnyButtonAndLeftDragsInsideIt) {
    struct Step {
        bool press;
        int button;
        double x, y;
        int pickedColour;
    };
    // The steps share one dialog, so an ignored step must keep the pick before it. The last step
    // tells rounding from truncation: 255.6 cut to 255 would pick 0x3F instead of 0x30.
    const Step steps[] = {
        {true, 2, 168, 40, 0x2A},      // any button picks on a press
        {false, 1, 40, 20, 0x12},      // left drag
        {false, 2, 200, 50, 0x12},     // right drag: nothing
        {false, 1, -1, 20, 0x12},      // left of the picker
        {false, 1, 40, -1, 0x12},      // above
        {false, 1, 40, 64, 0x12},      // below
        {false, 1, 300.4, 50, 0x32},   // right of it: column 18 wraps to 2 in the same row
        {false, 1, 255.6, 63.4, 0x30}, // rounds to x 256, wrapping to column 0
    };
    PaletteFixture f({0, 0, 1, 0});
    for (const Step& s : steps) {
        f.dialog.mouse("pals2", s.button, s.x, s.y, s.press);
        EXPECT_EQ(f.dialog.pickedColour(), s.pickedColour) << s.x << "," << s.y;
    }
}

TEST(PaletteDialog, PickFramesSurroundThePickedColour) {
    PaletteFixture f({0, 0, 1, 0});
    const gfx::Rgb yellow = gfx::rgb(255, 240, 0), orange = gfx::rgb(255, 120, 0);
    // Both rings lie outside the picked square, yellow one pixel away and orange two. Colour 0
    // covers x and y 0 to 15, which puts yellow at 16 and orange at 17.
    EXPECT_EQ(f.dialog.picker().pixel(16, 16), yellow); // colour 0 at opening
    EXPECT_EQ(f.dialog.picker().pixel(17, 17), orange);
    f.pickColour(0x2A); // column 10, row 2
    const gfx::Surface& p = f.dialog.picker();
    // Colour 0x2A covers (160, 32) to (175, 47), so its corner pixel keeps its own colour while
    // the rings start at 159 and 158.
    EXPECT_EQ(p.pixel(159, 31), yellow);
    EXPECT_EQ(p.pixel(176, 48), yellow);
    EXPECT_EQ(p.pixel(158, 30), orange);
    EXPECT_EQ(p.pixel(177, 49), orange);
    EXPECT_EQ(p.pixel(160, 32), f.nesOf(0x2A));
    EXPECT_EQ(p.pixel(16, 16), f.nesOf(0x11)); // the old frame is gone
    EXPECT_EQ(p.pixel(255, 63), f.nesOf(0x3F));
}

TEST(PaletteDialog, PressesOnTheGridsGiveTheirSlotsThePickedColour) {
    PaletteFixture f({2, 4, 1, 0x13}); // set 4, level palette 3, enemy palette 2
    f.pickColour(0x2A);
    // Button 2 stores a colour just as button 1 does. (20, 40) is slot 9, and the whole square up
    // to (31, 47) has to be redrawn.
    f.press("pals0", 20, 40, 2);
    EXPECT_EQ(f.sets.levelPalettes[4][3][9], 0x2A);
    EXPECT_EQ(f.dialog.levelGrid().pixel(31, 47), f.nesOf(0x2A));
    f.press("pals1", 0, 0);
    EXPECT_EQ(f.sets.enemyPalettes[4][2][4], 0x2A);
    EXPECT_EQ(f.dialog.enemyGrid().pixel(15, 15), f.nesOf(0x2A));

    // Drags over the grids and presses outside their squares change nothing.
    const PaletteSets before = f.sets;
    // Picks another colour so that a stray write would show: the slots under the two drags hold 53
    // and 49, not 0x05.
    f.pickColour(0x05);
    f.dialog.mouse("pals0", 1, 40, 40, false);
    f.dialog.mouse("pals1", 1, 40, 40, false);
    // y 48 is just below the three enemy rows and x 64 just right of the four level columns.
    // Unlike on the picker, a point to the right does not wrap to column 0.
    f.press("pals1", 10, 48);
    f.press("pals0", 64, 10);
    f.press("pals0", -1, 10);
    EXPECT_EQ(f.sets.levelPalettes, before.levelPalettes);
    EXPECT_EQ(f.sets.enemyPalettes, before.enemyPalettes);
}

TEST(PaletteDialog, OkAndCancelReachTheEditorButTheCloseBoxDoesNeither) {
    PaletteFixture ok({0, 0, 1, 0});
    ok.imageWorks = false;
    ok.dialog.ok();
    EXPECT_FALSE(ok.dialog.finished());
    ok.imageWorks = true;
    ok.dialog.ok();
    EXPECT_TRUE(ok.dialog.finished());
    // The callback runs on both tries, so the count is 2 although the first one left the dialog
    // open.
    EXPECT_EQ(ok.oks, 2);
    EXPECT_EQ(ok.cancels, 0);

    PaletteFixture cancel({0, 0, 1, 0});
    cancel.dialog.cancel();
    EXPECT_TRUE(cancel.dialog.finished());
    EXPECT_EQ(cancel.cancels, 1);

    PaletteFixture closed({0, 0, 1, 0});
    // Slot 0 of this palette starts as 0, so finding 0x2A there at the end proves that the press
    // was kept.
    closed.pickColour(0x2A);
    closed.press("pals0", 0, 0);
    closed.dialog.closeBox();
    EXPECT_TRUE(closed.dialog.finished());
    EXPECT_EQ(closed.oks + closed.cancels, 0);
    EXPECT_EQ(closed.sets.levelPalettes[0][0][0], 0x2A); // the edit stays in memory
}
