#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gfx/surface.h"
#include "rom/file_ops.h"
#include "script/failure.h"

namespace smb3::script {

// A whole world map (every column of every screen, sprites included) or, with
// `pointer`, the whole level behind that map pointer (every column of its length, all
// 27 rows), drawn by a headless editor as `smb3cli render` draws them, on the image at
// `path` read through `ops`. The editor's own settings are not read. Value and Level
// failures as pointerLevelAddress gives them; an Image failure when the image can't be
// read.
Result<gfx::Surface> wholePicture(const std::string& path, std::shared_ptr<rom::FileOps> ops,
                                  int world, std::optional<int64_t> pointer);

// A Value failure for a picture's file name that does not end in ".png" (in either
// case).
Refusal checkPngName(const std::string& name);

// Writes `picture` as a PNG to `out`, whole or not at all: a Value failure for a name
// that does not end in ".png", a Write failure when the file can't be written.
Refusal writePng(const gfx::Surface& picture, const std::string& out);

} // namespace smb3::script
