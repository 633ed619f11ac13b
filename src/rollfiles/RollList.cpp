/*
 * Does the arithmetic of the roll list on g.rollfiles, without touching window objects; pixel
 * sizes and the page step come in from the window. The mark is NextRollNumber, and the selection
 * runs between it and RollSelectionEnd. Several functions set FirstRollShown to a value that may
 * lie inside a row or below 1, and AlignRollList later brings it to a row start, so a call to it
 * or to RollListBarChange must follow them.
 */
#include "rollfiles/RollList.h"

#include <algorithm>

#include "core/Numeric.h"
#include "core/Ports.h"
#include "rollfiles/DiceRollFile.h"
#include "state/Globals.h"

namespace {

constexpr int32_t kBarRange = 30000;

// At least 1, because the callers divide by it.
int64_t Columns() { return std::max<int64_t>(1, g.rollfiles.RollColumns); }
bool NumbersShown() { return (g.rollfiles.RollDisplayFlags & 1) != 0; }
bool BasicLayout() { return (g.rollfiles.RollDisplayFlags & 8) != 0; }

}  // namespace

bool RollFilesStopQuestion() {
    if (g.autoplay.AutoRollActive) {
        Runs().AskToStopRun();
        return true;
    }
    return Runs().AskToStopPlay();
}

// Turns FirstRollShown into a row start and then into a bar value. With 100 rolls, 4 columns and
// roll 50 on top, it becomes 4 * (49 / 4) + 1 = 49, and the bar gets 49 / 101 * 30000, rounded to
// 14554.
int32_t AlignRollList() {
    auto& first = g.rollfiles.FirstRollShown;
    const int64_t total = DiceRollFileRolls();
    const int64_t cols = Columns();
    // One past the last roll is allowed, since the mark may stand there.
    if (first > total + 1) first = total + 1;
    first = cols * ((first - 1) / cols) + 1;
    if (first < 1) first = 1;
    int64_t w = total > 1 ? CLng(double(first) / double(total + 1) * kBarRange) : 0;
    if (first == 1 || w < 1) w = 1;
    else if (w > kBarRange) w = kBarRange;
    // Value 1 is kept for the very top, as RollListBarDrag takes it for roll 1, and the full range
    // for the place after the last roll. In a long file an early row would otherwise round down to
    // 1.
    if (w == 1 && first > 1) w = 2;
    if (w == kBarRange && first < total + 1) w = kBarRange - 1;
    return int32_t(w);
}

int32_t RollListBarChange(int32_t value, int32_t remembered, int64_t largeChange) {
    auto& first = g.rollfiles.FirstRollShown;
    const int64_t small = Columns();
    // A step of exactly one row's columns moves a row; another distance counts as a page. With 4
    // columns and 100 remembered, 104 moves 4 rolls and 110 moves largeChange.
    if (remembered > 0 && value > remembered) first += value - small == remembered ? small : largeChange;
    else if (remembered > 0 && value < remembered) first -= value + small == remembered ? small : largeChange;
    return AlignRollList();
}

void RollListBarDrag(int32_t value) {
    auto& first = g.rollfiles.FirstRollShown;
    if (value == 1) {
        first = 1;
        return;
    }
    const int64_t cols = Columns();
    // With 999 rolls, 10 columns and value 15000 this gives 500, and the next line makes it row
    // start 501.
    first = CLng(double(DiceRollFileRolls() + 1) * value / kBarRange);
    first = cols * (first / cols) + 1;
    if (first < 1) first = 1;
}

void PlaceRollListAfterRoll(int64_t largeChange) {
    auto& r = g.rollfiles;
    const int64_t cols = Columns();
    if (r.RollAutoScroll == 1 || r.RollRowsVisible == 1) r.FirstRollShown = r.NextRollNumber;
    else if (r.RollAutoScroll == 2) r.FirstRollShown = cols * ((r.NextRollNumber - 1) / cols) - largeChange / 2 + 1;
    else if (r.RollAutoScroll == 3) r.FirstRollShown = r.NextRollNumber - largeChange;
}

void SetRollAutoScroll(int mode, int64_t largeChange) {
    auto& r = g.rollfiles;
    r.RollAutoScroll = mode;
    if (mode == 1 || r.RollRowsVisible == 1) r.FirstRollShown = r.NextRollNumber;
    else if (mode == 2) r.FirstRollShown = r.NextRollNumber - largeChange / 2;
    else if (mode == 3) r.FirstRollShown = r.NextRollNumber - largeChange;
}

