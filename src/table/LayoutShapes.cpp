/*
 * Turns lists of layout coordinates into filled outlines and arcs on the table picture or on the
 * hit-test map. Each figure routine picks a surface and its colours and hands a step list to
 * FillFigures, which opens a path, lets DrawShapeSteps replay the steps through MapPoint and
 * CircleBox, then strokes and fills the whole at once. Scale, rotation and origin are read from
 * g.table at each call, so the view must be set up before anything is drawn. RailCurveY stands
 * apart: it works purely in layout units and draws nothing.
 */
#include "table/LayoutShapes.h"

#include <algorithm>
#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "table/Pictures.h"

namespace {

int Round(double v) { return int(CLng(v)); }

using S = ShapeStep;
constexpr Color kBlack = 0;
constexpr Color kRailCode = 996;

}  // namespace

// Rotation and scale are already multiplied together in the four ViewScale factors, so one pass of
// products plus the origin is enough. Rounding comes last, which keeps the error of a point within
// half a pixel.
PixelXY MapPoint(double x, double y) {
    const auto& t = g.table;
    return {Round(x * t.ViewScaleCosX + y * t.ViewScaleSinY + t.ViewOriginX),
            Round(y * t.ViewScaleCosY - x * t.ViewScaleSinX + t.ViewOriginY)};
}

// Only the centre is turned; a circle looks the same at any angle, so its box stays upright and
// the plain scales serve for the radius. Right and bottom are measured from the already rounded
// left and top, so the box keeps its size wherever it lands, to within a pixel. At scale 1 with no
// rotation or offset, centre 169 and radius 169 give left 0 and right 0 + 339 = 339.
PixelBox CircleBox(double cx, double cy, double r) {
    const auto& t = g.table;
    const double xc = cx * t.ViewScaleCosX + cy * t.ViewScaleSinY + t.ViewOriginX;
    const double yc = cy * t.ViewScaleCosY - cx * t.ViewScaleSinX + t.ViewOriginY;
    PixelBox b;
    b.left = Round(xc - r * t.ViewScaleX);
    b.top = Round(yc - r * t.ViewScaleY);
    b.right = Round(b.left + (2 * r + 1) * t.ViewScaleX);
    b.bottom = Round(b.top + (2 * r + 1) * t.ViewScaleY);
    return b;
}

void DrawShapeSteps(Surface& s, std::initializer_list<ShapeStep> steps, int& dir) {
    for (const auto& st : steps) {
        const double* v = st.v;
        switch (st.kind) {
        case S::Move: { auto p = MapPoint(v[0], v[1]); s.MoveTo(p.x, p.y); break; }
        case S::Line: { auto p = MapPoint(v[0], v[1]); s.LineTo(p.x, p.y); break; }
        case S::ArcCw:
        case S::ArcCcw: {
            // The direction is tracked as 1 for counter-clockwise and 2 for clockwise; 0 matches
            // neither, so the first arc of a routine sets it explicitly.
            const int want = st.kind == S::ArcCw ? 2 : 1;
            if (dir != want) {
                s.SetArcDirection(want == 2 ? ArcDirection::Clockwise : ArcDirection::CounterClockwise);
                dir = want;
            }
            const PixelBox b = CircleBox(v[0], v[1], v[2]);
            // These two points only give the directions of rays from the centre, so they need not
            // lie on the circle. They go through MapPoint because, unlike the box, they must turn
            // with the table.
            const auto p1 = MapPoint(v[3], v[4]), p2 = MapPoint(v[5], v[6]);
            s.ArcTo(b.left, b.top, b.right, b.bottom, p1.x, p1.y, p2.x, p2.y);
            break;
        }
        case S::Bezier: {
            const auto c1 = MapPoint(v[0], v[1]), c2 = MapPoint(v[2], v[3]), e = MapPoint(v[4], v[5]);
            s.BezierTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
            break;
        }
        case S::Close: s.CloseFigure(); break;
        }
    }
}

namespace {

// Fills and strokes the steps as one path with a 1-pixel pen.
void FillFigures(Surface& s, Color pen, Color brush, std::initializer_list<ShapeStep> steps) {
    s.SetPen(pen, 1);
    s.SetBrush(brush);
    s.BeginPath();
    // Starting from 0 makes each path set its own arc direction instead of relying on what an
    // earlier drawing left on the surface.
    int dir = 0;
    DrawShapeSteps(s, steps, dir);
    s.EndPath();
    s.StrokeAndFillPath();
}

}  // namespace

