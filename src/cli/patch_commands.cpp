#include <iostream>

#include "cli/commands.h"
#include "patch/patch_format.h"
#include "rom/rom_file.h"
#include "rom/safe_write.h"
#include "rom/same_file.h"

namespace smb3::cli {

namespace {

int refuse(const std::string& command, const std::string& why) {
    std::cerr << "smb3cli " << command << ": " << why << "\n";
    return 1;
}

// The output may be a new file or replace another one, but never one of the inputs.
bool outIsAnInput(const std::string& command, const std::string& out,
                  const std::vector<std::string>& inputs) {
    for (const std::string& in : inputs)
        if (rom::sameFile(out, in)) {
            refuse(command, "'" + out + "' is '" + in + "', which is never overwritten");
            return true;
        }
    return false;
}

std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error) {
    rom::RomError readError;
    auto file = rom::RomFile::open(path, &readError);
    if (!file) {
        error = readError.text;
        return std::nullopt;
    }
    return file->bytes();
}

// Writes OUT whole or not at all, never half a file.
bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error) {
    rom::FileOps system;
    if (const auto failure = rom::replaceFile(out, bytes, system)) {
        error = "nothing was written to '" + out + "': " + failure->text();
        return false;
    }
    return true;
}

} // namespace

int makePatchFile(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << "usage: smb3cli patch ORIGINAL EDITED OUT.ips|OUT.bps\n";
        return 1;
    }
    const std::string &originalPath = args[0], &editedPath = args[1], &out = args[2];
    if (outIsAnInput("patch", out, {originalPath, editedPath}))
        return 1;
    const auto format = patch::formatOfPatchName(out);
    if (!format)
        return refuse("patch", "'" + out + "' must end in .ips or .bps, which picks the format");
    std::string error;
    const auto original = readBytes(originalPath, error);
    if (!original)
        return refuse("patch", error);
    const auto edited = readBytes(editedPath, error);
    if (!edited)
        return refuse("patch", error);
    const auto bytes = patch::makePatch(*format, *original, *edited, &error);
    if (!bytes)
        return refuse("patch", error);
    if (!writeOut(out, *bytes, error))
        return refuse("patch", error);
    return 0;
}

int applyPatchFile(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << "usage: smb3cli apply ORIGINAL PATCH OUT\n";
        return 1;
    }
    const std::string &originalPath = args[0], &patchPath = args[1], &out = args[2];
    if (outIsAnInput("apply", out, {originalPath, patchPath}))
        return 1;
    std::string error;
    const auto original = readBytes(originalPath, error);
    if (!original)
        return refuse("apply", error);
    const auto patchBytes = readBytes(patchPath, error);
    if (!patchBytes)
        return refuse("apply", error);
    const auto result = patch::applyPatch(*original, *patchBytes, &error);
    if (!result)
        return refuse("apply", "'" + patchPath + "': " + error);
    if (!writeOut(out, *result, error))
        return refuse("apply", error);
    return 0;
}

} // namespace smb3::cli
