/*
 * Holds an image as two byte copies, the saved baseline and the working bytes, and routes each
 * change through a patch that is applied to the working copy only. Values read out are stamped
 * with the number of list moves made so far; putting one back looks up the moves made since, so
 * that stale offsets can be followed or refused. Saving compares the two copies, writes the
 * difference and then makes the working bytes the new baseline. Drawing hands the working bytes to
 * an editor through in-memory file calls.
 */
#include "script/image.h"

#include <algorithm>
#include <memory>

#include "rom/hex.h"
#include "script/level_values.h"
#include "script/memory_image.h"
#include "script/picture.h"
#include "script/record_checks.h"
#include "script/stale_values.h"
#include "script/tables.h"
#include "script/world_values.h"
#include "space/known_lists.h"
#include "space/level_import.h"

namespace smb3::script {

namespace {

// The writes that turn `from` into `to`, both of one length: every byte that differs.
rom::RomPatch changedBytes(const rom::RomFile& from, const rom::RomFile& to) {
    // The index doubles as the file offset: a difference at index 16 becomes a one-byte write at
    // offset 16. Equal images give an empty patch, which save takes as nothing to do.
    rom::RomPatch patch;
    const std::vector<uint8_t>&a = from.bytes(), &b = to.bytes();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            patch.put8(static_cast<int64_t>(i), b[i]);
    return patch;
}

} // namespace

Result<Image> Image::open(const std::string& path, bool force, std::shared_ptr<rom::FileOps> ops) {
    rom::ImageFile file(path, std::move(ops));
    const rom::ImageCheck check = file.check();
    if (!check.problem.empty())
        return fail(FailureKind::Image, check.problem);
    // A problem refuses whatever `force` says, while a warning refuses only without it. A forced
    // open passes the warning text on to the image.
    if (!check.warning.empty() && !force)
        return Failure{FailureKind::Image, check.warning, true};
    rom::RomError error;
    auto bytes = file.read(&error);
    if (!bytes)
        return fail(FailureKind::Image, error.text);
    return Image(std::move(file), std::move(*bytes), check.warning);
}

// The count taken here is the index of the first move the value has not seen, which is what
// movesSince expects back.
template <class Value> Value Image::stamped(Value value) const {
    value.movesSeen = m_moves.size();
    return value;
}

std::vector<space::ListMove> Image::movesSince(size_t seen) const {
    // With 5 moves recorded, a `seen` of 3 gives the last two, and 5 or more gives none; the min
    // keeps the start iterator inside the vector.
    return {m_moves.begin() + static_cast<std::ptrdiff_t>(std::min(seen, m_moves.size())),
            m_moves.end()};
}

Result<World> Image::world(int number) const {
    auto w = readWorld(m_bytes, number);
    if (!w)
        return w;
    return stamped(std::move(*w));
}

Result<Level> Image::level(int world, int64_t pointer) const {
    if (auto fault = checkField(kWorldRange, world))
        return *fault;
    auto address = pointerLevelAddress(worldmap::readWorldMap(m_bytes, world), pointer);
    if (!address)
        return address.failure();
    return levelAt(*address);
}

Result<Level> Image::levelAt(const level::LevelAddress& at) const {
    auto lvl = readLevel(m_bytes, at);
    if (!lvl)
        return lvl;
    return stamped(std::move(*lvl));
}

std::vector<KnownLevel> Image::levels() const {
    std::vector<KnownLevel> out;
    for (const space::KnownLevel& known : space::knownLevels(m_bytes, tables().fourByteTable)) {
        auto lvl = readLevel(m_bytes, {known.objectOfs, known.enemyOfs, known.objectSet});
        if (!lvl)
            continue;
        // Stays empty when the level's first referrer is something other than a map pointer.
        std::optional<MapPlace> pointer;
        const space::Referrer& first = known.referrers.front(); // map pointers come first
        if (first.kind == space::Referrer::Kind::MapPointer)
            pointer = MapPlace{first.world, first.pointer};
        out.push_back({pointer, stamped(std::move(*lvl))});
    }
    return out;
}

Refusal Image::apply(Result<rom::RomPatch> writes) {
    if (!writes)
        return writes.failure();
    // The whole patch is checked before a byte changes, so a refusal leaves the image as it was.
    if (int64_t outside = 0; !m_bytes.holds(*writes, &outside))
        return fail(FailureKind::Room,
                    "offset 0x" + rom::hex(outside) + " lies outside the image: nothing was put");
    m_bytes.apply(*writes);
    return std::nullopt;
}

// The marks of the image's free-space file; one that is not such JSON marks nothing.
space::FreeMarks Image::freeMarks() const {
    return space::readFreeFile(space::freeFilePath(path()), *m_file.ops()).marks;
}

Refusal Image::put(const Level& lvl) {
    const std::vector<space::ListMove> later = movesSince(lvl.movesSeen);
    if (auto stale = checkNotMoved(lvl, later))
        return stale;
    // The caller's value is const, so the moves are followed in a copy. Its movesSeen stays as it
    // was too: a move made by this put counts as a later one when the same value is put again.
    Level followed = lvl;
    followMoves(followed.header, later);
    auto writes = levelWrites(m_bytes, followed, freeMarks());
    if (!writes)
        return writes.failure();
    if (auto refused = apply(std::move(writes->patch)))
        return refused;
    // Recorded only once the patch is in: a refused put must leave no move behind, or later puts
    // would follow lists that never went anywhere.
    m_moved = writes->moved;
    m_moves.insert(m_moves.end(), writes->moves.begin(), writes->moves.end());
    return std::nullopt;
}

Refusal Image::put(const World& world) {
    if (auto refused = apply(worldWrites(m_bytes, world, movesSince(world.movesSeen))))
        return refused;
    m_moved.clear();
    return std::nullopt;
}

Refusal Image::save() {
    const rom::RomPatch patch = changedBytes(m_saved, m_bytes);
    if (patch.empty())
        return std::nullopt; // nothing to write, nor to check against the file
    rom::RomError error;
    // The baseline goes along so that the write can tell whether the file still holds what was
    // read. It is replaced only after success, so a failed save can be tried again with the same
    // differences.
    if (!m_file.write(patch, m_saved, &error))
        return fail(FailureKind::Write, error.text);
    m_saved = m_bytes;
    return std::nullopt;
}

Result<std::string> Image::exportText(const ExportForm& form) const {
    return script::exportText(m_bytes, form);
}

Result<std::vector<std::string>> Image::importText(std::string_view json) {
    std::string error;
    std::vector<std::string> notes;
    auto writes =
        space::importText(json, m_bytes, tables().fourByteTable, freeMarks(), error, &notes);
    if (!writes)
        return fail(FailureKind::Text, error);
    if (auto refused = apply(std::move(writes->patch)))
        return *refused;
    m_moved = writes->moved;
    m_moves.insert(m_moves.end(), writes->moves.begin(), writes->moves.end());
    return notes;
}

Refusal Image::renderPng(const std::string& out, int world, std::optional<int64_t> pointer) const {
    // Checked before the editor starts, so a wrong name costs no drawing; writePng checks it again
    // for its other callers.
    if (auto fault = checkPngName(out))
        return fault;
    auto ops = std::make_shared<MemoryImageOps>(path(), m_bytes.bytes());
    auto picture = wholePicture(path(), ops, world, pointer);
    if (!picture)
        return picture.failure();
    return writePng(*picture, out);
}

} // namespace smb3::script
