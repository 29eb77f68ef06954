/*
 * Checks single pixels of the boxes drawn for enemies and 4-byte objects, and the four panel texts
 * that describe the selection. The box tests draw a second scene without the box under test and
 * compare gap pixels with it, which shows that the hatching leaves the ground visible. The panel
 * tests fill the texts with known words before drawing, so that an untouched panel can be told
 * from a rewritten one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level_scene.h"

// Enemies and picture-less 4-byte objects as hatched boxes, and the status panel.
namespace smb3::levelview::test {
namespace {

struct PixelCase {
    int x, y;
    Rgb colour; // kKeep: the pixel shows what was drawn before the box
};
// Lies above the 24-bit colour range, so it cannot be mistaken for a colour a case really expects.
constexpr Rgb kKeep = 0x1000000;

// Both scenes must have been drawn already, with the same ground and scroll position; otherwise
// the kKeep pixels have nothing valid to compare with.
void expectPixels(const LevelScene& s, const LevelScene& before,
                  std::initializer_list<PixelCase> cases, const char* what) {
    for (const PixelCase& c : cases) {
        const Rgb expected = c.colour == kKeep ? before.view.pixel(c.x, c.y) : c.colour;
        EXPECT_EQ(s.view.pixel(c.x, c.y), expected) << what << " at " << c.x << "," << c.y;
    }
}

// An object under the boxes, so that the gaps of the hatching show it.
void addGround(LevelScene& s, int x, int y) {
    // The four tiles differ from each other and from the background, so a gap pixel over the
    // object tells the two apart.
    s.fillPicture(0, 0x90, cellOf(0x30, 0x31, 0x32, 0x33));
    s.object(0, x, y, 0x90);
}

// The same enemy is drawn with the selection shown in object mode (2) and enemy mode (3); only the
// latter turns its outline and hatching pink.
TEST(LevelViewEnemies, AreRedHatchedBoxesOfTheirFootprintOverTheObjects) {
    LevelScene before(1), s(1), selected(1), otherMode(1);
    for (LevelScene* p : {&before, &s, &selected, &otherMode}) {
        addGround(*p, 5, 4);
        p->enemyFootprint(0x20, 2, 1, 1, 0); // columns 5-6 of row 4
        p->enemy(0x20, 30, 4);               // off the view: nothing of it is drawn
    }
    for (LevelScene* p : {&s, &selected, &otherMode}) {
        p->enemy(0x20, 6, 4);
        // Index 0 is the enemy at column 30, added above, so the visible one is index 1.
        p->lvl.enemySelection.primary = 1;
        p->showSelection = true;
    }
    s.mode = 2;
    otherMode.mode = 2;
    selected.mode = 3;
    for (LevelScene* p : {&before, &s, &selected, &otherMode})
        p->draw();

    // The enemy stands at column 6: left extent 1 moves the left edge to column 5, x 80, and width
    // 2 reaches through column 7, which ends at x 127.
    const Rgb red = rgb(255, 0, 0), hatch = rgb(128, 100, 128), pink = rgb(255, 200, 200);
    // Box (80, 64)-(127, 79): corners and edges, a hatch line pixel, two gap pixels
    // (one over the object, one over the background) and the pixel past the corner.
    expectPixels(s, before,
                 {{80, 64, red},
                  {127, 79, red},
                  {100, 64, red},
                  {80, 70, red},
                  {88, 72, hatch},
                  {81, 66, kKeep},
                  {120, 70, kKeep},
                  {128, 64, kKeep}},
                 "enemy");
    expectPixels(
        selected, before,
        {{80, 64, pink}, {127, 79, pink}, {88, 72, pink}, {81, 66, kKeep}, {120, 70, kKeep}},
        "selected enemy in enemy mode");
    expectPixels(otherMode, before, {{80, 64, red}, {88, 72, hatch}},
                 "selected enemy in object mode");
    // The enemy off the view left no pixel.
    LevelScene ground(1);
    // This scene has no enemies at all, so equality proves that the one at column 30 changed
    // nothing.
    addGround(ground, 5, 4);
    ground.draw();
    EXPECT_EQ(before.view, ground.view);
}

struct EnemyEdgeCase {
    const char* what;
    int x, y, w, h, l, u; // the view stands at column 10, row 5
    bool drawn;
};

// A view of 256 x 240 pixels shows 16 x 15 blocks, here columns 10-25 and rows 5-19. Each pair of
// cases puts an enemy just outside one edge, then extends its footprint by one block across it:
// column 26 with left extent 1 covers column 25 too.
TEST(LevelViewEnemies, AreDrawnWhenTheirFootprintOverlapsTheView) {
    const EnemyEdgeCase cases[] = {
        {"left of the view", 9, 8, 1, 1, 0, 0, false},
        {"reaching in from the left", 9, 8, 2, 1, 0, 0, true},
        {"right of the view", 26, 8, 1, 1, 0, 0, false},
        {"reaching back in by its left extent", 26, 8, 1, 1, 1, 0, true},
        {"above the view", 12, 4, 1, 1, 0, 0, false},
        {"reaching down into it", 12, 4, 1, 2, 0, 0, true},
        {"below the view", 12, 20, 1, 1, 0, 0, false},
        {"reaching up by its top extent", 12, 20, 1, 1, 0, 1, true},
    };
    for (const EnemyEdgeCase& c : cases) {
        LevelScene s(1);
        s.scrollX = 10;
        s.scrollY = 5;
        s.enemyFootprint(0x31, c.w, c.h, c.l, c.u);
        s.enemy(0x31, c.x, c.y);
        s.draw();
        // The level holds nothing but the enemy, and no selection is shown, so a pure red pixel
        // can come only from its outline.
        int red = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 256; ++x)
                red += s.view.pixel(x, y) == rgb(255, 0, 0);
        EXPECT_EQ(red > 0, c.drawn) << c.what;
    }
}

// Length 2 gives 3 blocks, so the box runs from x 32 to 79, and two blocks of height take it from
// y 48 to 79. The second outline lies one pixel inside the first.
TEST(LevelViewFourByte, ObjectsWithoutAPictureAreBlueHatchedDoubleBoxes) {
    LevelScene before(1), s(1);
    for (LevelScene* p : {&before, &s})
        addGround(*p, 2, 3);
    // Filled so that these tiles would show up in the gaps if they were drawn; the kKeep pixel at
    // (35, 52) expects the ground object there instead.
    s.fillPicture(0, 0x91, cellOf(0x40, 0x41, 0x42, 0x43)); // never read
    s.object4(0, 2, 3, 0x91, 2);                            // 3 blocks long, 2 high
    before.draw();
    s.draw();
    const Rgb outer = rgb(0, 0, 255), inner = rgb(0, 100, 255), fill = rgb(0, 150, 255);
    expectPixels(s, before,
                 {{32, 48, outer},
                  {79, 79, outer},
                  {60, 48, outer},
                  {33, 49, inner},
                  {78, 78, inner},
                  {33, 70, inner},
                  {40, 56, fill},
                  {35, 52, kKeep},
                  {50, 53, kKeep},
                  {80, 48, kKeep},
                  {32, 80, kKeep}},
                 "picture-less 4-byte object");
}

struct PanelCase {
    const char* what;
    std::function<void(LevelScene&)> setup;
    window::PanelTexts expected;
};

// Four distinct, non-empty texts: a panel that was cleared, or written only in part, would not
// compare equal.
const window::PanelTexts kKept = {"keep 0", "keep 1", "keep 2", "keep 3"};

// Numbers count from 1 in three decimal digits, so index 6 of 12 reads 007/012, while positions,
// types and lengths are two hex digits. Cases that set no selection expect the first entry. Being
// outside the view does not matter: row 1A is 26, below the 15 visible rows.
TEST(LevelViewPanel, DescribesTheSelectionWithItsNumberFormats) {
    const PanelCase cases[] = {
        {"7th of 12 objects, 3 bytes",
         [](LevelScene& s) {
             for (int i = 0; i < 12; ++i)
                 s.object(0, i, 3, 0x10);
             s.lvl.objects[6].column = 0x0A;
             s.lvl.objects[6].row = 0x1A;
             s.lvl.objects[6].type = 0x1F;
             s.lvl.objectSelection.primary = 6;
         },
         {"Object #007/012 (3 bytes)", "X: 0A   Y: 1A", "Obj. set: E -- Underground",
          "Object bank: 0\n\rObject type: 1F"}},
        {"only object, 4 bytes",
         [](LevelScene& s) { s.object4(3, 0x10, 5, 0xA2, 4); },
         {"Object #001/001 (4 bytes)", "X: 10   Y: 05", "Obj. set: E -- Underground",
          "Object bank: 3\n\rObject type: A2\n\rObject length: 04"}},
        {"enemy outside the view, enemy mode",
         [](LevelScene& s) {
             s.mode = 3;
             s.object(0, 1, 1, 0x10);
             s.enemy(0x0A, 0x0A, 0x1A);
             s.enemy(0x10, 2, 2);
             s.enemy(0x11, 3, 3);
         },
         {"Enemy #001/003", "X: 0A   Y: 1A", "Obj. set: E -- Underground",
          "Enemy type: 0A\n\rEnemy 0A"}},
        {"object mode writes no enemy text",
         [](LevelScene& s) {
             s.object(1, 1, 2, 0x33);
             s.enemy(0x0A, 4, 4);
         },
         {"Object #001/001 (3 bytes)", "X: 01   Y: 02", "Obj. set: E -- Underground",
          "Object bank: 1\n\rObject type: 33"}},
        {"no objects in object mode", [](LevelScene& s) { s.enemy(0x0A, 4, 4); }, kKept},
        {"no enemies in enemy mode",
         [](LevelScene& s) {
             s.mode = 3;
             s.object(0, 1, 1, 0x10);
         },
         kKept},
        {"whole-level render",
         [](LevelScene& s) {
             s.showSelection = false;
             s.object(0, 1, 1, 0x10);
         },
         kKept},
    };
    for (const PanelCase& c : cases) {
        LevelScene s(14);
        s.showSelection = true;
        s.panel = kKept;
        // Setup runs after the defaults, so that a case can override them, as the whole-level
        // render does with showSelection.
        c.setup(s);
        s.draw();
        EXPECT_EQ(s.panel, c.expected) << c.what;
    }
}

// Set 1 must read "1", not "01"; the cases above cover a hex letter, with set 14 as "E".
TEST(LevelViewPanel, NamesTheObjectSetInHexWithoutLeadingZeros) {
    LevelScene s(1);
    s.showSelection = true;
    s.object(0, 0, 0, 0x10);
    s.draw();
    EXPECT_EQ(s.panel[2], "Obj. set: 1 -- Plain");
}

} // namespace
} // namespace smb3::levelview::test
