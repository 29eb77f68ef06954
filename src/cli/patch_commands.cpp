#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/messages.h"
#include "script/share_files.h"

namespace smb3::cli {

namespace {

// The result of a patch command: the file check's findings on the images used all the
// same (--force), then the refusal if there was one.
int outcome(std::string_view command, const std::vector<std::string>& forced,
            const script::Refusal& refusal) {
    for (const std::string& warning : forced)
        passesFileCheck(command, warning, ImageUse::Read, true);
    return refusal ? refuse(command, *refusal) : kExitOk;
}

} // namespace

int makePatchFile(const Arguments& args) {
    std::vector<std::string> forced;
    const auto refusal = script::makePatch(args.word(0), args.word(1), args.word(2),
                                           script::PatchCheck{args.force(), &forced});
    return outcome("patch", forced, refusal);
}

int applyPatchFile(const Arguments& args) {
    std::vector<std::string> forced;
    const auto refusal = script::applyPatch(args.word(0), args.word(1), args.word(2),
                                            script::PatchCheck{args.force(), &forced});
    return outcome("apply", forced, refusal);
}

} // namespace smb3::cli
