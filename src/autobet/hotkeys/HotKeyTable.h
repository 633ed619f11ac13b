// Editing the hot-key table as the hot-key window does it: selecting rows
// by press and key, inserting a row, the rows' clipboard (cut, copy,
// paste, delete, select all) and moving rows by dragging them.
#pragma once
#include <string>

// The hot-key window's own variables; all 0 each time the window opens.
struct HotKeyGrid {
    int PressRow = 0;        // table row of the last press (or drop) on the grid
    int AnchorRow = 0;       // row of the previous press: the anchor of Shift ranges
    int ClipboardCount = 0;  // rows in the window's clipboard; 0 nothing to paste
    int CutAboveDrop = 0;    // rows the last cut removed above PressRow
};

bool HotKeyRowSelected(int row);
// A press on table row `row` (it may lie past the last row) with the shift
// state of the press (1 Shift, 2 Ctrl, 4 Alt): Shift alone selects the
// range from the anchor, Ctrl alone toggles the row, anything else selects
// the row alone; the focus box goes to the row.
void PressHotKeyRow(HotKeyGrid& grid, int row, int shift);
// The focus row after Up, Down, Page Up or Page Down (Qt-free key numbers
// below), with `page` rows to a page; other keys leave it.
enum class GridKey { Up, Down, PageUp, PageDown };
int FocusRowAfterKey(GridKey key, int focus, int page);
// The scroll value that shows the focus row, from the value `top`.
int ScrollValueShowing(int focus, int top, int page);

// Inserts a new, unselected row at `row` (at most one past the last row).
void InsertHKRow(int row, const std::string& key, const std::string& path, const std::string& description);

// The clipboard text of the rows in the window's clipboard: one line a row,
// "Ctrl " key, three blanks, path, three blanks, description, CR LF.
std::string HotKeyClipboardText(int count);
// Copies the selected rows into the window's clipboard; returns their text
// ("" when no row is selected: the window's clipboard is then empty).
std::string CopyHotKeyRows(HotKeyGrid& grid);
// As Copy, and removes the selected rows.
std::string CutHotKeyRows(HotKeyGrid& grid);
// Inserts the window's clipboard rows, selected, at the focus row; every
// other row is unselected. The clipboard keeps its rows.
void PasteHotKeyRows(const HotKeyGrid& grid);
void DeleteHotKeyRows();
void SelectAllHotKeyRows();
// The selected rows moved to just above `dropRow` (past the last row: to
// the end), still selected; they are left in the clipboard as by Cut.
std::string DropHotKeyRows(HotKeyGrid& grid, int dropRow);
