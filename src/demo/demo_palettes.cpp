#include "demo/demo_palettes.h"

#include <array>

#include "game/object_sets.h"
#include "rom/offsets.h"

namespace smb3::demo {

namespace {

// World map palette p: black outlines, the world's ground colour in every
// sub-palette, and one feature colour per band of the map tile sheet.
constexpr std::array<uint8_t, 8> kMapGround = {0x2A, 0x37, 0x1B, 0x1A, 0x2B, 0x3C, 0x29, 0x07};

std::vector<uint8_t> worldMapPalette(int p) {
    const uint8_t g = kMapGround[static_cast<size_t>(p)];
    return {0x0F, 0x0F, g, 0x27, 0x16, 0x0F, g, 0x37, 0x30, 0x0F, g, 0x21, 0x16, 0x0F, g, 0x30};
}

// Map sprites: transparent black, then black, white, skin; greens; browns; reds.
constexpr std::array<uint8_t, 16> kMapSpritePalette = {
    0x0F, 0x0F, 0x30, 0x37, 0x0F, 0x0A, 0x1A, 0x2A, 0x0F, 0x07, 0x17, 0x27, 0x0F, 0x06, 0x16, 0x36};

// The look of an object set: its sky and four sub-palettes of dark, middle and
// light colours.
struct Theme {
    uint8_t sky;
    uint8_t sub[4][3];
};

// Indexed by object set: (world map), Plain, Fortress, Hills, Sky, Pirhana plant,
// Water, Mushroom, Pipe, Desert, Ship, Giant, Ice, Clouds, Underground, Spade bonus.
// clang-format off
constexpr std::array<Theme, 16> kThemes = {{
    {0x0F, {{0x0F, 0x17, 0x27}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x16, 0x36}, {0x0F, 0x12, 0x31}}},
    {0x22, {{0x0F, 0x17, 0x27}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x16, 0x36}, {0x0F, 0x12, 0x31}}},
    {0x0F, {{0x0F, 0x00, 0x10}, {0x0F, 0x07, 0x17}, {0x0F, 0x00, 0x30}, {0x0F, 0x16, 0x27}}},
    {0x31, {{0x0F, 0x19, 0x29}, {0x0F, 0x17, 0x37}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x07, 0x27}}},
    {0x32, {{0x0F, 0x21, 0x30}, {0x0F, 0x17, 0x27}, {0x0F, 0x19, 0x39}, {0x0F, 0x16, 0x37}}},
    {0x1C, {{0x0F, 0x1A, 0x3A}, {0x0F, 0x19, 0x29}, {0x0F, 0x0A, 0x1A}, {0x0F, 0x16, 0x26}}},
    {0x12, {{0x0F, 0x11, 0x21}, {0x0F, 0x19, 0x2A}, {0x0F, 0x1C, 0x3C}, {0x0F, 0x16, 0x36}}},
    {0x0F, {{0x0F, 0x16, 0x30}, {0x0F, 0x17, 0x27}, {0x0F, 0x08, 0x18}, {0x0F, 0x2A, 0x30}}},
    {0x0F, {{0x0F, 0x1A, 0x2A}, {0x0F, 0x17, 0x27}, {0x0F, 0x0A, 0x3A}, {0x0F, 0x11, 0x21}}},
    {0x31, {{0x0F, 0x17, 0x37}, {0x0F, 0x27, 0x38}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x16, 0x36}}},
    {0x01, {{0x0F, 0x07, 0x17}, {0x0F, 0x18, 0x28}, {0x0F, 0x00, 0x10}, {0x0F, 0x16, 0x27}}},
    {0x22, {{0x0F, 0x18, 0x28}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x19, 0x39}, {0x0F, 0x17, 0x27}}},
    {0x21, {{0x0F, 0x11, 0x31}, {0x0F, 0x21, 0x30}, {0x0F, 0x1C, 0x3C}, {0x0F, 0x00, 0x30}}},
    {0x2C, {{0x0F, 0x10, 0x30}, {0x0F, 0x17, 0x27}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x15, 0x35}}},
    {0x0F, {{0x0F, 0x07, 0x17}, {0x0F, 0x1C, 0x2C}, {0x0F, 0x11, 0x21}, {0x0F, 0x17, 0x27}}},
    {0x0F, {{0x0F, 0x16, 0x30}, {0x0F, 0x1A, 0x2A}, {0x0F, 0x12, 0x32}, {0x0F, 0x27, 0x38}}},
}};
// clang-format on

// Level palette p of a set: the theme, at night (black sky) or with its hues
// turned around the colour wheel.
struct Variant {
    int sky; // -1: the theme's sky, turned with the hues
    int hueShift;
};
constexpr std::array<Variant, 8> kVariants = {
    {{-1, 0}, {0x0F, 0}, {-1, 1}, {-1, -1}, {0x0F, 2}, {-1, 4}, {0x0C, 0}, {-1, 6}}};

// Hues 1-12 of the NES colours turn; greys, black and white keep their place.
uint8_t turnHue(uint8_t colour, int shift) {
    const int hue = colour & 0x0F;
    if (hue < 1 || hue > 12)
        return colour;
    const int turned = ((hue - 1 + shift) % 12 + 12) % 12 + 1;
    return static_cast<uint8_t>((colour & 0x30) | turned);
}

std::vector<uint8_t> themedPalette(const Theme& t, int sky, int shift) {
    const uint8_t bg = sky >= 0 ? static_cast<uint8_t>(sky) : turnHue(t.sky, shift);
    std::vector<uint8_t> out;
    for (const auto& sub : t.sub) {
        out.push_back(bg); // slot 4k shows the background as well
        for (uint8_t c : sub)
            out.push_back(turnHue(c, shift));
    }
    return out;
}

} // namespace

std::vector<uint8_t> demoLevelPalette(int set, int p) {
    if (set == game::kWorldMapSet)
        return worldMapPalette(p);
    const Variant& v = kVariants[static_cast<size_t>(p)];
    return themedPalette(kThemes[static_cast<size_t>(set)], v.sky, v.hueShift);
}

std::vector<uint8_t> demoEnemyPalette(int set, int q) {
    if (set == game::kWorldMapSet && q == 0)
        return {kMapSpritePalette.begin(), kMapSpritePalette.end()};
    // Enemy palettes: black-outlined reds, greens, browns and blues, turned by q.
    constexpr Theme kEnemies = {
        0x0F, {{0x0F, 0x16, 0x36}, {0x0F, 0x1A, 0x30}, {0x0F, 0x17, 0x37}, {0x0F, 0x12, 0x31}}};
    const int sky = set == game::kWorldMapSet ? 0x0F : kThemes[static_cast<size_t>(set)].sky;
    return themedPalette(kEnemies, sky, 3 * q);
}

void writePalettes(std::vector<uint8_t>& image, SpaceMap& space) {
    space.reserve("palette sets", rom::kPaletteSetsOfs, 16 * 192);
    for (int s = 0; s < 16; ++s) {
        const int32_t set = rom::kPaletteSetsOfs + 192 * s;
        for (int p = 0; p < 8; ++p) {
            const std::vector<uint8_t> pal = demoLevelPalette(s, p);
            for (int c = 0; c < 16; ++c)
                put8(image, set + 16 * p + c, pal[static_cast<size_t>(c)]);
        }
        for (int q = 0; q < 4; ++q) {
            const std::vector<uint8_t> pal = demoEnemyPalette(s, q);
            for (int c = 0; c < 16; ++c)
                put8(image, set + 128 + 16 * q + c, pal[static_cast<size_t>(c)]);
        }
    }
}

} // namespace smb3::demo
