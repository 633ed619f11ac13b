// The numbers behind the check, lammer and dice images: labels, radial
// shading, die sizes and where things stand on the layout. Pure functions,
// so the drawing code and the tests share them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

// Nearest whole number, a half to the even neighbour.
int RoundEven(double v);

// The label of check image `kind`: "$" for 6 and above, else its
// denomination ("1000", "2.50", ".50", or "50" and the cent sign 0xA2 while
// UseCentsSymbol is on and it is worth less than 1).
std::string CheckLabelText(int kind);

// One circle of a radial shading: its radius and the two channel values.
struct ShadeStep { int radius, main, side; };
// The shrinking circles of a shaded check or lammer of radius r: the main
// channel rises from `start` by round(total / round(1.2 r)) a circle up to
// 255, then the side channels rise to `limit`. With `sideOnly` only the
// side channels rise (the dark grey check).
std::vector<ShadeStep> ShadeSteps(int r, int total, int start, int limit, bool sideOnly = false);
// The grey check: circle radii r + 1 down to round(0.4 r) and their greys.
std::vector<ShadeStep> GreyCheckSteps(int r);

// Side of a die on the table, pixels, for check radius r and a dice style.
int DiceSizeFor(int r, int diceStyle);
// Pip radius and gap of the drawn dice of style 2.
struct DrawnDieMetrics { int pipRadius, gap; };
DrawnDieMetrics DrawnDieMetricsFor(int r);
// A dice style read from outside: 1..5, anything else is 1.
int CheckedDiceStyle(int style);

// Strip sizes that hold every image for the radius, pixels.
struct StripSize { int width, height; };
StripSize CheckStripSize(int r);  // also the lammer strip at the lammer radius

// Layout point to the top-left pixel of a square of `side` centred on it.
struct PixelCorner { int x, y; };
PixelCorner SquareCorner(double x, double y, double halfSide);

