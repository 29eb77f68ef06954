/*
 * Decides whether a command may work on the image the user named, and says why when it may not.
 * writableImage and readableImage first rule out what makes the file unusable, then both leave the
 * doubtful cases to passesFileCheck, the one place where `force` counts.
 */
#include "cli/image_check.h"

#include "cli/messages.h"

namespace smb3::cli {

bool passesFileCheck(std::string_view command, const std::string& warning, ImageUse use,
                     bool force) {
    // An empty warning means that the check found nothing, and then `force` makes no difference.
    if (warning.empty())
        return true;
    if (force) {
        say(command, warning + " Used all the same (--force).");
        return true;
    }
    say(command, warning + (use == ImageUse::Read
                                ? " Give --force to read it all the same."
                                : " Nothing was written; give --force to write to it all the "
                                  "same."));
    return false;
}

std::optional<rom::ImageFile> writableImage(std::string_view command, const std::string& path,
                                            bool force) {
    rom::ImageFile image(path);
    const rom::ImageCheck check = image.check();
    // A problem or a read-only file is refused whatever `force` says; only the warning can be
    // overridden.
    if (!check.problem.empty())
        refuse(command, check.problem);
    else if (!check.readOnlyText.empty())
        refuse(command, check.readOnlyText);
    else if (passesFileCheck(command, check.warning, ImageUse::Write, force))
        return image;
    return std::nullopt;
}

std::optional<rom::RomFile> readableImage(std::string_view command, const std::string& path,
                                          bool force, ImageUse use) {
    rom::ImageFile image(path);
    const rom::ImageCheck check = image.check(false);
    if (!check.problem.empty()) {
        refuse(command, check.problem);
        return std::nullopt;
    }
    rom::RomError error;
    auto file = image.read(&error);
    // The warning is worked out from the bytes just read, so a failed read has to be dealt with
    // first.
    if (!file)
        refuse(command, error.text);
    else if (passesFileCheck(command, rom::unexpectedImageText(path, *file), use, force))
        return file;
    return std::nullopt;
}

} // namespace smb3::cli
