#include "gfx/png_writer.h"

#include <cstdint>
#include <vector>

#include <png.h>

#include "rom/file_ops.h"
#include "rom/safe_write.h"

namespace smb3::gfx {

namespace {

// RGB bytes row by row, three a pixel.
std::vector<uint8_t> rgbBytes(const Surface& s) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(s.height()) * 3 * static_cast<size_t>(s.width()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Rgb c = s.pixel(x, y);
            raw.insert(raw.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    return raw;
}

// A compressed 8-bit RGB PNG by libpng; empty when libpng refuses (an empty surface).
std::vector<uint8_t> encodePng(const Surface& s) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s.width());
    image.height = static_cast<png_uint_32>(s.height());
    image.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> raw = rgbBytes(s);
    png_alloc_size_t size = 0;
    if (raw.empty() ||
        !png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, raw.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

std::vector<uint8_t> encodePpm(const Surface& s) {
    const std::string head =
        "P6\n" + std::to_string(s.width()) + " " + std::to_string(s.height()) + "\n255\n";
    std::vector<uint8_t> out(head.begin(), head.end());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Rgb c = s.pixel(x, y);
            out.insert(out.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
        }
    return out;
}

} // namespace

bool writeImageFile(const Surface& surface, const std::string& path, std::string* why) {
    const bool ppm = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
    const std::vector<uint8_t> bytes = ppm ? encodePpm(surface) : encodePng(surface);
    if (bytes.empty()) {
        if (why)
            *why = "the picture is empty";
        return false;
    }
    // As the image is: a full disk leaves the old picture, never a truncated one.
    rom::FileOps system;
    const auto failure = rom::replaceFile(path, bytes, system);
    if (failure && why)
        *why = failure->text();
    return !failure;
}

} // namespace smb3::gfx
