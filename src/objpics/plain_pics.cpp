/*
 * Keeps one object set's pictures as notation text and hands it to writePictures, which parses it
 * anew on every call. A mistake in the text therefore compiles and shows up only at run time, as a
 * NotationError. Many groups depend on n: for types 10-1F, n = 3 gives row 0 a left end, two
 * middle cells, a right end and the last column, while n = 0 repeats the middle max(0, -1) = 0
 * times and drops the right end, leaving two cells.
 */
#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// Object set 1, "Plain": bank 0 and one group of bank 3 (notation: pic_notation.h).
// No common picture is replaced.
constexpr std::string_view kPlainText = R"(
bank 0
type 00:
    row 0: . 68696C0F 6A6B0F6D .×2
    row 1: 68696C0F 1C1D0F1F 0F6F0F6F 68696C0F 6A6B0F6D
    row 2: 6E0F6E0F 1A1B1E0F 1C1D0F1F 0F0F0F0F 0F6F0F6F
    row 3: 6E0F6E0F 0F0F0F0F×3 0F6F0F6F
type 01:
    row 0: . 68696C0F 6A6B0F6D .
    row 1: . 6E0F6E0F 1A1B1E0F 6A6B0F6D
    row 2: 68696C0F 1C1D0F1F 0F0F0F0F 0F6F0F6F
type 02:
    row 0: .×2 68696C0F 6A6B0F6D .×2
    row 1: .×2 6E0F6E0F 1A1B1E0F 6A6B0F6D .
    row 2: .×2 6E0F6E0F 0F0F0F0F 0F6F0F6F .
    row 3: . 68696C0F 1C1D0F1F 0F0F0F0F 0F6F0F6F .
    row 4: 68696C0F 1C1D0F1F 0F0F0F0F×2 0F6F0F6F .
    row 5: 6E0F6E0F 0F0F0F0F×3 0F6F0F6F .
    row 6: 6E0F6E0F 0F0F0F0F×3 1A1B1E0F 6A6B0F6D
    row 7: 6E0F6E0F 0F0F0F0F×4 0F6F0F6F
type 03:     row 0: 44464547 484A494B 4C4E4D4F
types 04-05: rows 0-1: FCFCFCFC
# The top cell keeps whatever an earlier build left there.
type 06:     row 0: not written; rows 1-25: C4C6C4C6
type 07:     row 0: 05061415
# Left end, n-1 middle cells, right end, and a half-transparent last column.
types 10-1F, 20-2F, 30-3F, 40-4F:
    row 0: 00125819 13121817×(n-1) 13021859[n≥1] FFFF5BFF
    rows 1-24: 0337353C 3C37373C×(n-1) 3C043736[n≥1] FCFFFCFF
    row 25: 03372334 3C371634×(n-1) 3C041625[n≥1] FCFFFCFF
types 50-5F, 60-6F, 70-7F, 80-8F:
    row 0: 00125819 13121817×(n-2) 13021859[n≥2] FFFF5BFF[n≥1]
    row 1: 03372334 3C371634×(n-2) 3C041625[n≥2] FCFFFCFF[n≥1]
    row 2: FF26FFFF[n≥1] FCFCFFFF×(n-1) 27FFFFFF
types 90-9F: row 0: 50565157×16
types A0-AF: row 0: 010B600C 05060708×(n-1) 0A015A61[n≥1]
types B0-BF: row 0: 10112439×16
# 4-byte objects.
types C0-CF, D0-DF:
    top: 0A015A61 01016061 010B600C
    middle: 66636663 62636263 620D620D
    bottom: 66636663 62636263 620D620D
types E0-EF:
    row 0: FFFFFF2A 2829FDFD×(n-1) FFFF2BFF[n≥1]
    row 1: FF2CFFFF 2D2EFFFF×(n-1) 2FFFFFFF[n≥1]
types F0-FF: row 0: 010B600C 05060708×(n-1) 0A015A61[n≥1]

bank 3
types 10-1F: row 0: 10112439×16
)";

} // namespace

// Call this on a table that already holds the earlier pictures, since cells the text leaves out,
// such as row 0 of type 06, keep what they held.
void plainObjectPictures(ObjPicTable& table) {
    writePictures(table, kPlainText);
}

} // namespace smb3::objpics
