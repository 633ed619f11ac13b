// The bankroll graph's scale and picture: the scale series and how the
// scale follows the bankroll, the point and money coordinates in pixels, the
// strokes of the full graph and of the newest point, the reference lines
// and the colour schemes.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

// The scale series 0.01, 0.02, 0.04, 0.1 ... 40000, 100000: the next value
// up or down, nothing at the ends or for a value outside the series.
std::optional<Money> LargerScale(Money scale);
std::optional<Money> SmallerScale(Money scale);
// One step along the series, kept as the base scale too, then a recentred reset.
void StepScaleUp();
void StepScaleDown();

// Adjusts the scale and top of the shown seat's graph by the adjustment
// type (recentred on the bankroll or the reference lines when recentre is
// non-zero) and has the open window show it.
void ResetBankrollGraph(int recentre);
// The scale label i (0 top edge, 1..5 grid lines, 6 bottom edge).
std::string ScaleLabel(int i);
// The session rolls of graph points 1 and 525 of the shown seat.
std::string FirstRollLabel();
std::string LastRollLabel();

// Pixel coordinates of graph point n and of a bankroll.
int PointX(int point);
int MoneyY(Money bankroll);
// The comparison line at a point: the moving average, or the money put in.
Money ComparisonAt(int seat, int point);

// What a picture is drawn with: one-pixel lines and dots.
struct GraphStroke {
    enum Kind { Segment, Dot } kind = Segment;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;
    bool dotted = false;
    bool operator==(const GraphStroke&) const = default;
};
using GraphStrokes = std::vector<GraphStroke>;

// The whole graph of the shown seat in a picture of the given pixel size:
// grid, fill or bars against the comparison line, the bankroll line, and
// the reference lines when they are shown.
GraphStrokes BuildBankrollGraph(int width, int height);

// What the newest point of a roll asks of the picture.
enum class NewestPoint { Nothing, Reset, Redraw, Draw };
NewestPoint NewestPointStep(int height);
// The strokes that add the newest point to the picture.
GraphStrokes NewestPointStrokes();

// A reference line as drawn: its point, the value it reads (the line
// stores it), the texts of its value label and roll box.
struct RefLineView {
    int point = 0;
    bool filled = false;        // the point lies on the graph
    Money value;
    std::string valueText;      // "" when the point is beyond the graph
    std::string rollText;       // the session roll at the line
};
// Reads reference line 1 or 2 at a point (1..525), keeping point and value.
RefLineView ReadRefLine(int line, int point);

// The colour schemes; out-of-range schemes take 0. Sets the scheme's colours.
void SetBankrollGraphColors(int scheme);
// The 16-colour palette.
Color PaletteColor(int n);
// The colour menu's item texts.
extern const std::array<const char*, 10> kGraphColorNames;
