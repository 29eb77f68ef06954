#pragma once

#include <cstdint>
#include <string_view>

namespace smb3::resources {

// Hand-drawn map tile pictures, each 16 rows of 16 characters in the inks of
// TileBrush::stamp ('.' leaves what lies below: ground, road or water). One
// picture serves every band that has the thing (a tower in the beige band and
// in the red band), the band choosing its colours.
enum class Art : uint8_t {
    None,
    BoatDock,
    MushroomHouse,
    Mushroom,
    Rock,
    Cracks,
    Studs,
    LockedDoor,
    Star,
    SmallTower,
    SmallHills,
    SmallHill,
    Tower,
    Rubble,
    CastleTop,
    CastleColumns,
    Fortress,
    Quicksand,
    Pyramid,
    Hills,
    PalmTree,
    Pipe,
    Flower,
    PirhanaPlant,
    Pond,
    KingCastleTop,
    KingCastleBottom,
    BowserTop,
    BowserBottom,
    Fire,
    Skull,
    StartPoint,
    HandTrap,
    Spade,
    Ice,
};

// The 16 rows of a picture; None has none (nullptr).
const std::string_view* artRows(Art art);

} // namespace smb3::resources
