// The Roll Frequencies screen: for one roll event, its count this session,
// its actual percentage, the rolls since it last came, the average number
// of rolls it takes to come, and the table of the gaps between its
// occurrences (1 to 199 rolls, and 200 or more) in eight columns of 25.
#pragma once
#include <string>

#include "core/Types.h"
#include "table/Surface.h"

// The list position 0..87 the window selects for a stored one (0 when out of range).
int RollFreqsPosition(int stored);

// The five figures of an event, as the window's labels show them.
struct RollFreqsFigures {
    std::string totalRollsAll, totalRolls, actualPercent, lastRolled, average;
};
RollFreqsFigures FigureRollFrequencies(int event);
// The probable percentage in the shortest general form ("16.67", "50").
std::string ProbablePercentText(int event, bool skewed);

// Where the gap table stands in the window (pixels).
struct GapGrid {
    int top = 0, columnStep = 0;
};
GapGrid GapGridFor(double clientWidth, double clientHeight, double lineHeight);
// The etched rules and the gap numbers 1 to "200+": the rule across the
// window in its fore colour, the numbers and the rules between the columns
// in `numbers`.
void DrawGapNumbers(Surface& form, const GapGrid& grid, Color numbers);
// The counts beside the gap numbers: blue on a light window background,
// cyan on a dark one; gaps without a count stay empty.
void DrawGapCounts(Surface& form, const GapGrid& grid, int event);
// The numeric print form: a blank for the sign, the digits, a blank.
std::string PrintedNumber(int64_t n);
