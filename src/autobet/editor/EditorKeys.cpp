/*
 * Turns key presses, typed characters and mouse actions into edits and selection changes on the
 * shared editor state in g.autobet. SelStart is the anchor and SelEnd the caret: movement changes
 * the caret alone, and the anchor follows unless Shift is held. Edits work at the anchor once the
 * selection is collapsed or deleted, then mark the script changed and scroll. Key handlers refuse
 * to act while a compile is busy or no seat is shown, and pull the selection into the buffer
 * before they index any line.
 */
#include "autobet/editor/EditorKeys.h"

#include <algorithm>
#include <cmath>

#include "autobet/compiler/Compile.h"
#include "autobet/compiler/Normalize.h"
#include "autobet/editor/EditCommands.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "state/Globals.h"
#include "core/Messages.h"

namespace {

constexpr int kShift = 1, kCtrl = 2;
enum Key { kBack = 8, kTab = 9, kEnter = 13, kPgUp = 33, kPgDn = 34, kEnd = 35, kHome = 36,
           kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };

auto& A() { return g.autobet; }
// ResizeEditorBuffer may move the strings, so take this reference only after a resize and do not
// keep it across one.
std::string& Line(int n) { return A().EditorLines[size_t(n)]; }

// Refuses the action when no seat is shown; true when it was refused.
bool NoSeat() {
    if (A().AutoBetEditorPlayer != 0) return false;
    ShowMessage("No players are available to write a script.\r\rPlease enter a player on the game table.",
                "No players available", 513, 130);
    EditorWindow().EndPlacing();
    return true;
}

// For a line of blanks only, this is its full length, which keeps the substr calls of the callers
// in range.
int LeadingBlanks(const std::string& s) {
    const size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? int(s.size()) : int(n);
}

void AppendEmptyLine() {
    auto& a = A();
    ResizeEditorBuffer(a.EditorLineCount + 1);
    a.EditorVScrollMax = a.EditorLineCount;
}

// Only Shift and Ctrl together outdent; Shift alone indents like a plain Tab. With several lines
// selected the leading blanks of each are changed; within one line, blanks are inserted or removed
// at the caret.
void Tab(int shift) {
    auto& a = A();
    const bool outdent = shift == (kShift | kCtrl);
    if (a.EditorLineCount == 0) {
        ResizeEditorBuffer(1);
        Line(1) = "   ";
        ResetEditorLayout();
        a.SelStartX = a.SelEndX = a.SelStartX + 3;
        return;
    }
    if (a.SelStartY != a.SelEndY) {
        for (int n = std::min(a.SelStartY, a.SelEndY); n <= std::max(a.SelStartY, a.SelEndY); ++n) {
            const int blanks = LeadingBlanks(Line(n));
            // Leading blanks move to the next or previous multiple of 3: 4 blanks become 6 on
            // indent and 3 on outdent, while 3 become 6 or 0. An outdent stops at 0.
            const int to = outdent ? std::max(0, blanks % 3 ? blanks - blanks % 3 : blanks - 3) : (blanks / 3 + 1) * 3;
            Line(n) = std::string(size_t(to), ' ') + Line(n).substr(size_t(blanks));
        }
        // The selection grows to whole lines, so a repeated Tab acts on the same ones. The caret
        // stays at the end it was on, top or bottom.
        if (a.SelStartY < a.SelEndY) {
            a.SelStartX = 0;
            a.SelEndX = EditorLineLength(a.SelEndY);
        } else {
            a.SelEndX = 0;
            a.SelStartX = EditorLineLength(a.SelStartY);
        }
        return;
    }
    std::string& line = Line(a.SelStartY);
    const int c = std::min(a.SelStartX, int(line.size()));
    int to = c;
    if (!outdent) {
        // Fills up to the next stop, always with at least one blank: from column 4 it inserts 2,
        // from column 3 it inserts 3.
        const int k = 3 - c % 3;
        line.insert(size_t(c), size_t(k), ' ');
        to = c + k;
    } else {
        int before = 0;
        while (before < c && line[size_t(c - 1 - before)] == ' ') ++before;
        // Takes back to the previous stop but removes nothing except blanks directly before the
        // caret: at column 7 one blank goes, at column 6 with only two blanks before it just those
        // two go.
        const int k = std::min(c % 3 ? c % 3 : 3, before);
        line.erase(size_t(c - k), size_t(k));
        to = c - k;
    }
    a.SelStartX = a.SelEndX = to;
}

// Splits the anchor's line in two. With Shift held a selection is not deleted first.
void Enter(int shift) {
    auto& a = A();
    if (!(shift & kShift) && !SelectionEmpty()) mnuDelete_Click();
    const int y = a.SelStartY;
    ResizeEditorBuffer(a.EditorLineCount + 1);
    // Lines move down from the bottom up, because going from the top would overwrite each line
    // before it had been moved.
    for (int n = a.EditorLineCount; n > y + 1; --n) {
        a.EditorLines[size_t(n)] = std::move(a.EditorLines[size_t(n - 1)]);
        a.EditorLineIndent[size_t(n)] = a.EditorLineIndent[size_t(n - 1)];
        a.EditorLineBlock[size_t(n)] = a.EditorLineBlock[size_t(n - 1)];
    }
    // Both halves of the split keep the depth and band of the original line.
    a.EditorLineIndent[size_t(y + 1)] = a.EditorLineIndent[size_t(y)];
    a.EditorLineBlock[size_t(y + 1)] = a.EditorLineBlock[size_t(y)];
    // A copy, since the line is cut in place while its tail is still needed. The split column is
    // measured on this raw text, before normalizing can shift any characters.
    const std::string old = Line(y);
    const int x = std::min(a.SelStartX, int(old.size()));
    Line(y) = old.substr(0, size_t(x));
    NormalizeScriptLine(Line(y));
    // Counted after normalizing, so the new line starts with the indentation the upper half ends
    // up with. With 3 leading blanks there, the tail gets 3 blanks in front and the caret lands at
    // column 3.
    const int n = LeadingBlanks(Line(y));
    Line(y + 1) = std::string(size_t(n), ' ') + old.substr(size_t(x));
    a.SelStartY = a.SelEndY = y + 1;
    a.SelStartX = a.SelEndX = n;
}

// The caret one column left, or to the end of the line above.
bool CaretLeft() {
    auto& a = A();
    // A column beyond the line's end is brought back first: column 9 on a line of 5 characters
    // counts as 5, and the step then gives 4. False is returned only at the very start of the
    // script.
    a.SelEndX = std::min(a.SelEndX, EditorLineLength(a.SelEndY));
    if (a.SelEndX > 0) {
        --a.SelEndX;
    } else if (a.SelEndY > 1) {
        --a.SelEndY;
        a.SelEndX = EditorLineLength(a.SelEndY);
    } else {
        return false;
    }
    return true;
}

// Caret to (line, column) as a press or drag at pixel (x, y) puts it.
void PlaceAtPoint(double x, double y, const CanvasMetrics& m) {
    auto& a = A();
    const int w = std::max(1, int(std::lround(m.spaceWidth)));
    // The pixel gives a cell within the view, and the scroll offsets turn it into a text position:
    // x = 30 with a width of 7 and a horizontal offset of 2 gives column 4 + 2 = 6. Both divisors
    // are kept at 1 or more.
    int column = int(std::lround(x)) / w + a.EditorHScroll;
    int line = int(std::lround(y)) / std::max(1, m.lineHeight) + a.EditorVScroll;
    if (line < 1) line = a.EditorVScroll;
    if (column < 0) column = 0;
    // A point below the last line goes to an empty line at the end, added only when the last line
    // has text, so repeated presses there do not pile up empty lines.
    if (line > a.EditorLineCount) {
        if (EditorLineLength(a.EditorLineCount) > 0) AppendEmptyLine();
        line = a.EditorLineCount;
        a.EditorVScrollMax = line;
    }
    a.SelEndY = line;
    a.SelEndX = std::min(column, EditorLineLength(line));
}

// Both ends of the selection to one of them, scrolled into view.
void CollapseTo(TextPos p) {
    auto& a = A();
    a.SelStartY = a.SelEndY = p.line;
    a.SelStartX = a.SelEndX = p.column;
    ScrollinView();
}

// ASCII letters and digits only; an underscore or an accented letter ends a word.
bool WordCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

void EditorKeyDown(int keyCode, int shift) {
    auto& a = A();
    if (CompilerBusy() || NoSeat()) return;  // no edit while a compile reads the script
    KeepSelectionInBuffer();
    const bool withShift = shift & kShift, withCtrl = shift & kCtrl;
    switch (keyCode) {
    case kBack: {
        if (!withShift && !SelectionEmpty()) {
            mnuDelete_Click();
            ScrollinView();
            return;
        }
        // Backspace is a step left followed by the Delete command, so from column 0 it starts at
        // the end of the line above. At the start of the script no step was made and Delete must
        // not run, or it would act on what follows the caret. With Shift the step widens the
        // selection before it is deleted.
        const bool moved = CaretLeft();
        if (!withShift) CollapseSelection();
        if (moved) mnuDelete_Click();
        ScrollinView();
        return;
    }
    case kTab:
        Tab(shift);
        MarkEditorChanged();
        ScrollinView();
        return;
    case kEnter:
        Enter(shift);
        a.EditorVScrollMax = std::max(1, a.EditorLineCount);
        MarkEditorChanged();
        ScrollinView();
        return;
    case kPgUp:
        if (withCtrl) {
            a.SelEndY = 1;
            a.SelEndX = 0;
        } else {
            // The column is left alone, so on a shorter line the caret may stand beyond the end.
            a.SelEndY = std::max(1, a.SelEndY - a.EditorVPage);
        }
        break;
    case kPgDn:
        if (withCtrl) {
            a.SelEndY = a.EditorLineCount;
            a.SelEndX = EditorLineLength(a.SelEndY);
        } else {
            a.SelEndY = std::min(a.EditorLineCount, a.SelEndY + a.EditorVPage);
        }
        break;
    case kEnd:
        if (withCtrl) a.SelEndY = a.EditorLineCount;
        a.SelEndX = EditorLineLength(a.SelEndY);
        break;
    case kHome:
        if (withCtrl) a.SelEndY = 1;
        a.SelEndX = 0;
        break;
    case kLeft:
        // Without Shift, an arrow key on a selection goes to that end of it and takes no further
        // step.
        if (!withShift && !SelectionEmpty()) return CollapseTo(SelectionTop());
        CaretLeft();
        break;
    case kUp:
        if (a.SelEndY > 1) --a.SelEndY;
        break;
    case kRight:
        if (!withShift && !SelectionEmpty()) return CollapseTo(SelectionBottom());
        if (a.SelEndX == EditorLineLength(a.SelEndY)) {
            if (a.SelEndY < a.EditorLineCount) {
                ++a.SelEndY;
                a.SelEndX = 0;
            }
        } else {
            ++a.SelEndX;
        }
        break;
    case kDown:
        if (a.SelEndY >= a.EditorLineCount) {
            // Down on the last line adds an empty line to move to, unless the last line is already
            // empty.
            if (EditorLineLength(a.EditorLineCount) > 0) AppendEmptyLine();
            a.SelEndY = a.EditorLineCount;
            a.SelEndX = EditorLineLength(a.SelEndY);
        } else {
            ++a.SelEndY;
        }
        break;
    default:
        // Returning here keeps the selection when a key without a meaning goes down; otherwise
        // pressing Ctrl alone would collapse it.
        return;
    }
    if (!withShift) CollapseSelection();
    ScrollinView();
}

void EditorKeyPress(int charCode) {
    auto& a = A();
    if (CompilerBusy() || NoSeat()) return;
    // Control characters such as Backspace and Enter are dropped here because EditorKeyDown
    // handles them. Codes above 122, such as braces, are not accepted either.
    if (charCode < 32 || charCode > 122) return;
    KeepSelectionInBuffer();
    if (!SelectionEmpty()) mnuDelete_Click();
    ResetEditorLayout();
    if (a.EditorLineCount < 1) ResizeEditorBuffer(1);
    a.SelStartY = std::clamp(a.SelStartY, 1, a.EditorLineCount);
    std::string& line = Line(a.SelStartY);
    const int c = std::min(std::max(a.SelStartX, 0), int(line.size()));
    line.insert(size_t(c), 1, char(charCode));
    a.SelStartX = a.SelEndX = c + 1;
    MarkEditorChanged();
    ScrollinView();
}

void EditorKeyUp() {
    if (EditorWindow().Placing()) EditorWindow().EndPlacing();
}

void EditorMouseDown(int button, int shift, double x, double y, const CanvasMetrics& m) {
    if (A().AutoBetRunning && !AskToInterruptAutoBetting()) {
        EditorWindow().PanelReset();
        return;
    }
    if (NoSeat()) return;
    if (button == 2) {
        EditorWindow().PopUpEditMenu();
        return;
    }
    KeepSelectionInBuffer();
    PlaceAtPoint(x, y, m);
    if (!(shift & kShift)) CollapseSelection();
    if (EditorWindow().Placing()) {
        // Exactly Ctrl keeps the placing state on, so the next press can place again; any other
        // shift state ends it before the paste.
        if (shift != kCtrl) EditorWindow().EndPlacing();
        mnuPaste_Click();
    } else {
        EditorWindow().Redraw(false);
    }
}

void EditorMouseMove(int button, double x, double y, const CanvasMetrics& m) {
    auto& a = A();
    if (button != 1 || EditorWindow().Placing() || a.AutoBetEditorPlayer == 0) return;
    // While the pointer is outside the canvas, each move event scrolls by one column or row. This
    // comes before PlaceAtPoint, which reads the new offsets, so the selection grows along with
    // the view.
    if (x < 0 && a.EditorHScroll > 0) --a.EditorHScroll;
    else if (x > m.width && a.EditorHScroll < a.EditorHScrollMax) ++a.EditorHScroll;
    if (y < 0 && a.EditorVScroll >= 2) --a.EditorVScroll;
    else if (y > m.height && a.EditorVScroll < a.EditorVScrollMax) ++a.EditorVScroll;
    PlaceAtPoint(x, y, m);
    EditorWindow().Redraw(false);
}

void EditorDblClick() {
    auto& a = A();
    if (EditorWindow().Placing() || a.EditorLineCount < 1 || a.AutoBetEditorPlayer == 0) return;
    KeepSelectionInBuffer();
    const std::string& line = Line(std::clamp(a.SelStartY, 1, a.EditorLineCount));
    // The word is searched both ways from the anchor: in "x ab12 y" with the anchor at column 4,
    // the end runs to 6 and the start to 2. On a blank right after a word, that word is selected.
    const int anchor = std::min(a.SelStartX, int(line.size()));
    if (a.SelStartX < int(line.size())) {
        int end = anchor;
        while (end < int(line.size()) && WordCharacter(line[size_t(end)])) ++end;
        a.SelEndX = end;
    }
    int start = anchor;
    while (start > 0 && WordCharacter(line[size_t(start - 1)])) --start;
    a.SelStartX = start;
    EditorWindow().Redraw(false);
}
