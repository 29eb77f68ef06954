// make_icon DIR: the program's icon, drawn from the player's figure of the carried
// map sprite sheet on a rounded square of sky blue, written as DIR/NxN/apps/smb3edit.png
// for the sizes of the hicolor icon theme (each pixel of the 16 x 16 drawing an
// N/16 square, as pixel art is enlarged).
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/carried_pictures.h"

namespace {

using smb3::resources::Picture;

constexpr int kSide = 16;           // the drawing, in pixels
constexpr uint32_t kSky = 0x5C94FC; // NES colour 0x21, the sky of the map
constexpr int kSizes[] = {32, 48, 64, 128, 256};

// A pixel of the drawing: 0xAARRGGBB, transparent outside the rounded square.
uint32_t drawingPixel(const Picture& sprites, int x, int y) {
    const bool corner = (x < 2 || x > 13) && (y < 2 || y > 13);
    const bool cut = corner && ((x == 0 || x == 15) || (y == 0 || y == 15));
    if (cut)
        return 0;
    // The figure stands at (0, 32) of the sheet, its mask (black where drawn) at (16, 32).
    const bool figure = sprites.at(16 + x, 32 + y) == 0;
    return 0xFF000000u | (figure ? sprites.at(x, 32 + y) : kSky);
}

bool writeIcon(const Picture& sprites, int size, const std::string& path) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t p = drawingPixel(sprites, x * kSide / size, y * kSide / size);
            rgba.insert(rgba.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_icon DIR\n", stderr);
        return 2;
    }
    const Picture sprites = smb3::resources::makeMapSpriteSheet();
    for (const int size : kSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / sizeName / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string path = (folder / "smb3edit.png").string();
        if (!writeIcon(sprites, size, path)) {
            std::fprintf(stderr, "make_icon: can't write '%s'\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
