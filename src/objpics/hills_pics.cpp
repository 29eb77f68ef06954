/*
 * Writes the pictures of object sets 3 and 14 by passing one text of cell values and row formulas
 * to writePictures. For each type of a group, that function builds the listed rows with n as the
 * type's low four bits, moves them to the group's corner and stores the cells in the table.
 * buildObjectPictures runs the common pictures first, so the groups repeated here for banks 1 and
 * 2 end with these values. The table is the only state shared between calls, and cells the text
 * does not give keep their earlier contents.
 */
#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Object sets 3, "Hills", and 14, "Underground", which share their pictures: banks
// 0, 3, 4 and 5, five common groups of banks 1 and 2 replaced, and four bank 2 types
// that have no common picture (notation: pic_notation.h). Nothing else clears those
// four, so they stay in the table after builds for other object sets.
//
// Most groups of banks 0 and 3 are slopes: each type shows a corner of one 16-row
// triangle of fill cells, one column per row in bank 0 and two in bank 3. Where a
// slope's footprint reaches left of the object, the object's own block is the
// picture's last column (n in bank 0, 2n in bank 3) of its top row. The bank 3
// pictures are up to 32 columns wide; the drawing does not repeat their columns
// 16-19 as it does for every other picture.
constexpr std::string_view kHillsText = R"(
bank 0
type 00: row 0: 444F344C
type 01: row 0: 100F1377
type 02: row 0: 722D3A77
type 03: row 0: 4E454C36
type 04: row 0: 0E117715
type 05: row 0: 2C737771
type 07: row 0: 1277160D
type 08: row 0: 38777E2F
type 0A: row 0: 77140C17
type 0B: row 0: 77702E7F
type 0F: rows 0-1: FEFEFEFE
types 10-1F: row r, for r = 0 to 15: 4C4C4C4C×r 42FE4C42 .×(15−r)
types 20-2F: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: .×(15−r) FE40404C 4C4C4C4C×r
types 30-3F: row r, for r = 0 to 15: .×(r+1) 4C4C4C4C×(15−r)
types 40-4F: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: 4C4C4C4C×(15−r) .×(r+1)
types 50-5F: row r, for r = 0 to 15: 77777777×r 02077703 .×(15−r)
types 60-6F: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: .×(15−r) 05000177 77777777×r
types 70-7F: row r, for r = 0 to 15: .×r 04770709 77777777×(15−r)
types 80-8F: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: 77777777×(15−r) 770A0B08 .×r
types 90-9F: row r, for r = 0 to 15: 77777777×r 20FE7721 .×(15−r)
types A0-AF: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: .×(15−r) FE222377 77777777×r
types B0-BF: row r, for r = 0 to 15: .×r 3077FE31 77777777×(15−r)
types C0-CF: bottom-left (n+1)×(n+1)
    row r, for r = 0 to 15: 77777777×(15−r) 773233FE .×r
types D0-DF: rows 0-15: 344C344C
types E0-EF, F0-FF: rows 0-15: 12771377

bank 3
# Types 00-0F are scenery pieces of 8 x 6 blocks.
type 00:
    row 0: 4E454C36 FEFEFEFE×3 444F344C 4E4F4C4C×3
    rows 1-2: 77147715 05070608×3 12771377 77777777×3
    row 3: 77147715 05070608×3 04770609 77777777×3
    row 4: 77777777 02077703 05070608×3 04770609 77777777×2
    row 5: 77777777×2 02077703 05070608×3 04770609 77777777
type 01:
    row 0: 4E4F4C4C×3 4E454C36 FEFEFEFE×3 444F344C
    rows 1-2: 77777777×3 77147715 05070608×3 12771377
    row 3: 77777777×3 770A0B08 05070608×3 12771377
    row 4: 77777777×2 770A0B08 05070608×3 05000177 77777777
    row 5: 77777777 770A0B08 05070608×3 05000177 77777777×2
type 02:
    row r, for r = 0 to 5:
        05070608×(3−r) 05000177[r≤3] 77777777[r≤4] 770A0B08 05070608×(r+2)
type 03:
    row r, for r = 0 to 5:
        05070608×(r+2) 04770609 77777777[r≤4] 02077703[r≤3] 05070608×(3−r)
type 04:
    rows 0-1: 05070608×8
    row 2: 0E0F7777×8
    row 3: 77770C0D×8
    rows 4-5: 05070608×8
type 05: rows 0-5: 05070608×3 12771377 77147715 05070608×3
type 06:
    row 0: 05070608×6 05071819 18197777
    row 1: 05070608×4 05071819 18197777 77777777×2
    row 2: 05070608×2 05071819 18197777 77777777×2 77771E1F 1E1F0608
    row 3: 05071819 18197777 77777777×2 77771E1F 1E1F0608 05070608×2
    row 4: 77777777×2 77771E1F 1E1F0608 05070608×4
    row 5: 77771E1F 1E1F0608 05070608×6
