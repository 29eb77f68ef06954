#pragma once

#include <string>

#include "gfx/surface.h"

namespace smb3::gfx {

// Writes the surface as an 8-bit RGB PNG (compressed by libpng) or, when
// the name ends in ".ppm", as a binary PPM, whole or not at all (rom::replaceFile).
// False with the reason in `why` when the file can't be written (or, for a PNG, the
// surface is empty).
bool writeImageFile(const Surface& surface, const std::string& path, std::string* why = nullptr);

} // namespace smb3::gfx
