#include "space/known_lists.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "game/header_fields.h"
#include "game/object_sets.h"
#include "level/level_data.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "worldmap/world_map.h"

namespace smb3::space {

std::string Referrer::text() const {
    if (kind == Kind::MapPointer)
        return "world " + std::to_string(world) + " pointer " + std::to_string(pointer);
    return "next area of " + rom::hexText(headerOfs, 1);
}

bool Referrer::operator<(const Referrer& other) const {
    return std::tuple(kind, world, pointer, headerOfs) <
           std::tuple(other.kind, other.world, other.pointer, other.headerOfs);
}

std::string referrersText(const std::vector<Referrer>& referrers) {
    std::string out;
    for (const Referrer& r : referrers)
        out += (out.empty() ? "" : ", ") + r.text();
    return out;
}

std::string kindName(ListKind kind) {
    return kind == ListKind::Objects ? "objects" : "enemies";
}

std::string kindTitle(ListKind kind) {
    return kind == ListKind::Objects ? "Objects" : "Enemies";
}

std::string KnownList::text() const {
    std::string out = kindName(kind) + " " + referrersText(referrers);
    if (fixed)
        out += " (always read here by object set 7: never moves)";
    return out;
}

std::string ListProblem::text() const {
    return kindName(kind) + " at " + rom::hexText(ofs, 1) + " (" + referrersText(referrers) +
           "): " + why;
}

const KnownList* KnownLists::listAt(ListKind kind, int32_t ofs) const {
    for (const KnownList& l : lists)
        if (l.kind == kind && l.ofs == ofs)
            return &l;
    return nullptr;
}

RangeSet KnownLists::bytes() const {
    std::vector<ByteRange> taken;
    for (const KnownList& l : lists)
        taken.push_back(l.range());
    return merged(std::move(taken));
}

namespace {

// Where a list was looked for and what was found there: its length, or why it was
// not followed.
struct Measured {
    int32_t length = 0;
    std::string why; // empty when the list is sound
};

// Where a list may lie: within its bank and within the image.
struct ListLimits {
    ByteRange bank;
    int64_t imageSize = 0;

    int64_t lastByte() const { return std::min<int64_t>(bank.last, imageSize - 1); }
    // Why a list that starts at `ofs` can't be followed before its records are read.
    std::string startFault(int32_t ofs) const {
        if (ofs >= 0 && ofs < imageSize)
            return "";
        return "outside the image (" + rangeText({0, static_cast<int32_t>(imageSize - 1)}) + ")";
    }
    // The fault of a list whose records ran to lastByte() without an end byte.
    std::string endFault() const {
        if (imageSize <= bank.last)
            return "no end byte before the end of the image at " + rom::hexText(imageSize - 1, 1);
        return "no end byte within bank " + rangeText(bank);
    }
};

Measured measureObjects(const rom::RomFile& image, const level::FourByteTable& t, int32_t ofs,
                        int objectSet) {
    const ListLimits at{bankRange(objectBankOf(objectSet)), image.size()};
    if (std::string why = at.startFault(ofs); !why.empty())
        return {0, why};
    if (!at.bank.contains(ofs)) {
        const game::ObjectSetInfo& set = game::objectSet(objectSet);
        return {0, "outside the bank of object set " + std::to_string(set.number) + " (" +
                       std::string(set.name) + "), " + rangeText(at.bank)};
    }
    for (int64_t p = ofs + game::kHeaderBytes; p <= at.lastByte();) {
        const uint8_t b0 = image.read8(p);
        if (b0 == level::kListEnd)
            return {static_cast<int32_t>(p - ofs + 1), ""};
        const bool hasLength = level::hasLengthByte(t, objectSet, b0 / 32, image.read8(p + 2));
        p += hasLength ? 4 : 3;
    }
    return {0, at.endFault()};
}

Measured measureEnemies(const rom::RomFile& image, int32_t ofs) {
    const std::optional<int> bank = bankOf(ofs);
    if (!bank)
        return {0, "inside the iNES header"};
    const ListLimits at{bankRange(*bank), image.size()};
    if (std::string why = at.startFault(ofs); !why.empty())
        return {0, why};
    for (int64_t p = ofs + 1; p <= at.lastByte(); p += level::Enemy::size())
        if (level::endsEnemyList(image.read8(p)))
            return {static_cast<int32_t>(p - ofs + 1), ""};
    return {0, at.endFault()};
}

// Walks the map pointers and the chains of next areas, keeping every level and list once.
class Walk {
public:
    Walk(const rom::RomFile& image, const level::FourByteTable& t) : m_image(image), m_table(t) {}

    void fromMapPointers();
    KnownLists take();

private:
    struct Address {
        int32_t objectOfs, enemyOfs;
        int objectSet;
        auto operator<=>(const Address&) const = default;
    };
    // What a list's key led to: a list or a problem, by index.
    struct Entry {
        bool problem = false;
        int index = 0;
    };

    void reach(Address at, const Referrer& from);
    void follow(const Address& at);
    int listOf(ListKind kind, int32_t ofs, int objectSet, const Referrer& from);
    void addReferrer(std::vector<Referrer>& to, const Referrer& from);
    std::optional<Address> nextAreaOf(int32_t headerOfs) const;

