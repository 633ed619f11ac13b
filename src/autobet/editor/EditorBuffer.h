// The script editor's text model: the shown script's lines with their block
// depths and colour bands, the selection, the view, and how each row looks
// on the canvas. Lines count from 1 (element 0 of the arrays is unused),
// columns from 0; a column may stand beyond the end of its line after a
// vertical move, and every edit treats it as the line's end.
#pragma once
#include <string>
#include <vector>

#include "core/Types.h"

struct TextPos {
    int line = 1, column = 0;
};

int EditorLineLength(int line);
// Resizes the three arrays to `count` lines, keeping what they hold.
void ResizeEditorBuffer(int count);
// Keeps the buffer and the selection usable whatever changed them: the
// arrays at least as long as the line count (one line at the least), and
// both selection lines within the buffer.
void KeepSelectionInBuffer();
// Every block depth and colour band back to 0.
void ResetEditorLayout();
// A change of the script's text: the horizontal range, the program to be
// compiled again and the shown seat's script modified.
void MarkEditorChanged();

// The two ends of the selection in text order, and whether it is empty.
TextPos SelectionTop();
TextPos SelectionBottom();
bool SelectionEmpty();
// The anchor takes the caret's place.
void CollapseSelection();

// hsbScript's range from the longest line.
void SetHScroll1Max();
// Scrolls both ends of the selection into view (the caret last), then
// redraws with the row numbers.
void ScrollinView();
// Colour bands from the block depths: each top-level block and each run of
// top-level statements between blocks takes the other band.
void ColorArrangeLines();

// Copies the editor's script and view into the shown seat's slot.
void StoreEditorScript();
// The seat's stored script into the buffer (one empty line for none).
void LoadEditorScript(int seat);
// "Auto-Bet" or "Auto-Bet (<file name>)" for the seat.
std::string EditorCaption(int seat);
// The shown seat's slot was emptied: one empty line, view and selection at
// the start, caption "Auto-Bet", redraw.
void EditorShowsEmptyScript();
// The shown seat's slot was replaced from a file: the script from the slot,
// caret at line 1 column 0, the view at the top, the caption, redraw.
void EditorScriptReplaced();
// Inserts lines at the caret: the caret line is split, the first line
// joins the text before the caret, the last is followed by the text after
// it, and the caret ends after the inserted text. Depths and bands reset.
void EditorInsertLines(const std::vector<std::string>& lines);

// How one row is drawn. Columns are text columns of the line; the window
// puts column c at x = 4 + c * space width - horizontal offset.
enum class RowInk { Text, Keyword, Comment };
struct RowPiece {
    int column = 0;
    std::string text;
    RowInk ink = RowInk::Text;
};
struct RowLook {
    std::vector<RowPiece> pieces;
    // Colon marks: a box from the left edge of column `first` to the left
    // edge of column `last`.
    std::vector<std::pair<int, int>> marks;
};
// The caret's line comes back whole and raw. Any other line is first put
// into its standard spacing and keyword spelling, in place, and loses its
// trailing blanks.
RowLook FormatScriptRow(std::string& line, bool caretLine);

// Background boxes of a row, each from `column` (in text columns, without
// the 4-pixel margin; fromLeftEdge: from x = 0) to the right end, in order.
struct ShadeBox {
    bool fromLeftEdge = false;
    int column = 0;
    Color color = 0;
};
std::vector<ShadeBox> RowBackground(int line);

// The selected columns of a line, clamped to its length; false when the
// line holds no part of the selection.
bool RowSelection(int line, int& first, int& last);

// Colours of the canvas.
inline constexpr Color kEditorWhite = RGB(255, 255, 255);
inline constexpr Color kKeywordInk = RGB(0, 0, 255);
inline constexpr Color kCommentInk = RGB(0, 128, 0);
inline constexpr Color kColonMark = RGB(0, 255, 0);
inline constexpr Color kSelectionBack = RGB(0, 0, 255);
