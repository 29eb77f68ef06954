/*
 * Makes a patch from two files and applies a patch to a file. Both commands run in the same order:
 * check the number of arguments, make sure the output isn't an input, read both inputs, compute
 * the result in memory and write it last. Any step that fails ends the command with status 1, so
 * OUT is touched only once the complete result exists.
 */
#include <iostream>

#include "cli/cli_files.h"
#include "cli/commands.h"
#include "patch/patch_format.h"
#include "rom/same_file.h"

namespace smb3::cli {

namespace {

// The output may be a new file or replace another one, but never one of the inputs.
bool outIsAnInput(const std::string& command, const std::string& out,
                  const std::vector<std::string>& inputs) {
    // Every input is compared, the patch file and the edited file as well as the original. refuse
    // only prints here; its status is dropped, and the caller returns 1 itself.
    for (const std::string& in : inputs)
        if (rom::sameFile(out, in)) {
            refuse(command, "'" + out + "' is '" + in + "', which is never overwritten");
            return true;
        }
    return false;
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
    // Settled before any file is read, so a name with the wrong ending is refused at once.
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
    // The patch's path is added because two files went into this step and the message should point
    // to the patch.
    if (!result)
        return refuse("apply", "'" + patchPath + "': " + error);
    if (!writeOut(out, *result, error))
        return refuse("apply", error);
    return 0;
}

} // namespace smb3::cli
