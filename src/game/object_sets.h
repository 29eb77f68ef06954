#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace smb3::game {

// The object sets of the game. A level's object set chooses the program bank of its
// object data, its object pictures, its palette set and its footprints; 0 is the
// world map.
enum ObjectSet : int {
    kWorldMapSet = 0,
    kPlainSet = 1,
    kFortressSet = 2,
    kHillsSet = 3,
    kSkySet = 4,
    kPirhanaPlantSet = 5,
    kWaterSet = 6,
    kMushroomSet = 7,
    kPipeSet = 8,
    kDesertSet = 9,
    kShipSet = 10,
    kGiantSet = 11,
    kIceSet = 12,
    kCloudsSet = 13,
    kUndergroundSet = 14,
    kSpadeBonusSet = 15,
};
constexpr int kObjectSetCount = 16;

// The own object pictures a set has over the common ones of banks 1 and 2.
enum class PictureFamily { None, Plain, Fortress, HillsUnderground, SkyIce, PirhanaGiant };

struct ObjectSetInfo {
    ObjectSet number;
    std::string_view name;
    PictureFamily family;
    int32_t bankBase;     // added to an object pointer (and 0x10) to give a file offset
    ObjectSet paletteSet; // the palette set its colours come from
    bool hasLevels;       // a map pointer of this set can be entered
};

// clang-format off
inline constexpr std::array<ObjectSetInfo, kObjectSetCount> kObjectSets = {{
    // number            name             pictures                        bank     palettes          levels
    {kWorldMapSet,     "World map",     PictureFamily::None,             0xE000,  kWorldMapSet,     false},
    {kPlainSet,        "Plain",         PictureFamily::Plain,            0x14000, kPlainSet,        true},
    {kFortressSet,     "Fortress",      PictureFamily::Fortress,         0x20000, kFortressSet,     true},
    {kHillsSet,        "Hills",         PictureFamily::HillsUnderground, 0x16000, kHillsSet,        true},
    {kSkySet,          "Sky",           PictureFamily::SkyIce,           0x18000, kSkySet,          true},
    {kPirhanaPlantSet, "Pirhana plant", PictureFamily::PirhanaGiant,     0x1C000, kPirhanaPlantSet, true},
    {kWaterSet,        "Water",         PictureFamily::None,             0x1A000, kWaterSet,        true},
    {kMushroomSet,     "Mushroom",      PictureFamily::None,             0x1A000, kMushroomSet,     true},
    {kPipeSet,         "Pipe",          PictureFamily::None,             0x1A000, kPipeSet,         true},
    {kDesertSet,       "Desert",        PictureFamily::None,             0x1E000, kDesertSet,       true},
    {kShipSet,         "Ship",          PictureFamily::None,             0x24000, kShipSet,         true},
    {kGiantSet,        "Giant",         PictureFamily::PirhanaGiant,     0x1C000, kGiantSet,        true},
    {kIceSet,          "Ice",           PictureFamily::SkyIce,           0x18000, kIceSet,          true},
    {kCloudsSet,       "Clouds",        PictureFamily::None,             0x1C000, kCloudsSet,       true},
    {kUndergroundSet,  "Underground",   PictureFamily::HillsUnderground, 0x10000, kHillsSet,        true},
    {kSpadeBonusSet,   "Spade bonus",   PictureFamily::None,             0,       kSpadeBonusSet,   false},
}};
// clang-format on

// The object set a stored number stands for: the game keeps it in a nibble, so only
// the number modulo 16 counts (a list index or a typed 16 is set 0).
constexpr int objectSetNumber(int number) {
    return number & 15;
}

// The row of object set `number` (taken modulo 16).
constexpr const ObjectSetInfo& objectSet(int number) {
    return kObjectSets[static_cast<size_t>(objectSetNumber(number))];
}

constexpr bool objectSetIs(int number, ObjectSet set) {
    return objectSetNumber(number) == set;
}

// Whether object set `number` draws the pictures of `family`.
constexpr bool isFamily(int number, PictureFamily family) {
    return objectSet(number).family == family;
}

// The Mushroom set reads its enemies from here, whatever the pointer says.
constexpr int32_t kMushroomEnemyOfs = 0xC043;

} // namespace smb3::game
