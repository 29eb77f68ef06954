/*
 * Supplies the words for the coded fields of a level header. The position of a word in its table
 * is the code it stands for, so moving an entry changes what a header seems to say. The include
 * matters to the linker too: its extern declarations give these const tables external linkage.
 */
#include "level/header_fields.h"

namespace smb3::level {

// Shares byte 7 with kGraphicSetNames: 0x6A gives action 3, coming up of a pipe downwards, and
// graphic set 10, Ship.
const std::array<std::string_view, 8> kStartActionNames = {
    "None",
    "Sliding",
    "Coming up of pipe (upwards)",
    "Coming up of pipe (downwards)",
    "Coming up of pipe (leftwards)",
    "Coming up of pipe (rightwards)",
    "Running, and climbing ship anchor",
    "Ship autoscrolling",
};

const std::array<std::string_view, 8> kScrollingNames = {
    "Horizontal, scrolls up when flying",
    "Vertical scrolling (A)",
    "Free scrolling",
    "Vertical scrolling (B)",
    "Horizontal only (A)",
    "Vertical scrolling (C)",
    "Horizontal only (B)",
    "Vertical scrolling (D)",
};

const std::array<std::string_view, 16> kMusicNames = {
    "Plain level",
    "Underground",
    "Water level",
    "Fortress",
    "Boss",
    "Ship",
    "Hammer bros battle",
    "P-switch / Mushroom house (A)",
    "Hills / Sky",
    "The king has been transformed!",
    "Cloud level",
    "P-switch / Mushroom house (B)",
    "No music (A)",
    "P-switch / Mushroom house (C)",
    "No music (B)",
    "Pipe world",
};

const std::array<std::string_view, 32> kGraphicSetNames = {
    "Mario graphics 1",
    "Plain",
    "Fortress",
    "Underground (A)",
    "Sky",
    "Pipe / Water (A) (Pirhana Plant)",
    "Pipe / Water (B) (Water)",
    "Mushroom house (A)",
    "Pipe / Water (C) (Pipe)",
    "Desert",
    "Ship",
    "Giant",
    "Ice",
    "Clouds",
    "Underground (B)",
    "Spade bonus room",
    "Spade bonus",
    "Mushroom house (B)",
    "Pipe / Water (D)",
    "Hills",
    "Plain 2",
    "Tank",
    "Castle",
    "Mario graphics 2",
    "Animated graphics (A)",
    "Animated graphics (B)",
    "Animated graphics (C)",
    "Animated graphics (D)",
    "Animated graphics (P-switch)",
    "Animated graphics (E)",
    "Game font / Course Clear graphics",
    "Animated graphics (F)",
};

// The codes don't follow the length of time: 0x80 in byte 8 is code 2, which reads 200, while code
// 0 reads 300.
const std::array<std::string_view, 4> kTimeNames = {"300", "400", "200", "000 (unlimited)"};

} // namespace smb3::level
