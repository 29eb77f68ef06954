#include <gtest/gtest.h>

#include "level_scene.h"

namespace smb3::levelview::test {
namespace {

using Palette16 = std::array<uint8_t, 16>;

// Two palettes whose sixteen colours all differ, from each other too.
constexpr Palette16 kPaletteA = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                 0x09, 0x0A, 0x0B, 0x0C, 0x11, 0x12, 0x13, 0x14};
constexpr Palette16 kPaletteB = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,
                                 0x29, 0x2A, 0x2B, 0x2C, 0x31, 0x32, 0x33, 0x34};

// The first pixel of sheet n that holds slot s.
struct Point {
    int x, y;
};
Point pixelOfSlot(const level::ChrSheets& chr, int n, int s) {
    for (int y = 0; y < level::kSheetHeight; ++y)
        for (int x = 0; x < level::kSheetWidth; ++x)
            if (chr.at(n, x, y) == s)
                return {x, y};
    return {-1, -1};
}

// Every slot of sheet n shows the colour the palette gives it. Slots 4, 8 and 12
// never occur: colour value 0 stays slot 0 in every band.
void expectSheetColours(const LevelScene& s, int n, const Palette16& p, const char* what) {
    for (int slot = 0; slot < 16; ++slot) {
        if (slot % 4 == 0 && slot != 0)
            continue;
        const Point at = pixelOfSlot(s.graphics.chr, n, slot);
        ASSERT_GE(at.x, 0);
        EXPECT_EQ(s.graphics.gfxo[n].pixel(at.x, at.y), s.nesColours[p[slot]])
            << what << ": sheet " << n << ", slot " << slot;
    }
}

void enter(LevelScene& s, int objectSet, int graphicSet, int header5) {
    s.lvl.objectSet = objectSet;
    s.lvl.header[7] = static_cast<uint8_t>(graphicSet);
    s.lvl.header[5] = static_cast<uint8_t>(header5);
    colourLevelSheets(s.graphics, s.lvl, s.banks, s.pal, s.nesColours, s.view);
}

struct PaletteChoiceCase {
    int objectSet, header5;
    int set, palette; // where the colours must come from
};

TEST(ColorLevel, ColoursBothSheetsAndTheBackgroundWithTheLevelPalette) {
    const PaletteChoiceCase cases[] = {
        {1, 0x1B, 1, 3},  // bits 2-0 of header byte 5
        {14, 0x05, 3, 5}, // the Underground set borrows the palettes of set 3
        {3, 0x05, 3, 5},
        {5, 0xFF, 5, 7},
    };
    for (const PaletteChoiceCase& c : cases) {
        LevelScene s(1);
        for (int set = 0; set < 16; ++set)
            for (int p = 0; p < 8; ++p)
                s.pal.levelPalettes[set][p] = kPaletteB; // the wrong colours
        s.pal.levelPalettes[c.set][c.palette] = kPaletteA;
        enter(s, c.objectSet, kGraphicSet, c.header5);
        EXPECT_EQ(s.view.background(), s.nesColours[0x01]) << "object set " << c.objectSet;
        expectSheetColours(s, kFirstSheet, kPaletteA, "first sheet");
        expectSheetColours(s, kSecondSheet, kPaletteA, "second sheet");
    }
    EXPECT_EQ(levelPaletteSet(14), 3);
    EXPECT_EQ(levelPaletteSet(15), 15);
}

TEST(ColorLevel, EachSheetKeepsTheColoursOfTheLastLevelThatUsedIt) {
    LevelScene s(1);
    s.banks[10] = {4, kSecondSheet};
    const Palette16 a = kPaletteA, b = kPaletteB;
    s.pal.levelPalettes[1][0] = a;
    s.pal.levelPalettes[1][1] = b;

    enter(s, 1, kGraphicSet, 0); // sheets 3 and 20 with palette a
    enter(s, 1, 10, 1);          // sheets 4 and 20 with palette b
    expectSheetColours(s, kFirstSheet, a, "untouched by the second level");
    expectSheetColours(s, 4, b, "second level");
    expectSheetColours(s, kSecondSheet, b, "shared sheet");
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(s.graphics.sheetCache[kFirstSheet][slot], a[slot]);
        EXPECT_EQ(s.graphics.sheetCache[kSecondSheet][slot], b[slot]);
    }
    enter(s, 1, kGraphicSet, 0); // back to the first level
    expectSheetColours(s, kSecondSheet, a, "shared sheet, entered again");
    expectSheetColours(s, 4, b, "the second level's own sheet");
}

TEST(ColorLevel, RepaintsPixelsOfColourNumberZeroEvenWhenRecordedAsPainted) {
    LevelScene s(1);
    Palette16 p = kPaletteA;
    p[5] = 0x00;
    s.pal.levelPalettes[1][kLevelPalette] = p;
    enter(s, 1, kGraphicSet, kLevelPalette);
    // Spoil one pixel of slot 5 (colour number 0) and one of slot 6, then colour the
    // level again with the same palette: only colour number 0 is painted again.
    const Point zero = pixelOfSlot(s.graphics.chr, kFirstSheet, 5);
    const Point other = pixelOfSlot(s.graphics.chr, kFirstSheet, 6);
    const Rgb spoilt = rgb(1, 2, 3);
    s.graphics.gfxo[kFirstSheet].setPixel(zero.x, zero.y, spoilt);
    s.graphics.gfxo[kFirstSheet].setPixel(other.x, other.y, spoilt);
    enter(s, 1, kGraphicSet, kLevelPalette);
    EXPECT_EQ(s.graphics.gfxo[kFirstSheet].pixel(zero.x, zero.y), s.nesColours[0x00]);
    EXPECT_EQ(s.graphics.gfxo[kFirstSheet].pixel(other.x, other.y), spoilt);
}

TEST(ColorLevel, PaintsEverySlotTheFirstTimeAndWhenBothHalvesShareASheet) {
    // Records start at 0, so slots of colour number 0 are painted by the zero rule
    // and all others because they differ.
    LevelScene s(1);
    s.banks[0] = {7, 7};
    Palette16 p = kPaletteA;
    p[0] = 0x00;
    p[9] = 0x00;
    s.pal.levelPalettes[1][2] = p;
    enter(s, 1, 0, 2);
    expectSheetColours(s, 7, p, "one sheet for both halves");
    EXPECT_EQ(s.view.background(), s.nesColours[0x00]);
}

} // namespace
} // namespace smb3::levelview::test
