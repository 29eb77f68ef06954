/*
 * Builds the lookup from object set, bank and type to the sub-palette used for drawing. A constant
 * table lists inclusive runs of types for a bank, together with a bit mask of the object sets they
 * apply to. initObjectPalettes zeroes the whole target and then expands each row into every set in
 * its mask, so a type outside the runs ends as 0. Should two runs cover the same type, the later
 * one wins.
 */
#include "objpics/obj_palette.h"

namespace smb3::objpics {

namespace {

// Lies outside the sub-palette range 0-3, so it cannot be mistaken for a real entry.
constexpr uint8_t kNoRun = 0xFF;

// Types first..last (inclusive) of a bank draw with sub-palette `pal`.
struct Run {
    // A default Run spans type 0 to type 0, so its bounds look valid; only pal tells that the slot
    // is unused.
    uint8_t first = 0, last = 0, pal = kNoRun;
};

// One line of the table: the object sets it applies to (bit s for object set s),
// a bank and its runs; unused runs keep pal = kNoRun.
struct PalRow {
    // Sixteen bits, one for each object set 0-15 of ObjPalTable.
    uint16_t sets;
    uint8_t bank;
    // The row for object set 1, bank 0 fills all 13 slots; a longer row needs a larger array to
    // compile.
    Run runs[13];
};

// Both ends are included: setsFrom(1, 3) sets bits 1, 2 and 3, giving 0x000E.
constexpr uint16_t setsFrom(int first, int last) {
    uint16_t mask = 0;
    for (int s = first; s <= last; ++s)
        mask |= static_cast<uint16_t>(1u << s);
    return mask;
}
// Exactly two sets, not a range: sets(3, 14) is 0x0008 | 0x4000 = 0x4008.
constexpr uint16_t sets(int a, int b) {
    return setsFrom(a, a) | setsFrom(b, b);
}

// Bits 1 to 14, 0x7FFE.
constexpr uint16_t kLevelSets = setsFrom(1, 14); // not the world map, not Spade bonus

// Entries not named stay 0. Applied in order.
// clang-format off
constexpr PalRow kPalRows[] = {
    {kLevelSets, 1, {{0x00, 0x4F, 1}, {0x50, 0x5F, 2}, {0x70, 0x8F, 1}, {0x90, 0xFF, 2}}},
    {kLevelSets, 2, {{0x04, 0x07, 1}, {0x08, 0x08, 3}, {0x10, 0x2F, 2}, {0x30, 0x3F, 1},
                     {0x60, 0xBF, 3}, {0xC0, 0xDF, 1}, {0xF0, 0xFF, 2}}},
    {sets(3, 14), 2, {{0x0A, 0x0C, 2}, {0x0F, 0x0F, 3}}},
    {setsFrom(1, 1), 0, {{0x00, 0x02, 2}, {0x06, 0x06, 2}, {0x20, 0x2F, 1}, {0x30, 0x3F, 2},
                         {0x40, 0x4F, 3}, {0x60, 0x6F, 1}, {0x70, 0x7F, 2}, {0x80, 0x8F, 3},
                         {0x90, 0x9F, 2}, {0xA0, 0xAF, 1}, {0xC0, 0xCF, 1}, {0xD0, 0xDF, 3},
                         {0xF0, 0xFF, 3}}},
    {setsFrom(2, 2), 0, {{0x00, 0x00, 1}, {0x02, 0x02, 2}, {0x03, 0x03, 3}, {0x04, 0x04, 2},
                         {0x05, 0x05, 3}, {0x07, 0x07, 2}, {0x10, 0x5F, 2}, {0x90, 0x9F, 2},
                         {0xA0, 0xAF, 1}, {0xC0, 0xFF, 3}}},
    {setsFrom(2, 2), 3, {{0x10, 0x4F, 2}, {0xD0, 0xDF, 2}, {0xE0, 0xEF, 1}}},
    {sets(3, 14), 0, {{0x01, 0x01, 2}, {0x02, 0x02, 3}, {0x04, 0x04, 2}, {0x05, 0x05, 3},
                      {0x07, 0x07, 2}, {0x08, 0x08, 3}, {0x0A, 0x0A, 2}, {0x0B, 0x0B, 3},
                      {0x0F, 0x0F, 1}, {0x50, 0x8F, 2}, {0x90, 0xCF, 3}, {0xE0, 0xFF, 2}}},
    {sets(3, 14), 3, {{0x00, 0x0C, 2}, {0x0D, 0x0F, 3}, {0x50, 0x8F, 2}, {0x90, 0xCF, 3},
                      {0xE0, 0xFF, 2}}},
    {sets(3, 14), 4, {{0x20, 0x2F, 2}, {0x30, 0x3F, 3}, {0x50, 0x6F, 2}, {0x80, 0x8F, 2},
                      {0x90, 0x9F, 3}, {0xB0, 0xBF, 2}, {0xC0, 0xCF, 3}, {0xD0, 0xEF, 2}}},
    {sets(3, 14), 5, {{0x10, 0x1F, 2}}},
    {sets(4, 12), 0, {{0x00, 0x03, 3}, {0x04, 0x05, 1}, {0x06, 0x06, 2}, {0x07, 0x07, 3},
                      {0x10, 0x3F, 1}, {0x50, 0x6F, 2}}},
    {sets(4, 12), 3, {{0x20, 0x4F, 1}, {0x70, 0x7F, 3}, {0xA0, 0xAF, 1}}},
    {sets(5, 11), 0, {{0x00, 0x01, 3}, {0x05, 0x05, 2}, {0x20, 0x7F, 1}, {0x80, 0x8F, 2},
                      {0x90, 0x9F, 3}, {0xA0, 0xBF, 2}}},
    {sets(5, 11), 3, {{0x30, 0x3F, 2}, {0x50, 0x7F, 2}}},
};
// clang-format on

} // namespace

// The result does not depend on what the table held, so it can be called again on a used table.
void initObjectPalettes(ObjPalTable& t) {
    for (auto& s : t)
        for (auto& b : s)
            b.fill(0);
    // A row is copied into each set of its mask, so sets 3 and 14 get equal entries from one line.
    for (const PalRow& row : kPalRows)
        for (int s = 0; s < 16; ++s) {
            if ((row.sets & (1u << s)) == 0)
                continue;
            // type is an int because runs may end at 0xFF: a uint8_t would wrap to 0 after 255 and
            // the loop would never end. Unused slots fail the kNoRun test before anything is
            // written; without it they would put 0xFF into type 0.
            for (const Run& run : row.runs)
                for (int type = run.first; run.pal != kNoRun && type <= run.last; ++type)
                    t[s][row.bank][type] = run.pal;
        }
}

} // namespace smb3::objpics
