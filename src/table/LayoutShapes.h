// The large figures of the table, drawn through the view transform: the
// table outline, the felt outline, the rail's bands with the seat
// separators, and the curve the Field's numbers stand on. The same routines
// start the hit-test map, in area-code colours.
#pragma once
#include <initializer_list>

#include "table/Surface.h"

// One step of a figure, in layout units.
struct ShapeStep {
    enum Kind { Move, Line, ArcCw, ArcCcw, Bezier, Close } kind;
    // Move/Line: x, y. Arcs: centre x, y, radius, start-ray point, end-ray
    // point. Bezier: two control points and the end.
    double v[7];
};

// A layout point in whole pixels (nearest, halves to even).
struct PixelXY { int x, y; };
PixelXY MapPoint(double x, double y);
// The box of a circle: a square 2r + 1 units wide round the mapped centre.
struct PixelBox { int left, top, right, bottom; };
PixelBox CircleBox(double cx, double cy, double r);

// Draws figure steps on the surface: inside a path when the caller began
// one, else at once with the pen. The arc direction is set before the first
// arc and wherever it changes; `dir` carries it across calls of one routine
// (start with 0 = not yet set).
void DrawShapeSteps(Surface& s, std::initializer_list<ShapeStep> steps, int& dir);

// Target 1: picTable; any other: picLayoutHotspots, erased to black first.
void DrawFeltShape(int target, Color colour);
// Always on picLayoutHotspots. Target 1: erased to black, felt in TableColors(0);
// other: felt in black, not erased. The outline in the colour.
void DrawRailShape(int target, Color colour);
// The rail's four bands and six seat separators on picLayoutHotspots.
// Target 1: bands "Rail (int)", edges "Rail (ext)"; other: black and 996.
void DrawLayoutBands(int target);
// The border lines of the bet areas. Target 1: picTable; 2: picLayoutHotspots
// (with the fences the flood fills need, the tab in 999); other: nothing.
void DrawLayoutLines(int target, Color colour);
// y of the Field's arc at the whole layout x; 607 beyond 300 units from its centre.
int RailCurveY(int x);
