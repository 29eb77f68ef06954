/*
 * Tests the key help and the key table of the editing modes. The help is checked as one full text
 * for the pointers mode and by title and sample lines for four others; a walk over the table then
 * confirms that its rows can be reached by their keys. Wording and column layout are compared
 * exactly, so changing a description checked here means changing it in both places.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/key_help.h"
#include "edit/key_table.h"

using namespace smb3;
using namespace smb3::edit;

namespace {

// Compares whole lines: key, main keyboard key and description have to match together, so the
// right key with other wording counts as not listed.
bool listed(const std::vector<HelpLine>& lines, const HelpLine& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(KeysText, ShowsTheMapPointersModeInColumns) {
    // The headings are wider than the entries in this mode: 12 and 13 characters, with two spaces
    // after them, put the columns at 0, 14 and 29. A key without a main keyboard twin leaves the
    // middle column blank.
    EXPECT_EQ(keysText(game::kMapPointersMode),
              "Map Pointers mode\n"
              "\n"
              "Key or mouse  Main keyboard  Does\n"
              "Up                           select the previous pointer\n"
              "Down                         select the next pointer\n"
              "Keypad 8      8              move the pointer up\n"
              "Keypad 2      2              move the pointer down\n"
              "Keypad 4      4              move the pointer left\n"
              "Keypad 6      6              move the pointer right\n"
              "Enter         Return         edit where the pointer leads\n"
              "Space                        enter the pointer's level\n"
              "Left                         scroll a column left\n"
              "Right                        scroll a column right\n"
              "H                            offsets with/without the 16-byte header\n"
              "P                            Map Editing mode\n"
              "E                            Map Sprites mode\n"
              "Page Up                      previous world\n"
              "Page Down                    next world\n"
              "S                            show or hide the level sheets\n"
              "Click                        select the pointer on the square\n"
              "Drag                         move the selected pointer\n"
              "Wheel                        scroll a column left or right\n"
              "Shift+Wheel                  scroll a screen left or right\n");
}

TEST(KeysText, EachModeHasItsTitleKeysAndMouse) {
    struct Case {
        int mode;
        const char* title;
        // An empty second field means that there is no main keyboard form, as with the mouse
        // actions.
        HelpLine key, otherKey, mouse;
    };
    const Case cases[] = {
        {0,
         "Map Editing mode\n\n",
         {"Keypad .", ".", "pick the tile under the cursor"},
         {"Shift+Left", "", "scroll a screen left"},
         {"Right click", "", "pick the square's tile"}},
        {4,
         "Map Sprites mode\n\n",
         {"Shift+Keypad -", "Shift+-", "previous item"},
         {"Keypad *", "]", "sprite type 16 on"},
         {"Right drag", "", "move the sprite pixel by pixel"}},
        {2,
         "Object Editing mode\n\n",
         {"Shift+Keypad +", "Shift+=", "longer (a 4-byte object)"},
         {"B", "", "go to the next area"},
         {"Shift+Wheel", "", "scroll a column left or right"}},
        {3,
         "Enemy Editing mode\n\n",
         {"Keypad /", "[", "enemy type 16 back"},
         {"Esc", "", "stop placing, else select one of several, else back to the map"},
         {"Click", "", "select the enemy there (else the object)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A backward search from position 0 can match at the very start or not at all, so a result
        // of 0 means that the text begins with the title.
        EXPECT_EQ(keysText(c.mode).rfind(c.title, 0), 0u);
        const auto lines = keyHelp(c.mode);
        EXPECT_TRUE(listed(lines, c.key));
        EXPECT_TRUE(listed(lines, c.otherKey));
        EXPECT_TRUE(listed(lines, c.mouse));
    }
}

TEST(KeyTable, EveryListedKeyReachesItsOwnRowInBothForms) {
    // A row hidden behind an earlier one would be listed but never act.
    for (const int mode : {0, 1, 2, 3, 4}) {
        const ModeKeys& keys = *keysOfMode(mode);
        // The shared rows are looked up through the same keys as the mode's own, so a shared row
        // hidden behind one of the mode's rows is caught too.
        for (const std::span<const KeyRow> rows : {keys.rows, keys.sharedRows}) {
            // Rows are taken by reference because the lookup's result is compared by address. A
            // copy would fail the check, and so does an equal row found earlier in the table.
            for (const KeyRow& row : rows) {
                SCOPED_TRACE(std::to_string(mode) + ": " + row.does);
                // The lookup needs a modifier state that the row accepts. Held and Shift rows are
                // both asked for with kShift, so a Held row is checked in that state alone.
                const int shift = row.mods == Mods::Ctrl                              ? kCtrl
                                  : row.mods == Mods::Held || row.mods == Mods::Shift ? kShift
                                                                                      : 0;
                EXPECT_EQ(findKeyRow(keys, row.keys.key, shift), &row);
                // 0 marks a row without a main keyboard form, which leaves no second key to look
                // up.
                if (row.keys.mainKey != 0) {
                    EXPECT_EQ(findKeyRow(keys, row.keys.mainKey, shift), &row);
                }
            }
        }
    }
}
