/*
 * Works out what Save writes for a level whose lists may lie elsewhere than in the image, and
 * keeps the known pointers in step. levelWrites finds the moves by comparing the level's offsets
 * with its home, points the referrers of each moved list at the new place, then adds the header,
 * lead byte and records to one patch. unfreeWrites tests such a patch against the current marks,
 * and pointAtMoves makes the same pointer changes in a world held in memory. The image is only
 * read here.
 */
#include "space/list_moves.h"

#include <algorithm>
#include <optional>

#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "space/level_room.h"

namespace smb3::space {

using game::HeaderField;
using level::LevelState;

namespace {

// The enemy offset of an object set 0 level must be ignored, or a difference from home would be
// taken for a move.
bool hasEnemyList(int objectSet) {
    return !game::objectSetIs(objectSet, game::kWorldMapSet);
}

// The word that points at `to` from a pointer of object set `objectSet`.
uint16_t wordFor(ListKind kind, int32_t to, int objectSet) {
    // An object word depends on the object set of whoever points, so the same place may need
    // different words; an enemy word does not.
    const int32_t cpu = kind == ListKind::Objects ? rom::fileToObjectPointer(to, objectSet)
                                                  : rom::fileToEnemyPointer(to);
    return static_cast<uint16_t>(cpu & 0xFFFF);
}

HeaderField nextAreaField(ListKind kind) {
    return kind == ListKind::Objects ? HeaderField::NextObjects : HeaderField::NextEnemies;
}

// Writes a moved list's pointers: into the image, or into the level's own header (at
// the home of its objects), which Save writes with the level.
class Rewriter {
public:
    // Keeps references, so all four arguments must outlive it; `out` is changed with each rewrite.
    Rewriter(const rom::RomFile& image, const LevelState& lvl, const level::LevelAddress& home,
             LevelWrites& out)
        : m_image(image), m_lvl(lvl), m_home(home), m_out(out) {}

