/*
 * Writes the pictures two object sets share, then a short extra text for one of them. Several
 * groups list a full-size picture and let each type show a corner of it. For types B0-BF with n =
 * 2, height 3 moves the 16 listed rows up by 13, so rows 13-15 land on rows 0-2 and the block of
 * row 15, column 0 becomes the bottom-left one. For types E0-EF with n = 2, width 3 moves the 16
 * columns left by 13, so the block in column 15 lands in column 2.
 */
#include "game/object_sets.h"
#include "objpics/families.h"
#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Object sets 4, "Sky", and 12, "Ice": banks 0 and 3, and one common 4-byte group of
// bank 2 replaced (notation: pic_notation.h).
constexpr std::string_view kSkyText = R"(
bank 0
type 00: row 0: 05070E0F
type 01: row 0: 44464547 484A494B
# The footprint reaches 25 rows up, so the object's own row is picture row 25.
type 02: rows 0-24: 051E061E; row 25: 051E061F
type 03: rows 0-24: 1E071E08; row 25: 1E071F08
type 04: rows 0-25: 03040304
type 05: rows 0-1: FCFCFCFC
type 06: row 0: 0E0F1E1F
type 07: row 0: D0D2D1D3
# 4-byte objects: only the top row has blocks.
types 10-1F:
    top: 3C3E3D3F 3E3E3F3F 3E2E3F2F
    middle: .×3
    bottom: .×3
types 20-2F:
    row 0: 00011011 01011111×(n-1) 01021112[n≥1]
    row 1: 20213031 21213131×(n-1) 21223132[n≥1]
types 30-3F:
    row 0: 16172627 1A172A27×(n-1) 1A1B2A2B[n≥1]
    row 1: 20213031 22213231×(n-1) 22023212[n≥1]
types 40-4F: row 0: 50525153×16
types 50-5F: row 0: 50565157 54565557×(n-1) 54525553[n≥1]
# Columns down to the ground; the drawing cuts them off at the first object below.
types 60-6F:
    row 0: 16172627 18192829×(n-1) 1A1B2A2B[n≥1]
    rows 1-25: 26272627 28292829×(n-1) 2A2B2A2B[n≥1]
types 70-7F:
    row 0: 00011011 18012811×(n-1) 18192829[n≥1]
    rows 1-25: 10111011 28112811×(n-1) 28292829[n≥1]
types 80-8F: row 0: 05076C6C×16
types 90-9F: rows 0-15: 056D066D
types A0-AF: row r, for r = 0 to 15: .×r 6E07066E .×(15-r)
# The footprint reaches n rows up: the object's own block is the bottom-left one.
types B0-BF: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: .×(15-r) 056F6F08 .×r
types C0-CF:
    row 0: FFFFFF46 4445FDFD×(n-1) FFFF47FF[n≥1]
    row 1: FF48FFFF 494AFFFF×(n-1) 4BFFFFFF[n≥1]
# Two rows per column. The tallest sizes reach beyond the table's 27 rows, and the
# last row keeps what it held.
types D0-DF:
    rows 2k and 2k+1, for k = 0 to 12: .×k 35073608 .×(15-k) and .×k 05350636 .×(15-k)
    row 26: not written
# The footprint reaches n columns left: the object's own block is the top-right one.
types E0-EF: top-right (n+1)×(2n+2)
    rows 2k and 2k+1, for k = 0 to 12: .×(15-k) 05370638 .×k and .×(15-k) 37053806 .×k
    row 26: not written
types F0-FF:
    row 0: 05070A0C 05077C0C×(n-1) 05077C7E[n≥1]
    row 1: 0B0D0608 7D0D0608×(n-1) 7D7F0608[n≥1]

bank 3
type 0F:     row 0: 0A0C0B0D
types 10-1F: row 0: 0A0C0B0D×16
types 20-2F: row 0: 54565557×16
types 30-3F: row 0: 585A595B×16
types 40-4F: row 0: 5C5E5D5F×16
types 50-5F, 60-6F: row 0: B0B1B0B1×16
types 70-7F: row 0: F0F1F2F3×16
types 80-8F: row 0: (14152425 1C1D2C2D)×10; row 1: (4C4D0E0F 4E4F1E1F)×10
types 90-9F: row 0: 14152425×16
# 4-byte objects: only the top row has blocks.
types A0-AF: top: F8FAF9FB×3; middle: .×3; bottom: .×3

bank 2
types B0-BF: all nine: C0C2C1C3
)";

// Written for object set 12 ("Ice") only, after kSkyText.
constexpr std::string_view kIceOnlyText = R"(
bank 1
types 80-8F: row 0: 7C7E7D7F×16
)";

} // namespace

// The set number decides only whether the extra text is added; the shared text is written for
// whatever number is passed, so choosing the right sets is up to the caller.
void skyObjectPictures(ObjPicTable& table, int objectSet) {
    writePictures(table, kSkyText);
    // The extra text writes bank 1, which the shared text doesn't touch, so it replaces what the
    // table held before this call and none of the pictures just written.
    if (game::objectSetIs(objectSet, game::kIceSet))
        writePictures(table, kIceOnlyText);
}

} // namespace smb3::objpics
