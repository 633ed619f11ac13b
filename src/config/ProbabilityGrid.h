// The dice probability grid of the configuration window as numbers: the
// cells of ProbabilityMatrix with their lock flags, the text a cell shows
// in each display mode, storing an entry with the rebalancing of the cells
// that are not held, the editor's moves between cells, and face values for
// dice thrown about an axis. Drawing is the window's; these routines only
// change the matrix.
#pragma once
#include <cstdint>
#include <string>

// Flag word of a cell: a locked cell keeps its value when others are
// rebalanced. The three held marks live only inside one store.
inline constexpr int32_t kCellLocked = 128;
inline constexpr int32_t kHeldByFirstDie = 1, kHeldBySecondDie = 2, kHeldByTotal = 4;

int32_t& ProbFlag(int column, int row);
int32_t& ProbValue(int column, int row);
// Control values kept in column 0 of the flag half.
int32_t& ProbFreeForm();      // -1 "Free Form Dice", 0 "Percentage Dice"
int32_t& ProbEditorColumn();  // the cell the editor stands on
int32_t& ProbEditorRow();

// The caption of the grid's kind, from ProbFreeForm.
const char* PercentageDiceCaption();

// Last combination column of row 1..11 (7 for the total 7).
int LastColumnOfRow(int row);
// A total, a combination or a face: the cells that carry a value.
bool IsProbabilityCell(int column, int row);

// The text of a cell in display mode ProbabilityDisplay with N =
// RollsOutOfN, its text colour (12 below 0, 9 above, 0 at 0 once rounded to
// three decimals) and back colour (14 locked, 15 free), as 16-colour
// palette numbers.
std::string FormatProbabilityCell(int column, int row, int& textColor, int& backColor);

// No total and no combination carries the lock bit; faces do not count.
bool NoCellsLocked();
// Clears the flag word of every cell; values and kind stay.
void UnlockAllCells();

// Stores an entry for one cell and rebalances the rest. With raw -1 the
// value is parts of 100000; otherwise it is the number typed times 1000 in
// the display mode, converted with N read from `rollsOutOfText`. The cell
// ends locked. Returns true when stored (ProbModified set); false when the
// entry cannot be absorbed: the cell keeps its old value, now locked. A
// conversion that needs N while N is 0 or missing stores nothing and
// changes nothing.
bool StoreProbabilityCell(int column, int row, double value, int raw, const std::string& rollsOutOfText);

// New: every lock cleared, the true odds, "Percentage Dice", untitled.
void ResetProbabilityGrid();

// The cell the editor's arrow key (37 left, 38 up, 39 right, 40 down)
// moves to from (column, row).
void NextEditorCell(int key, int& column, int& row);

// Where the grid's cells stand on its picture, pixels.
struct ProbGridGeometry {
    int left = 0;          // L, the left edge of column 1
    int cellWidth = 80;    // W, label strip included
    int cellHeight = 19;   // H
    int gridTop = 0;       // top of row 1
    int dieRowsTop = 0;    // top of row 12
    int CellLeft(int column) const { return left + (cellWidth + 2) * (column - 1); }
    int CellTop(int row) const {
        return row >= 12 ? dieRowsTop + (cellHeight + 2) * (row - 12) : gridTop + (cellHeight + 2) * (row - 1);
    }
};
// The editable cell whose value area holds the point strictly inside, with
// the point snapped to the value area's corner; false for a label strip, a
// gap, a header or a place without a cell.
bool ProbCellAt(const ProbGridGeometry& geo, double& x, double& y, int& column, int& row);

// Accept of the axis dialog for one die (row 12 first die, 13 second):
// effectiveness in percent (limited to 0..100) and axis 0 (1-6), 1 (2-5)
// or 2 (3-4). Locks both axis faces at a sixth of what the effectiveness
// leaves and shares the rest among the other four. Unlock the grid first
// so that the store is a percentage-dice store.
void StoreAxisDie(int row, double effectiveness, int axis);
