/*
 * Fills the name tables and checks them by sample and by count. The samples sit mostly at the
 * edges of index ranges, where a range that starts or stops one entry off would show, and the
 * counts of the filler names catch stray entries between the samples.
 */
#include "worldmap/catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace smb3::worldmap {
namespace {

// Each function fills its own table, so all four have to run before a test may look at any name.
Catalogues builtCatalogues() {
    Catalogues c;
    fillTileNames(c);
    fillObjectSetNames(c);
    fillSpriteNames(c);
    fillItemNames(c);
    return c;
}

struct NameCase {
    int index;
    const char* name;
};

// N is taken from the table, so one helper serves tables of different sizes. The index is not
// checked against N; a case must stay below it. A failure prints the index in hexadecimal, as the
// cases are written.
template <size_t N>
void expectNames(const std::array<std::string, N>& names, std::initializer_list<NameCase> cases,
                 const char* what) {
    for (const NameCase& c : cases)
        EXPECT_EQ(names[c.index], c.name) << what << " 0x" << std::hex << c.index;
}

TEST(Catalogues, NameMapTilesBandByBand) {
    const Catalogues c = builtCatalogues();
    // The blank squares counted below add up as 2 single ones, 42 in 16-3F, 21 in 6B-7F and 20 in
    // EC-FF, which makes 85.
    expectNames(c.tileNames,
                {{0x00, "Mario Finished Stage (white)"},
                 {0x01, "Luigi Finished Stage (white)"},
                 {0x02, "Blank square"},
                 {0x03, "Level 1"},
                 {0x0C, "Level 10"},
                 {0x15, "Level 9 (weird)"},
                 {0x16, "Blank square"},
                 {0x3F, "Blank square"},
                 {0x40, "Mario Finished Stage (yellow)"},
                 {0x42, "Ground"},
                 {0x66, "Road connector, horizontal road (B)"},
                 {0x6A, "Weird fortress"},
                 {0x6B, "Blank square"},
                 {0x7F, "Blank square"},
                 {0x80, "Mario Finished Stage (green)"},
                 {0xA0, "Water (all corners)"},
                 {0xBF, "Water pond"},
                 {0xC0, "Mario Finished Stage (red)"},
                 {0xC3, "Clouds (bottom) (A)"},
                 {0xC4, "Clouds (bottom) (A)"},
                 {0xD7, "Ground"},
                 {0xD8, "Blank square"},
                 {0xDC, "Road connector, horizontal road (B)"},
                 {0xEB, "Fortress (B)"},
                 {0xEC, "Blank square"},
                 {0xFE, "Blank square"},
                 {0xFF, "Blank square"}},
                "tile");
    // 0x02, 0xD8 and the ranges 16-3F, 6B-7F, EC-FF.
    EXPECT_EQ(std::count(c.tileNames.begin(), c.tileNames.end(), "Blank square"), 85);
}

TEST(Catalogues, NameEveryObjectSet) {
    const Catalogues c = builtCatalogues();
    // The position in the list is the object set's number, from 0 for the world map to 15 for the
    // spade bonus. Comparing the whole array also catches two names that changed places.
    const std::array<std::string, 16> expected = {
        "World map", "Plain",    "Fortress",    "Hills",      "Sky",  "Pirhana plant",
        "Water",     "Mushroom", "Pipe",        "Desert",     "Ship", "Giant",
        "Ice",       "Clouds",   "Underground", "Spade bonus"};
    EXPECT_EQ(c.objectSetNames, expected);
}

TEST(Catalogues, NameMapSpritesAndCallTheRestCrashing) {
    const Catalogues c = builtCatalogues();
    expectNames(c.spriteNames,
                {{0x00, "Ship start point (or nothing when unused)"},
                 {0x01, "Help!"},
                 {0x07, "Pirhana plant"},
                 {0x08, "xx's and half N-Spade (weird)"},
                 {0x10, "Boat"},
                 {0x11, "Crashes game"},
                 {0xFF, "Crashes game"}},
                "sprite");
    // 0x11 to 0xFF is 0xFF - 0x11 + 1 = 0xEF entries, so none of the 17 sprites below 0x11 may
    // carry this name.
    EXPECT_EQ(std::count(c.spriteNames.begin(), c.spriteNames.end(), "Crashes game"), 0xEF);
}

TEST(Catalogues, NameItemsAndWarnAboutTheRest) {
    const Catalogues c = builtCatalogues();
    expectNames(c.itemNames,
                {{0x00, "Nothing"},
                 {0x07, "Cloud (level skip)"},
                 {0x08, "P wing"},
                 {0x0D, "Music box"},
                 {0x0E, "Can crash game when used (weird)"},
                 {0xFF, "Can crash game when used (weird)"}},
                "item");
    // 0x0E to 0xFF is 0xF2 entries; the 14 items from 0x00 to 0x0D must have names of their own.
    EXPECT_EQ(
        std::count(c.itemNames.begin(), c.itemNames.end(), "Can crash game when used (weird)"),
        0xF2);
}

} // namespace
} // namespace smb3::worldmap