void KeepMarkInView(int64_t largeChange) {
    auto& r = g.rollfiles;
    // Scrolls forward only; with roll 1 on top and a page step of 20, mark 22 puts roll 2 on top.
    if (largeChange < r.NextRollNumber - r.FirstRollShown) r.FirstRollShown = r.NextRollNumber - largeChange;
}

bool RollListKey(int keyCode, int shift, const RollListView& view) {
    auto& r = g.rollfiles;
    if (RollFilesStopQuestion() || r.DiceRollFilePath.empty()) return false;
    const int64_t total = DiceRollFileRolls(), cols = Columns(), large = view.largeChange;
    int64_t& next = r.NextRollNumber;
    int64_t& first = r.FirstRollShown;
    switch (keyCode) {
    case 33:
        next = large < next ? next - large : 1;
        if (next < first) first -= large;
        break;
    case 34:
        // The mark may go one past the last roll: of 100 rolls with a page step of 20, it goes
        // from 80 to 100 and from 81 to 101.
        next = next <= total - large ? next + large : total + 1;
        if (next - first >= large) first += large;
        break;
    case 37:
    case 38: {
        const int64_t step = keyCode == 37 ? 1 : cols;
        // False tells the window that nothing moved, so it skips the redraw. Up needs a whole row
        // above the mark.
        if (keyCode == 37 ? next < 2 : next <= cols) return false;
        next -= step;
        if (next < first) first -= cols;
        break;
    }
    case 39:
    case 40:
        if (next > total) return false;
        next = keyCode == 39 ? next + 1 : std::min(next + cols, total + 1);
        if (next - first > large) first += cols;
        break;
    default: return false;
    }
    // With a shift state the far end stays put, so the selection grows or shrinks with the mark.
    if (shift == 0) r.RollSelectionEnd = next;
    return true;
}

void RollListClick(int button, int shift, double x, double y, const RollListView& view) {
    auto& r = g.rollfiles;
    if (RollFilesStopQuestion() || r.DiceRollFilePath.empty()) return;
    const int64_t cols = Columns();
    int64_t c = cols * (CLng(y) / std::max(1, view.rowHeight));
    if (!BasicLayout()) {
        if (NumbersShown() && x <= view.numberWidth) {
            // the row's first roll
        } else {
            const double from = x - (NumbersShown() ? view.numberWidth : 0);
            // A click right of the last column takes the last roll of the row, one left of the
            // first column the first.
            c += from > double(cols) * view.columnWidth ? cols - 1 : std::max<int64_t>(0, CLng(from) / std::max(1, view.columnWidth));
        }
    }
    // The right button acts like Ctrl held down.
    if (button == 2) shift |= 2;
    // The old mark becomes the far end, so a click with Shift, Ctrl or the right button selects
    // from there to the clicked roll; otherwise the selection collapses below.
    r.RollSelectionEnd = r.NextRollNumber;
    r.NextRollNumber = std::min(r.FirstRollShown + c, DiceRollFileRolls() + 1);
    if (shift != 1 && shift != 2) r.RollSelectionEnd = r.NextRollNumber;
}

// Dice must be 1 to 6, which gives elements 8 to 48 and leaves element 0 free for the "any set"
// flag.
bool IsHighlighted(int die1, int die2) { return g.rollfiles.RollHighlight[size_t(die2 * 7 + die1)] != 0; }

void SetHighlight(int die1, int die2, bool on) { g.rollfiles.RollHighlight[size_t(die2 * 7 + die1)] = ToFlag(on); }

// A total outside 2 to 12 has no combinations and so counts as highlighted.
bool TotalHighlighted(int total) {
    for (int d1 = 1; d1 <= 6; ++d1)
        if (const int d2 = total - d1; d2 >= 1 && d2 <= 6 && !IsHighlighted(d1, d2)) return false;
    return true;
}

void SetTotalHighlight(int total, bool on) {
    for (int d1 = 1; d1 <= 6; ++d1)
        if (const int d2 = total - d1; d2 >= 1 && d2 <= 6) SetHighlight(d1, d2, on);
}

void SetAllHighlights(bool on) {
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) SetHighlight(d1, d2, on);
}

// SetHighlight leaves element 0 alone, so this has to run after a change of highlights; the
// multi-column list reads that flag to choose its cell colours.
void SetHiLite() {
    bool any = false;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) any = any || IsHighlighted(d1, d2);
    g.rollfiles.RollHighlight[0] = ToFlag(any);
}
