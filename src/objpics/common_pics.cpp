/*
 * Fills banks 1 and 2 of the picture table with the cells shared by the object sets. The pictures
 * are held as text, which writePictures parses into groups of types and expands once per type,
 * with n as the type's low four bits. buildObjectPictures calls this before the family function,
 * and that order lets a family replace single groups simply by writing the same cells again.
 */
#include "objpics/obj_pic_table.h"
#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Banks 1 and 2 as every object set shows them (notation: pic_notation.h). Bank 2,
// types 00 and 0A-0F, and bank 1, types 0E-0F, have no common pictures.
constexpr std::string_view kCommonText = R"(
bank 1
types 00-04: row 0: 989A999B
type 05:     row 0: 92CA93CB
types 06-0D: row 0: B4B6B5B7
types 10-1F: row 0: B4B6B5B7×16
types 20-2F: row 0: 989A999B×16
types 30-3F: row 0: B4B6B5B7×16
types 40-4F: row 0: C0C2C1C3×16
types 50-5F: row 0: B8BAB9BB×16
types 60-6F: row 0: B8BAB9BB×16
types 70-7F: row 0: C0C2C1C3×16
types 80-8F: row 0: DCDEDDDF×16
types 90-9F, A0-AF, B0-BF:
    row 0: 8C8D9C9D 8E8F9E9F
    rows 1-15: ACADACAD AEAFAEAF
# The body hangs from the cap: n rows of body above the cap row.
types C0-CF, D0-DF: bottom-left 2×(n+1)
    rows 0-14: ACADACAD AEAFAEAF
    row 15: 8C8D9C9D 8E8F9E9F
types E0-EF, F0-FF:
    row 0: 74787579 70707171×15
    row 1: 767A777B 72727373×15

bank 2
types 01-03: row 0: B8BAB9BB
types 04-06: row 0: C0C2C1C3
type 07:     row 0: B8BAB9BB
type 08:     row 0: E0E2E1E3
type 09:     rows 0-25: 3AFC3BFC FCFCFCFC×19
# n body cells, then the end cell.
types 10-1F, 20-2F: top-right (n+1)×2
    row 0: 70707171×15 74787579
    row 1: 72727373×15 767A777B
types 30-3F:
    row 0: A4A6A5A7
    row 1: ECEEEDEF
    rows 2-15: E4E5E4E5
types 40-4F: row 0: C8C8C9C9×16
types 50-5F: row 0: DCDEDDDF×16
types E0-EF: row 0: BCBEBDBF×16
# A cap row at each end; type F0 is a single cap row.
types F0-FF:
    row 0: 8C8D9C9D 8E8F9E9F
    rows 1 to n-1: ACADACAD AEAFAEAF
    row n [n≥1]: 8C8D9C9D 8E8F9E9F

# 4-byte objects: 3 × 3 parts stretched over the object.
types 60-6F: top: AAAAABAB×3; middle: ABABABAB×3; bottom: ABABABAB×3
types 70-7F: top: C5C5FEFE×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3
types 80-8F: top: C7C7FEFE×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3
types 90-9F: top: C5C5FEFE×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3
types A0-AF: top: B3B3CDCF×3; middle: CCCECDCF×3; bottom: CCCECDCF×3
types B0-BF: all nine: 0E676465
types C0-CF: top: D5D5B2B2×3; middle: B2B2B2B2×3; bottom: B2B2B2B2×3
types D0-DF: top: 3C37373C×3; middle: 3C371634×3; bottom: 3C371634×3
)";

} // namespace

// Corner groups are listed at full size and shifted, and ObjPicTable::set drops what falls
// outside. For bank 1 type C3, n is 3 and the height 4, so the 16 listed rows move up by 12: the
// cap in row 15 lands in row 3, under three body rows. For bank 2 type 12, the 16 columns move
// left by 13 and the end cell lands in column 2.
void commonObjectPictures(ObjPicTable& table) {
    writePictures(table, kCommonText);
}

} // namespace smb3::objpics