// The outline runs clockwise from the top left. The straight sides and the bottom have no Line
// step: they rely on ArcTo joining the current point to the start of the next arc. For example,
// the first arc ends at (1247, 169) and the second starts at (1247, 344), which leaves the right
// side between them. Pen and brush share one colour, so the border pixels belong to the same area
// as the inside.
void DrawFeltShape(int target, Color colour) {
    Surface& s = Picture(target == 1 ? Pic::Table : Pic::LayoutHotspots);
    if (target != 1) s.SetBackColor(kBlack);
    FillFigures(s, colour, colour, {
        {S::Move, {169, 0}},
        {S::Line, {376, 0}}, {S::Line, {388, -2}}, {S::Line, {436, -21}}, {S::Line, {448, -23}},
        {S::Line, {799, -23}}, {S::Line, {811, -21}}, {S::Line, {859, -2}}, {S::Line, {871, 0}},
        {S::ArcCw, {1078, 169, 169, 1078, 0, 1247, 169}},
        {S::ArcCw, {1055, 344, 192, 1247, 344, 1055, 536}},
        {S::ArcCw, {192, 344, 192, 192, 536, 0, 342}},
        {S::ArcCw, {169, 169, 169, 0, 169, 169, 0}},
        {S::Close, {}},
    });
}

// Arcs with the opposite direction form the notches and the rounded inward corners, so reversing
// one Kind would send that arc the long way round its circle. The straight stretches between arcs
// again depend on ArcTo joining them.
void DrawRailShape(int target, Color colour) {
    Surface& s = Picture(Pic::LayoutHotspots);
    if (target == 1) s.SetBackColor(kBlack);
    FillFigures(s, colour, target == 1 ? g.table.TableColors[0] : kBlack, {
        {S::Move, {172, 31}},
        {S::Line, {418, 31}},
        {S::ArcCcw, {418, 7, 24, 425, 31, 442, 7}},
        {S::ArcCw, {456, -3, 14, 442, -5, 456, -17}},
        {S::ArcCw, {792, -3, 14, 792, -17, 806, -5}},
        {S::ArcCcw, {830, 7, 24, 806, 7, 823, 31}},
        {S::Line, {830, 31}}, {S::Line, {1075, 31}},
        {S::ArcCcw, {1103, 33, 28, 1075, 31, 1099, 61}},
        {S::ArcCw, {1078, 169, 110, 1110, 59, 1188, 169}},
        {S::ArcCw, {1055, 344, 133, 1188, 344, 1055, 477}},
        {S::ArcCcw, {734, 505, 28, 734, 477, 706, 505}},
        {S::ArcCcw, {513, 505, 28, 541, 505, 513, 477}},
        {S::ArcCw, {192, 344, 133, 192, 477, 59, 344}},
        {S::ArcCw, {169, 169, 110, 59, 169, 137, 59}},
        {S::ArcCcw, {144, 33, 28, 148, 61, 172, 31}},
        {S::Close, {}},
    });
}

