#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Object sets 5, "Pirhana plant", and 11, "Giant", share these pictures: banks 0 and
// 3, and common groups of banks 1 and 2 replaced (notation: pic_notation.h). The two
// sets differ only in which kinds are 4-byte objects, which the 3 x 3 pictures of
// bank 3, 40-4F and 70-7F serve either way: a 1 x 1 object in set 5 shows the top-left
// part. Bank 0, E0-F0 and bank 3, 10-1F (4-byte in set 11) get no pictures. Pictures
// wider than 20 columns are drawn with columns 16-19 repeated, so 20 columns carry on
// a two-column pattern.
constexpr std::string_view kGiantText = R"(
bank 0
types 00-01: row 0: F8FAF9FB
# The footprint reaches 7 blocks to the left, so the object's own block is column 7:
# a triangle widening by one block on each side per row, then solid ground.
type 05:
    row 0: .×7 05076162 .×7
    row r, for r = 1 to 7: .×(7−r) 056060FD FDFDFDFD×(2r−1) 7A07FD7A .×(7−r)
    rows 8-25: FDFDFDFD×15
type 0F:     row 0: 0C4F1C1D
# Two-block patterns along a width of 2n+2 blocks.
types 10-1F: row 0: (0C4F1C1D 4F0F1E1F)×10; row 1: (2C2D3C3D 2E2F3E3F)×10
types 20-2F: row 0: (00011011 02031210)×10; row 1: (20213031 22233233)×10
types 30-3F, 40-4F:
    row 0: (04681415 5A0E1617)×10
    row 1: (24253435 26273637)×10
types 50-5F: row 0: (44455455 46475657)×10; row 1: (64657475 66677677)×10
types 60-6F: row 0: (040D24FE 0D0EFE27)×10; row 1: (24FE3448 FE274837)×10
types 70-7F: row 0: 4F4F135F×20; row 1: (6C6D7C7D 6E6F7E7F)×10
types 80-8F:
    row 0: 8C495859 4A4BFE5B 8E8F7879
    row 1: 9C69ACAD 6A6BFE7B 9E9FAEAF
    rows 2-15: ACADACAD FE7BFE7B AEAFAEAF
# The largest sizes are taller than the table; its last row keeps what it held.
types 90-9F:
    rows 0-25 alternate: 63091819 0A0B1A1B and 28293839 2A2B3A3B
    row 26: not written
types A0-AF, B0-BF: row 0: 4E4F040D; rows 1-15: 040D040D

bank 3
types 30-3F: row 0: 40404141×16; row 1: 42424343×16
types 40-4F: all nine: 05070608
types 50-5F: bottom-left 2×(n+1)
    rows 0-14: ACADACAD AEAFAEAF
    row 15: 8C8D9C9D 8E8F9E9F
types 60-6F: row 0: 50705171 40404141×15; row 1: 52725373 42424343×15
types 70-7F: top: 888A898B×3; middle: FEFEFEFE×3; bottom: FEFEFEFE×3

# Common groups replaced.
bank 1
types E0-EF, F0-FF: row 0: 50705171 40404141×15; row 1: 52725373 42424343×15

bank 2
types 10-1F, 20-2F: top-right (n+1)×2
    row 0: 40404141×15 50705171
    row 1: 42424343×15 52725373
types B0-BF: all nine: 4C4D5C5D
types D0-DF: top: 20213031×3; middle: 22233233×3; bottom: 22233233×3
)";

} // namespace

void giantObjectPictures(ObjPicTable& table) {
    writePictures(table, kGiantText);
}

} // namespace smb3::objpics
