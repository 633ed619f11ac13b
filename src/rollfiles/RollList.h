// The roll list of the dice roll files window as numbers: which rolls it
// shows, how its scroll bar of fixed range 0..30000 follows the list over
// files of any length, how keys and clicks move the next-roll mark and the
// selection, and which dice combinations are highlighted.
#pragma once
#include <cstdint>

// Asks to stop auto-roll, Hyper-Drive or a running script when one is on
// (Yes stops it); true when it asked, and the caller then drops its
// command. Every command of the window asks it first.
bool RollFilesStopQuestion();

// The layout values the window computes and the list reads.
struct RollListView {
    int64_t largeChange = 1;       // page step: (RollRowsVisible - 1) * RollColumns, at least RollColumns
    int32_t rowHeight = 1;         // pixels
    int32_t columnWidth = 1;       // one roll column of the Multi-column list, pixels
    int32_t numberWidth = 0;       // the Roll # column, pixels
};

// The scroll bar's change event: with the value it showed last
// (`remembered`), a move of one row step or one page step moves
// FirstRollShown by a row or a page; then FirstRollShown is kept within
// 1..Total + 1 at the start of its row. Returns the bar's new value.
int32_t RollListBarChange(int32_t value, int32_t remembered, int64_t largeChange);
// FirstRollShown clamped and aligned, and the bar's value derived from it.
int32_t AlignRollList();
// The thumb dragged to `value`: FirstRollShown follows proportionally.
void RollListBarDrag(int32_t value);

// Puts the mark in view by RollAutoScroll after a roll (0 Off, 1 Top,
// 2 Mid, 3 Bottom), as the screen update does.
void PlaceRollListAfterRoll(int64_t largeChange);
// The Auto-scroll menu: stores the mode and places the mark by it.
void SetRollAutoScroll(int mode, int64_t largeChange);
// After a roll was entered: scrolls so the mark stays in view.
void KeepMarkInView(int64_t largeChange);

// Page Up (33), Page Down (34), Left (37), Up (38), Right (39), Down (40):
// moves the mark, and the view by a row or a page when the mark leaves it.
// `shift` 0 collapses the selection onto the mark. False when the key did
// nothing.
bool RollListKey(int keyCode, int shift, const RollListView& view);
// A mouse button (1 left, 2 right, 4 middle) pressed at x, y on the list.
void RollListClick(int button, int shift, double x, double y, const RollListView& view);

// Highlights: combination (die1, die2) on or off; every combination of a
// dice total; all of them. Element 0 follows (any set).
bool IsHighlighted(int die1, int die2);
void SetHighlight(int die1, int die2, bool on);
bool TotalHighlighted(int total);   // every combination of the total is set
void SetTotalHighlight(int total, bool on);
void SetAllHighlights(bool on);
void SetHiLite();
