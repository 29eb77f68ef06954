#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/level_address.h"
#include "level/level_data.h"
#include "palette/palette_sets.h"
#include "rom/image_file.h"
#include "rom/rom_file.h"
#include "shell/history.h"
#include "shell/host.h"
#include "space/list_moves.h"
#include "worldmap/world_map.h"

namespace smb3::shell {

// The last part of a path: "demo.nes".
std::string fileNameOf(const std::string& path);

// The image being edited and what was read from it: the world and the level as the
// file holds them and as edited, the palette sets, and the undo history of each
// model. Every read and write of the image goes through it; it reports failures
// through the Host. It knows nothing of modes, menus or views: callers say what it
// must know (whether a level is shown).
class Document {
public:
    explicit Document(Host& host) : m_host(host) {}

    const rom::ImageFile& image() const { return m_image; }
    const std::string& path() const { return m_image.path(); }
    bool readOnly() const { return m_image.readOnly(); }
    // The calls that reach the image file; tests replace them to make a step fail.
    void setFileOps(std::shared_ptr<rom::FileOps> ops) { m_image.setOps(std::move(ops)); }

    // Checks the image at `path` with this image's file calls; every problem is named
    // in a message. Nullopt when it can't be used at all.
    std::optional<rom::ImageFile> checkImage(const std::string& path, bool readOnlyUse) const;
    // Takes a checked image as the one to edit; the models stay as they are.
    void setImage(rom::ImageFile image) {
        m_image = std::move(image);
        m_unexpectedWritesAllowed = false;
    }
    // Reads the image in one operation, or reports why it can't with a message box.
    std::optional<rom::RomFile> openRom() const { return readImage(m_image); }
    std::optional<rom::RomFile> readImage(const rom::ImageFile& image) const;
    // Writes a patch whole or not at all; `known` is the image as the editor read the
    // bytes the patch replaces. Reports and writes nothing on failure; with
    // `changedOnDisk` given, a refusal because those bytes changed on disk is left to the
    // caller to report, in it. Into an image that fails the file check it writes only
    // after the user said so, once for the image (a question whose default is Cancel).
    bool writeRom(const rom::RomPatch& patch, const rom::RomFile& known,
                  rom::RomError* changedOnDisk = nullptr);

    // Another image, read whole as `file`: its palette sets, no level, and world 1 to
    // be read next (with readWorld).
    void replaceImage(rom::ImageFile image, const rom::RomFile& file);
    // The palette sets read again; false when the image can't be read (the sets stay).
    bool readPaletteSets();
    // The palette sets as the image held them when they were last read or written.
    void restorePaletteSets();
    // The layout and pointers of world map.curWorld from `file`, as saved: a new history.
    void readWorld(rom::RomFile file);
    // The level at `at` read from `file` into a copy of the level (nothing changes).
    level::LevelState levelAt(const level::LevelAddress& at,
                              const level::FourByteTable& fourByteTable,
                              const rom::RomFile& file) const;
    // A level read from `file` becomes the one edited, as saved: a new history.
    void takeLevel(level::LevelState loaded, rom::RomFile file);
    // The level's header was written to the file at `headerOfs` as it is in the model:
    // when that is where the file holds the level, the model's header counts as saved.
    void headerWritten(int32_t headerOfs);
    // Where the file holds the level's lists (edits that moved a list leave it there
    // until Save).
    level::LevelAddress levelHome() const {
        return {m_levelSaved.headerOfs, m_levelSaved.enemyOfs, m_levelSaved.objectSet};
    }
    // Counts the changes of the images the document keeps (reads and its own writes):
    // what is worked out from them stays good while it stays the same.
    int imageVersion() const { return m_imageVersion; }

