#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rom/image_file.h"

namespace smb3::demo {

constexpr size_t kImageSize = static_cast<size_t>(rom::kGameImageSize);

// A full-size synthetic iNES image with every structure the editor reads placed
// where it reads it: nine worlds, map pointers into levels of every object set,
// map sprites, start positions, palette sets and character data.
std::vector<uint8_t> buildDemoImage();

// Writes buildDemoImage() to `path`; false when the file can't be written.
bool writeDemoImage(const std::string& path);

} // namespace smb3::demo
