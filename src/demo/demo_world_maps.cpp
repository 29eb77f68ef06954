/*
 * Holds the nine demo worlds as a constant table and hands it out through worldPlans. Each plan
 * gives the number of screens, the map drawn as nine text rows with one character per square, the
 * level areas for its panels, and the map sprites. Pictures and lists depend on each other: a
 * digit in the rows goes with a level in the list of ten. A compile-time check compares the row
 * widths with the screen count, so a row that is too short or too long stops the build before an
 * image can be made.
 */
#include <algorithm>
#include <array>
#include <string>

#include "demo/demo_worlds.h"

namespace smb3::demo {

namespace {

using enum LevelId;

// The nine worlds. Legend: . ground, , sand, # ground (B), ^ hills, T palm tree,
// R rock, w flower, I ice, x skull, f fire; roads - | + (A) and _ : % (B); = and !
// bridges across water ~ (its banks are worked out from the land around it);
// S start point, 1-9 and 0 level panels, F fortress, C c castle top and bottom,
// H mushroom house, P pipe, p pirhana plant, y pyramid, t tower, q hand trap,
// L locked door, D boat dock, W X Y Z Bowser's castle, a b e g j l n clouds.
// clang-format off
constexpr std::array<WorldPlan, 9> kWorlds = {{
    // World 1
    {1,
     {"^^^^^TT^^^^^^^^^",
      "^......T....~~~^",
      "^.S-1-2-+...~~~^",
      "^.......|...~~~^",
      "^.H-3-+-F...~~.^",
      "^.....|......^.^",
      "^.T...4-5-+..C.^",
      "^.R.......+--c.^",
      "^^TT^^^^^^^^TT^^"},
     {PlainBusy, Hills1, Plain2, Underground1, Plain3, None, None, None, None, None},
     {Fortress1, None, None},
     Ship1, Mushroom, None, None, None, None, None,
     {{{3, 3, 2, 10}, {3, 2, 6, 4}, {1, 0, 5, 13}}}},
    // World 2
    {2,
     {"^^^,,,T,,,,,,^^^^,,,,,,,T,,,,^^^",
      "^,,,,,,,,~~~,,,,,,,,^^,,,,,,,,,^",
      "^,S-1-2-+~~~,,P-3-+,,,,,y-4-+,,^",
      "^,,,,,,,|~~~,,|,,,|,,,,,|,,,|,,^",
      "^,,,,,,,F===+-+,,,6-5-+-+,,,F,,^",
      "^,,,,,,,|~~~,,,,,,|,,,,,,,,,|,C^",
      "^,H-----+~~~,,T,,,H,,,,,,,,,+-c^",
      "^,,,^^,,,~~~,,,,,,,,,,,T,,,,,,,^",
      "^,,,,,,,,~~~,,T,,,,,,,,,,,,,,,,^"},
     {Desert1, Plain2, Pirhana1, Hills2, Underground2, Desert1, None, None, None, None},
     {Fortress1, Fortress2, None},
     Ship1, Mushroom, Pipe1, None, Desert1, None, None,
     {{{4, 5, 4, 16}, {3, 6, 6, 22}, {6, 4, 2, 20}, {1, 0, 4, 30}, {10, 0, 7, 6}}}},
    // World 3
    {3,
     {"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
      "~..T......~~~~~~~~~~........T.~~~~.........~~~~~",
      "~.S-1-+...~~~~~~~......6-H....~~~~....9-F..~~~~~",
      "~.....|......~~~~......|......~~~~....|......R.~",
      "~.H-2-+-3---+====+-F-4-+-5---+====+-8-+-0-+....~",
      "~...|........~~~~....|........~~~~........|C...~",
      "~...P.....T..~~~~....7...~~~~.~~~~........+c...~",
      "~.......~~~~~~~~~...^....~~~~.~~~~~~~~......T..~",
      "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
     {Water1, Water2, Plain3, Clouds1, Hills1, Water1, Pirhana1, Plain2, Water2, Underground1},
     {Fortress1, Fortress2, None},
     Ship1, Mushroom, Pipe1, None, None, None, None,
     {{{16, 0, 7, 14}, {3, 1, 3, 28}, {5, 8, 5, 38}, {11, 0, 1, 7}, {1, 0, 4, 44}}}},
    // World 4
    {2,
     {"^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
      "^....................~~~~~.C...^",
      "^.S-1-+-2-+...T......~~~~~.c.R.^",
      "^.....|...|..........~~~~~.|...^",
      "^.H-3-+...F-+---+-5-+...+--+...^",
      "^.........~~!~~~....|...|......^",
      "^...TT....~~!~~~....6-F-+-H....^",
      "^...........+-4-P.........T....^",
      "^^TT^^^^^^^^^^^^^^^^^^^^^^^TT^^^"},
     {Giant1, PlainBusy, Pirhana1, Water1, Giant1, Hills2, None, None, None, None},
     {Fortress1, Fortress2, None},
     Ship1, Mushroom, PipeRoom, None, None, None, None,
     {{{5, 6, 6, 8}, {4, 3, 2, 16}, {2, 0, 1, 29}, {1, 0, 0, 27}}}},
    // World 5
    {2,
     {"^^^^^^^^^^^^^^^^abbbbbbbbbbbbbbe",
      "^...............##########C####n",
      "^..^^.....+-t-+.####5_F###c####n",
      "^.........|...|.####:#####:####n",
      "^.....+-2-+...+-%_3_%_4_%_%####n",
      "^.....|.........########:######n",
      "^.S-1-+.....R...########%_H##T#n",
      "^........T......###############n",
      "^^TT^^^^^^^^^^^^gjjjjjjjjjjjjjjl"},
     {Sky1, Clouds1, Plain2, Sky1, Clouds1, None, None, None, None, None},
     {Fortress2, None, None},
     Ship1, Mushroom, None, None, None, Sky1, None,
     {{{4, 7, 2, 7}, {6, 9, 6, 20}, {9, 0, 7, 4}, {1, 0, 0, 26}}}},
    // World 6
    {3,
     {"^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
      "^.......~~~~~~.............~~~......~~~~~~.....^",
      "^.S-1-+.~~~~~~.I..6.......F~~~II....~~~~~~...R.^",
      "^.....|.~~~~~~....|.......|~~~......~~~~~~C....^",
      "^.H-2-+-3-+.......+-F-+-7-+===+-8-+-+-0-+.c....^",
      "^.........|.......|.~~~~~~~~~~..|...|...|.|....^",
      "^.II......F-4-+-5-+.~~~~~~~~~~..9-F-+...+-+.I..^",
      "^.............I.....~~~~~~~~~~.................^",
      "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
     {Ice1, Underground2, Water2, Ice1, Clouds1, Ice1, Hills2, Underground1, Ice1, Water2},
     {Fortress1, Fortress2, Fortress1},
     Ship1, Mushroom, Pipe1, None, None, None, None,
     {{{6, 4, 2, 16}, {3, 11, 6, 30}, {9, 0, 7, 30}, {5, 10, 2, 34}, {1, 0, 2, 42}}}},
    // World 7
    {2,
     {"^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
      "^..TT.......~~~~~~~~.......C...^",
      "^.....+-pPw.~~~~~~~~.H...+-c...^",
      "^.....|............|.|...|...R.^",
      "^.S-1-+-P-2--p-+-4-+-+-6-+.....^",
      "^.....|...|....|......~~~!~~~~.^",
      "^.ww..3-P-+....F-5....~~~!~~~~.^",
      "^........................+-PP..^",
      "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
     {Pipe1, Pirhana1, Water2, Pipe1, Plain3, Pirhana1, None, None, None, None},
     {Fortress2, None, None},
     Ship1, Mushroom, Pipe1, Pirhana1, None, None, None,
     {{{7, 2, 3, 14}, {7, 3, 6, 12}, {3, 12, 2, 23}, {1, 0, 0, 27}}}},
    // World 8
    {4,
     {"^^^^^^^^^^^^^^^^^^^^x^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
      "^.............~~~.......................~~~~~~~~........ff.....^",
      "^.........3-+-===-+-4-+-q-+.........x...~~~~~~~~....+-9-+-0....^",
      "^.........|...~~~.........|.............~~~~~~~~....|.....|.WX.^",
      "^.D-P-+-F-+...~~~.........L-5-+-F-+-7-+.........+-F-+.....+-YZ.^",
      "^...xx|...|...~~~.............|...|...|.........|..............^",
      "^.S-1-+-2-+...~~~.............q-6-+...+-----+-8-+...ffffff.....^",
      "^.............~~~...ff......................x.......ffffff.....^",
      "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
     {Ship1, Desert1, Giant1, Fortress2, Underground1, Sky1, Ice1, Water1, Plain3, Ship1},
     {Fortress2, Fortress1, None},
     Fortress2, Mushroom, Pipe1, None, None, None, Underground2,
     {{{14, 0, 1, 6}, {13, 0, 2, 42}, {15, 0, 5, 20}, {12, 0, 7, 24}, {2, 0, 3, 36},
       {11, 0, 7, 4}, {8, 13, 5, 56}, {1, 0, 2, 61}}}},
    // World 9
    {1,
     {"^^^^^^^^^^^^^^^^",
      "^..............^",
      "^.S-+-P-P-P-P..^",
      "^...|..........^",
      "^...+-P-P-P-P..^",
      "^..............^",
      "^.T..........T.^",
      "^..............^",
      "^^^^^^^^^^^^^^^^"},
     {None, None, None, None, None, None, None, None, None, None},
     {None, None, None},
     None, None, None, None, None, None, None,
     {}},
}};
// clang-format on

constexpr bool rowsSpanTheScreens(const WorldPlan& w) {
    // One screen is 16 squares wide and length leaves out the terminating zero, so a one-screen
    // world needs rows of 16 characters, World 3 with its three screens 48 and World 8 with four
    // 64. A single row that differs, shorter or longer, makes the result false. To widen a world,
    // raise its screen count and lengthen all nine rows by 16 characters in the same change.
    return std::all_of(w.rows.begin(), w.rows.end(), [&w](const char* row) {
        return std::char_traits<char>::length(row) == static_cast<size_t>(16 * w.screens);
    });
}
// The check looks at widths alone; other rules of the table are kept by hand. S stands in column 2
// in every world, as DemoWorld::startRow expects. The first level list names as many levels as the
// rows have digit squares, with None in the rest: World 1 has digits 1 to 5 and five levels, World
// 3 uses all ten. No world lists more sprites than the nine slots of DemoWorld::sprites; World 8
// comes closest with eight.
static_assert(std::all_of(kWorlds.begin(), kWorlds.end(), rowsSpanTheScreens),
              "every map row covers all screens of its world");

} // namespace

// The index is the world number less one: World 1 is at 0 and World 9 at 8, the order of
// DemoDescription::worlds. A plan carries no number of its own, so moving an entry changes the
// world it stands for. The span points at a table with static storage, so nothing is copied and it
// stays valid for the whole run. World 9 differs from the rest: it names no level and lists no
// sprites, and its eight P squares match the destination worlds 1 to 8 of DemoPointer::destWorld.
std::span<const WorldPlan> worldPlans() {
    return kWorlds;
}

} // namespace smb3::demo
