/*
 * Drives the palette of object and enemy kinds through replay scripts, from choosing a kind to
 * placing, copying and pasting records. One long script makes the edits in turn and the checks
 * look for fragments of its output, so a step added in the middle can shift the later values.
 * Refused commands are run one script at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay_fixture.h"

using smb3::test::ReplayFixture;

namespace {

bool holds(const std::string& out, const std::string& part) {
    return out.find(part) != std::string::npos;
}

} // namespace

// The level of world 1's first map pointer, entered: the view at column 0, row 12.
TEST(PaletteReplay, PicksPlacesCopiesAndPastes) {
    ReplayFixture f;
    ASSERT_EQ(f.run("key 80\nkey 32\nprint palette\nmenu objpalette\npalette pick 1 13\n"
                    "key 65 2\nkey 46\nprint lvlObjUsed\ndown 1 0 40 40\nprint selection\n"
                    "print objX 0\nprint objY 0\nprint objType 0\nprint lvlObjUsed\n"
                    "menu copy\nprint clipboard\n"
                    "clipboard {\"objects\": [{\"bank\": \"0x0\", \"type\": \"0x07\", \"x\": 5, "
                    "\"y\": 3},\\n {\"bank\": 0, \"type\": 7, \"x\": 4, \"y\": 4}]}\n"
                    "print clipboard\nmove 0 0 200 8\nmenu paste\nprint selection\n"
                    "print objX 2\nprint objY 2\nprint lvlObjUsed\nprint palette\n"
                    "palette pick 1 13\nprint palette\nkey 32\npalette pick 72\nprint palette\n"),
              0)
        << f.err;
    const std::string& o = f.out;
    EXPECT_TRUE(holds(o, "palette: visible 0 | chosen none\nlvlObjUsed: 1\n")) << o;
    // With the view at row 12, pixel (40, 40) is column 2 and row 12 + 2 = 14. Types are chosen in
    // hex and printed here in decimal, so 13 comes back as 19.
    EXPECT_TRUE(holds(o, "selection: 0\nobjX[0]: 2\nobjY[0]: 14\nobjType[0]: 19\n"
                         "lvlObjUsed: 4\n"));
    EXPECT_TRUE(holds(o, "clipboard: {\"objectSet\": \"0x1\", \"objects\": [\n"
                         "clipboard:   {\"bank\": \"0x1\", \"type\": \"0x13\", \"x\": \"0x02\", "
                         "\"y\": \"0x0E\"}\n"
                         "clipboard: ]}\n"));
    EXPECT_TRUE(holds(o, "clipboard: {\"objects\": [{\"bank\": \"0x0\", \"type\": \"0x07\", "
                         "\"x\": 5, \"y\": 3},\nclipboard:  {\"bank\": 0, \"type\": 7, \"x\": 4, "
                         "\"y\": 4}]}\n"));
    // The pasted group keeps its shape, its top left at the mouse's block, column 12, row 12. That
    // corner is (4, 3) in the clipboard, so the second record, (4, 4), lands on (12, 13). Two
    // records of 3 bytes take the list from 4 to 10.
    EXPECT_TRUE(holds(o, "selection: 1 2\nobjX[2]: 12\nobjY[2]: 13\nlvlObjUsed: 10\n"
                         "palette: visible 1 | chosen 1 13\nentry: 0 00\nentry: 0 01\n"));
    EXPECT_TRUE(holds(o, "entry: 0 0F\nentry: 0 12\nentry: 0 22\n"));
    // Choosing the chosen kind again stops placing.
    EXPECT_TRUE(holds(o, "entry: 6 F2\npalette: visible 1 | chosen none\n"));
    EXPECT_TRUE(holds(o, "palette: visible 1 | chosen 72\nentry: 00 Nothing (?)\n"));
    EXPECT_TRUE(holds(o, "entry: 72 Goomba\n"));
    // Enemy entries have no bank before the type, so this looks at the enemy list alone.
    EXPECT_FALSE(holds(o, "entry: FF"));
}

TEST(PaletteReplay, BadPaletteCommandsAreRefused) {
    struct Case {
        const char* script;
    };
    const Case cases[] = {
        {"key 80\nkey 32\npalette pick 13\n"},         // an object needs its bank
        {"key 80\nkey 32\npalette pick 8 13\n"},       // banks 0-7
        {"key 80\nkey 32\nkey 32\npalette pick FF\n"}, // FF ends the enemy list
        {"palette length 100\n"},
        {"palette\n"},
    };
    for (const Case& c : cases) {
        ReplayFixture f;
        EXPECT_EQ(f.run(c.script), 1) << c.script;
        EXPECT_TRUE(holds(f.err, "palette needs pick BANK TYPE")) << c.script << f.err;
    }
}