    const rom::RomFile& m_image;
    const level::FourByteTable& m_table;
    KnownLists m_out;
    std::map<Address, int> m_levels;                             // index into m_out.levels
    std::map<std::tuple<ListKind, int32_t, int>, Entry> m_lists; // kind, offset, bank
    std::vector<std::pair<Address, Referrer>> m_pending;
};

void Walk::fromMapPointers() {
    worldmap::WorldMap map;
    for (int w = 1; w < worldmap::kWorldCount; ++w) {
        map.curWorld = w;
        worldmap::readMapPointers(map, m_image);
        for (int i = 0; i < map.pointers.size(); ++i) {
            if (!worldmap::pointerLeadsToLevel(map, i))
                continue;
            const worldmap::MapPointer& p = map.pointers[i];
            reach({p.objectOfs, p.enemyOfs, game::objectSetNumber(p.objectSet)},
                  {Referrer::Kind::MapPointer, w, i, 0});
        }
    }
}

// Reaches a level and everything its chain of next areas reaches from it; a level
// reached before only gains the referrer, so a loop ends there.
void Walk::reach(Address at, const Referrer& from) {
    m_pending.push_back({at, from});
    while (!m_pending.empty()) {
        auto [next, by] = m_pending.back();
        m_pending.pop_back();
        if (game::objectSetIs(next.objectSet, game::kMushroomSet))
            next.enemyOfs = game::kMushroomEnemyOfs;
        auto [it, isNew] = m_levels.try_emplace(next, static_cast<int>(m_out.levels.size()));
        if (isNew)
            m_out.levels.push_back({next.objectOfs, next.enemyOfs, next.objectSet, {}, -1, -1});
        KnownLevel& reached = m_out.levels[static_cast<size_t>(it->second)];
        addReferrer(reached.referrers, by);
        reached.objectList = listOf(ListKind::Objects, next.objectOfs, next.objectSet, by);
        if (!game::objectSetIs(next.objectSet, game::kWorldMapSet))
            reached.enemyList = listOf(ListKind::Enemies, next.enemyOfs, next.objectSet, by);
        if (isNew)
            follow(next);
    }
}

void Walk::follow(const Address& at) {
    const int objects = m_out.levels[static_cast<size_t>(m_levels[at])].objectList;
    if (objects < 0)
        return; // a header that was not read leads nowhere
    if (const std::optional<Address> next = nextAreaOf(at.objectOfs))
        m_pending.push_back({*next, {Referrer::Kind::NextArea, 0, 0, at.objectOfs}});
}

// The level that header bytes 0-3 and the object set of byte 6 point at; none when the
// words are both zero or the object set is 15 (Spade bonus), which has no level data. A
// next area of object set 0 (world map) is a level whose objects are read and that has
// no enemies, as the editor loads it.
std::optional<Walk::Address> Walk::nextAreaOf(int32_t headerOfs) const {
    const game::HeaderBytes h = level::readHeader(m_image, headerOfs);
    using game::HeaderField;
    const int objects = game::headerField(h, HeaderField::NextObjects);
    const int enemies = game::headerField(h, HeaderField::NextEnemies);
    const int set = game::headerField(h, HeaderField::NextObjectSet);
    if ((objects == 0 && enemies == 0) || game::objectSetIs(set, game::kSpadeBonusSet))
        return std::nullopt;
    return Address{rom::objectPointerToFile(static_cast<uint16_t>(objects), set),
                   rom::enemyPointerToFile(static_cast<uint16_t>(enemies)), set};
}

// The index of the list at `ofs` (measured the first time), the referrer added; -1
// when it can't be followed (the problem then gains the referrer).
int Walk::listOf(ListKind kind, int32_t ofs, int objectSet, const Referrer& from) {
    const int bank = kind == ListKind::Objects ? objectBankOf(objectSet) : bankOf(ofs).value_or(-1);
    auto [it, isNew] = m_lists.try_emplace({kind, ofs, bank});
    Entry& entry = it->second;
    if (isNew) {
        const Measured m = kind == ListKind::Objects
                               ? measureObjects(m_image, m_table, ofs, objectSet)
                               : measureEnemies(m_image, ofs);
        entry.problem = !m.why.empty();
        if (entry.problem) {
            entry.index = static_cast<int>(m_out.problems.size());
            m_out.problems.push_back({kind, ofs, objectSet, m.why, {}});
        } else {
            entry.index = static_cast<int>(m_out.lists.size());
            m_out.lists.push_back({kind, ofs, m.length, bank, objectSet, false, {}});
        }
    }
    const auto at = static_cast<size_t>(entry.index);
    if (entry.problem) {
        addReferrer(m_out.problems[at].referrers, from);
        return -1;
    }
    KnownList& list = m_out.lists[at];
    addReferrer(list.referrers, from);
    list.fixed = list.fixed ||
                 (kind == ListKind::Enemies && game::objectSetIs(objectSet, game::kMushroomSet));
    return entry.index;
}

void Walk::addReferrer(std::vector<Referrer>& to, const Referrer& from) {
    const auto place = std::lower_bound(to.begin(), to.end(), from);
    if (place == to.end() || !(*place == from))
        to.insert(place, from);
}

KnownLists Walk::take() {
    return std::move(m_out);
}

} // namespace

KnownLists findKnownLists(const rom::RomFile& image, const level::FourByteTable& fourByteTable) {
    Walk walk(image, fourByteTable);
    walk.fromMapPointers();
    return walk.take();
}

std::vector<KnownLevel> knownLevels(const rom::RomFile& image,
                                    const level::FourByteTable& fourByteTable) {
    std::vector<KnownLevel> out;
    for (KnownLevel& l : findKnownLists(image, fourByteTable).levels)
        if (l.objectList >= 0)
            out.push_back(std::move(l));
    return out;
}

} // namespace smb3::space
