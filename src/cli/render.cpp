/*
 * Draws the picture of one world of a ROM image into a PNG file. The options and the output name
 * are checked before the image is looked at, so a wrong command line ends with kExitUsage; from
 * the file check on, a failure ends with kExitFailed.
 */
#include <climits>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/messages.h"
#include "script/picture.h"

namespace smb3::cli {

int render(const Arguments& args) {
    std::string fault;
    const auto world = countOption(args, "--world", 1, 9, fault);
    const auto pointer = countOption(args, "--pointer", 0, INT32_MAX, fault);
    // Both countOption calls share fault, so this one test covers them.
    if (!fault.empty())
        return usageError("render", fault);
    // --world is required, while a missing --pointer is passed on to wholePicture as it is.
    if (!world)
        return usageError("render", "missing --world N");
    const std::string &rom = args.word(0), &out = args.word(1);
    if (const auto badName = script::checkPngName(out))
        return usageError("render", badName->message);
    if (!readableImage("render", rom, args.force()))
        return kExitFailed;
    const auto picture = script::wholePicture(rom, std::make_shared<rom::FileOps>(),
                                              static_cast<int>(*world), pointer);
    if (!picture)
        return refuse("render", picture.failure());
    if (const auto refusal = script::writePng(*picture, out))
        return refuse("render", *refusal);
    return kExitOk;
}

} // namespace smb3::cli
