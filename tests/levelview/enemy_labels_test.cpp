#include <gtest/gtest.h>

#include "gfx/slot_pictures.h"
#include "level_scene.h"
#include "levelview/enemy_labels.h"
#include "resources/carried_pictures.h"

// "Enemy labels": each enemy's type and the first letters of its name inside its box.
namespace smb3::levelview::test {
namespace {

const gfx::SlotPicture& font() {
    static const gfx::SlotPicture kFont = gfx::readGrey(resources::makeFont(), 128);
    return kFont;
}

TEST(EnemyLabels, TheNameTakesTheLettersThatFitTheBox) {
    struct Case {
        int type;
        const char* name;
        int width;
        const char* typeText;
        const char* nameText;
    };
    // Glyph widths: 7 and 2 five pixels, G 5, O 6, M 7, K 5, I 4, a blank 2, one
    // pixel between glyphs.
    const Case cases[] = {
        {0x72, "Goomba", 12, "72", "GO"},               // one block: 5 + 1 + 6
        {0x72, "Goomba", 45, "72", "GOOMBA"},           // three blocks: 39 pixels
        {0x2B, "Kuribo's Goomba", 45, "2B", "KURIBOS"}, // no apostrophe; a blank, then no room
        {0x0B, "1-UP mushroom", 12, "0B", "1-"},
        {0x00, "", 12, "00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnemyLabelText text = enemyLabelText(c.type, c.name, c.width);
        EXPECT_EQ(text.type, c.typeText);
        EXPECT_EQ(text.name, c.nameText);
    }
}

// Enemy 72 at block (2, 3): its box is (32, 48)-(47, 63). The first line stands at
// (34, 49) on a black plate from x 33, the second at (34, 56); the outline stays.
TEST(EnemyLabels, AreWhiteOnBlackInsideTheBoxAndOffChangeNothing) {
    LevelScene off(1), on(1);
    for (LevelScene* s : {&off, &on}) {
        s->enemyNames[0x72] = "Goomba";
        s->enemy(0x72, 2, 3);
        s->enemy(0x72, 30, 3); // off the view
    }
    on.labelFont = &font();
    off.draw();
    on.draw();
    const Rgb white = rgb(255, 255, 255), black = rgb(0, 0, 0), red = rgb(255, 0, 0);
    const struct {
        int x, y;
        Rgb colour;
    } pixels[] = {
        {33, 49, black}, {34, 49, white}, {38, 49, white}, {39, 49, black}, // "7"
        {40, 49, black}, {41, 49, white},                                   // "2"
        {34, 56, black}, {35, 56, white}, {41, 56, white},                  // "GO"
        {32, 48, red},   {47, 56, red},   {40, 63, red},                    // the outline
    };
    for (const auto& p : pixels)
        EXPECT_EQ(on.view.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Everything outside the box's inside is as without labels.
    for (int y = 0; y < on.view.height(); ++y)
        for (int x = 0; x < on.view.width(); ++x) {
            if (x <= 32 || x >= 47 || y <= 48 || y >= 63) {
                ASSERT_EQ(on.view.pixel(x, y), off.view.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_FALSE(on.view == off.view);
}

} // namespace
} // namespace smb3::levelview::test
