#include <gtest/gtest.h>

#include "game/header_fields.h"

using namespace smb3::game;

namespace {

// A header whose every field holds a value of its own: bytes 0-8 as the image stores
// them, and the value each field reads from them.
const HeaderBytes kHeader = {0x34, 0x12, 0x78, 0x56, 0xB5, 0xDE, 0xA7, 0x6E, 0x9C};

struct FieldCase {
    HeaderField field;
    int value;
};

constexpr FieldCase kFields[] = {
    {HeaderField::NextObjects, 0x1234},
    {HeaderField::NextEnemies, 0x5678},
    {HeaderField::StartY, 5},
    {HeaderField::Bit4_4, 1},
    {HeaderField::Length, 5},
    {HeaderField::Bit5_7, 1},
    {HeaderField::StartX, 2},
    {HeaderField::EnemyPalette, 3},
    {HeaderField::LevelPalette, 6},
    {HeaderField::PipesStayIn, 1},
    {HeaderField::Scrolling, 2},
    {HeaderField::NextObjectSet, 7},
    {HeaderField::StartAction, 3},
    {HeaderField::GraphicSet, 14},
    {HeaderField::Time, 2},
    {HeaderField::Bit8_5, 0},
    {HeaderField::Bit8_4, 1},
    {HeaderField::Music, 12},
};

} // namespace

TEST(HeaderFields, EachFieldReadsItsOwnBits) {
    for (const FieldCase& c : kFields)
        EXPECT_EQ(headerField(kHeader, c.field), c.value) << headerFieldPlace(c.field).name;
}

TEST(HeaderFields, SettingEveryFieldFromZeroGivesTheBytesBack) {
    HeaderBytes h{};
    for (const FieldCase& c : kFields)
        setHeaderField(h, c.field, c.value);
    EXPECT_EQ(h, kHeader);
}

TEST(HeaderFields, AValueIsCutToItsFieldAndTheOtherBitsStay) {
    HeaderBytes h = kHeader;
    setHeaderField(h, HeaderField::StartX, 7); // two bits wide: 3
    EXPECT_EQ(h[5], 0xFE);
    setHeaderField(h, HeaderField::NextEnemies, 0x1ABCD); // sixteen bits
    EXPECT_EQ(h[2], 0xCD);
    EXPECT_EQ(h[3], 0xAB);
    EXPECT_EQ(h[4], kHeader[4]);
    EXPECT_EQ(levelColumns(h), 96); // length 5: 16 * 6 columns
}
