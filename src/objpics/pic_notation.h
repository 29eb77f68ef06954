#pragma once

#include <stdexcept>
#include <string_view>

#include "objpics/obj_pic_table.h"

// The object pictures are written as text in a small notation that reads like the
// way the pictures are documented, and is parsed each time a table is built.
//
// A text is a list of statements. Spaces, line breaks and ';' only separate them;
// '#' starts a comment that runs to the end of the line.
//
//   bank B                          the bank (decimal, 0-6) of the groups that follow
//   type T | types T-U, V-W, ...    starts a group: hexadecimal types and ranges
//
// Inside a group (row numbers decimal; E, A, B are expressions, see below):
//   row E: cells                    one row
//   rows a-b: cells                 rows a to b, all alike (a, b plain numbers)
//   rows A to B: cells              the same with expressions: rows 1 to n-1: ...
//   row E, for r = A to B: cells    one row per r; E and the cells may use r
//   rows E1 and E2, for k = A to B: cells and cells
//                                   a pair of rows per k (rows 2k and 2k+1, ...)
//   rows a-b alternate: cells and cells
//                                   the first list on rows a, a+2, ..., the second
//                                   on rows a+1, a+3, ...
//   top: cells / middle: cells / bottom: cells
//                                   rows 0, 1 and 2: the 3 x 3 parts of a 4-byte
//                                   object (left, middle, right part)
//   all nine: X                     all nine parts are the cell X
//   row E: not written              writes nothing; says so where a reader expects a row
// Any row statement may carry a condition before its colon: row n [n>=1]: ...
// The loop variable of a "for" is r or k.
//
// Cells, written from column 0 rightwards:
//   B4B6B5B7      a cell: eight hex digits, tiles top-left, top-right, bottom-left,
//                 bottom-right
//   .             an empty cell (-1)
//   _             a cell that is skipped: it keeps its earlier value
//   X×k, X×(E)    k (a number or a variable) or max(0, E) cells X side by side
//   (X Y ...)×k   a sequence repeated side by side
//   X[cond]       X is present only where cond holds; cond is E op E with op one of
//                 >= <= > < = (or ≥ ≤); repeats and conditions also apply to (...)
//
// Expressions: decimal numbers, n (the type mod 16), the loop variable, + and -;
// a number directly before a variable or a parenthesis multiplies: 2r, 2(n+1).
// The documentation's × − ≥ ≤ may be typed as * - >= <=.
// Numbers have at most six digits, every value is held within ±2^20 and parentheses
// nest at most 32 deep, so that no text can overflow a count, take long to write or
// exhaust the stack.
//
// Corners. Each type of a group is evaluated with its own n, so a group whose text
// does not use n writes one picture for all its types, of which a small type shows
// the top-left part. A group may instead name the corner its types show:
//   bottom-left W×H, top-right W×H, bottom-right W×H   (W, H expressions in n)
// moves the listed picture up and/or left so that its bottom edge ends at row H and
// its right edge at column W; the listed picture's size is its number of rows and
// the length of its longest row.
//
// Nothing is cleared: cells that the text does not write keep their values.
//
// Example:
//   bank 1
//   types 90-9F: row 0: 8C8D9C9D 8E8F9E9F; rows 1-15: ACADACAD AEAFAEAF
//   types C0-CF: bottom-left 2×(n+1); rows 0-14: ACADACAD AEAFAEAF
//                row 15: 8C8D9C9D 8E8F9E9F
//   types A0-AF: row 0: 010B600C 05060708×(n-1) 0A015A61[n>=1]

namespace smb3::objpics {

// A mistake in a picture text; the message names its line.
class NotationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Writes the pictures of `text` into `table`, group after group, so that a later
// group overrides an earlier one where both write a cell. Throws NotationError.
void writePictures(ObjPicTable& table, std::string_view text);

} // namespace smb3::objpics