// All four bands are closed figures in a single path. Each goes along one edge and returns along
// the other, so the arcs of the way back have the opposite direction. The widths follow from the
// radii: round (169, 169) the outer band lies between 141 and 166 and the inner one between 113
// and 138, each 25 wide with a gap of 3. A radius changed on one corner must be matched on its
// neighbours.
void DrawLayoutBands(int target) {
    Surface& s = Picture(Pic::LayoutHotspots);
    const Color edge = target == 1 ? g.table.TableColors[3] : kRailCode;
    const Color fill = target == 1 ? g.table.TableColors[2] : kBlack;
    FillFigures(s, edge, fill, {
        // Left outer band.
        {S::Move, {169, 28}},
        {S::ArcCcw, {169, 169, 141, 169, 28, 28, 169}},
        {S::Line, {28, 169}}, {S::Line, {28, 344}},
        {S::ArcCcw, {192, 344, 164, 28, 364, 172, 508}},
        {S::Line, {192, 508}}, {S::Line, {538, 508}}, {S::Line, {538, 533}}, {S::Line, {192, 533}},
        {S::ArcCw, {192, 344, 189, 172, 533, 3, 364}},
        {S::Line, {3, 344}}, {S::Line, {3, 169}},
        {S::ArcCw, {169, 169, 166, 3, 149, 169, 3}},
        {S::Close, {}},
        // Left inner band.
        {S::Move, {169, 31}},
        {S::ArcCcw, {169, 169, 138, 169, 31, 31, 149}},
        {S::Line, {31, 169}}, {S::Line, {31, 344}},
        {S::ArcCcw, {192, 344, 161, 31, 364, 172, 505}},
        {S::Line, {192, 505}}, {S::Line, {538, 505}},
        {S::ArcCcw, {513, 505, 25, 538, 505, 513, 480}},
        {S::Line, {513, 480}}, {S::Line, {192, 480}},
        {S::ArcCw, {192, 344, 136, 172, 480, 56, 364}},
        {S::Line, {56, 344}}, {S::Line, {56, 169}},
        {S::ArcCw, {169, 169, 113, 56, 149, 137, 59}},
        {S::ArcCcw, {144, 33, 25, 148, 61, 172, 31}},
        {S::Close, {}},
        // Right outer band.
        {S::Move, {1078, 3}},
        {S::ArcCw, {1078, 169, 166, 1078, 3, 1244, 149}},
        {S::Line, {1244, 169}}, {S::Line, {1244, 344}},
        {S::ArcCw, {1055, 344, 189, 1244, 364, 1075, 533}},
        {S::Line, {1055, 533}}, {S::Line, {709, 533}}, {S::Line, {709, 508}}, {S::Line, {1055, 508}},
        {S::ArcCcw, {1055, 344, 164, 1075, 508, 1219, 364}},
        {S::Line, {1219, 344}}, {S::Line, {1219, 169}},
        {S::ArcCcw, {1078, 169, 141, 1219, 149, 1078, 28}},
        {S::Line, {1078, 28}}, {S::Line, {1078, 3}},
        {S::Close, {}},
        // Right inner band.
        {S::Move, {1078, 31}},
        {S::ArcCw, {1078, 169, 138, 1078, 31, 1216, 149}},
        {S::Line, {1216, 169}}, {S::Line, {1216, 344}},
        {S::ArcCw, {1055, 344, 161, 1216, 364, 1075, 505}},
        {S::Line, {1055, 505}}, {S::Line, {709, 505}},
        {S::ArcCw, {734, 505, 25, 709, 505, 734, 480}},
        {S::Line, {734, 480}}, {S::Line, {1055, 480}},
        {S::ArcCcw, {1055, 344, 136, 1075, 480, 1191, 364}},
        {S::Line, {1191, 344}}, {S::Line, {1191, 169}},
        {S::ArcCcw, {1078, 169, 113, 1191, 149, 1110, 59}},
        {S::ArcCw, {1103, 33, 25, 1099, 61, 1075, 31}},
        {S::Close, {}},
    });
    // Seat separators: plain 4-pixel lines across both bands.
    s.SetPen(edge, 4);
    // Required by DrawShapeSteps but left at 0, since the separators contain no arcs.
    int dir = 0;
    static constexpr double kSeparators[6][4] = {
        {97, 440, 58, 479}, {1, 228, 58, 228}, {1189, 228, 1246, 228},
        {1151, 440, 1190, 479}, {310, 478, 310, 535}, {938, 478, 938, 535},
    };
    // No path is open here, so each line is drawn at once, over the finished bands.
    for (const auto& l : kSeparators) DrawShapeSteps(s, {{S::Move, {l[0], l[1]}}, {S::Line, {l[2], l[3]}}}, dir);
}

// The arc is the top of a circle of radius 300 centred at (c, 607); x up to 623 uses the left
// end's centre, larger x the right one's. A corner bet moves both centres 18 units towards the
// middle. With a corner bet, x = 343 gives 607 - 300 = 307, and x = 523 gives d = 180, a height of
// 240 and y = 367.
int RailCurveY(int x) {
    const bool corner = g.bets.UseBig68 != 0 || g.bets.UseMidwayBet != 0;
    const int c = corner ? (x <= 623 ? 343 : 889) : (x <= 623 ? 325 : 907);
    // Beyond the circle's half-width the arc has no height: hold it at its end.
    const int d = std::min(x > c ? x - c : c - x, 300);
    // The clamp on d keeps the value under the root from going negative.
    return 607 - Round(std::sqrt(double(90000 - d * d)));
}