type 07:
    row 0: 1A1B7777 05071A1B 05070608×6
    row 1: 77777777×2 1A1B7777 05071A1B 05070608×4
    row 2: 1C1D0608 77771C1D 77777777×2 1A1B7777 05071A1B 05070608×2
    row 3: 05070608×2 1C1D0608 77771C1D 77777777×2 1A1B7777 05071A1B
    row 4: 05070608×4 1C1D0608 77771C1D 77777777×2
    row 5: 05070608×6 1C1D0608 77771C1D
type 08:
    row 0: 100F1377 0E0F7777×6 0E117715
    row 1: 1C1D0608 77771C1D 77777777×4 77771E1F 1E1F0608
    row 2: 05070608×2 1C1D0608 77771C1D 77771E1F 1E1F0608 05070608×2
    rows 3-5: 05070608×8
type 09:
    rows 0-2: 05070608×8
    row 3: 05070608×2 05071819 18197777 1A1B7777 05071A1B 05070608×2
    row 4: 05071819 18197777 77777777×4 1A1B7777 05071A1B
    row 5: 1277160D 77770C0D×6 77150C17
type 0A:
    row 0: 05070608×6 100F1377 0E0F7777
    row r, for r = 1 to 5: 05070608×(6−r) 100F1377 77777777×(r+1)
type 0B:
    row 0: 0E0F7777 0E117715 05070608×6
    row r, for r = 1 to 5: 77777777×(r+1) 0E117715 05070608×(6−r)
type 0C:
    rows 0-1: 05070608×8
    row 2: 05070608×3 100F1377 0E117715 05070608×3
    row 3: 05070608×3 1277160D 77150C17 05070608×3
    rows 4-5: 05070608×8
type 0D:
    rows 0-2: 05070608×8
    row 3: (2C737771 3C3DFEFE 722D3877 2C2D7777)×2
    row 4: (77707771 FEFEFEFE 38773A77 77777777)×2
    row 5: (77777777 2C2D7777 77777777 77777777)×2
type 0E:
    row 0: 05070608×6 100F1377 0E0F7777
    row 1: 05070608×2 05071819 18197777 2C737771 3C3DFEFE 38773A77 77777777
    row 2: 05070608×2 12771377 77777777 77707771 FEFEFEFE 38773A77 77777777
    row 3: 2C737771 3C3DFEFE 38773A77 77777777×2 2C2D7777 77777777×2
    row 4: 77707771 FEFEFEFE 38773A77 77777777×5
    row 5: 77777777 2C2D7777 77777777×6
type 0F:
    row 0: 0E117715 05070608×7
    row 1: 77707771 3C3DFEFE 722D3877 1A1B7777 05071A1B 05070608×3
    row 2: 77707771 FEFEFEFE 38773A77 77777777 77147715 05070608×3
    row 3: 77777777 2C2D7777 77777777×2 77707771 3C3DFEFE 722D3877 2C2D7777
    row 4: 77777777×4 77707771 FEFEFEFE 38773A77 77777777
    row 5: 77777777×5 2C2D7777 77777777×2
# Slopes two blocks wide per row, with a two-cell edge where they have one.
types 10-1F: row r, for r = 0 to 15: 4C4C4C4C×(2r) 4A4B4C4C FEFE4A4B .×(30−2r)
types 20-2F: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: .×(30−2r) FEFE4849 48494C4C 4C4C4C4C×(2r)
types 30-3F: row r, for r = 0 to 15: .×(2r+2) 4C4C4C4C×(30−2r)
types 40-4F: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: 4C4C4C4C×(30−2r) .×(2r+2)
types 50-5F: row r, for r = 0 to 15: 77777777×(2r) 1A1B7777 05071A1B .×(30−2r)
types 60-6F: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: .×(30−2r) 05071819 18197777 77777777×(2r)
types 70-7F: row r, for r = 0 to 15: .×(2r) 1C1D0608 77771C1D 77777777×(30−2r)
types 80-8F: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: 77777777×(30−2r) 77771E1F 1E1F0608 .×(2r)
types 90-9F: row r, for r = 0 to 15: 77777777×(2r) 2A2B7777 FEFE2A2B .×(30−2r)
types A0-AF: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: .×(30−2r) FEFE2829 28297777 77777777×(2r)
types B0-BF: row r, for r = 0 to 15: .×(2r) 2425FEFE 77772425 77777777×(30−2r)
types C0-CF: bottom-left (2n+2)×(n+1)
    row r, for r = 0 to 15: 77777777×(30−2r) 77772627 2627FEFE .×(2r)
types D0-DF: rows 0-15: 4C364C36
types E0-EF, F0-FF: rows 0-15: 77147715

