#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_description.h"
#include "level/four_byte_table.h"
#include "level/level_address.h"
#include "level/level_data.h"
#include "rom/offsets.h"
#include "rom/rom_file.h"
#include "space/known_lists.h"
#include "worldmap/world_map.h"

namespace smb3::space::fixture {

// Demo levels by their header offsets (file offsets), as tests name them.
constexpr level::LevelAddress kPlain2{0x1E128, 0xC126, 1};
constexpr level::LevelAddress kPlain3{0x1E16C, 0xC13A, 1}; // next area: Underground 2
constexpr level::LevelAddress kHills1{0x20010, 0xC184, 3};
constexpr level::LevelAddress kHills2{0x2008B, 0xC19B, 3};
constexpr level::LevelAddress kUnderground2{0x1A060, 0xC2A4, 14};
constexpr level::LevelAddress kMushroom{0x240A5, 0xC100, 7}; // its enemy pointer is not read

inline const demo::DemoBuild& demoBuild() {
    static const demo::DemoBuild build = demo::buildDemo();
    return build;
}

inline const level::FourByteTable& fourByteTable() {
    static const level::FourByteTable table = [] {
        level::FourByteTable t{};
        level::initFourByteTable(t);
        return t;
    }();
    return table;
}

// The demo image with the map pointers of worlds 1-8 replaced: each world gets only
// the pointers a test gives it (none by default), so that a test knows every pointer.
class TestImage {
public:
    TestImage() : m_bytes(demoBuild().image) {
        for (int w = 1; w <= 8; ++w)
            setPointers(w, {});
    }

    void setPointers(int world, const std::vector<level::LevelAddress>& levels) {
        worldmap::WorldMap map;
        map.curWorld = world;
        for (const level::LevelAddress& at : levels) {
            worldmap::MapPointer p;
            p.objectOfs = at.objectOfs;
            p.enemyOfs = at.enemyOfs;
            p.objectSet = static_cast<uint8_t>(at.objectSet);
            map.pointers.push(p);
        }
        put(rom::offsetTables().pointerCountOfs[static_cast<size_t>(world)],
            static_cast<uint8_t>(levels.size()));
        const rom::RomPatch records = worldmap::pointerRecordWrites(map);
        for (const auto& [ofs, value] : records.writes())
            put(static_cast<int32_t>(ofs), value);
    }

    // Points the header at `headerOfs` at `next` as its next area (header bytes 0-3, and
    // the object set in the low nibble of byte 6).
    void setNextArea(int32_t headerOfs, const level::LevelAddress& next) {
        const auto objects = static_cast<uint16_t>(
            rom::fileToObjectPointer(next.objectOfs, next.objectSet) & 0xFFFF);
        const auto enemies = static_cast<uint16_t>(rom::fileToEnemyPointer(next.enemyOfs));
        put(headerOfs, static_cast<uint8_t>(objects & 0xFF));
        put(headerOfs + 1, static_cast<uint8_t>(objects >> 8));
        put(headerOfs + 2, static_cast<uint8_t>(enemies & 0xFF));
        put(headerOfs + 3, static_cast<uint8_t>(enemies >> 8));
        put(headerOfs + 6, static_cast<uint8_t>((byteAt(headerOfs + 6) & 0xF0) | next.objectSet));
    }

    void put(int32_t ofs, uint8_t value) { m_bytes.at(static_cast<size_t>(ofs)) = value; }
    uint8_t byteAt(int32_t ofs) const { return m_bytes.at(static_cast<size_t>(ofs)); }
    void truncate(size_t size) { m_bytes.resize(size); }

    rom::RomFile file() const { return rom::RomFile::fromBytes(m_bytes); }
    KnownLists known() const { return findKnownLists(file(), fourByteTable()); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// The level at `at` as the editor reads it from `image`.
inline level::LevelState levelAt(const rom::RomFile& image, const level::LevelAddress& at) {
    return level::readLevelAt(image, at, fourByteTable());
}

inline Referrer mapPointer(int world, int pointer) {
    return {Referrer::Kind::MapPointer, world, pointer, 0};
}
inline Referrer nextAreaOf(int32_t headerOfs) {
    return {Referrer::Kind::NextArea, 0, 0, headerOfs};
}

} // namespace smb3::space::fixture
