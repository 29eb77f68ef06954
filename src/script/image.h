#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_address.h"
#include "rom/image_file.h"
#include "rom/rom_file.h"
#include "script/export_text.h"
#include "script/failure.h"
#include "script/values.h"
#include "space/free_marks.h"
#include "space/list_moves.h"

namespace smb3::script {

// An image file held in memory for a script: the bytes as read, and the bytes with
// every put since applied. Reading gives values; putting a value back changes only the
// bytes in memory, with the rules and writes of the editor's Save and of import; save
// writes what changed to the file in one operation, whole or not at all.
class Image {
public:
    // Opens the image at `path` after the file check: an Image failure when it can't be
    // read, and (forceLifts) when it does not look like the game's image unless `force`.
    // An image that can't be written opens read-only. Every call that reaches the file
    // goes through `ops` (tests give calls that fail).
    static Result<Image> open(const std::string& path, bool force = false,
                              std::shared_ptr<rom::FileOps> ops = std::make_shared<rom::FileOps>());

    const std::string& path() const { return m_file.path(); }
    bool readOnly() const { return m_file.readOnly(); }
    // What the file check found of an image opened with `force`; "" when it passed.
    const std::string& warning() const { return m_warning; }
    // The bytes in memory, every put applied; `saved` as the file held them when they
    // were read or last saved.
    const rom::RomFile& bytes() const { return m_bytes; }
    const rom::RomFile& saved() const { return m_saved; }
    bool modified() const { return m_bytes.bytes() != m_saved.bytes(); }

    Result<World> world(int number) const;
    // The level behind map pointer `pointer` of world `world` (1-8; world 9's pointers
    // lead to worlds and are refused), and the level at an address.
    Result<Level> level(int world, int64_t pointer) const;
    Result<Level> levelAt(const level::LevelAddress& at) const;
    // Every known level, each once, in the order the space library finds them (world 1's
    // pointers first). A level it can't read whole (a list with no end byte within 255
    // records) is not among them: it could not be put back.
    std::vector<KnownLevel> levels() const;

    // Puts a value back into the bytes in memory, all of it or nothing. A level's list
    // that takes more bytes than it has grows into the bytes the image's free-space file
    // marks free, or moves, as an edit in the editor does. The image remembers its moves:
    // a value read before one that names the list's old place in a pointer (a map
    // pointer, a next-area word) leads to the new place; a level whose own list moved
    // since it was read is refused (a Level failure): read it again.
    Refusal put(const Level& lvl);
    Refusal put(const World& world);
    // What the last put or importText moved and which pointers it rewrote, as Save says
    // it ("Objects moved 0x1E010 → 0x1E1BB; rewrote world 1 pointer 0"); "" when nothing.
    const std::string& moved() const { return m_moved; }

    // Writes the bytes that differ from the file as read to the file: a Write failure,
    // writing nothing, when the image is read-only, the file changed on disk in one of
    // those bytes since it was read, or the write fails.
    Refusal save();

    // The text `smb3cli export` writes for that form, from the bytes in memory.
    Result<std::string> exportText(const ExportForm& form) const;
    // An exported world or level put back into the bytes in memory, as `smb3cli import`
    // writes it: a Text failure naming the first offending field. The notes on names
    // that no longer name their numbers come back.
    Result<std::vector<std::string>> importText(std::string_view json);

    // A whole world map, or the level behind a map pointer, as `smb3cli render` draws
    // it from the bytes in memory, written to `out` (a PNG).
    Refusal renderPng(const std::string& out, int world, std::optional<int64_t> pointer) const;

private:
    Image(rom::ImageFile file, rom::RomFile bytes, std::string warning)
        : m_file(std::move(file)), m_saved(bytes), m_bytes(std::move(bytes)),
          m_warning(std::move(warning)) {}

    Refusal apply(Result<rom::RomPatch> writes);
    space::FreeMarks freeMarks() const;
    // The moves made since a value was read that had seen `seen` of them.
    std::vector<space::ListMove> movesSince(size_t seen) const;
    template <class Value> Value stamped(Value value) const;

    rom::ImageFile m_file;
    rom::RomFile m_saved;
    rom::RomFile m_bytes;
    std::string m_warning;
    std::string m_moved;
    std::vector<space::ListMove> m_moves; // every move of every put, in order
};

} // namespace smb3::script
