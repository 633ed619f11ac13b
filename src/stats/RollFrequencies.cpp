/*
 * Computes the figures of one roll event from the session counters and paints the table of its
 * gaps. GapGridFor fixes the table's place once, and DrawGapNumbers and DrawGapCounts then walk
 * the same 200 cells with the same steps, so each count lands beside its number. Both painters
 * take the line height from the form's current font, so that font has to match the height the grid
 * was made with.
 */
#include "stats/RollFrequencies.h"

#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/ProbabilityMatrix.h"

namespace {

// "Standard": grouped thousands, two decimals.
std::string Standard(double v) { return FormatDecimal(v, 2, 2, true, true); }

// One block of 91 events for each gap length, 0 to 200.
int64_t Gaps(int event, int gap) { return g.dice.EventGapCounts[size_t(event + 91 * gap)]; }

double LineHeight(const Surface& s) { return s.TextHeight("A"); }

}  // namespace

int RollFreqsPosition(int stored) { return stored < 0 || stored >= kRollFrequencyEvents ? 0 : stored; }

std::string PrintedNumber(int64_t n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

RollFreqsFigures FigureRollFrequencies(int event) {
    const auto& d = g.dice;
    // Offset 18 is seat 0 of the session span; event 0 counts all rolls.
    const int64_t rolls = d.RollEventCounts[18], times = d.RollEventCounts[size_t(18 + 45 * event)];
    RollFreqsFigures f;
    f.totalRollsAll = std::to_string(rolls);
    f.totalRolls = std::to_string(times);
    f.actualPercent = rolls > 0 ? Standard(double(times) / double(rolls) * 100) : "0";
    f.lastRolled = std::to_string(d.RollsSinceEvent[size_t(event)]);
    // The summed length of every gap over their number; the long gaps keep
    // their lengths in the place of gap 0.
    double length = 0;
    int64_t count = 0;
    for (int gap = 1; gap <= 199; ++gap) {
        length += double(gap) * double(Gaps(event, gap));
        count += Gaps(event, gap);
    }
    // Gaps of 3, 5 and 210 rolls give a length of 8 + 210 = 218 over 3 gaps, so 72.67. Slot 200
    // holds only how many long gaps there were.
    length += double(Gaps(event, 0));
    count += Gaps(event, 200);
    f.average = length > 0 && count > 0 ? Standard(length / double(count)) : "0";
    return f;
}

std::string ProbablePercentText(int event, bool skewed) {
    std::string s = GeneralText(double(EventProbabilityPercent(event, skewed ? -1 : 0)), 7);
    // Zeros may go only after a decimal point and outside an exponent; otherwise 50 would become
    // 5. 50.000 loses its zeros and then the point.
    if (s.find('.') != std::string::npos && s.find('E') == std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

GapGrid GapGridFor(double clientWidth, double clientHeight, double lineHeight) {
    GapGrid grid;
    // Leaves room for 25 lines at the bottom of the window; the two rules lie just above this top.
    grid.top = int(CLng(clientHeight - 25 * lineHeight - 2));
    // Eight columns: a width of 647 gives 640 / 8 = 80 pixels.
    grid.columnStep = int(CLng(clientWidth - 7) / 8);
    return grid;
}

void DrawGapNumbers(Surface& form, const GapGrid& grid, Color numbers) {
    const double h = LineHeight(form);
    const Color rule = form.ForeColor, white = RGB(255, 255, 255);
    form.Line(0, grid.top - 2, form.Width(), grid.top - 2, rule);
    form.Line(0, grid.top - 1, form.Width() - 1, grid.top - 1, white);
    double x = 3, y = grid.top;
    for (int gap = 1; gap <= 200; ++gap) {
        if (gap > 1 && (gap - 1) % 25 == 0) {
            x += grid.columnStep;
            // Drawn before y returns to the top, because y still marks the lower end of the column
            // just finished.
            form.Line(x - 3, grid.top, x - 3, y, form.ForeColor);
            form.Line(x - 2, grid.top, x - 2, y - 1, white);
            y = grid.top;
        }
        form.CurrentX = x;
        form.CurrentY = y;
        form.ForeColor = numbers;  // the later column rules take it too
        form.Print(PrintedNumber(gap));
        if (gap == 200) {
            // The printed number ends in a blank, so the plus is pulled back towards the 200.
            form.CurrentX -= 3;
            form.Print("+");
        }
        y += h;
    }
}

void DrawGapCounts(Surface& form, const GapGrid& grid, int event) {
    const double h = LineHeight(form);
    const Color color = g.table.FormsBg1Brightness > 160 ? RGB(0, 0, 255) : RGB(0, 255, 255);
    double x0 = 3, y = grid.top;
    for (int gap = 1; gap <= 200; ++gap) {
        if (gap > 1 && (gap - 1) % 25 == 0) {
            y = grid.top;
            x0 += grid.columnStep;
        }
        const int64_t n = Gaps(event, gap);
        if (n > 0) {
            // Starts the count past the widest gap number of its range; the extra digit at 200
            // makes room for the plus.
            const double x = x0 + form.TextWidth(gap < 100 ? "000" : gap < 200 ? "0000" : "00000");
            // Wipes the previous count before printing. The box ends at x0 + step - 4, one pixel
            // short of the next column's rule.
            form.FillBox(int(x), int(y), int(x0) + grid.columnStep - 4, int(y) + 15, form.BackColor);
            form.CurrentX = x;
            form.CurrentY = y;
            form.ForeColor = color;
            form.Print(PrintedNumber(n));
        }
        y += h;
    }
}
