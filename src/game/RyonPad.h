// The roll-your-own pad's rules, apart from its window: the four layouts
// and their orientation, what each cell stands for, the colour group of a
// cell, and the dice a click picks.
#pragma once
#include <cstdint>

// Bits of RyonDisplayFlags.
inline constexpr int kRyonTotals = 1, kRyonTriangle = 2, kRyonBox = 4, kRyonFaces = 8;
inline constexpr int kRyonCounter = 16, kRyonRunButton = 32, kRyonRandomButton = 64;

enum class RyonLayout { Totals = 0, Triangle = 1, Box = 2, Faces = 3 };

// The layout of the lowest layout bit; none set: the triangle.
RyonLayout RyonLayoutOf(int32_t displayFlags);
int32_t RyonLayoutBit(RyonLayout layout);

// The grid of a layout for a window of outer size w x h.
struct RyonGrid {
    RyonLayout layout = RyonLayout::Triangle;
    int columns = 6, rows = 11;
    // Totals: true when laid out in one row, one column, or (neither) the
    // 5 x 3 square; triangle and faces: wide when byRow.
    bool byRow = false, byColumn = false;
};
RyonGrid RyonGridFor(RyonLayout layout, int w, int h);

// What a cell (column, row counted from 1) stands for.
struct RyonCell {
    enum Kind { None, Total, Combination, Face } kind = None;
    int total = 0;          // Total
    int die1 = 0, die2 = 0; // Combination
    int die = 0, face = 0;  // Face: die 1 or 2
};
RyonCell RyonCellAt(const RyonGrid& grid, int column, int row);

// RyonButtonColors index of a cell: by the group of its total (2 and 12
// 0, ... 7 5), a face by its number (face - 1); -1 for an empty cell.
int RyonColorIndex(const RyonCell& cell);

// The dice a total picks: 2 gives 1.1 and 12 6.6; any other total one of
// its combinations at random (the platform's uniform generator).
void DiceForTotal(int total, int32_t& die1, int32_t& die2);

// The faces chosen so far in the faces layout (0 = none).
struct RyonFaceChoice {
    int die1 = 0, die2 = 0;
};
// Remembers a face; when both dice have one, hands them out in die1 and
// die2, forgets both and returns true.
bool ChooseFace(RyonFaceChoice& choice, int die, int face, int32_t& die1, int32_t& die2);

// The cell's dice as the pad picks them: a total, a combination, or (via
// the face choice) a pair of faces. True when a roll is to be made.
bool DiceForCell(const RyonCell& cell, RyonFaceChoice& choice, int32_t& die1, int32_t& die2);
