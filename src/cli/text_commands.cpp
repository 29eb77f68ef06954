/*
 * Moves levels or world data between an image and JSON text. Export settles which of two option
 * forms was given, turns it into a request and writes the text to a separate file. Import reads
 * the JSON first, then opens the image for writing, builds a patch from the bytes it read and the
 * free-space marks, and writes that patch. A failing step returns at once, so nothing after it
 * runs.
 */
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/image_check.h"
#include "cli/messages.h"
#include "rom/image_file.h"
#include "rom/same_file.h"
#include "rom/short_text.h"
#include "script/export_text.h"
#include "script/share_files.h"
#include "script/tables.h"
#include "space/free_marks.h"
#include "space/level_import.h"

namespace smb3::cli {

namespace {

struct ExportOptions {
    std::optional<int64_t> world, pointer, set;
    std::optional<int32_t> level, enemies; // file offsets

    // `--pointer` is optional here, but `--world 3 --set 1` fits neither form.
    bool worldForm() const { return world && !level && !enemies && !set; }
    bool levelForm() const { return level && enemies && set && !world && !pointer; }
};

// An offset option: hex, with or without "0x".
std::optional<int32_t> offsetOption(const Arguments& args, std::string_view option,
                                    std::string& fault) {
    const auto text = args.value(option);
    // An earlier fault stops the parsing, so the first message is the one reported.
    if (!text || !fault.empty())
        return std::nullopt;
    const auto value = offsetValue(*text);
    if (!value)
        fault = std::string(option) + " takes a file offset in hex, not '" + rom::shortened(*text) +
                "'";
    return value;
}

// The options of one of the two forms; a usage fault in `fault` otherwise.
ExportOptions exportOptions(const Arguments& args, std::string& fault) {
    ExportOptions o;
    o.world = countOption(args, "--world", 1, 9, fault);
    o.pointer = countOption(args, "--pointer", 0, INT32_MAX, fault);
    o.set = countOption(args, "--set", 0, 15, fault);
    o.level = offsetOption(args, "--level", fault);
    o.enemies = offsetOption(args, "--enemies", fault);
    // Reached only with well-formed values; what remains to check is whether their combination
    // makes one form.
    if (fault.empty() && !o.worldForm() && !o.levelForm())
        fault = "give --world N [--pointer I], or --level OBJOFS --enemies ENEMYOFS --set S";
    return o;
}

script::ExportForm exportForm(const ExportOptions& o) {
    script::ExportForm form;
    // Expects options that `exportOptions` accepted: the dereferences below rely on exactly one
    // form holding.
    if (o.levelForm()) {
        form.level = level::LevelAddress{*o.level, *o.enemies, static_cast<int>(*o.set)};
    } else {
        form.world = static_cast<int>(*o.world);
        form.pointer = o.pointer;
    }
    return form;
}

} // namespace

int exportJson(const Arguments& args) {
    std::string fault;
    const ExportOptions o = exportOptions(args, fault);
    if (!fault.empty())
        return usageError("export", fault);
    // `rom` the variable doesn't get in the way of `rom::` below, since lookup before `::` ignores
    // variables.
    const std::string &rom = args.word(0), &out = args.word(1);
    // Checked before anything is read, and by file rather than by comparing the two strings here.
    if (rom::sameFile(out, rom))
        return refuse("export", "'" + out + "' is the image itself, which is never overwritten");
    const auto file = readableImage("export", rom, args.force());
    if (!file)
        return kExitFailed;
    const auto text = script::exportText(*file, exportForm(o));
    if (!text)
        return refuse("export", text.failure());
    std::string error;
    if (!script::writeOut(out, std::vector<uint8_t>(text->begin(), text->end()), error))
        return refuse("export", error);
    return kExitOk;
}

int importJson(const Arguments& args) {
    const std::string &rom = args.word(0), &jsonPath = args.word(1);
    std::string error;
    const auto json = script::readBytes(jsonPath, error);
    if (!json)
        return refuse("import", error);
    auto image = writableImage("import", rom, args.force());
    if (!image)
        return kExitFailed;
    rom::RomError readError;
    const auto file = image->read(&readError);
    if (!file)
        return refuse("import", readError.text);
    // A free-space file that is not such JSON marks nothing: lists keep their room.
    const space::FreeFileRead free = space::readFreeFile(space::freeFilePath(rom), *image->ops());
    if (!free.sound())
        say("import", free.fault + "; nothing counts as free");
    const std::string text(json->begin(), json->end());
    std::vector<std::string> notes;
    // Nothing is written yet: this yields the patch, or a reason in `error`.
    const auto writes =
        space::importText(text, *file, script::tables().fourByteTable, free.marks, error, &notes);
    if (!writes)
        return refuse("import", "'" + jsonPath + "': " + error);
    rom::RomError writeError;
    // `*file` is the same content the patch was worked out from, so both must stay paired.
    if (!image->write(writes->patch, *file, &writeError))
        return refuse("import", writeError.text);
    // Notes wait until the write has succeeded, so a refused import doesn't report them.
    for (const std::string& note : notes)
        say("import", "'" + jsonPath + "': " + note);
    if (!writes->moved.empty())
        std::cout << writes->moved << "\n";
    return kExitOk;
}

} // namespace smb3::cli
