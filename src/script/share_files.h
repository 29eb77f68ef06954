#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/failure.h"

namespace smb3::script {

// The whole file at `path`, or nothing with the reason in `error`.
std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error);

// What becomes of the other names (hard links) of an OUT already there: they keep its
// old bytes (the new file is renamed over it), or they see the new ones (it is written
// where it stands, its old bytes put back on failure), as for the images apply and
// patch write, which the editor writes so too.
enum class OtherNames { KeepOldBytes, SeeNewBytes };

// Writes OUT whole or not at all, never half a file; false with the reason in `error`.
bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error,
              OtherNames otherNames = OtherNames::KeepOldBytes);

// A synthetic demo image written to `out` (a file there is replaced), and beside it its
// free-space file marking in each bank that holds a list of the demo the bytes after
// its last one: a Write failure when either can't be written.
Refusal makeDemo(const std::string& out);

// Whether the images a patch is made from or applied to must pass the file check, and
// what was said of those that were used all the same.
struct PatchCheck {
    bool force = false;
    std::vector<std::string>* forcedNotes = nullptr; // the check's findings, when given
};

// A patch from the image `original` to the image `edited` written to `out`, in the
// format its name ends in (".ips", ".bps"). Refused, writing nothing, when `out` is one
// of the inputs or names no format (Value), an input can't be read or fails the file
// check without `force` (Image, forceLifts), the format can't express the change
// (Patch) or `out` can't be written (Write).
Refusal makePatch(const std::string& original, const std::string& edited, const std::string& out,
                  const PatchCheck& check);

// The image the patch at `patch` makes of `original`, written to `out`: refused as
// makePatch, and with a Patch failure for a patch that is malformed, damaged or made
// for another image, or that makes an image larger than any command reads.
Refusal applyPatch(const std::string& original, const std::string& patch, const std::string& out,
                   const PatchCheck& check);

} // namespace smb3::script
