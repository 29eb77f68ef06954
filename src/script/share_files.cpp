/*
 * Makes the files that users pass on: a demo image with its free-space marks, a patch between two
 * images, and the image a patch gives. Each command checks its arguments, works out the whole
 * result in memory and only then writes, so a refusal before that point leaves the output
 * untouched. Inputs come in through readBytes, with patchImage adding the file check for images,
 * and the results go out through writeOut. Failures pass up as values, their kind telling which
 * stage refused.
 */
#include "script/share_files.h"

#include "demo/demo_description.h"
#include "demo/demo_image.h"
#include "patch/patch_format.h"
#include "rom/hex.h"
#include "rom/image_file.h"
#include "rom/rom_file.h"
#include "rom/safe_write.h"
#include "rom/same_file.h"
#include "script/tables.h"
#include "space/free_edits.h"
#include "space/free_marks.h"
#include "space/known_lists.h"

namespace smb3::script {

namespace {

// The output may be a new file or replace another one, but never one of the inputs.
Refusal outIsAnInput(const std::string& out, const std::vector<std::string>& inputs) {
    // Files are compared rather than path texts, so a second spelling of an input's path is meant
    // to be caught too.
    for (const std::string& in : inputs)
        if (rom::sameFile(out, in))
            return fail(FailureKind::Value,
                        "'" + out + "' is '" + in + "', which is never overwritten");
    return std::nullopt;
}

// An image a patch is made from or applied to, read whole; it must pass the file
// check (or be forced), since a patch of an image without its header lands 16 bytes
// off in every other image.
Result<std::vector<uint8_t>> patchImage(const std::string& path, const PatchCheck& check) {
    std::string error;
    auto bytes = readBytes(path, error);
    if (!bytes)
        return fail(FailureKind::Image, error);
    // An empty warning means the image passed the file check.
    const std::string warning = rom::unexpectedImageText(path, rom::RomFile::fromBytes(*bytes));
    if (warning.empty())
        return std::move(*bytes);
    // The last field marks this failure as one that force lifts; the read failure above goes
    // without it, since forcing can't supply missing bytes.
    if (!check.force)
        return Failure{FailureKind::Image, warning, true};
    // The notes are optional: with a null list a forced image is used just the same, and the
    // warning is dropped.
    if (check.forcedNotes)
        check.forcedNotes->push_back(warning);
    return std::move(*bytes);
}

// Turns writeOut's false and error text into a Write failure, so that commands can return it
// directly.
Refusal written(const std::string& out, const std::vector<uint8_t>& bytes,
                OtherNames otherNames = OtherNames::KeepOldBytes) {
    std::string error;
    if (!writeOut(out, bytes, error, otherNames))
        return fail(FailureKind::Write, error);
    return std::nullopt;
}

// The marks the demo's free-space file holds: its free ranges, each checked to hold no
// list the image's pointers reach.
Result<space::FreeMarks> demoFreeMarks(const demo::DemoBuild& build) {
    const rom::RomFile image = rom::RomFile::fromBytes(build.image);
    // The lists are found in the built image itself, through its own pointers, so the marks are
    // tested against what the image really holds and not against its description.
    const space::KnownLists known = space::findKnownLists(image, tables().fourByteTable);
    space::FreeMarks marks;
    for (const demo::PlacedRange& r : build.description.freeRanges) {
        // A ByteRange names its last byte, while r.end() is one past it: a range at 100 with its
        // end at 116 becomes 100 to 115.
        const space::ByteRange range{r.fileOfs, r.end() - 1};
        // One refused range fails the whole set, so a partial set of marks is never returned.
        if (const std::string why = space::markRefusal(range, image.size(), known); !why.empty())
            return fail(FailureKind::Write, "the demo's free mark is wrong: " + why);
        marks.add(range);
    }
    return marks;
}

} // namespace

std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error) {
    rom::RomError readError;
    // Patches are read through RomFile as well as images, so the limits that open sets hold for
    // both.
    auto file = rom::RomFile::open(path, &readError);
    if (!file) {
        error = readError.text;
        return std::nullopt;
    }
    return file->bytes();
}

bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error,
              OtherNames otherNames) {
    rom::FileOps system;
    // With SeeNewBytes the bytes go into the file that stands there, so its hard links show them;
    // otherwise a new file takes over the name and the links keep the old content.
    const auto failure = otherNames == OtherNames::SeeNewBytes
                             ? rom::replaceFileKeepingLinks(out, bytes, system)
                             : rom::replaceFile(out, bytes, system);
    if (failure) {
        error = "nothing was written to '" + out + "': " + failure->text();
        return false;
    }
    return true;
}

Refusal makeDemo(const std::string& out) {
    const demo::DemoBuild build = demo::buildDemo();
    // The marks are worked out before either file is written, so a wrong mark leaves both names
    // alone.
    const auto marks = demoFreeMarks(build);
    if (!marks)
        return marks.failure();
    if (auto refusal = written(out, build.image))
        return refusal;
    rom::FileOps system;
    // The name of the marks file is derived from the image's, which keeps the two side by side. It
    // is written second, once the image is in place.
    const std::string path = space::freeFilePath(out);
    if (const auto failure = space::writeFreeFile(path, *marks, system))
        return fail(FailureKind::Write,
                    rom::fileNamed(path) + " could not be written: " + *failure);
    return std::nullopt;
}

Refusal makePatch(const std::string& originalPath, const std::string& editedPath,
                  const std::string& out, const PatchCheck& check) {
    // The tests that need only the names come before the images are read, so a bad output name is
    // reported first.
    if (auto fault = outIsAnInput(out, {originalPath, editedPath}))
        return fault;
    const auto format = patch::formatOfPatchName(out);
    if (!format)
        return fail(FailureKind::Value,
                    "'" + out + "' must end in .ips or .bps, which picks the format");
    const auto original = patchImage(originalPath, check);
    if (!original)
        return original.failure();
    // Both images go through the same check and share its notes, so forcing can leave two
    // warnings, the original's first.
    const auto edited = patchImage(editedPath, check);
    if (!edited)
        return edited.failure();
    std::string error;
    const auto bytes = patch::makePatch(*format, *original, *edited, &error);
    if (!bytes)
        return fail(FailureKind::Patch, error);
    return written(out, *bytes, OtherNames::SeeNewBytes);
}

Refusal applyPatch(const std::string& originalPath, const std::string& patchPath,
                   const std::string& out, const PatchCheck& check) {
    // The patch counts as an input here, so the output can replace neither it nor the original.
    if (auto fault = outIsAnInput(out, {originalPath, patchPath}))
        return fault;
    const auto original = patchImage(originalPath, check);
    if (!original)
        return original.failure();
    std::string error;
    // The patch is read plainly, without patchImage, because the check for an image's header has
    // no meaning for it.
    const auto patchBytes = readBytes(patchPath, error);
    if (!patchBytes)
        return fail(FailureKind::Image, error);
    const auto result = patch::applyPatch(*original, *patchBytes, &error);
    if (!result)
        return fail(FailureKind::Patch, "'" + patchPath + "': " + error);
    // Every command reads at most this much: a larger image could never be opened again.
    if (result->size() > static_cast<size_t>(rom::kMaxReadSize))
        return fail(FailureKind::Patch,
                    "'" + patchPath + "' makes an image of " +
                        rom::groupedNumber(static_cast<int64_t>(result->size())) +
                        " bytes, larger than the " + rom::groupedNumber(rom::kMaxReadSize) +
                        " bytes (16 MiB) every command reads: nothing was written");
    return written(out, *result, OtherNames::SeeNewBytes);
}

} // namespace smb3::script