    // Handles one referrer of a moved list and records it in `move.rewritten` only if its word was
    // pointed at the new place.
    void rewrite(ListMove& move, const Referrer& r) {
        if (r.kind == Referrer::Kind::MapPointer) {
            // The word is made for this map pointer's object set, not for that of the level being
            // saved.
            const worldmap::PointerWords at = worldmap::pointerWords(m_image, r.world, r.pointer);
            m_out.patch.put16(move.kind == ListKind::Objects ? at.objectWordOfs : at.enemyWordOfs,
                              wordFor(move.kind, move.to, at.objectSet));
            move.rewritten.push_back(r);
            return;
        }
        // The level's own header is changed in `out.header`, not in the patch, because levelWrites
        // puts it down later, perhaps at a new place. A write at the old offset would miss the
        // moved header.
        if (r.headerOfs == m_home.objectOfs) {
            // The header as the edits left it: a next area set elsewhere since is kept.
            if (pointNextAreaAt(m_out.header, move))
                move.rewritten.push_back({Referrer::Kind::NextArea, 0, 0, m_lvl.headerOfs});
            return;
        }
        // For another level's header, the next object set is read from the image, as it decides
        // how the object word is encoded.
        const int set =
            game::headerField(level::readHeader(m_image, r.headerOfs), HeaderField::NextObjectSet);
        m_out.patch.put16(r.headerOfs + game::headerFieldPlace(nextAreaField(move.kind)).byte,
                          wordFor(move.kind, move.to, set));
        move.rewritten.push_back(r);
    }

private:
    const rom::RomFile& m_image;
    const LevelState& m_lvl;
    const level::LevelAddress& m_home;
    LevelWrites& m_out;
};

// A move is an offset that differs from home, so a list that only grew in place gives none and its
// pointers are left alone.
std::vector<ListMove> movesOf(const LevelState& lvl, const level::LevelAddress& home) {
    std::vector<ListMove> moves;
    if (lvl.headerOfs != home.objectOfs)
        moves.push_back({ListKind::Objects, home.objectOfs, lvl.headerOfs, {}});
    if (hasEnemyList(lvl.objectSet) && lvl.enemyOfs != home.enemyOfs)
        moves.push_back({ListKind::Enemies, home.enemyOfs, lvl.enemyOfs, {}});
    return moves;
}

} // namespace

// Decodes the word with the header's next object set and compares file offsets, since an object
// word alone does not tell the place.
bool pointNextAreaAt(game::HeaderBytes& header, const ListMove& move) {
    const HeaderField field = nextAreaField(move.kind);
    const int set = game::headerField(header, HeaderField::NextObjectSet);
    const auto word = static_cast<uint16_t>(game::headerField(header, field));
    const int32_t named = move.kind == ListKind::Objects ? rom::objectPointerToFile(word, set)
                                                         : rom::enemyPointerToFile(word);
    if (named != move.from)
        return false;
    game::setHeaderField(header, field, wordFor(move.kind, move.to, set));
    return true;
}

std::string ListMove::text() const {
    std::string out = kindTitle(kind) + " moved " + rom::hexText(from, 1) + " \u2192 " +
                      rom::hexText(to, 1) + "; rewrote ";
    // The list can be empty, for example when the only referrer was the level's own header and an
    // edit has led its next area elsewhere.
    return out + (rewritten.empty() ? "no pointer" : referrersText(rewritten));
}

std::string LevelWrites::text() const {
    std::string out;
    for (const ListMove& m : moves)
        out += (out.empty() ? "" : ". ") + m.text();
    return out;
}

LevelWrites levelWrites(const rom::RomFile& image, const level::FourByteTable& fourByteTable,
                        const LevelState& lvl, const level::LevelAddress& home) {
    LevelWrites out;
    out.header = lvl.header;
    out.moves = movesOf(lvl, home);
    if (!out.moves.empty()) {
        // The image still holds the old pointers, so the referrers are looked up under
        // `move.from`.
        const KnownLists known = findKnownLists(image, fourByteTable);
        Rewriter rewriter(image, lvl, home, out);
        for (ListMove& move : out.moves) {
            if (const KnownList* list = known.listAt(move.kind, move.from))
                for (const Referrer& r : list->referrers)
                    rewriter.rewrite(move, r);
            // The level's own header was entered under its new offset, which can change its place
            // in the order.
            std::sort(move.rewritten.begin(), move.rewritten.end());
        }
    }
    // This must follow the rewrites, which may have changed `out.header`. A moved header is
    // written even if its contents are the same, since the new place does not hold it yet; at home
    // it is written only when it differs.
    const bool objectsMoved = lvl.headerOfs != home.objectOfs;
    if (objectsMoved || out.header != level::readHeader(image, lvl.headerOfs))
        level::putHeader(out.patch, lvl.headerOfs, out.header);
    if (hasEnemyList(lvl.objectSet) && lvl.enemyOfs != home.enemyOfs)
        out.patch.put8(lvl.enemyOfs, image.read8(home.enemyOfs)); // the lead byte goes along
    out.patch.append(level::levelRecordWrites(lvl));
    return out;
}

namespace {

// The bytes a list of `lvl` takes where it is written: its header or lead byte, its
// records and its end byte.
ByteRange writtenRange(const LevelState& lvl, ListKind kind) {
    // Counts the bytes in use, unlike claimOf: with a room of 290 and 256 bytes used, this range
    // ends 34 bytes earlier.
    const int32_t ofs = level::offsetOf(lvl, kind);
    return {ofs, ofs + level::leadBytes(kind) + level::listBytes(lvl, kind) - 1};
}

// The first range of `bad` in which `patch` changes a byte of `image`.
std::optional<ByteRange> firstChanged(const rom::RomFile& image, const rom::RomPatch& patch,
                                      const RangeSet& bad) {
    // A write that repeats the image's value does not count, so a list already saved at a place
    // whose mark is gone can be saved again unchanged.
    for (const ByteRange& r : bad)
        for (const auto& [ofs, value] : patch.writes())
            if (r.contains(static_cast<int32_t>(ofs)) && image.read8(ofs) != value)
                return r;
    return std::nullopt;
}

} // namespace

std::string unfreeWrites(const rom::RomFile& image, const level::FourByteTable& fourByteTable,
                         const LevelState& lvl, const level::LevelAddress& home,
                         const LevelWrites& writes, const FreeMarks& marks) {
    const RangeSet free = without(marks.ranges(), findKnownLists(image, fourByteTable).bytes());
    // Read from the image, not from `lvl`, so the home claim is the room before the edits.
    const LevelState atHome = level::readLevelAt(image, home, fourByteTable);
    for (const ListKind kind : {ListKind::Objects, ListKind::Enemies}) {
        if (kind == ListKind::Enemies && !hasEnemyList(lvl.objectSet))
            continue;
        // Each list may use free bytes and its own old ones, but not the old bytes of the other
        // list.
        RangeSet allowed = free;
        allowed.push_back(claimOf(atHome, kind));
        const ByteRange written = writtenRange(lvl, kind);
        // Objects written to 0x1F000-0x1F112 with free bytes only up to 0x1F0FF leave
        // 0x1F100-0x1F112 here. Pointer words outside the written range are not tested.
        const RangeSet bad = without({written}, merged(std::move(allowed)));
        if (const auto changed = firstChanged(image, writes.patch, bad))
            return kindTitle(kind) + " at " + rangeText(written) + ": " + rangeText(*changed) +
                   " is no longer marked free";
    }
    return "";
}

bool pointAtMoves(worldmap::WorldMap& map, const std::vector<ListMove>& moves) {
    if (map.curWorld < 1 || map.curWorld >= worldmap::kWorldCount)
        return false; // world 9's pointers lead to worlds
    bool changed = false;
    for (int i = 0; i < map.pointers.size(); ++i) {
        if (!worldmap::pointerLeadsToLevel(map, i))
            continue;
        worldmap::MapPointer& p = map.pointers[i];
        // A map pointer can lead to both moved lists, so the loop goes on after a match and
        // changes each word by itself.
        for (const ListMove& m : moves) {
            // The offset alone is not enough: the pointer's object set must also read from the
            // bank of the old place.
            if (m.kind == ListKind::Objects && p.objectOfs == m.from &&
                bankOf(m.from) == objectBankOf(p.objectSet)) {
                p.objectOfs = m.to;
                changed = true;
            }
            // Object set 7 reads its enemies elsewhere, whatever its pointer says.
            if (m.kind == ListKind::Enemies && p.enemyOfs == m.from &&
                !game::objectSetIs(p.objectSet, game::kMushroomSet)) {
                p.enemyOfs = m.to;
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace smb3::space
