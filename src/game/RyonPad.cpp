/*
 * Turns a window size and a click into two dice. RyonLayoutOf picks a layout from the flags,
 * RyonGridFor sizes its grid, RyonCellAt says what a column and row of that grid stand for, and
 * DiceForCell turns that cell into dice. A position that stands for nothing is a cell of kind
 * None, which gets colour -1 and makes no roll. No state is kept here: a half-made pair of faces
 * lives in the caller's RyonFaceChoice.
 */
#include "game/RyonPad.h"

#include "game/Rng.h"

namespace {

// Holds for totals 2..12 only: 5 gives 4 and 9 gives 4.
int CombinationsOf(int total) { return total <= 7 ? total - 1 : 13 - total; }

// The k-th combination of a total, as the triangle lists them.
RyonCell TriangleCell(int total, int k) {
    RyonCell c;
    // Rows of the triangle differ in length, so positions past a total's last combination stay
    // None.
    if (total < 2 || total > 12 || k < 1 || k > CombinationsOf(total)) return c;
    c.kind = RyonCell::Combination;
    c.total = total;
    if (total <= 7) {
        c.die1 = total - k;
        c.die2 = k;
    } else {
        // Above 7 the first die starts at 6, since total - k could exceed a die: total 9 runs 6.3,
        // 5.4, 4.5, 3.6.
        c.die1 = 7 - k;
        c.die2 = total - 7 + k;
    }
    return c;
}

RyonCell TotalCell(int total) {
    RyonCell c;
    c.kind = RyonCell::Total;
    c.total = total;
    return c;
}

RyonCell FaceCell(int die, int face) {
    RyonCell c;
    c.kind = RyonCell::Face;
    c.die = die;
    c.face = face;
    return c;
}

}  // namespace

RyonLayout RyonLayoutOf(int32_t flags) {
    if (flags & kRyonTotals) return RyonLayout::Totals;
    if (flags & kRyonTriangle) return RyonLayout::Triangle;
    if (flags & kRyonBox) return RyonLayout::Box;
    if (flags & kRyonFaces) return RyonLayout::Faces;
    return RyonLayout::Triangle;
}

// The enum's values are bit positions and must stay in step with the kRyon layout bits: Box = 2
// gives 4.
int32_t RyonLayoutBit(RyonLayout layout) { return int32_t(1) << int(layout); }

RyonGrid RyonGridFor(RyonLayout layout, int w, int h) {
    RyonGrid g;
    g.layout = layout;
    switch (layout) {
        case RyonLayout::Totals:
            // A side must be more than twice the other to give a strip: 300 x 100 is one row, 200
            // x 100 the square.
            if (2 * h < w) { g.columns = 11; g.rows = 1; g.byRow = true; }
            else if (2 * w < h) { g.columns = 1; g.rows = 11; g.byColumn = true; }
            else { g.columns = 5; g.rows = 3; }
            break;
        case RyonLayout::Triangle:
            if (2 * h < w) { g.columns = 11; g.rows = 6; g.byRow = true; }
            else { g.columns = 6; g.rows = 11; }
            break;
        case RyonLayout::Box:
            g.columns = 6; g.rows = 6;
            break;
        case RyonLayout::Faces:
            if (w > h) { g.columns = 6; g.rows = 2; g.byRow = true; }
            else { g.columns = 2; g.rows = 6; }
            break;
    }
    return g;
}

RyonCell RyonCellAt(const RyonGrid& g, int column, int row) {
    if (column < 1 || row < 1 || column > g.columns || row > g.rows) return {};
    switch (g.layout) {
        case RyonLayout::Totals:
            if (g.byRow) return TotalCell(column + 1);
            if (g.byColumn) return TotalCell(row + 1);
            // 2..6 in the first row, one wide cell of 7, 8..12 in the third.
            return TotalCell(row == 1 ? column + 1 : row == 2 ? 7 : column + 7);
        case RyonLayout::Triangle:
            return g.byRow ? TriangleCell(column + 1, row) : TriangleCell(row + 1, column);
        case RyonLayout::Box: {
            RyonCell c;
            c.kind = RyonCell::Combination;
            c.die1 = row;
            c.die2 = column;
            c.total = row + column;
            return c;
        }
        case RyonLayout::Faces:
            return g.byRow ? FaceCell(row, column) : FaceCell(column, row);
    }
    return {};
}

int RyonColorIndex(const RyonCell& c) {
    switch (c.kind) {
        case RyonCell::Total:
        // Distance from 7 lowers the index: 9 and 5 both give 3.
        case RyonCell::Combination: return 5 - (c.total > 7 ? c.total - 7 : 7 - c.total);
        case RyonCell::Face: return c.face - 1;
        default: return -1;
    }
}

void DiceForTotal(int total, int32_t& die1, int32_t& die2) {
    if (total <= 2) { die1 = die2 = 1; return; }
    if (total >= 12) { die1 = die2 = 6; return; }
    // Smallest first die that leaves the second at most 6: total 9 gives 3, and four combinations
    // make die1 3..6. This relies on Rnd() staying below 1.
    const int lowest = total <= 7 ? 1 : total - 6;
    die1 = int32_t(Rnd() * CombinationsOf(total)) + lowest;
    die2 = total - die1;
}

// Choosing again for the same die replaces its face; die1 and die2 stay untouched until both are
// chosen.
bool ChooseFace(RyonFaceChoice& choice, int die, int face, int32_t& die1, int32_t& die2) {
    (die == 1 ? choice.die1 : choice.die2) = face;
    if (choice.die1 == 0 || choice.die2 == 0) return false;
    die1 = choice.die1;
    die2 = choice.die2;
    choice = {};
    return true;
}

bool DiceForCell(const RyonCell& cell, RyonFaceChoice& choice, int32_t& die1, int32_t& die2) {
    switch (cell.kind) {
        case RyonCell::Total: DiceForTotal(cell.total, die1, die2); return true;
        case RyonCell::Combination: die1 = cell.die1; die2 = cell.die2; return true;
        case RyonCell::Face: return ChooseFace(choice, cell.die, cell.face, die1, die2);
        default: return false;
    }
}
