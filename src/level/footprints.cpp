/*
 * Fills two lookup tables of width, height, left and top values: one for level objects, indexed by
 * set, bank and type, and one for enemies, indexed by type. The object table is built in three
 * passes whose order matters: general rows, whole-set copies, then late rows that must not reach
 * the copied sets. Each row goes through applyRow, which visits the entries in its ranges and has
 * store and evaluate turn every column into a number, a formula of the type byte or no change. The
 * enemy table is simpler: a default everywhere, then plain rows that replace whole entries. The
 * functions share no mutable state and write only to the table passed in.
 */
#include "level/footprints.h"

#include "game/object_sets.h"

namespace smb3::level {

namespace {

// A value column of the object footprint rows: either a plain count 0-255, or one of
// these codes. Formulas work on the object type's low nibble n (the size the game
// reads from it) and high nibble q; KEEP leaves the entry as earlier rows made it.
enum Formula : int16_t {
    // The codes start at 256, one above the largest plain count, so a single int16_t column can
    // hold either kind without a flag. Codes after this one number themselves upward, so new ones
    // can go anywhere below it, but none may be given a value under 256 or it would be read as a
    // count.
    KEEP = 256,
    // Gives 0 when n is 0. In set 3, bank 4, the row for 0xF0-0xFF would leave type 0xF0 with
    // width 0, and the single-type row right after it replaces that with 255.
    N,                           // n
    // Ranges from 1 to 16, so low nibble 0 still means a size of one.
    N_PLUS_1,                    // n + 1
    // Ranges from 2 to 17. In set 9, bank 0, type 0x53 has height 5 and left 3.
    N_PLUS_2,                    // n + 2
    // Used for the left column beside a height of n + 1. In set 3, bank 3, type 0x23 comes out
    // with width 2, height 4 and left 6.
    TWO_N,                       // 2n
    // Gives the odd sizes 1, 3, 5 up to 31; type 0x63 in set 10, bank 3, is 7 wide.
    TWO_N_PLUS_1,                // 2(n + 1) - 1
    // Gives the even sizes 2, 4, 6 up to 32.
    TWO_N_PLUS_2,                // 2(n + 1)
    // Gives 1, 5, 9 up to 61; type 0x63 in set 2, bank 0, is 4 * 4 - 3 = 13 wide.
    FOUR_N_PLUS_1,               // 4(n + 1) - 3
    // Gives 2, 6, 10 up to 62; type 0x13 in set 2, bank 0, is 4 * 4 - 2 = 14 wide.
    FOUR_N_PLUS_2,               // 4(n + 1) - 2
    // Used as a height, so in set 9, bank 0, types 0x10-0x4F are 1 to 4 high depending on their
    // high nibble.
    Q,                           // q
    // Only meaningful for types from 0x50 up. With a smaller high nibble the result is negative
    // and wraps in the uint8_t cast: q = 4 would give 255. The row that uses it starts at 0x60, so
    // its heights run from 1 to 4.
    Q_MINUS_5,                   // q - 5
    // Both nibbles count here: in set 9, bank 0, type 0x32 is 2 * 3 * 3 = 18 wide and 3 high. The
    // result fits a uint8_t for every n only while q is at most 7; q = 8 with n = 15 gives 256,
    // which is stored as 0. The row that uses it stops at 0x4F, where the width is 128.
    Q_TIMES_TWO_N_PLUS_2,        // 2q(n + 1)
    // Repeats the previous shape for a second run of types, with 0x60 taking the place of 0x10. In
    // set 9, bank 0, type 0x72 is 2 * 2 * 3 = 12 wide and 2 high. The same lower limit on q
    // applies as for Q_MINUS_5.
    Q_MINUS_5_TIMES_TWO_N_PLUS_2 // 2(q - 5)(n + 1)
};

// Object sets, banks and types are inclusive ranges; W, H, L, T are value columns.
struct ObjectRow {
    // Both ends are inclusive because a uint8_t can hold 0xFF but not the 0x100 an exclusive end
    // would need. To name a single value, repeat it in both fields; a range whose first exceeds
    // its last matches nothing.
    uint8_t setFirst, setLast, bankFirst, bankLast, typeFirst, typeLast;
    // Width, height, left and top, in that order. They need int16_t because Formula codes do not
    // fit in the uint8_t that the finished entry uses.
    int16_t w, h, l, t;
};

// Applied in order; a later row overrides an earlier one where both name an entry.
// clang-format off
constexpr ObjectRow kObjectRows[] = {
    // sets    banks  types         W                     H             L      T
    {0, 15,  0, 7,  0x00, 0xFF,  1,                    1,            0,     0},
    {1, 14,  2, 2,  0x09, 0x09,  20,                   26,           KEEP,  KEEP},
    {1, 1,   0, 0,  0x00, 0x00,  5,                    4,            KEEP,  KEEP},
    {1, 1,   0, 0,  0x01, 0x01,  4,                    3,            KEEP,  KEEP},
    {1, 1,   0, 0,  0x02, 0x02,  6,                    8,            KEEP,  KEEP},
    {1, 1,   0, 0,  0x03, 0x03,  3,                    KEEP,         KEEP,  KEEP},
    {1, 1,   0, 0,  0x04, 0x05,  KEEP,                 2,            KEEP,  KEEP},
    {1, 1,   0, 0,  0x06, 0x06,  KEEP,                 26,           KEEP,  KEEP},
    {2, 2,   0, 0,  0x00, 0x00,  KEEP,                 2,            KEEP,  KEEP},
    {2, 2,   0, 0,  0x03, 0x03,  16,                   27,           KEEP,  KEEP},
    {2, 2,   0, 0,  0x05, 0x06,  KEEP,                 2,            KEEP,  KEEP},
    {2, 2,   0, 0,  0x07, 0x07,  2,                    2,            KEEP,  KEEP},
    {3, 3,   0, 0,  0x0F, 0x0F,  KEEP,                 2,            KEEP,  KEEP},
    {3, 3,   2, 2,  0x0A, 0x0A,  5,                    4,            KEEP,  KEEP},
    {3, 3,   2, 2,  0x0B, 0x0B,  4,                    3,            KEEP,  KEEP},
    {3, 3,   2, 2,  0x0C, 0x0C,  6,                    8,            KEEP,  KEEP},
    {3, 3,   2, 2,  0x0F, 0x0F,  255,                  26,           KEEP,  KEEP},
    {3, 3,   3, 3,  0x00, 0x0F,  8,                    6,            KEEP,  KEEP},
    {4, 4,   0, 0,  0x01, 0x01,  2,                    KEEP,         KEEP,  KEEP},
    {4, 4,   0, 0,  0x02, 0x03,  KEEP,                 KEEP,         KEEP,  25},
    {4, 4,   0, 0,  0x04, 0x04,  KEEP,                 26,           KEEP,  KEEP},
    {4, 4,   0, 0,  0x05, 0x05,  KEEP,                 2,            KEEP,  KEEP},
    {5, 5,   0, 0,  0x05, 0x05,  8,                    26,           7,     KEEP},
    {6, 6,   0, 0,  0x00, 0x03,  2,                    2,            KEEP,  KEEP},
    {6, 6,   0, 0,  0x04, 0x07,  2,                    KEEP,         KEEP,  KEEP},
    {6, 6,   0, 0,  0x0A, 0x0A,  KEEP,                 2,            KEEP,  KEEP},
    {6, 6,   0, 0,  0x0D, 0x0D,  255,                  26,           KEEP,  KEEP},
    {7, 7,   0, 0,  0x08, 0x08,  2,                    2,            KEEP,  KEEP},
    {9, 9,   0, 0,  0x04, 0x04,  3,                    4,            KEEP,  KEEP},
    {9, 9,   0, 0,  0x05, 0x05,  2,                    3,            1,     KEEP},
    {9, 9,   0, 0,  0x09, 0x09,  KEEP,                 3,            KEEP,  KEEP},
    {9, 9,   0, 0,  0x0A, 0x0A,  2,                    KEEP,         KEEP,  KEEP},
    {9, 9,   0, 0,  0x0B, 0x0B,  KEEP,                 2,            KEEP,  KEEP},
    {10, 10, 0, 0,  0x0A, 0x0B,  2,                    3,            KEEP,  KEEP},
    {10, 10, 0, 0,  0x0C, 0x0E,  2,                    2,            KEEP,  KEEP},
    {10, 10, 2, 2,  0x0A, 0x0B,  2,                    KEEP,         KEEP,  KEEP},
    {10, 10, 2, 2,  0x0C, 0x0C,  6,                    5,            KEEP,  KEEP},
    {10, 10, 2, 2,  0x0D, 0x0D,  11,                   5,            KEEP,  KEEP},
    {10, 10, 2, 2,  0x0E, 0x0E,  6,                    5,            KEEP,  KEEP},
    {10, 10, 3, 3,  0x01, 0x01,  5,                    2,            KEEP,  KEEP},
    {10, 10, 3, 3,  0x02, 0x02,  5,                    3,            KEEP,  KEEP},
    {13, 13, 0, 0,  0x02, 0x02,  10,                   7,            KEEP,  KEEP},
    {13, 13, 0, 0,  0x03, 0x03,  255,                  26,           KEEP,  KEEP},
    {13, 13, 0, 0,  0x06, 0x06,  5,                    4,            KEEP,  KEEP},
    {13, 13, 0, 0,  0x07, 0x07,  5,                    3,            KEEP,  KEEP},
    {1, 1,   3, 3,  0x10, 0x1F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   3, 3,  0x10, 0x1F,  N,                    26,           KEEP,  KEEP},
    {3, 3,   0, 0,  0x10, 0x1F,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   3, 3,  0x10, 0x1F,  TWO_N_PLUS_2,         N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   5, 5,  0x10, 0x1F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {6, 6,   0, 0,  0x10, 0x1F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {6, 6,   3, 3,  0x10, 0x1F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {9, 9,   3, 3,  0x10, 0x1F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {10, 10, 0, 0,  0x10, 0x1F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 15,  2, 2,  0x10, 0x2F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {2, 2,   0, 0,  0x10, 0x2F,  FOUR_N_PLUS_2,        KEEP,         KEEP,  KEEP},
    {10, 10, 3, 3,  0x10, 0x2F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 1,   0, 0,  0x10, 0x4F,  N_PLUS_2,             26,           KEEP,  KEEP},
    {9, 9,   0, 0,  0x10, 0x4F,  Q_TIMES_TWO_N_PLUS_2, Q,            KEEP,  KEEP},
    {4, 4,   3, 3,  0x10, 0x6F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {5, 5,   0, 0,  0x10, 0x7F,  TWO_N_PLUS_2,         2,            KEEP,  KEEP},
    {1, 15,  1, 1,  0x10, 0x8F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {3, 3,   0, 0,  0x20, 0x2F,  KEEP,                 N_PLUS_1,     N,     KEEP},
    {3, 3,   3, 3,  0x20, 0x2F,  2,                    N_PLUS_1,     TWO_N, KEEP},
    {4, 4,   0, 0,  0x20, 0x2F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {10, 10, 4, 4,  0x20, 0x2F,  6,                    5,            KEEP,  KEEP},
    {6, 6,   0, 0,  0x20, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {6, 6,   3, 3,  0x20, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {9, 9,   3, 3,  0x20, 0x6F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 15,  2, 2,  0x30, 0x3F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   0, 0,  0x30, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {3, 3,   5, 5,  0x30, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {5, 5,   3, 3,  0x30, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {10, 10, 3, 3,  0x30, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {13, 13, 3, 3,  0x30, 0x3F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {4, 4,   0, 0,  0x30, 0x4F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {3, 3,   0, 0,  0x30, 0x5F,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   3, 3,  0x30, 0x5F,  TWO_N_PLUS_2,         N_PLUS_1,     KEEP,  KEEP},
    {6, 6,   0, 0,  0x40, 0x4F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {6, 6,   3, 3,  0x40, 0x4F,  N_PLUS_1,             26,           KEEP,  KEEP},
    {10, 10, 0, 0,  0x40, 0x4F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {1, 15,  2, 2,  0x40, 0x5F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   0, 0,  0x40, 0x5F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {4, 4,   3, 3,  0x40, 0x7F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {4, 4,   0, 0,  0x50, 0x5F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {5, 5,   3, 3,  0x50, 0x5F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {6, 6,   0, 0,  0x50, 0x5F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {9, 9,   0, 0,  0x50, 0x5F,  KEEP,                 N_PLUS_2,     N,     KEEP},
    {10, 10, 0, 0,  0x50, 0x5F,  N_PLUS_1,             3,            KEEP,  KEEP},
    {10, 10, 3, 3,  0x50, 0x5F,  N_PLUS_1,             4,            KEEP,  KEEP},
    {13, 13, 3, 3,  0x50, 0x5F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   3, 3,  0x50, 0x7F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 1,   0, 0,  0x50, 0x8F,  N_PLUS_1,             3,            KEEP,  KEEP},
    {2, 2,   0, 0,  0x60, 0x6F,  FOUR_N_PLUS_1,        2,            KEEP,  KEEP},
    {3, 3,   0, 0,  0x60, 0x6F,  KEEP,                 N_PLUS_1,     N,     KEEP},
    {3, 3,   3, 3,  0x60, 0x6F,  2,                    N_PLUS_1,     TWO_N, KEEP},
    {4, 4,   0, 0,  0x60, 0x6F,  N_PLUS_1,             26,           KEEP,  KEEP},
    {5, 5,   3, 3,  0x60, 0x6F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {6, 6,   0, 0,  0x60, 0x6F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {6, 6,   3, 3,  0x60, 0x6F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {7, 7,   3, 3,  0x60, 0x6F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {10, 10, 0, 0,  0x60, 0x6F,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {10, 10, 3, 3,  0x60, 0x6F,  TWO_N_PLUS_1,         KEEP,         KEEP,  KEEP},
    {13, 13, 3, 3,  0x60, 0x6F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {9, 9,   0, 0,  0x60, 0x9F,  Q_MINUS_5_TIMES_TWO_N_PLUS_2, Q_MINUS_5, KEEP, KEEP},
    {2, 2,   0, 0,  0x70, 0x7F,  FOUR_N_PLUS_1,        4,            KEEP,  KEEP},
    {4, 4,   0, 0,  0x70, 0x7F,  N_PLUS_1,             26,           KEEP,  KEEP},
    {6, 6,   3, 3,  0x70, 0x7F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {7, 7,   3, 3,  0x70, 0x7F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {9, 9,   3, 3,  0x70, 0x8F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {10, 10, 0, 0,  0x70, 0x8F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {3, 3,   0, 0,  0x70, 0x9F,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   3, 3,  0x70, 0x9F,  TWO_N_PLUS_2,         N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   3, 3,  0x80, 0x8F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {4, 4,   0, 0,  0x80, 0x8F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {4, 4,   3, 3,  0x80, 0x8F,  TWO_N_PLUS_2,         2,            KEEP,  KEEP},
    {5, 5,   0, 0,  0x80, 0x8F,  3,                    N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   0, 0,  0x80, 0x9F,  FOUR_N_PLUS_1,        1,            KEEP,  KEEP},
    {6, 6,   0, 0,  0x80, 0x9F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {10, 10, 3, 3,  0x80, 0x9F,  N_PLUS_1,             2,            KEEP,  KEEP},
    {6, 6,   3, 3,  0x80, 0xCF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   0, 0,  0x90, 0x9F,  FOUR_N_PLUS_1,        KEEP,         KEEP,  25},
    {2, 2,   3, 3,  0x90, 0x9F,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {4, 4,   0, 0,  0x90, 0x9F,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {4, 4,   3, 3,  0x90, 0x9F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {5, 5,   0, 0,  0x90, 0x9F,  2,                    TWO_N_PLUS_2, KEEP,  KEEP},
    {9, 9,   3, 3,  0x90, 0x9F,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {10, 10, 0, 0,  0x90, 0xAF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {1, 1,   0, 0,  0x90, 0xBF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 15,  1, 1,  0x90, 0xDF,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   0, 0,  0xA0, 0xAF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   3, 3,  0xA0, 0xAF,  N_PLUS_1,             KEEP,         KEEP,  N},
    {3, 3,   0, 0,  0xA0, 0xAF,  KEEP,                 N_PLUS_1,     N,     KEEP},
    {3, 3,   3, 3,  0xA0, 0xAF,  2,                    N_PLUS_1,     TWO_N, KEEP},
    {4, 4,   0, 0,  0xA0, 0xAF,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {7, 7,   0, 0,  0xA0, 0xAF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {9, 9,   0, 0,  0xA0, 0xAF,  KEEP,                 N_PLUS_2,     N,     KEEP},
    {5, 5,   0, 0,  0xA0, 0xBF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {10, 10, 3, 3,  0xA0, 0xCF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   3, 3,  0xB0, 0xBF,  N_PLUS_1,             TWO_N_PLUS_2, KEEP,  KEEP},
    {3, 3,   3, 3,  0xB0, 0xBF,  TWO_N_PLUS_2,         KEEP,         KEEP,  KEEP},
    {3, 3,   0, 0,  0xB0, 0xBF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {4, 4,   0, 0,  0xB0, 0xBF,  N_PLUS_1,             KEEP,         KEEP,  N},
    {7, 7,   0, 0,  0xB0, 0xBF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {9, 9,   3, 3,  0xB0, 0xBF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {10, 10, 0, 0,  0xB0, 0xBF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {3, 3,   0, 0,  0xB0, 0xCF,  N_PLUS_1,             N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   3, 3,  0xB0, 0xCF,  TWO_N_PLUS_2,         N_PLUS_1,     KEEP,  KEEP},
    {2, 2,   0, 0,  0xB0, 0xDF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   3, 3,  0xC0, 0xCF,  KEEP,                 TWO_N_PLUS_2, N,     KEEP},
    {4, 4,   0, 0,  0xC0, 0xCF,  N_PLUS_1,             2,            KEEP,  KEEP},
    {7, 7,   0, 0,  0xC0, 0xCF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {9, 9,   3, 3,  0xC0, 0xCF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {13, 13, 3, 3,  0xC0, 0xCF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {13, 13, 0, 0,  0xC0, 0xDF,  N_PLUS_1,             2,            KEEP,  KEEP},
    {10, 10, 0, 0,  0xC0, 0xFF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   4, 4,  0xD0, 0xDF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {4, 4,   0, 0,  0xD0, 0xDF,  N_PLUS_1,             TWO_N_PLUS_2, KEEP,  KEEP},
    {6, 6,   0, 0,  0xD0, 0xEF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   0, 0,  0xD0, 0xFF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   3, 3,  0xD0, 0xFF,  KEEP,                 N_PLUS_1,     KEEP,  KEEP},
    {1, 1,   0, 0,  0xE0, 0xEF,  N_PLUS_1,             2,            KEEP,  KEEP},
    {1, 15,  2, 2,  0xE0, 0xEF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {2, 2,   3, 3,  0xE0, 0xEF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {3, 3,   4, 4,  0xE0, 0xEF,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {4, 4,   0, 0,  0xE0, 0xEF,  KEEP,                 TWO_N_PLUS_2, N,     KEEP},
    {13, 13, 3, 3,  0xE0, 0xEF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 15,  1, 1,  0xE0, 0xFF,  N_PLUS_1,             2,            KEEP,  KEEP},
    {1, 1,   0, 0,  0xF0, 0xFF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {1, 15,  2, 2,  0xF0, 0xFF,  2,                    N_PLUS_1,     KEEP,  KEEP},
    {3, 3,   4, 4,  0xF0, 0xFF,  N,                    2,            KEEP,  KEEP},
    {3, 3,   4, 4,  0xF0, 0xF0,  255,                  2,            KEEP,  KEEP},
    {4, 4,   0, 0,  0xF0, 0xFF,  N_PLUS_1,             2,            KEEP,  KEEP},
    {6, 6,   0, 0,  0xF0, 0xFF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {9, 9,   0, 0,  0xF0, 0xFF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
    {13, 13, 0, 0,  0xF0, 0xFF,  N_PLUS_1,             KEEP,         KEEP,  KEEP},
};
// clang-format on

// Object sets that share the footprints of another: every bank and type of `from` is
// copied into `to`, in this order, after the rows above.
struct SetCopy {
    // The fields are uint8_t and the table is constexpr, so a set number above 255 would fail to
    // compile as a narrowing conversion.
    uint8_t from, to;
};
// A copy replaces the whole target set, so any earlier row's effect on it is lost, including rows
// whose set range merely spans it. To give a target set its own value, add a row to
// kRowsAfterCopies rather than to kObjectRows.
constexpr SetCopy kSetCopies[] = {{game::kHillsSet, game::kUndergroundSet},
                                  {game::kSkySet, game::kIceSet},
                                  {game::kPirhanaPlantSet, game::kGiantSet},
                                  {game::kWaterSet, game::kPipeSet}};

// Applied after the copies, so object set 12 keeps height 2 there while set 4 ends
// with height 1.
constexpr ObjectRow kRowsAfterCopies[] = {
    {4, 4, 0, 0, 0x40, 0x4F, KEEP, 1, KEEP, KEEP},
};

// Turns one column into the number to store. The type must be 0-255, so that n and q are both
// 0-15; for 0x2A, n is 10 and q is 2. The arithmetic is done in int and cut to eight bits only at
// the end, so a result outside 0-255 wraps silently. KEEP must be filtered out by the caller, as
// store does.
uint8_t evaluate(int16_t value, int type) {
    const int n = type % 16;
    const int q = type / 16;
    switch (value) {
    case N:
        return static_cast<uint8_t>(n);
    case N_PLUS_1:
        return static_cast<uint8_t>(n + 1);
    case N_PLUS_2:
        return static_cast<uint8_t>(n + 2);
    case TWO_N:
        return static_cast<uint8_t>(2 * n);
    case TWO_N_PLUS_1:
        return static_cast<uint8_t>(2 * (n + 1) - 1);
    case TWO_N_PLUS_2:
        return static_cast<uint8_t>(2 * (n + 1));
    case FOUR_N_PLUS_1:
        return static_cast<uint8_t>(4 * (n + 1) - 3);
    case FOUR_N_PLUS_2:
        return static_cast<uint8_t>(4 * (n + 1) - 2);
    case Q:
        return static_cast<uint8_t>(q);
    case Q_MINUS_5:
        return static_cast<uint8_t>(q - 5);
    case Q_TIMES_TWO_N_PLUS_2:
        return static_cast<uint8_t>(2 * q * (n + 1));
    case Q_MINUS_5_TIMES_TWO_N_PLUS_2:
        return static_cast<uint8_t>(2 * (q - 5) * (n + 1));
    // Any code without a case of its own also lands here and loses its high byte: KEEP would
    // become 0, and a new code numbered 269 would become 13. A new Formula value therefore needs
    // its case added above. The switch is on an int16_t, not on the enum, so the compiler cannot
    // point out a missing one.
    default:
        return static_cast<uint8_t>(value); // a plain count
    }
}

// Updates one field of an entry in place, or leaves it untouched. This is what lets a row change
// only the width, say, and build on the height left by an earlier row.
void store(uint8_t& entry, int16_t value, int type) {
    if (value != KEEP)
        entry = evaluate(value, type);
}

// Writes one row into every set, bank and type it covers. The formulas are worked out again for
// each type, so one row gives a graded series of sizes, while set and bank only choose where the
// result goes. The ranges index the table directly and must stay within its dimensions.
void applyRow(ObjectFootprints& f, const ObjectRow& r) {
    // The counters are int on purpose. A uint8_t counter would wrap from 255 to 0 and never pass a
    // last type of 0xFF, so the loop would not end.
    for (int set = r.setFirst; set <= r.setLast; ++set)
        for (int bank = r.bankFirst; bank <= r.bankLast; ++bank)
            for (int type = r.typeFirst; type <= r.typeLast; ++type) {
                // Must be a reference; a copy would take the four writes below and leave the table
                // unchanged.
                Footprint& entry = f[set][bank][type];
                // The four columns are independent: no formula reads another field, so the order
                // of these calls does not matter.
                store(entry.width, r.w, type);
                store(entry.height, r.h, type);
                store(entry.left, r.l, type);
                store(entry.top, r.t, type);
            }
}

// Enemy types (inclusive range) whose footprint differs from the 1 x 1 default.
struct EnemyRow {
    // Holds plain numbers only; the codes of Formula have no meaning here and would not fit. A row
    // replaces all four fields, so a value equal to the default must still be written out. For
    // example, {0x90, 0x93, 2, 1, 2, 0} gives four types width 2, height 1, left 2 and top 0.
    uint8_t typeFirst, typeLast, w, h, l, t;
};

// clang-format off
constexpr EnemyRow kEnemyRows[] = {
    // types     W  H  L  T
    {0x08, 0x08, 1, 2, 0, 0}, {0x09, 0x09, 3, 2, 0, 0}, {0x0E, 0x0E, 2, 2, 0, 0},
    {0x18, 0x18, 2, 3, 0, 0}, {0x24, 0x24, 3, 1, 0, 0}, {0x26, 0x28, 3, 1, 0, 0},
    {0x2A, 0x2A, 1, 2, 0, 0}, {0x2B, 0x2B, 1, 1, 0, 1}, {0x2C, 0x2C, 3, 1, 0, 0},
    {0x2D, 0x2D, 2, 2, 0, 0}, {0x2E, 0x2E, 2, 1, 0, 0}, {0x36, 0x38, 3, 1, 0, 0},
    {0x3A, 0x3A, 2, 1, 0, 0}, {0x3C, 0x3C, 3, 1, 0, 0}, {0x3E, 0x3E, 3, 1, 0, 0},
    {0x3F, 0x3F, 1, 1, 0, 1}, {0x44, 0x44, 3, 1, 0, 0}, {0x46, 0x46, 1, 2, 0, 0},
    {0x49, 0x49, 2, 1, 0, 0}, {0x4B, 0x4C, 2, 2, 0, 0}, {0x56, 0x56, 2, 1, 0, 0},
    {0x57, 0x57, 1, 1, 1, 0}, {0x59, 0x59, 1, 1, 0, 2}, {0x5D, 0x5D, 4, 8, 0, 0},
    {0x61, 0x61, 1, 1, 0, 1}, {0x63, 0x63, 2, 2, 0, 0}, {0x67, 0x67, 2, 2, 0, 0},
    {0x6C, 0x6F, 1, 1, 0, 1}, {0x73, 0x74, 2, 1, 0, 1}, {0x7A, 0x7F, 2, 2, 0, 0},
    {0x80, 0x80, 1, 1, 0, 1}, {0x81, 0x83, 1, 2, 0, 0}, {0x86, 0x86, 2, 2, 0, 0},
    {0x87, 0x87, 1, 2, 0, 0}, {0x89, 0x89, 2, 1, 0, 0}, {0x8A, 0x8F, 2, 2, 0, 0},
    {0x90, 0x93, 2, 1, 2, 0}, {0x94, 0x9A, 2, 2, 0, 0}, {0x9D, 0x9D, 1, 3, 0, 0},
    {0xA0, 0xA0, 1, 2, 0, 0}, {0xA1, 0xA1, 1, 1, 0, 1}, {0xA2, 0xA2, 1, 2, 0, 0},
    {0xA3, 0xA3, 1, 1, 0, 1}, {0xA4, 0xA4, 1, 2, 0, 0}, {0xA5, 0xA5, 1, 1, 0, 1},
    {0xA6, 0xA6, 1, 2, 0, 0}, {0xA7, 0xA7, 1, 1, 0, 1}, {0xA8, 0xA9, 2, 1, 0, 0},
    {0xAA, 0xAA, 1, 2, 0, 1}, {0xAC, 0xAC, 3, 1, 0, 0}, {0xAE, 0xAE, 2, 1, 0, 0},
    {0xAF, 0xB0, 2, 2, 0, 0}, {0xB1, 0xB1, 3, 1, 0, 0}, {0xB2, 0xB2, 1, 3, 0, 0},
    {0xB9, 0xB9, 3, 1, 0, 0}, {0xC3, 0xC3, 2, 2, 0, 0}, {0xCD, 0xCD, 2, 2, 0, 0},
    {0xD1, 0xD1, 3, 2, 0, 0}, {0xD2, 0xD2, 1, 3, 0, 0},
};
// clang-format on

} // namespace

// The caller need not clear the table for sets 0-15: the first row of kObjectRows gives all four
// fields of their entries a plain value, 1 x 1 with no offsets. That row must stay first, since
// every later KEEP relies on a value being there and the row would wipe out anything applied
// before it.
void initObjectFootprints(ObjectFootprints& f) {
    // Table order decides overlaps. In set 3, bank 0, types 0xB0-0xBF first get only a height of n
    // + 1, and a later row covering 0xB0-0xCF then sets both width and height, so type 0xB4 ends
    // as 5 x 5.
    for (const ObjectRow& row : kObjectRows)
        applyRow(f, row);
    // Runs only once the source sets have all their general rows, because a copy is a snapshot and
    // does not follow later changes. The copies also run in sequence, so a set that is filled by
    // one and read by a later one would pass on its new contents.
    for (const SetCopy& copy : kSetCopies)
        f[copy.to] = f[copy.from];
    // For type 0x45 in set 4, bank 0, the general rows give width 6 and height 2, which is what
    // the copy carries away. This step then lowers the height to 1 in set 4 alone, and KEEP
    // preserves the width of 6. Moving it before the copies would change both sets.
    for (const ObjectRow& row : kRowsAfterCopies)
        applyRow(f, row);
}

// Overwrites the whole table, so earlier contents do not matter and calling it again gives the
// same result. It does not depend on initObjectFootprints, and the two can run in either order.
void initEnemyFootprints(EnemyFootprints& f) {
    // Has to come before the rows, which it would otherwise erase. Types that no row names, such
    // as 0x00, keep this default.
    f.fill(Footprint{1, 1, 0, 0});
    // The ranges in kEnemyRows do not overlap, so unlike the object rows these could be applied in
    // any order. A new row that overlaps an existing one would make the order count, with the
    // later row winning. The int counter also allows a range to end at 0xFF.
    for (const EnemyRow& row : kEnemyRows)
        for (int type = row.typeFirst; type <= row.typeLast; ++type)
            f[type] = {row.w, row.h, row.l, row.t};
}

} // namespace smb3::level
