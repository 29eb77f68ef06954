#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/four_byte_table.h"
#include "level/list_room.h"
#include "rom/rom_file.h"
#include "space/byte_range.h"

namespace smb3::space {

// What points at a level's lists: a map pointer of worlds 1-8 (its object and enemy
// words), or the next-area words (header bytes 0-1 and 2-3) of a level's header.
struct Referrer {
    enum class Kind { MapPointer, NextArea };
    Kind kind = Kind::MapPointer;
    int world = 0;         // MapPointer: 1-8
    int pointer = 0;       // MapPointer: index in the world's pointer table
    int32_t headerOfs = 0; // NextArea: file offset of the header that points here

    // "world 1 pointer 0", "next area of 0x1E010".
    std::string text() const;
    bool operator==(const Referrer&) const = default;
    // Map pointers first (by world, then pointer), then next areas by header.
    bool operator<(const Referrer& other) const;
};

// "world 1 pointer 0, next area of 0x1E010".
std::string referrersText(const std::vector<Referrer>& referrers);

using level::ListKind;

// "objects", "enemies"; kindTitle at the start of a sentence: "Objects", "Enemies".
std::string kindName(ListKind kind);
std::string kindTitle(ListKind kind);

// A list the game reads, as the known pointers reach it: a level's object data (its
// 9-byte header, records in the sizes their types give, end byte) or its enemy data
// (lead byte, 3-byte records, end byte). It lies wholly in its bank.
struct KnownList {
    ListKind kind = ListKind::Objects;
    int32_t ofs = 0;    // file offset of the header or the lead byte
    int32_t length = 0; // bytes, the end byte included
    int bank = 0;
    int objectSet = 0; // of the first level found that reads it
    // Object set 7 reads its enemies at 0xC043 whatever its pointers say: such a list
    // is known, but can never move.
    bool fixed = false;
    std::vector<Referrer> referrers; // in Referrer order

    ByteRange range() const { return {ofs, ofs + length - 1}; }
    // "objects world 1 pointer 0, world 2 pointer 3".
    std::string text() const;
};

// A pointer to a list that was not followed: the list lies outside the image or does
// not end within its bank.
struct ListProblem {
    ListKind kind = ListKind::Objects;
    int32_t ofs = 0;
    int objectSet = 0;
    std::string why; // "no end byte within bank 0x1E010-0x2000F"
    std::vector<Referrer> referrers;

    // "objects at 0x1FFF0 (world 3 pointer 2): no end byte within bank 0x1E010-0x2000F".
    std::string text() const;
};

// A level the known pointers reach: where its lists are and who points at it. Its
// lists are indices into KnownLists::lists: -1 for a pointer that was not followed (a
// ListProblem), and for the enemies of an object set 0 level, which has none.
struct KnownLevel {
    int32_t objectOfs = 0;
    int32_t enemyOfs = 0; // 0xC043 for object set 7, whatever its pointer says
    int objectSet = 0;
    std::vector<Referrer> referrers;
    int objectList = -1;
    int enemyList = -1;
};

// Every level, list and pointer problem reached from the map pointers of worlds 1-8
// (world 9's lead to worlds, and a pointer whose object set has no levels to none) and
// the chains of next areas from them, each followed once. Each list is counted once
// whatever points at it. Levels and lists are in the order they were found.
struct KnownLists {
    std::vector<KnownLevel> levels;
    std::vector<KnownList> lists;
    std::vector<ListProblem> problems;

    // The list that starts at `ofs`, or nullptr.
    const KnownList* listAt(ListKind kind, int32_t ofs) const;
    // The bytes the lists take, merged: never free, whatever is marked.
    RangeSet bytes() const;
};

KnownLists findKnownLists(const rom::RomFile& image, const level::FourByteTable& fourByteTable);

// The levels of findKnownLists whose object data was followed, in the order found:
// where each lies and who points at it.
std::vector<KnownLevel> knownLevels(const rom::RomFile& image,
                                    const level::FourByteTable& fourByteTable);

} // namespace smb3::space