    // Save: the world's or the level's writes. When Save's sort changes the order of
    // the records in memory, the sort is a step of the model's history of its own, at
    // `here` (where the user is). False when the file could not be written.
    bool saveWorld(const Place& here, rom::RomError* changedOnDisk = nullptr);
    // A level whose lists moved is written at their new places, every known pointer to
    // the old ones pointed at them (space::levelWrites); the level's own header and the
    // world in memory then point there too, each a step of its history (the world's at
    // `worldHere`), and the status bar names what moved and what was rewritten.
    bool saveLevel(const Place& here, const Place& worldHere,
                   const level::FourByteTable& fourByteTable,
                   rom::RomError* changedOnDisk = nullptr);
    // Why the writes of `lvl` (the level edited, or a copy) over `image` may not be
    // made: "Objects at ... is no longer marked free in demo.nes.free.json: ...", or ""
    // (space::unfreeWrites, with the free-space file as it is now).
    std::string unfreeWrites(const rom::RomFile& image, const level::FourByteTable& fourByteTable,
                             const level::LevelState& lvl, const space::LevelWrites& writes) const;
    // The writes of Save for a world made from `map`, whose records they sort.
    rom::RomPatch worldSaveWrites(worldmap::WorldMap& map) const;

    // Unsaved edits: where the model differs from the file. A level counts only
    // while it is shown.
    bool worldModified() const;
    bool levelModified(bool levelShown) const;
    bool modified(bool levelShown) const { return worldModified() || levelModified(levelShown); }

    // The history of the world (onMap) or of the level, and the model's content as bytes.
    History& history(bool onMap) { return onMap ? m_worldHistory : m_levelHistory; }
    // A step added to that history, or its last step widened; the first time its
    // budget drops the oldest steps, the status bar says so.
    void pushStep(bool onMap, Step step);
    void replaceLastStep(bool onMap, Step step);
    std::vector<uint8_t> content(bool onMap) const;
    void setContent(bool onMap, const std::vector<uint8_t>& content);
    // The edits of the world or the level dropped: the model as it is counts as saved.
    void clearWorldHistory();
    void clearLevelHistory();
    int generation() const { return m_generation; } // counts loads: a step never spans one

    worldmap::WorldMap& map() { return m_map; }
    const worldmap::WorldMap& map() const { return m_map; }
    level::LevelState& level() { return m_level; }
    const level::LevelState& level() const { return m_level; }
    palette::PaletteSets& palettes() { return m_pal; }
    const palette::PaletteSets& palettes() const { return m_pal; }
    const History& worldHistory() const { return m_worldHistory; }
    const History& levelHistory() const { return m_levelHistory; }
    // The image as read when the world, the level and the palettes were loaded: what
    // a write may expect to find in the file before it replaces those bytes.
    const rom::RomFile& worldBase() const { return m_worldBase; }
    const rom::RomFile& levelBase() const { return m_levelBase; }
    const rom::RomFile& paletteBase() const { return m_paletteBase; }

    // Whether the editor may write beside an image read as `known` (into it, or into its
    // free-space file): asked once for an image that fails the file check, and when the
    // answer is no, the status bar says nothing was written.
    bool unexpectedWriteAllowed(const rom::RomFile& known);

private:
    void pointAtMoves(const space::LevelWrites& writes, const Place& here, const Place& worldHere);
    void recordSaveStep(bool onMap, const std::string& label, const std::vector<uint8_t>& before,
                        const Place& here);
    void noteDroppedSteps(History& history);

    Host& m_host;
    rom::ImageFile m_image;
    rom::RomFile m_worldBase = rom::RomFile::fromBytes({});
    rom::RomFile m_levelBase = rom::RomFile::fromBytes({});
    rom::RomFile m_paletteBase = rom::RomFile::fromBytes({});

    worldmap::WorldMap m_map;
    level::LevelState m_level;
    palette::PaletteSets m_pal;

    History m_worldHistory;
    History m_levelHistory;
    worldmap::WorldMap m_worldSaved; // the models as the file holds them
    level::LevelState m_levelSaved;
    int m_generation = 0;
    int m_imageVersion = 0;
    bool m_unexpectedWritesAllowed = false; // the user said to write into this image
};

} // namespace smb3::shell
