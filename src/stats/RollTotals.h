// The Roll Totals screen: how often each total, combination or die face
// came in a span, against its probability. The rows of each display mode,
// the sizes the panels take from the area they are laid out for, the
// figures of the chosen span and players, and the drawing of the vertical
// caption, the row labels, the graph and data panels, the axis labels and
// the total box on the window's pictures.
#pragma once
#include <string>
#include <vector>

#include "core/Types.h"
#include "table/Surface.h"

// Rows of display mode 0..3 (11, 21, 36, 12); 0 for any other mode.
int RollTotalsRowCount(int display);
// Records the rows of a display mode in RollTotalsRowEvents (N in element
// 0), RollTotalsRowLabels and RollTotalsRowColor; a mode outside 0..3
// leaves the three arrays as they were and returns false.
bool FillRollTotalsRows(int display);
// The number group 0..5 of a total, combination or die-face event, which
// picks its bar colour: 5 - |7 - total| for dice, face - 1 for a die face.
int RollTotalsGroup(int event);
// The grey of the probability bars on a graph background.
Color ProbabilityBarColor(Color background);
// Whether the probable percentages come from the probability matrix.
bool RollTotalsSkewed();
// The caption of the probable column: "% prob", "% prob skew", "% prob true".
std::string ProbableCaption();

// The panels' sizes laid out for an area (pixels), with margin m and the
// span list's width w.
struct RollTotalsPanels {
    int graphWidth = 0, dataWidth = 0, height = 0;
};
RollTotalsPanels RollTotalsPanelSizes(int display, float split, int areaWidth, int areaHeight, int m, int w);
// The split share kept within 0.15..0.9.
float ClampedSplit(float split);
// The row pitch the row labels' font is fitted to in panels of a height
// (one pixel more than the tallest blank allowed).
int LabelPitch(int display, int panelHeight);
// The row unit u of a panel height: rows are 2u + 9 pixels apart.
int RollTotalsRowUnit(int display, int panelHeight);

// The figures of a span for the chosen seats (none: the whole table):
// RollTotalsTimesRolled, RollTotalsActualPercent and RollTotalsProbPercent
// of rows 1..N and RollTotalsGraphScale. Returns the number of rolls.
int64_t FigureRollTotals(int span, const std::vector<int>& seats);
// A largest percentage rounded up to the graph's scale: 100 for 0, else the
// next multiple of 4 up to 20 and of 20 above it.
Money RoundedGraphScale(Money largest);

// Where the vertical caption and the row labels stand: the graph's top
// left corner and height, the data panel's right edge, the horizontal
// scroll offset, and the row labels' font size.
struct RollTotalsLabelPlace {
    double graphLeft = 0, graphTop = 0;
    int graphHeight = 0, dataRight = 0, hScroll = 0;
    double labelPoints = 12;
};
// Prints the vertical caption (at 12 points) and the row labels beside the
// graph on the window's picture, in its fore colour, and a second set right
// of the data panel once the left one has scrolled away.
void DrawRollTotalsLabels(Surface& form, const RollTotalsLabelPlace& place);

// The pictures and captions the figures are drawn with. Caption lefts are
// relative to the data panel's left.
struct RollTotalsView {
    Surface* graph = nullptr;      // the graph, composed off screen
    Surface* data = nullptr;       // the data panel, composed off screen
    Surface* axis = nullptr;       // the axis labels, composed off screen
    Surface* totalBox = nullptr;   // the box with the number of rolls
    int graphOuterWidth = 0;
    int probLeft = 0, probWidth = 0, actualLeft = 0, actualWidth = 0;
    int rollsLeft = 0, rollsWidth = 0, sinceLeft = 0, sinceWidth = 0;
    double captionPoints = 9;      // in: the captions' font size; out: the size they take
    Color windowBack = 0, textColor = 0;
};
// Draws what the figures of FigureRollTotals show: the total in its box,
// the axis labels, the grid, bars and the four columns. Returns the total
// box's text ("#,#;-#,#;0"), which the printout takes as it stands.
std::string DrawRollTotalsFigures(RollTotalsView& view, int span, int64_t total);
