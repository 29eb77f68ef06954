/*
 * Fills a table that gives the text shown for each enemy type number. The names sit in a constant
 * array in which a row's position is its type, so the hex numbers beside the rows are only a
 * reading aid and the order carries the meaning. initEnemyNames copies these rows into the
 * caller's table, gives the types past them a common text, and last sets the entry for the
 * end-of-list marker. Several types share a name, so a name can't be used to find its type again.
 */
#include "level/enemy_names.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "level/level_data.h"

namespace smb3::level {

namespace {

// Names of enemy types 00-D6, in order. Texts are shown as they stand, odd ones
// included (an unclosed parenthesis at 3B, repeated names at different types).
constexpr std::string_view kNamedEnemies[] = {
    "Nothing (?)",                                                     // 00
    "Weird thing, can slip on",                                        // 01
    "Makes you bounce",                                                // 02
    "Nothing (?)",                                                     // 03
    "Weird thing that moves and falls",                                // 04
    "Weird thing, makes you bounce when hit",                          // 05
    "Green note block (weird)",                                        // 06
    "Entrance to secret mushroom house when behind scenery",           // 07
    "Hidden door",                                                     // 08
    "Ship anchor",                                                     // 09
    "Weird thing, can be pushed",                                      // 0A
    "1-UP mushroom",                                                   // 0B
    "Star",                                                            // 0C
    "Mushroom",                                                        // 0D
    "World boss",                                                      // 0E
    "Nothing (?)",                                                     // 0F
    "Nothing (?)",                                                     // 10
    "Nothing (?)",                                                     // 11
    "Nothing (?)",                                                     // 12
    "Nothing (?)",                                                     // 13
    "Nothing (?)",                                                     // 14
    "Nothing (?)",                                                     // 15
    "Nothing (?)",                                                     // 16
    "Spiny cheep-cheep",                                               // 17
    "Bowser",                                                          // 18
    "Fire Flower",                                                     // 19
    "0010, disappears when hit (weird)",                               // 1A
    "Green note block (weird)",                                        // 1B
    "Mushroom",                                                        // 1C
    "Nothing (?)",                                                     // 1D
    "Leaf",                                                            // 1E
    "Vine (grows up)",                                                 // 1F
    "Nothing (?)",                                                     // 20
    "Flashing mushroom",                                               // 21
    "Flashing flower",                                                 // 22
    "Flashing star",                                                   // 23
    "Cloud platform (moves left)",                                     // 24
    "World Pipe way pointer",                                          // 25
    "Wood platform (still, moves right when you step on it)",          // 26
    "Wood platform (moves left and right)",                            // 27
    "Wood platform (moves up and down)",                               // 28
    "Spike",                                                           // 29
    "Moving Ptooie",                                                   // 2A
    "Kuribo's Goomba",                                                 // 2B
    "Cloud platform (moves left, slower)",                             // 2C
    "Boss Bass (surface, jumps out of water)",                         // 2D
    "Block platform (moves up when you step on it)",                   // 2E
    "Boo Buddy",                                                       // 2F
    "Hot Foot",                                                        // 30
    "Top Stretch",                                                     // 31
    "Bottom Stretch",                                                  // 32
    "Nipper Plant",                                                    // 33
    "Toad and Mushroom House message",                                 // 34
    "Exit and finish level",                                           // 35
    "Wood platform (moves left, falls when you step on it)",           // 36
    "Wood platform (moves left and right, slower)",                    // 37
    "Wood platform (moves up and down, slower)",                       // 38
    "Walking nipper plant",                                            // 39
    "Block platform (falls when you step on it)",                      // 3A
    "Surface cheep-cheep (swims on surface",                           // 3B
    "Wired platform",                                                  // 3C
    "Nipper plant, spits fire",                                        // 3D
    "Wood platform, floats on water",                                  // 3E
    "Dry Bones",                                                       // 3F
    "Buster Beetle",                                                   // 40
    "Goal card",                                                       // 41
    "Jumping cheep-cheep (3 jumps)",                                   // 42
    "Jumping cheep-cheep (2 jumps)",                                   // 43
    "Wooden platform (still, falls when you step on it)",              // 44
    "Hot Foot (walks around a bit more)",                              // 45
    "Ptooie",                                                          // 46
    "Nothing (?)",                                                     // 47
    "Baby cheep-cheep",                                                // 48
    "Background cloud",                                                // 49
    "Magic ball (fake)",                                               // 4A
    "Boom Boom",                                                       // 4B
    "Flying Boom Boom",                                                // 4C
    "Makes explosion star appear when you die (weird)",                // 4D
    "Nothing (?)",                                                     // 4E
    "Jumping Chomp head (runs away)",                                  // 4F
    "Bob-omb (going to explode)",                                      // 50
    "Double rotodisc (rotate left)",                                   // 51
    "Treasure chest",                                                  // 52
    "Podoboo",                                                         // 53
    "Block (weird)",                                                   // 54
    "Bob-omb",                                                         // 55
    "Leftward Pirhana plant",                                          // 56
    "Rightward Pirhana plant",                                         // 57
    "Fire chomp",                                                      // 58
    "Fire snake",                                                      // 59
    "Single rotodisc (rotate right)",                                  // 5A
    "Single rotodisc (rotate left)",                                   // 5B
    "Instantly broken brick",                                          // 5C
    "Tornado",                                                         // 5D
    "Double rotodisc (rotate both ways, start at left)",               // 5E
    "Double rotodisc (rotate both ways, start at top)",                // 5F
    "Double rotodisc (rotate right)",                                  // 60
    "Bloober (with small bloobers)",                                   // 61
    "Bloober",                                                         // 62
    "Big Bertha (underwater)",                                         // 63
    "Surface cheep-cheep (jumps out of water)",                        // 64
    "Upward current",                                                  // 65
    "Downward current",                                                // 66
    "Lava Lotus",                                                      // 67
    "Upside-down Buzzy Beetle",                                        // 68
    "Upside-down Spiny",                                               // 69
    "Bloober Nanny",                                                   // 6A
    "Pile-Driver micro Goomba",                                        // 6B
    "Green Koopa Troopa",                                              // 6C
    "Red Koopa Troopa",                                                // 6D
    "Green Koopa Paratroopa (bounces)",                                // 6E
    "Red Koopa Paratroopa",                                            // 6F
    "Buzzy beetle",                                                    // 70
    "Spiny",                                                           // 71
    "Goomba",                                                          // 72
    "Para-Goomba",                                                     // 73
    "Para-Goomba (with micro-Goombas)",                                // 74
    "Bowser's fireball",                                               // 75
    "Falling cheep-cheep",                                             // 76
    "Green Cheep-cheep",                                               // 77
    "Bullet Bill (still)",                                             // 78
    "Missile Bill",                                                    // 79
    "Giant green Koopa Troopa",                                        // 7A
    "Giant red Koopa Troopa",                                          // 7B
    "Giant Goomba",                                                    // 7C
    "Giant green Pirhana plant",                                       // 7D
    "Giant green Koopa Paratroopa",                                    // 7E
    "Giant red Pirhana plant",                                         // 7F
    "Green Koopa Paratroopa (flies)",                                  // 80
    "Hammer brother",                                                  // 81
    "Boomerang brother",                                               // 82
    "Lakitu",                                                          // 83
    "Red Spiny egg",                                                   // 84
    "Green Spiny egg",                                                 // 85
    "Sledge brother",                                                  // 86
    "Fire brother",                                                    // 87
    "Yellow Cheep-cheep",                                              // 88
    "Chain Chomp",                                                     // 89
    "Thwomp",                                                          // 8A
    "Thwomp (moves left)",                                             // 8B
    "Thwomp (moves right)",                                            // 8C
    "Thwomp (moves up)",                                               // 8D
    "Thwomp (moves up-left)",                                          // 8E
    "Thwomp (moves down-left)",                                        // 8F
    "Spinning platform (spins when stepped on)",                       // 90
    "Spinning platform (spins constantly)",                            // 91
    "Spinning platform (spins right at regular intervals)",            // 92
    "Spinning platform (spins left at regular intervals)",             // 93
    "Giant [?] block with 3 1-UPs",                                    // 94
    "Giant [?] block with mushroom",                                   // 95
    "Giant [?] block with flower",                                     // 96
    "Giant [?] block with leaf",                                       // 97
    "Giant [?] block with tanooki suit",                               // 98
    "Giant [?] block with frog suit",                                  // 99
    "Giant [?] block with hammer suit",                                // 9A
    "Crashes game when taking a big power-up (weird)",                 // 9B
    "Crashes game when taking a big power-up (weird)",                 // 9C
    "Upward rocket flame",                                             // 9D
    "Podoboo (comes out of lava)",                                     // 9E
    "Para-beetle",                                                     // 9F
    "Green Pirhana plant (upward)",                                    // A0
    "Green Pirhana plant (downward)",                                  // A1
    "Red Pirhana plant (upward)",                                      // A2
    "Red Pirhana plant (downward)",                                    // A3
    "Green Pirhana plant (upward, spits fire)",                        // A4
    "Green Pirhana plant (downward, spits fire)",                      // A5
    "Red Pirhana plant (upward, spits fire)",                          // A6
    "Red Pirhana plant (downward, spits fire)",                        // A7
    "Auto-moving upward directional platform",                         // A8
    "Auto-moving upward directional platform (can't step on)",         // A9
    "Ship propeller",                                                  // AA
    "Nothing (?)",                                                     // AB
    "Leftward rocket flame",                                           // AC
    "Rocky Wrench (red)",                                              // AD
    "Corkscrew rolling platform",                                      // AE
    "Angry sun",                                                       // AF
    "Big bullet (still)",                                              // B0
    "Rightward rocket flame",                                          // B1
    "Downward rocket flame",                                           // B2
    "Flashing (enemy) ball that moves horizontally and falls (weird)", // B3
    "Flying Cheep-cheeps (infinite)",                                  // B4
    "Spiny Cheep-cheeps (infinite)",                                   // B5
    "Stops infinite enemies/objects, and Lakitu",                      // B6
    "Para-beetles (infinite)",                                         // B7
    "Moving background clouds (infinite)",                             // B8
    "Wood platforms (move left and fall when stepped on, infinite)",   // B9
    "Exits level when taking a treasure chest",                        // BA
    "Nothing (?)",                                                     // BB
    "Bullet Bill shoots",                                              // BC
    "Missile Bill shoots",                                             // BD
    "Rocky Wrench",                                                    // BE
    "Bullet shoots (cross-shaped)",                                    // BF
    "Goombas, come out to left",                                       // C0
    "Goombas, come out to right",                                      // C1
    "Bullet shoots (left)",                                            // C2
    "Big bullet shoots (left)",                                        // C3
    "Bullet shoots (up-left)",                                         // C4
    "Bullet shoots (up-right)",                                        // C5
    "Bullet shoots (down-left)",                                       // C6
    "Bullet shoots (down-right)",                                      // C7
    "Bullet shoots (up-left)",                                         // C8
    "Bullet shoots (up-right)",                                        // C9
    "Bullet shoots (down-left)",                                       // CA
    "Bullet shoots (down-right)",                                      // CB
    "Bullet shoots (right)",                                           // CC
    "Big bullet shoots (right)",                                       // CD
    "Bob-omb shoots (left)",                                           // CE
    "Bob-omb shoots (right)",                                          // CF
    "Laser shoots",                                                    // D0
    "3 green Koopa Paratroopas",                                       // D1
    "3 yellow cheep-cheeps",                                           // D2
    "Autoscrolling",                                                   // D3
    "Autoscrolling (?)",                                               // D4
    "'The King has been transformed!' message",                        // D5
    "Sets item for treasure chest",                                    // D6
};
// The array takes its size from its rows, so this is what ties the row count to the types: 0xD7 =
// 215 rows for 00 to D6. It stops the build when a row is lost or added, and also when a comma is
// missing, since two neighbouring literals would then join into one row. It can't notice two rows
// that changed places, or one row added and another removed; those give wrong names to the types
// in between, so check the numbers beside the rows after an edit.
static_assert(std::size(kNamedEnemies) == 0xD7);

// Types D7-FE name no enemy the game knows; FF terminates an enemy list.
constexpr std::string_view kUnknownEnemy = "??? (may crash game)";
// Kept apart from the array because its type does not follow on from the named ones: as a row it
// would need the 40 types from D7 to FE filled in before it.
constexpr std::string_view kEndOfEnemies = "Ends enemy data";

} // namespace

// Every entry is overwritten, whatever the table held before, so calling this again gives the same
// names. The table must be large enough to have an entry at kListEnd, which is written without a
// check.
void initEnemyNames(EnemyNames& names) {
    // The comparison with the array's size keeps the lookup inside it: type D6 (214) is below 215
    // and reads the last row, while D7 (215) already takes the unknown text. The counter is a
    // size_t rather than a byte because a byte would wrap from FF to 00 and never reach the end of
    // a table with 256 entries.
    for (size_t type = 0; type < names.size(); ++type)
        names[type] =
            std::string(type < std::size(kNamedEnemies) ? kNamedEnemies[type] : kUnknownEnemy);
    // This has to come after the loop, which treats the end marker like any other type past the
    // named ones and would put the unknown text over it.
    names[kListEnd] = kEndOfEnemies;
}

} // namespace smb3::level
