/*
 * Carries out two commands on an image's free-space marks: one prints the space map, the other
 * lists or edits the marks. Marks live in a file whose path is derived from the ROM's path, and
 * the map combines them with the lists found in the image itself. Arguments are checked before the
 * image is opened, and each path ends in an exit status.
 */
#include <cstdint>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/messages.h"
#include "rom/short_text.h"
#include "script/tables.h"
#include "space/free_edits.h"
#include "space/free_marks.h"
#include "space/known_lists.h"
#include "space/space_map.h"

namespace smb3::cli {

namespace {

space::KnownLists knownListsOf(const rom::RomFile& image) {
    return space::findKnownLists(image, script::tables().fourByteTable);
}

// FROM and TO of "add FROM TO" / "remove FROM TO": hex, with or without 0x.
std::optional<space::ByteRange> rangeWords(const Arguments& args, std::string& fault) {
    // Words 0 and 1 are the ROM and the verb, so the ends are words 2 and 3. The first bad one
    // sets `fault`; an empty result therefore comes with a reason.
    std::optional<int32_t> ends[2];
    for (size_t k = 0; k < 2; ++k) {
        ends[k] = offsetValue(args.word(2 + k));
        if (!ends[k]) {
            fault = std::string(k == 0 ? "FROM" : "TO") + " takes a file offset in hex, not '" +
                    rom::shortened(args.word(2 + k)) + "'";
            return std::nullopt;
        }
    }
    return space::ByteRange{*ends[0], *ends[1]};
}

int listMarks(const std::string& imagePath) {
    rom::FileOps system;
    const space::FreeFileRead read = space::readFreeFile(space::freeFilePath(imagePath), system);
    if (!read.sound())
        return refuse("free", read.fault);
    for (const space::ByteRange& r : read.marks.ranges())
        std::cout << "free " << space::rangeText(r) << " (" << r.size() << " bytes)\n";
    return kExitOk;
}

} // namespace

int spaceMap(const Arguments& args) {
    const auto image = readableImage("space", args.word(0), args.force());
    if (!image)
        return kExitFailed;
    rom::FileOps system;
    const space::FreeFileRead read = space::readFreeFile(space::freeFilePath(args.word(0)), system);
    const space::SpaceMap map(knownListsOf(*image), read.marks);
    for (const std::string& line : map.lines())
        std::cout << line << "\n";
    // The map goes out even when the marks can't be read; the refusal after it sets the exit
    // status.
    if (!read.sound())
        return refuse("space", read.fault + "; nothing counts as free");
    return kExitOk;
}

int freeMarks(const Arguments& args) {
    // A ROM alone lists the marks; further words must make exactly four, with add or remove
    // second.
    const bool change = args.count() > 1;
    if (change && (args.count() != 4 || (args.word(1) != "add" && args.word(1) != "remove")))
        return usageError("free", "give ROM alone, or ROM add FROM TO, or ROM remove FROM TO");
    std::string fault;
    const auto range = change ? rangeWords(args, fault) : std::nullopt;
    if (!fault.empty())
        return usageError("free", fault);
    // Listing asks for the image as Read and editing as Write, though the edit is handed only its
    // path, size and known lists.
    const auto image = readableImage("free", args.word(0), args.force(),
                                     change ? ImageUse::Write : ImageUse::Read);
    if (!image)
        return kExitFailed;
    if (!change)
        return listMarks(args.word(0));
    const space::KnownLists known = knownListsOf(*image);
    rom::FileOps system;
    // `*range` holds a value here: `change` is true, and a failed `rangeWords` has already
    // returned through `fault`.
    const space::FreeEditOutcome outcome = space::editFreeMarks(
        {args.word(0), image->size(), known, system},
        args.word(1) == "add" ? space::FreeEdit::Mark : space::FreeEdit::Unmark, {*range});
    return outcome.ok() ? kExitOk : refuse("free", outcome.text);
}

} // namespace smb3::cli
