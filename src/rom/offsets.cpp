/*
 * Fills the tables of fixed file offsets and converts 16-bit pointers to file offsets and back.
 * offsetTables() runs the four setters on its first call and returns the same constant object from
 * then on. Object pointers also need the base of their object set's bank; the other kinds use
 * fixed sums.
 */
#include "rom/offsets.h"

#include "game/object_sets.h"

namespace smb3::rom {

// Entry 0 is a filler, so that a world number 1-9 is the index itself.
void setMapOffsets(OffsetTables& t) {
    t.worldLayoutOfs = {0,       0x185BA, 0x1864B, 0x1876C, 0x1891D,
                        0x18A3E, 0x18B5F, 0x18D10, 0x18E31, 0x19072};
}

void setPointerOffsets(OffsetTables& t) {
    t.pointerCountOfs = {0,       0x19437, 0x194B9, 0x195D7, 0x19713,
                         0x197E3, 0x198E3, 0x19A3D, 0x19B55, 0x19C4F};
}

// An entry that no listed set names keeps the value 0.
void setObjectSetBanks(OffsetTables& t) {
    for (const game::ObjectSetInfo& set : game::kObjectSets)
        t.objectSetBanks[static_cast<size_t>(set.number)] = set.bankBase;
}

void setChrBanks(OffsetTables& t) {
    t.chrBankOfs = {0x40010, 0x42010, 0x44010, 0x47010, 0x43010, 0x56010, 0x57010, 0x4C010,
                    0x4D010, 0x5A810, 0x5B810, 0x46010, 0x4E010, 0x49010, 0x4B010, 0x5B010,
                    0x5A010, 0x5C010, 0x4A010, 0x40810, 0x58010, 0x4F810, 0x57810};
}

const OffsetTables& offsetTables() {
    static const OffsetTables tables = [] {
        OffsetTables t;
        setMapOffsets(t);
        setPointerOffsets(t);
        setObjectSetBanks(t);
        setChrBanks(t);
        return t;
    }();
    return tables;
}

int32_t objectPointerToFile(uint16_t pointer, int objectSet) {
    return pointer + kInesHeaderBytes +
           offsetTables().objectSetBanks[game::objectSetNumber(objectSet)];
}

int32_t enemyPointerToFile(uint16_t pointer) {
    return pointer + kInesHeaderBytes;
}

int32_t spriteTablePointerToFile(uint16_t pointer) {
    return pointer + 0xC000 + kInesHeaderBytes;
}

// The result may be negative or wider than 16 bits, so check its range before narrowing it.
int32_t fileToObjectPointer(int32_t fileOfs, int objectSet) {
    return fileOfs - kInesHeaderBytes -
           offsetTables().objectSetBanks[game::objectSetNumber(objectSet)];
}

int32_t fileToEnemyPointer(int32_t fileOfs) {
    return fileOfs - kInesHeaderBytes;
}

} // namespace smb3::rom
