// Worlds read from an image as values and put back with Save's writes.
#include <gtest/gtest.h>

#include "script_fixture.h"
#include "support/documented_offsets.h"
#include "support/image_bytes.h"

namespace smb3::script::test {
namespace {

using smb3::test::kPointerCountOfs;
using smb3::test::kWorldLayoutOfs;

TEST(ScriptWorlds, ReadTheLayoutPointersAndSpritesTheImageHolds) {
    ScriptFixture f;
    Image image = f.open();
    const auto w = image.world(1);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w->screens, 1);
    EXPECT_EQ(w->tiles[0], smb3::test::bytesAt(f.original, kWorldLayoutOfs[1], 16));
    // The rows follow each other with 16 tiles per screen, so in a world of one screen row 8
    // starts 8 x 16 = 128 bytes in.
    EXPECT_EQ(w->tiles[8], smb3::test::bytesAt(f.original, kWorldLayoutOfs[1] + 128, 16));
    ASSERT_EQ(w->pointers.size(), 8u);
    // Pointer 0: row nibble 4 (row 2) with object set 1, column 4, the level at 0x1E010
    // (0xA000 + 0x14000 + 0x10) and its enemies at 0xC100 (0xC0F0 + 0x10).
    const worldmap::MapPointer first{0xC100, 0x1E010, 2, 1, 4, 0};
    EXPECT_EQ(w->pointers[0], first);
    EXPECT_EQ(f.original[kPointerCountOfs[1] + 1], 0x41);
    ASSERT_EQ(w->sprites.size(), 9u);
    EXPECT_EQ(w->sprites[0], (worldmap::MapSprite{160, 64, 3, 3, 0}));
    // World 9 can be read as a world although its pointers lead to no levels; its sprite list is
    // just empty.
    EXPECT_TRUE(image.world(9)->sprites.empty());
}

TEST(ScriptWorlds, PutWritesTheTilesAndPointersSortedAsSaveDoes) {
    ScriptFixture f;
    Image image = f.open();
    auto w = image.world(1);
    w->tiles[3][5] = 0x5A;
    std::swap(w->pointers[0], w->pointers[1]); // Save sorts them back: no pointer byte changes
    ASSERT_FALSE(image.put(*w).has_value());
    std::vector<uint8_t> expected = f.original;
    // Row 3, column 5 of a one-screen world is 3 x 16 + 5 = 53 bytes into the layout. No other
    // byte may differ, so the swapped pointers must leave no trace.
    expected[kWorldLayoutOfs[1] + 3 * 16 + 5] = 0x5A;
    EXPECT_EQ(image.bytes().bytes(), expected);
}

TEST(ScriptWorlds, PutRefusesAnotherShapeNamingTheField) {
    // A list with another number of records is refused as Room, because the image's counts are
    // fixed; a wrong row length or a bad value is refused as Value. The last message says objects
    // where the member is called objectOfs.
    const struct {
        const char* what;
        // A plain function pointer is enough as long as no lambda here captures anything.
        void (*change)(World&);
        FailureKind kind;
        const char* message;
    } cases[] = {
        {"a pointer fewer", [](World& w) { w.pointers.pop_back(); }, FailureKind::Room,
         "pointers: world 1 of the image has 8, not 7, and a world keeps its number"},
        {"a sprite more", [](World& w) { w.sprites.push_back({}); }, FailureKind::Room,
         "sprites: world 1 of the image has 9, not 10, and a world keeps its number"},
        {"a row shorter", [](World& w) { w.tiles[2].pop_back(); }, FailureKind::Value,
         "tiles[2]: a row of 1 screens holds 16 tiles, not 15"},
        {"the end byte", [](World& w) { w.tiles[4][7] = 0xFF; }, FailureKind::Value,
         "tiles[4][7]: FF would end the layout there"},
        {"an object offset outside the set's reach",
         [](World& w) { w.pointers[3].objectOfs = 0x10; }, FailureKind::Value,
         "pointers[3].objects: 0x10 is not between 0x14010 and 0x2400F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new image, so no change carries over into the next.
        ScriptFixture f;
        Image image = f.open();
        auto w = image.world(1);
        w->tiles[0][0] = 0x5A; // would be written too, if the rest could be
        c.change(*w);
        const Refusal refusal = image.put(*w);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->kind, c.kind);
        EXPECT_EQ(refusal->message, c.message);
        // The valid change of tile 0,0 has to be missing as well: put takes the whole world or
        // nothing.
        EXPECT_EQ(image.bytes().bytes(), f.original);
    }
}

} // namespace
} // namespace smb3::script::test