bank 4
type 00: row 0: FEFE4647
# 4-byte objects. Types A0-AF are 4-byte objects too, but get no picture: their
# cells keep what they held.
types 10-1F: all nine: FEFEFEFE
types 20-2F: all nine: 05070608
types 30-3F: top: 3C3DFEFE×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3
types 40-4F: all nine: 4C4C4C4C
types 50-5F, 60-6F: all nine: 77777777
types 70-7F: top: 4E4F4C4C×3; middle: 4C4C4C4C×3; bottom: 4C4C4C4C×3
types 80-8F: top: 0E0F7777×3; middle: 77777777×3; bottom: 77777777×3
types 90-9F: top: 2C2D7777×3; middle: 77777777×3; bottom: 77777777×3
types B0-BF: top: 77777777×3; middle: 77777777×3; bottom: 77770C0D×3
types C0-CF: top: 77777777×3; middle: 77777777×3; bottom: 77772E2F×3
types D0-DF: row 0: 50525153[n≥1] 54525553×(n−1) 54565557
types E0-EF: bottom-left 2×(n+1)
    rows 0-14: ACADACAD AEAFAEAF
    row 15: 8C8D9C9D 8E8F9E9F
# Type F0 is 255 blocks wide, drawn with columns 16-19 repeated, and leaves column
# 19 as it was: every fourth block from column 23 on shows that old cell.
type F0:
    row 0: FFFFFF5A 5859FDFF×18 _
    row 1: FF5CFFFF 5D5EFFFF×18 _
types F1-FF:
    row 0: FFFFFF5A 5859FDFF×(n−2) FFFF5BFF[n≥2]
    row 1: FF5CFFFF 5D5EFFFF×(n−2) 5FFFFFFF[n≥2]

bank 5
types 10-1F: row 0: 7E7FFEFE×16
types 30-3F:
    row 0: FFFFFF5A 5859FDFD×(n−1) FFFF5BFF[n≥1]
    row 1: FF5CFFFF 5D5EFFFF×(n−1) 5FFFFFFF[n≥1]

# Common groups replaced.
bank 1
types E0-EF, F0-FF:
    row 0: 673E743F 4D4D6464×15
    row 1: 75417643 65656666×15

bank 2
type 09: rows 0-25: 4EFC4FFC FCFCFCFC×19
types 10-1F, 20-2F: top-right (n+1)×2
    row 0: 4D4D6464×15 673E743F
    row 1: 65656666×15 75417643
types B0-BF: all nine: 60626163
types D0-DF: top: D5D5B2B2×3; middle: B2B2B2B2×3; bottom: B2B2B2B2×3

# Types without a common picture.
type 0A:
    row 0: . 68696CFE 6A6BFE6D .×2
    row 1: 68696CFE 7A7BFE7D FE6FFE6F 68696CFE 6A6BFE6D
    row 2: 6EFE6EFE 78797CFE 7A7BFE7D FEFEFEFE FE6FFE6F
    row 3: 6EFE6EFE FEFEFEFE×3 FE6FFE6F
type 0B:
    row 0: . 68696CFE 6A6BFE6D .
    row 1: . 6EFE6EFE 78797CFE 6A6BFE6D
    row 2: 68696CFE 7A7BFE7D FEFEFEFE FE6FFE6F
type 0C:
    row 0: .×2 68696CFE 6A6BFE6D .×2
    row 1: .×2 6EFE6EFE 78797CFE 6A6BFE6D .
    row 2: .×2 6EFE6EFE FEFEFEFE FE6FFE6F .
    row 3: . 68696CFE 7A7BFE7D FEFEFEFE FE6FFE6F .
    row 4: 68696CFE 7A7BFE7D FEFEFEFE×2 FE6FFE6F .
    row 5: 6EFE6EFE FEFEFEFE×3 FE6FFE6F .
    row 6: 6EFE6EFE FEFEFEFE×3 78797CFE 6A6BFE6D
    row 7: 6EFE6EFE FEFEFEFE×4 FE6FFE6F
# 255 blocks wide: every block of the object is the same cell.
type 0F: rows 0-25: 76767676×20
)";

} // namespace

// Slopes without a corner store the same 16 rows for each of their types, while bottom-left slopes
// are moved up by 15 - n rows. Bank 0 type 23 has n = 3, so row 12 becomes row 0 with the edge
// cell in column 3, and row 15 becomes row 3 with the edge in column 0. Bank 3 type 22 moves up by
// 13 rows, and its two edge cells start in columns 4, 2 and 0 of rows 0 to 2. Those rows are 32
// cells long, exactly the table's width, so a longer row would lose its end.
void hillsObjectPictures(ObjPicTable& table) {
    // Negative repeats count as zero and conditions drop single cells, which keeps formula rows at
    // their full length. Bank 3 type 02 has 3+1+1+1+2 = 8 cells in row 0, and in row 5, where 3 -
    // r is -2 and both conditions fail, 1+7 = 8. The two capped strips differ in width: bank 4
    // type F3 is three cells wide (start, one middle, end), but bank 5 type 33 is four, because
    // its middle repeats n - 1 times instead of n - 2. With n = 1 in bank 4 or n = 0 in bank 5
    // only the start cell remains.
    writePictures(table, kHillsText);
}

} // namespace smb3::objpics
