/*
 * Writes the pictures of object set 2 into banks 0 and 3 and over two groups of bank 2. The work
 * is in the text: writePictures parses it, evaluates its row formulas for each type with n as the
 * type's low four bits, and stores the resulting cells. It has to run after commonObjectPictures,
 * as buildObjectPictures does, or the common B0-BF and D0-DF groups of bank 2 would overwrite the
 * ones given here.
 */
#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Object set 2, "Fortress": banks 0 and 3, and two common 4-byte groups of bank 2
// replaced (notation: pic_notation.h). Pictures wider than 20 columns are drawn with
// columns 16-19 repeated, so 20 columns carry on a four-column pattern.
constexpr std::string_view kFortressText = R"(
bank 0
type 00: rows 0-1: FCFCFCFC
type 02: row 0: 6C6E6D6F
# One large picture; the drawing chooses its sub-palettes cell by cell.
type 03:
    rows 0-2: .×16
    row 3: .×2 040909FE 0409FEFE×10 0409FE04 .×2
    rows 4-9: .×2 04FE09FE FEFEFEFE×10 FE09FE04 .×2
    row 10: .×2 04FE09FE FEFEFEFE×10 FE097C7D .×2
    row 11: .×2 04FE0904 FEFE0904×9 FE7C5E7F 7E7FFFFF .×2
    rows 12-14: .×16
    row 15: 40424143×16
    row 16: 341C3133 44455859 FCFC36FE FCFCFEFE×12 44455859
    row 17: 30323133 58595859 2C3A3E3F FEFE3AFE FEFEFEFE×11 58595859
    row 18: 30323133 58595859 34323E33 383A313F FEFE3AFE FEFEFEFE×10 58595859
    row 19: 30323133 58595859 34323E33 30323133 383A313F FEFE3A39 393DFF1D 5F3A3B3F
            FEFE3A39 393DFF1D 5F3A3B3F FEFE3A39 393DFF1D 5F3A3B3F FEFE3A39 58595859
    row 20: 30323133 58595859 34323E33 30323133×2 3835313F 1D3C3B33 30323133 3835313F
            1D3C3B33 30323133 3835313F 1D3C3B33 30323133 3835313F 58595859
    row 21: 30323133 58595859 34323E33 30323133×8 30073106 10112021 12132223 06320733 58595859
    row 22: 30323133 58595859 34323E33 30323133×8 30073106 24251819 26271A1B 06320733 58595859
    row 23: 30323133 58595859 34323E33 30323133×8 30073106 28290A0B 2A2B0E0F 06320733 58595859
    row 24: 30323133 58595657 34323E33 30323133×4 30073106 06070505 05050505×6 58595657
    row 25: (0C0CFCFC 0D0DFDFD)×8
    row 26: (FDFDFDFD FCFCFCFC)×8
type 04: row 0: 2A2C2B2D
type 05: row 0: 30323133; row 1: 34363537
type 07: row 0: 273C273E 3D273F27; row 1: 273C273C 3D273D27
types 10-1F: row 0: (48494647 05070613 . .)×5
types 20-2F: row 0: (58595657 10121163 . .)×5
types 30-3F: row 0: 14161517×16; row 1: 60126163 10126163×15
types 40-4F: row 0: 10126163×16
types 50-5F: row 0: 05071113×16
types 60-6F: row 0: (20212223 . . .)×5; row 1: (22232425 . . .)×5
types 70-7F:
    row 0: (20212223 . . .)×5
    rows 1-2: (22232223 . . .)×5
    row 3: (22232425 . . .)×5
types 80-8F: row 0: (22232223 . . .)×5
# The footprint reaches 25 rows up, so the object's own row is picture row 25.
types 90-9F: rows 0-24: (686A696B . . .)×5; row 25: (1C1E1D1F . . .)×5
types A0-AF: row 0: 26282729×16
types B0-BF: row 0: 0A0E0B0F[n≥1] 0E0E0F0F×(n-1) 0E4E0F4F
types C0-CF: row 0: 4C4C4D4D×16
types D0-DF: row 0: 4A4A4B4B×16
# 4-byte objects; F0-FF are the vertical ones.
types E0-EF, F0-FF: all nine: 00020103

bank 3
# Type 10 is 0 blocks wide and shows nothing.
types 11-1F: rows 0-25: 10121113×15
types 20-2F: all nine: 10121113
types 30-3F: all nine: 05060708
types 40-4F: top: 888A898B×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3
types 50-5F, 60-6F: row 0: B0B1B0B1×16
types 70-7F: row 0: FFFF7C7C×16
types 80-8F: rows 0-15: FF7DFF7D
types 90-9F: row r, for r = 0 to 15: .×r 7EFFFF7E .×(15-r)
types A0-AF: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: .×(15-r) FF7F7FFF .×r
# The tallest sizes reach beyond the table's 27 rows.
types B0-BF:
    rows 2k and 2k+1, for k = 0 to 12: .×k 64FF65FF .×(15-k) and .×k FF64FF65 .×(15-k)
types C0-CF: top-right (n+1)×(2n+2)
    rows 2k and 2k+1, for k = 0 to 12: .×(15-k) FF66FF67 .×k and .×(15-k) 66FF67FF .×k
types D0-DF: all nine: 14161517
types E0-EF: row 0: 5C5E5D5F×16

bank 2
types B0-BF: all nine: 50525153
types D0-DF: all nine: 0409FE38
)";

} // namespace

// The corner decides which part of a diagonal a type shows. Bank 3 type A2 has n = 2 and height 3,
// so rows 13 to 15 become rows 0 to 2 and the cell runs from column 2 down to column 0. Type C2 is
// shifted left by 13 columns instead: its row pairs sit in columns 2, 1 and 0, and the pairs from
// k = 3 on get negative columns, which the table ignores.
void fortressObjectPictures(ObjPicTable& table) {
    // Repeat counts below zero count as zero, so one formula covers small sizes too. In bank 0,
    // type B0 has n = 0 and keeps only the end cell, while type B3 gets a start cell, two middle
    // cells and an end cell.
    writePictures(table, kFortressText);
}

} // namespace smb3::objpics
