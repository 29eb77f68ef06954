#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rom/image_file.h"
#include "rom/rom_file.h"

namespace smb3::cli {

// What a command does with the image it was given.
enum class ImageUse { Read, Write };

// The refusal of an image that fails the file check (no iNES header, another length):
// false, with "smb3cli COMMAND: <what the check found> ..." on standard error, unless
// `force` (--force) is given; then the finding is still said, as a warning. Every
// command that reads or writes an image the user names calls it, so that none works
// on bytes 16 off where they belong without being told to.
bool passesFileCheck(std::string_view command, const std::string& warning, ImageUse use,
                     bool force);

// The image at `path` opened to be written in place: it exists, can be read and
// written and passes the file check (or `force`). Nullopt after saying why not on
// standard error. For example:
//     auto image = writableImage("free", path, args.force());
//     if (!image) return kExitFailed;
//     ... image->write(patch, known, &error) ...
std::optional<rom::ImageFile> writableImage(std::string_view command, const std::string& path,
                                            bool force);

// The bytes of the image at `path`, read whole, when it passes the file check (or
// `force`). Nullopt after saying why not on standard error, in the words of `use`: a
// command that writes beside the image (`free add`) says that nothing was written.
std::optional<rom::RomFile> readableImage(std::string_view command, const std::string& path,
                                          bool force, ImageUse use = ImageUse::Read);

} // namespace smb3::cli
