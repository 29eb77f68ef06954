#include "gfx/png_writer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <png.h>

#include "rom/file_ops.h"
#include "rom/safe_write.h"

namespace smb3::gfx {

namespace {

// The pixels as three bytes each, red, green and blue, row by row, after `head`.
std::vector<uint8_t> rgbBytes(const Surface& s, const std::string& head = {}) {
    const size_t pixels = static_cast<size_t>(s.width()) * static_cast<size_t>(s.height());
    std::vector<uint8_t> out(head.size() + 3 * pixels);
    uint8_t* to = std::copy(head.begin(), head.end(), out.data());
    for (const uint32_t* from = s.data(); from != s.data() + pixels; ++from) {
        *to++ = static_cast<uint8_t>(*from >> 16);
        *to++ = static_cast<uint8_t>(*from >> 8);
        *to++ = static_cast<uint8_t>(*from);
    }
    return out;
}

// A compressed 8-bit RGB PNG by libpng; empty when libpng refuses (an empty surface).
// The pixels are compressed once, into room for the largest PNG they could make: only
// the pages the PNG fills are ever touched.
std::vector<uint8_t> encodePng(const Surface& s) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s.width());
    image.height = static_cast<png_uint_32>(s.height());
    image.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> raw = rgbBytes(s);
    if (raw.empty())
        return {};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto room = std::make_unique_for_overwrite<uint8_t[]>(size);
    if (!png_image_write_to_memory(&image, room.get(), &size, 0, raw.data(), 0, nullptr))
        return {};
    return {room.get(), room.get() + size};
}

std::vector<uint8_t> encodePpm(const Surface& s) {
    return rgbBytes(s, "P6\n" + std::to_string(s.width()) + " " + std::to_string(s.height()) +
                           "\n255\n");
}

} // namespace

bool writeImageFile(const Surface& surface, const std::string& path, std::string* why) {
    rom::FileOps system;
    return writeImageFile(surface, path, system, why);
}

bool writeImageFile(const Surface& surface, const std::string& path, rom::FileOps& ops,
                    std::string* why) {
    const bool ppm = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
    const std::vector<uint8_t> bytes = ppm ? encodePpm(surface) : encodePng(surface);
    if (bytes.empty()) {
        if (why)
            *why = "the picture is empty";
        return false;
    }
    const auto failure = rom::replaceFile(path, bytes, ops);
    if (failure && why)
        *why = failure->text();
    return !failure;
}

} // namespace smb3::gfx
