#include <iostream>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/image_check.h"
#include "patch/patch_format.h"
#include "rom/image_file.h"
#include "rom/same_file.h"

namespace smb3::cli {

namespace {

// The output may be a new file or replace another one, but never one of the inputs.
bool outIsAnInput(std::string_view command, const std::string& out,
                  const std::vector<std::string>& inputs) {
    for (const std::string& in : inputs)
        if (rom::sameFile(out, in)) {
            refuse(command, "'" + out + "' is '" + in + "', which is never overwritten");
            return true;
        }
    return false;
}

// An image a patch is made from or applied to, read whole; it must pass the file
// check (or --force), since a patch of an image without its header lands 16 bytes off
// in every other image.
std::optional<std::vector<uint8_t>> patchImage(std::string_view command, const std::string& path,
                                               bool force) {
    std::string error;
    auto bytes = readBytes(path, error);
    if (!bytes) {
        refuse(command, error);
        return std::nullopt;
    }
    const std::string warning = rom::unexpectedImageText(path, rom::RomFile::fromBytes(*bytes));
    if (!passesFileCheck(command, warning, ImageUse::Read, force))
        return std::nullopt;
    return bytes;
}

// Thousands set apart by commas: "16,842,749".
std::string grouped(uint64_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

} // namespace

int makePatchFile(const Arguments& args) {
    const std::string &originalPath = args.word(0), &editedPath = args.word(1), &out = args.word(2);
    if (outIsAnInput("patch", out, {originalPath, editedPath}))
        return kExitFailed;
    const auto format = patch::formatOfPatchName(out);
    if (!format)
        return refuse("patch", "'" + out + "' must end in .ips or .bps, which picks the format");
    const auto original = patchImage("patch", originalPath, args.force());
    if (!original)
        return kExitFailed;
    const auto edited = patchImage("patch", editedPath, args.force());
    if (!edited)
        return kExitFailed;
    std::string error;
    const auto bytes = patch::makePatch(*format, *original, *edited, &error);
    if (!bytes)
        return refuse("patch", error);
    if (!writeOut(out, *bytes, error))
        return refuse("patch", error);
    return kExitOk;
}

int applyPatchFile(const Arguments& args) {
    const std::string &originalPath = args.word(0), &patchPath = args.word(1), &out = args.word(2);
    if (outIsAnInput("apply", out, {originalPath, patchPath}))
        return kExitFailed;
    const auto original = patchImage("apply", originalPath, args.force());
    if (!original)
        return kExitFailed;
    std::string error;
    const auto patchBytes = readBytes(patchPath, error);
    if (!patchBytes)
        return refuse("apply", error);
    const auto result = patch::applyPatch(*original, *patchBytes, &error);
    if (!result)
        return refuse("apply", "'" + patchPath + "': " + error);
    // Every command reads at most this much: a larger image could never be opened again.
    if (result->size() > static_cast<size_t>(rom::kMaxReadSize))
        return refuse("apply", "'" + patchPath + "' makes an image of " + grouped(result->size()) +
                                   " bytes, larger than the " + grouped(rom::kMaxReadSize) +
                                   " bytes (16 MiB) every command reads: nothing was written");
    if (!writeOut(out, *result, error))
        return refuse("apply", error);
    return kExitOk;
}

} // namespace smb3::cli
