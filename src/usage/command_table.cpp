/*
 * Keeps the wording and shape of the smb3cli commands, the exit statuses and the smb3edit usage as
 * constant tables. Small arrays hold each command's forms, arguments and options, and a row of the
 * command table ties them together through spans. The help text and the manual pages walk the rows
 * in table order, so an edit here shows in both. Nothing changes at run time: the functions at the
 * end only hand out views of these tables and pointers into them, and may be called in any order.
 */
#include "usage/command_table.h"

#include <array>

namespace smb3::usage {

namespace {

using Words = std::string_view;

// A list of choices is one string with a blank between values. The "(1 to 9)" in the meanings of
// the options that use it is written by hand and has to be kept in step.
constexpr Words kWorlds = "1 2 3 4 5 6 7 8 9";

// Shared by info, render, export, space and free, so that their wording can't drift apart. The
// empty second field makes it a flag, which the help prints without a value.
constexpr Option kForceRead{"--force", "",
                            "read an image that fails the file check (no iNES header, or "
                            "not 393,232 bytes long) all the same"};
// For import, which writes into ROM itself. patch and apply have wordings of their own because
// their check concerns inputs they name ORIGINAL and EDITED.
constexpr Option kForceWrite{"--force", "",
                             "write into an image that fails the file check (no iNES header, "
                             "or not 393,232 bytes long) all the same"};

// This array and those below need static storage: a Command keeps only a span of them, not a copy.
constexpr std::array<Words, 1> kMakeDemoForms{"OUT.nes"};
constexpr std::array<Words, 1> kMakeDemoArguments{"OUT.nes"};

// A form leaves out "smb3cli info", which the help and the manual page put in front of it.
constexpr std::array<Words, 1> kInfoForms{"ROM [--world N] [--json] [--force]"};
constexpr std::array<Words, 1> kInfoArguments{"ROM"};
// The outer braces are for std::array, the inner ones for the array it wraps. The order here is
// the order in which the options are printed.
constexpr std::array<Option, 3> kInfoOptions{{
    {"--world", "N", "only world N (1 to 9)", kWorlds},
    {"--json", "", "print JSON: a list of worlds, each with its pointers, levels and sprites"},
    kForceRead,
}};

// --world stands without brackets because render can't do without it. The required count in the
// table covers only ROM and OUT.png, so the form text is the one place here that says so.
constexpr std::array<Words, 1> kRenderForms{"ROM --world N [--pointer I] [--force] OUT.png"};
constexpr std::array<Words, 2> kRenderArguments{"ROM", "OUT.png"};
constexpr std::array<Option, 3> kRenderOptions{{
    {"--world", "N", "the world (1 to 9); without --pointer its whole map is drawn", kWorlds},
    {"--pointer", "I",
     "the level behind map pointer I of the world (0 for the first), every column of it"},
    kForceRead,
}};

// SCRIPT may be left out, so the table row requires one of the two arguments.
constexpr std::array<Words, 1> kReplayForms{"ROM [SCRIPT | -]"};
constexpr std::array<Words, 2> kReplayArguments{"ROM", "SCRIPT"};

constexpr std::array<Words, 1> kPatchForms{"ORIGINAL EDITED OUT.ips|OUT.bps [--force]"};
// The bar offers two spellings of one argument: patch takes three words, not four.
constexpr std::array<Words, 3> kPatchArguments{"ORIGINAL", "EDITED", "OUT.ips|OUT.bps"};
constexpr std::array<Option, 1> kPatchOptions{{
    {"--force", "",
     "make the patch even when ORIGINAL or EDITED fails the file check (no iNES header, or "
     "not 393,232 bytes long)"},
}};

constexpr std::array<Words, 1> kApplyForms{"ORIGINAL PATCH OUT [--force]"};
constexpr std::array<Words, 3> kApplyArguments{"ORIGINAL", "PATCH", "OUT"};
constexpr std::array<Option, 1> kApplyOptions{{
    {"--force", "",
     "apply the patch even when ORIGINAL fails the file check (no iNES header, or not "
     "393,232 bytes long)"},
}};

// Two ways to name what is exported, each printed as a usage line of its own: by world and
// pointer, or by file offsets and object set.
constexpr std::array<Words, 2> kExportForms{
    "ROM --world N [--pointer I] [--force] OUT.json",
    "ROM --level OBJOFS --enemies ENEMYOFS --set S [--force] OUT.json",
};
constexpr std::array<Words, 2> kExportArguments{"ROM", "OUT.json"};
// One list serves both forms. Nothing in it tells which options belong together; that is said only
// by the forms above.
constexpr std::array<Option, 6> kExportOptions{{
    {"--world", "N", "world N (1 to 9); without --pointer its map, pointers and sprites", kWorlds},
    {"--pointer", "I", "the level behind map pointer I of the world"},
    {"--level", "OBJOFS", "the level whose header is at file offset OBJOFS (hex)"},
    {"--enemies", "ENEMYOFS", "its enemies at file offset ENEMYOFS (hex)"},
    {"--set", "S", "its object set (0 to 15)", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
    kForceRead,
}};

constexpr std::array<Words, 1> kImportForms{"ROM FILE.json [--force]"};
constexpr std::array<Words, 2> kImportArguments{"ROM", "FILE.json"};
// A copy of the shared option, as in the other option arrays, so its address differs from that of
// kForceWrite.
constexpr std::array<Option, 1> kImportOptions{{kForceWrite}};

constexpr std::array<Words, 1> kSpaceForms{"ROM [--force]"};
constexpr std::array<Words, 1> kSpaceArguments{"ROM"};
constexpr std::array<Option, 1> kSpaceOptions{{kForceRead}};

// The first form lists the marks; the other two change them and need a range.
constexpr std::array<Words, 3> kFreeForms{
    "ROM [--force]",
    "ROM add FROM TO [--force]",
    "ROM remove FROM TO [--force]",
};
// Only ROM is required by the table row, since "free ROM" is complete. That count can't express
// that add and remove need FROM and TO as well.
constexpr std::array<Words, 4> kFreeArguments{"ROM", "add|remove", "FROM", "TO"};
constexpr std::array<Option, 1> kFreeOptions{{kForceRead}};

constexpr std::array<Words, 1> kHelpForms{"[COMMAND]"};
constexpr std::array<Words, 1> kHelpArguments{"COMMAND"};

// The fields go by position, in the order Command declares them, with the required argument count
// just before the options. Row order is print order. The size must be kept equal to the number of
// rows: one row too many doesn't compile, but one too few leaves a command with an empty name at
// the end. Where a row stops before the last field, the command has no action words.
constexpr std::array<Command, 11> kCommands{{
    {"make-demo",
     kMakeDemoForms,
     "write a synthetic 393,232-byte demo image",
     "Writes a synthetic image made by the editor's own code: every world, map pointer, "
     "sprite, level of every object set, enemy, palette and character data the editor reads, "
     "at the offsets it reads them from, and OUT.nes.free.json beside it, marking free the "
     "bytes after the last level list of each bank that holds one. A file already there is "
     "replaced.",
     kMakeDemoArguments,
     1,
     {}},
    {"info", kInfoForms, "print the worlds, map pointers, levels and sprites of an image",
     "Prints per world its screens, every map pointer (row, column, object set, the file "
     "offsets of its objects and enemies, and the level behind it) and every map sprite "
     "(position, type, item).",
     kInfoArguments, 1, kInfoOptions},
    {"render", kRenderForms, "draw a whole world map or level as a PNG picture",
     "Draws the whole map of a world, its sprites included, or with --pointer the whole "
     "level behind that map pointer (every column of its length, all 27 rows) as the editor "
     "draws them. World 9's pointers lead to worlds, not levels: they are refused. OUT must "
     "end in .png; it is replaced whole or not at all.",
     kRenderArguments, 2, kRenderOptions},
    {"replay",
     kReplayForms,
     "run a scripted session of the editor without a window",
     "Runs the editor on ROM without a window, one command a line from SCRIPT (or standard "
     "input when it is - or missing): keys, mouse, menus, dialogs, and prints of what the "
     "window would show. The commands are described in docs/replay.md. The session reads "
     "the settings as the editor does; they are written only by a close command.",
     kReplayArguments,
     1,
     {}},
    {"patch", kPatchForms, "make an IPS or BPS patch from ORIGINAL to EDITED",
     "Writes the patch that turns ORIGINAL into EDITED, in the format OUT's name ends in. "
     "Prefer .bps: a BPS patch carries the CRC32 of the original and of the result, so it "
     "is refused on another image; an IPS patch applied to the wrong image is not detected.",
     kPatchArguments, 3, kPatchOptions},
    {"apply", kApplyForms, "write the image a patch makes of ORIGINAL",
     "Applies an IPS or BPS patch (told apart by its first bytes) to ORIGINAL and writes "
     "the result to OUT, never over one of its inputs. A BPS patch is refused on an original "
     "of another size or CRC32. A result larger than 16 MiB, which no command reads again, "
     "is refused.",
     kApplyArguments, 3, kApplyOptions},
    {"export", kExportForms, "write a world or a level as JSON text",
     "Writes a world's layout, map pointers and sprites, or a level's header, objects and "
     "enemies, as JSON text, one record a line (docs/json.md describes every field). "
     "Offsets are file offsets in hex, counting the 16-byte header.",
     kExportArguments, 2, kExportOptions},
    {"import", kImportForms, "write an exported world or level back into the image",
     "Writes the world or level of FILE.json back into ROM in place. A world keeps its "
     "number of screens, pointers and sprites. A level's lists take the bytes they have, "
     "then the bytes ROM.free.json marks free after them, or move to the smallest free part "
     "of their bank that holds them, every known pointer to them rewritten; what moved is "
     "printed on standard output. Anything else is refused, naming the first offending "
     "field, and nothing is written. Names beside the "
     "numbers (headerText, objectSetName, typeName, itemName) are only shown, never "
     "imported: one that disagrees with its number is noted on standard error.",
     kImportArguments, 2, kImportOptions},
    {"space", kSpaceForms, "print the known lists, free and unclaimed bytes of each bank",
     "Prints, for each 8 KB bank that holds a known list (the objects and enemies of a level "
     "that the map pointers of worlds 1 to 8 and the next areas of their levels reach), the "
     "bank's lists with every pointer to each, the bytes marked free in ROM.free.json and the "
     "unclaimed bytes, one range a line in offset order; then each pointer that was not "
     "followed, and why. A byte of a known list is never free, even where a mark says so.",
     kSpaceArguments, 1, kSpaceOptions},
    {"free", kFreeForms, "list, add or remove the byte ranges marked free",
     "Lists the ranges marked free in ROM.free.json, the file beside ROM that says which "
     "bytes the game does not use; with add marks FROM to TO (file offsets in hex, 0x or not, "
     "both included), with remove takes them out of the marks, splitting a mark where needed. "
     "Marks that overlap or touch are merged. add refuses a range that starts after its end, "
     "lies outside the file, crosses the end of a bank or holds a byte of a known list. The "
     "file is written whole or not at all; one that is not such JSON is never overwritten.",
     kFreeArguments, 1, kFreeOptions, "add remove"},
    {"help",
     kHelpForms,
     "print the usage of every command, or of one",
     "Prints the usage of every command, or with COMMAND that command's usage and options; "
     "the same as smb3cli --help and smb3cli COMMAND --help.",
     kHelpArguments,
     0,
     {}},
}};

// Printed in this order by both the help and the manual page.
constexpr std::array<ExitStatus, 3> kExitStatuses{{
    {0, "success"},
    {1, "the operation was refused or failed (a message on standard error says why)"},
    {2, "a usage error: no command, an unknown command or option, a missing or extra "
        "argument"},
}};

// The two flags are listed as forms too, since each is a way to call the program by itself,
// without ROM.
constexpr std::array<Words, 3> kEditorForms{"[ROM]", "--help", "--version"};
constexpr std::array<Option, 2> kEditorOptions{{
    {"--help", "", "print the usage and exit"},
    {"--version", "", "print the version and exit"},
}};
// Holds spans of the two arrays above, which therefore have to come first.
constexpr EditorUsage kEditor{
    kEditorForms,
    "Opens the window of the editor on ROM, an iNES image of Super Mario Bros. 3, or without "
    "ROM asks for its file name (the last one used by default). The editor shows the world "
    "maps and levels in the game's own graphics and writes the changed bytes back into the "
    "same file, in place, whole or not at all. Help > Keys lists the keys of each mode.",
    kEditorOptions};

} // namespace

// The span refers to a static table, so it and pointers to its rows stay valid until the program
// ends.
std::span<const Command> commands() {
    return kCommands;
}

// The match is exact and minds case: "info" is found, "Info" is not. The caller must test for
// nullptr before using the result.
const Command* findCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name)
            return &c;
    return nullptr;
}

// `name` includes the dashes, as in "--world". The result points into the command's own array, so
// "--force" of info and "--force" of render are different objects. --help gives nullptr for every
// command of the table, since no row lists it, and has to be handled apart.
const Option* findOption(const Command& command, std::string_view name) {
    for (const Option& o : command.options)
        if (o.name == name)
            return &o;
    return nullptr;
}

std::span<const ExitStatus> exitStatuses() {
    return kExitStatuses;
}

const EditorUsage& editorUsage() {
    return kEditor;
}

} // namespace smb3::usage
