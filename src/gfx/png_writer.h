#pragma once

#include <string>

#include "gfx/surface.h"
#include "rom/file_ops.h"

namespace smb3::gfx {

// Writes the surface as an 8-bit RGB PNG (compressed by libpng) or, when the name ends
// in ".ppm", as a binary PPM, whole or not at all (the file at `path` is replaced as
// rom::replaceFile does): a full disk leaves the old picture, never a truncated one.
// False with the reason in `why` when the file can't be written (or, for a PNG, the
// surface is empty); the file is then as it was.
bool writeImageFile(const Surface& surface, const std::string& path, std::string* why = nullptr);
// The same through `ops` (tests make one of its steps fail).
bool writeImageFile(const Surface& surface, const std::string& path, rom::FileOps& ops,
                    std::string* why = nullptr);

} // namespace smb3::gfx
