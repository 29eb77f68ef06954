#include "shell/document.h"

#include "rom/hex.h"
#include "shell/model_snapshots.h"

namespace smb3::shell {

using namespace worldmap;

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<rom::ImageFile> Document::checkImage(const std::string& path,
                                                   bool readOnlyUse) const {
    rom::ImageFile image(path, m_image.ops());
    const rom::ImageCheck check = image.check(!readOnlyUse);
    if (!check.problem.empty()) {
        m_host.showMessage("Can't open file!", check.problem, MessageIcon::Critical);
        return std::nullopt;
    }
    if (!check.readOnlyText.empty())
        m_host.showMessage("Read-only image", check.readOnlyText, MessageIcon::Information);
    if (!check.warning.empty())
        m_host.showMessage("Unexpected image", check.warning, MessageIcon::Exclamation);
    return image;
}

std::optional<rom::RomFile> Document::readImage(const rom::ImageFile& image) const {
    rom::RomError error;
    auto file = image.read(&error);
    if (!file)
        m_host.showMessage("Can't open file!", error.text, MessageIcon::Critical);
    return file;
}

// An image without its header, or of another length, holds its data elsewhere than
// where the editor writes: the user is asked before the first write into it.
bool Document::unexpectedWriteAllowed(const rom::RomFile& known) {
    if (m_unexpectedWritesAllowed)
        return true;
    const std::string warning = rom::unexpectedImageText(m_image.path(), known);
    if (warning.empty())
        return true;
    m_unexpectedWritesAllowed = m_host.confirmWrite(
        kUnexpectedImageWrite, warning + " Its bytes may not stand where the editor writes them. "
                                         "Write to it anyway?");
    if (!m_unexpectedWritesAllowed)
        m_host.statusMessage("Nothing was written to " + fileNameOf(m_image.path()));
    return m_unexpectedWritesAllowed;
}

bool Document::writeRom(const rom::RomPatch& patch, const rom::RomFile& known,
                        rom::RomError* changedOnDisk) {
    if (!unexpectedWriteAllowed(known))
        return false;
    rom::RomError error;
    if (!m_image.write(patch, known, &error)) {
        if (changedOnDisk && error.changedOnDisk)
            *changedOnDisk = error;
        else
            m_host.showMessage(error.cantOpen ? "Can't open file!" : "Can't write file!",
                               error.text, MessageIcon::Critical);
        return false;
    }
    // The editor wrote these bytes itself: every image it keeps now expects them.
    for (rom::RomFile* base : {&m_worldBase, &m_levelBase, &m_paletteBase})
        base->apply(patch);
    ++m_imageVersion;
    return true;
}

void Document::replaceImage(rom::ImageFile image, const rom::RomFile& file) {
    setImage(std::move(image));
    palette::readPalettes(m_pal, file);
    m_paletteBase = file;
    m_level = level::LevelState{};
    m_levelBase = rom::RomFile::fromBytes({});
    clearLevelHistory();
    m_map.curWorld = 1;
    ++m_imageVersion;
}

bool Document::readPaletteSets() {
    auto file = openRom();
    if (!file)
        return false;
    palette::readPalettes(m_pal, *file);
    m_paletteBase = std::move(*file);
    ++m_imageVersion;
    return true;
}

void Document::restorePaletteSets() {
    palette::readPalettes(m_pal, m_paletteBase);
}

void Document::readWorld(rom::RomFile file) {
    WorldMap loaded = m_map;
    readMapLayout(loaded, file);
    readMapPointers(loaded, file);
    m_map = loaded;
    m_worldBase = std::move(file);
    clearWorldHistory();
    ++m_imageVersion;
}

level::LevelState Document::levelAt(const level::LevelAddress& at,
                                    const level::FourByteTable& fourByteTable,
                                    const rom::RomFile& file) const {
    level::LevelState loaded = m_level;
    loaded.headerOfs = at.objectOfs;
    loaded.enemyOfs = at.enemyOfs;
    loaded.objectSet = at.objectSet;
    level::readLevelRecords(loaded, fourByteTable, file);
    return loaded;
}

void Document::takeLevel(level::LevelState loaded, rom::RomFile file) {
    m_level = std::move(loaded);
    m_levelBase = std::move(file);
    clearLevelHistory();
    ++m_imageVersion;
}

void Document::headerWritten(int32_t headerOfs) {
    if (headerOfs == m_levelSaved.headerOfs)
        m_levelSaved.header = m_level.header;
}

bool Document::saveWorld(const Place& here, rom::RomError* changedOnDisk) {
    const std::vector<uint8_t> before = worldContent(m_map);
    const rom::RomPatch patch = worldSaveWrites(m_map);
    recordSaveStep(true, "sort map pointers for saving", before, here);
    if (!writeRom(patch, m_worldBase, changedOnDisk))
        return false;
    m_worldSaved = m_map;
    m_host.statusMessage("Saved World " + std::to_string(m_map.curWorld) + " to " +
                         fileNameOf(m_image.path()));
    return true;
}

bool Document::saveLevel(const Place& here, const Place& worldHere,
                         const level::FourByteTable& fourByteTable, rom::RomError* changedOnDisk) {
    const std::vector<uint8_t> before = levelContent(m_level);
    level::sortEnemies(m_level);
    recordSaveStep(false, "sort enemies for saving", before, here);
    const space::LevelWrites writes =
        space::levelWrites(m_levelBase, fourByteTable, m_level, levelHome());
    if (const std::string why = unfreeWrites(m_levelBase, fourByteTable, m_level, writes);
        !why.empty()) {
        m_host.showMessage("Can't write file!",
                           "Nothing was written to " + fileNameOf(path()) + ". " + why,
                           MessageIcon::Critical);
        return false;
    }
    if (!writeRom(writes.patch, m_levelBase, changedOnDisk))
        return false;
    pointAtMoves(writes, here, worldHere);
    m_levelSaved = m_level;
    m_host.statusMessage(writes.moves.empty()
                             ? "Saved the level at " + rom::hex(m_level.headerOfs) + " to " +
                                   fileNameOf(m_image.path())
                             : writes.text());
    return true;
}

// The marks are read again: one taken out since the edit that took its bytes is kept to.
std::string Document::unfreeWrites(const rom::RomFile& image,
                                   const level::FourByteTable& fourByteTable,
                                   const level::LevelState& lvl,
                                   const space::LevelWrites& writes) const {
    const space::FreeMarks marks =
        space::readFreeFile(space::freeFilePath(path()), *m_image.ops()).marks;
    const std::string why =
        space::unfreeWrites(image, fourByteTable, lvl, levelHome(), writes, marks);
    if (why.empty())
        return "";
    return why + " in " + fileNameOf(space::freeFilePath(path())) +
           ": mark it free again (Free space), or undo the edit that took it.";
}

// After a Save that moved lists: the level's own header and the world in memory point
// at the new places as the file now does (so that a later Save of the map writes the
// new offsets). Each change is a step of its history, as Save's sort is.
void Document::pointAtMoves(const space::LevelWrites& writes, const Place& here,
                            const Place& worldHere) {
    if (writes.header != m_level.header) {
        const std::vector<uint8_t> before = levelContent(m_level);
        m_level.header = writes.header;
        recordSaveStep(false, "point the next area at the moved lists", before, here);
    }
    const std::vector<uint8_t> before = worldContent(m_map);
    if (space::pointAtMoves(m_map, writes.moves)) {
        space::pointAtMoves(m_worldSaved, writes.moves);
        recordSaveStep(true, "point map pointers at the moved lists", before, worldHere);
    }
}

rom::RomPatch Document::worldSaveWrites(WorldMap& map) const {
    // One patch for the layout, sprites and pointers: all of it or nothing.
    rom::RomPatch patch = mapSaveWrites(map, m_worldBase);
    patch.append(pointerSaveWrites(map, m_worldBase));
    return patch;
}

// Save may change the records in memory: it sorts them (pointers by screen, enemies by
// column) and points them at lists it moved. Each such change is then a step of its
// own, and Undo gives the old records back before the edits. A step undone before Save
// can still be redone: it is made to lead from the changed records to where it led
// (those records as it left them).
void Document::recordSaveStep(bool onMap, const std::string& label,
                              const std::vector<uint8_t>& before, const Place& here) {
    const std::vector<uint8_t> after = content(onMap);
    if (before == after)
        return;
    History& h = history(onMap);
    if (h.canRedo()) {
        Step next = h.nextRedo();
        if (const auto redone = next.model.redoneFrom(before)) {
            next.model = ByteDiff(after, *redone);
            h.replaceNextRedo(std::move(next));
        } else {
            h.dropRedo();
        }
    }
    h.pushKeepingRedo(Step{label, ByteDiff(before, after), here, here, std::nullopt});
    noteDroppedSteps(h);
}

void Document::pushStep(bool onMap, Step step) {
    history(onMap).push(std::move(step));
    noteDroppedSteps(history(onMap));
}

void Document::replaceLastStep(bool onMap, Step step) {
    history(onMap).replaceLastDone(std::move(step));
    noteDroppedSteps(history(onMap));
}

void Document::noteDroppedSteps(History& history) {
    if (history.takeDropNotice())
        m_host.statusMessage(
            "The oldest edits can no longer be undone (the history keeps its newest " +
            std::to_string(History::kBudgetBytes / (1024 * 1024)) + " MiB).");
}

bool Document::worldModified() const {
    return worldContent(m_map) != worldContent(m_worldSaved);
}

bool Document::levelModified(bool levelShown) const {
    return levelShown && levelContent(m_level) != levelContent(m_levelSaved);
}

std::vector<uint8_t> Document::content(bool onMap) const {
    return onMap ? worldContent(m_map) : levelContent(m_level);
}

void Document::setContent(bool onMap, const std::vector<uint8_t>& content) {
    if (onMap)
        setWorldContent(m_map, content);
    else
        setLevelContent(m_level, content);
}

void Document::clearWorldHistory() {
    m_worldHistory.clear();
    m_worldSaved = m_map;
    ++m_generation;
}

void Document::clearLevelHistory() {
    m_levelHistory.clear();
    m_levelSaved = m_level;
    ++m_generation;
}

} // namespace smb3::shell
