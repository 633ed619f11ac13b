// The border lines of the bet areas: both ends, the centre panel and its tab.
#include "state/Globals.h"
#include "table/LayoutShapes.h"
#include "table/Pictures.h"

namespace {

using S = ShapeStep;
using Steps = std::initializer_list<ShapeStep>;

// One end of the layout: the left end's coordinates, or the right end's.
struct LineDrawer {
    Surface& s;
    bool hit;  // drawing the hit-test map
    Color colour;
    int dir = 0;

    // The pen stays selected until the next call, so a helper inherits the width the previous one
    // left.
    void Pen(int width) { s.SetPen(colour, width); }
    void Path(Steps steps) {
        s.BeginPath();
        DrawShapeSteps(s, steps, dir);
        s.EndPath();
        s.StrokePath();
    }
    void Lines(Steps steps) { DrawShapeSteps(s, steps, dir); }
    void Segment(double x1, double y1, double x2, double y2) { Lines({{S::Move, {x1, y1}}, {S::Line, {x2, y2}}}); }
};

bool Corner() { return g.bets.UseBig68 != 0 || g.bets.UseMidwayBet != 0; }
bool Big68() { return g.bets.UseBig68 != 0; }

// Expects a pen of width 3 on entry, set by DrawLayoutLines, and leaves it at 2.
void LeftEnd(LineDrawer& d) {
    // E1: number boxes, Don't Come box, the outer edge of the Pass Line.
    if (!d.hit) {
        d.Path({{S::Move, {171, 228}}, {S::Line, {550, 228}}, {S::Line, {550, 101}}, {S::Line, {171, 101}},
                {S::Line, {113, 150}}, {S::Line, {113, 344}}, {S::ArcCcw, {192, 344, 79, 113, 357, 179, 423}},
                {S::Line, {192, 423}}, {S::Line, {496, 423}}, {S::Line, {496, 228}}});
    } else {
        // The hit-test outline runs up to y 32 and drops the rule at y 101 between x 225 and 550,
        // so the number columns run on into the strip above. Only the stub from 225 to 171 is
        // kept.
        d.Path({{S::Move, {171, 228}}, {S::Line, {550, 228}}, {S::Line, {550, 32}},
                {S::Move, {225, 101}}, {S::Line, {171, 101}},
                {S::Line, {113, 150}}, {S::Line, {113, 344}}, {S::ArcCcw, {192, 344, 79, 113, 357, 179, 423}},
                {S::Line, {192, 423}}, {S::Line, {496, 423}}, {S::Line, {496, 228}}});
    }
    // E2: Pass Line against Don't Pass Bar.
    d.Path({{S::Move, {140, 127}}, {S::Line, {140, 344}}, {S::ArcCcw, {192, 344, 52, 140, 354, 182, 396}},
            {S::Line, {192, 396}}, {S::Line, {496, 396}}});
    // E3: the corner box, or the rounded corner of the Field.
    if (Corner()) {
        // The slanted edge from (171, 310) to (226, 365) cuts off the corner; the two short
        // segments join its ends to the Pass Line border at x 140 and y 396, closing the box.
        d.Path({{S::Move, {171, 101}}, {S::Line, {171, 310}}, {S::Line, {226, 365}}, {S::Line, {496, 365}}});
        d.Segment(140, 310, 171, 310);
        d.Segment(226, 365, 226, 396);
        // The diagonal splits the box in two only for Big68; with the Midway bet alone it stays
        // whole.
        if (Big68()) d.Segment(155, 381, 198.3, 337.7);
        d.Lines({{S::Move, {496, 294}}, {S::Line, {222, 294}}, {S::ArcCcw, {240, 439, 146, 220, 294, 171, 309}}});
        d.Pen(2);
        // The inner rule runs 4 to 5 units inside the border and here stops at the corner box,
        // whereas without the box it follows the curve.
        d.Segment(145, 123, 145, 310);
        d.Segment(496, 392, 226, 392);
    } else {
        d.Path({{S::Move, {171, 101}}, {S::Line, {171, 344}}, {S::ArcCcw, {192, 344, 21, 113, 351, 185, 365}},
                {S::Line, {192, 365}}, {S::Line, {496, 365}}});
        d.Segment(171, 294, 496, 294);
        d.Pen(2);
        d.Lines({{S::Move, {145, 123}}, {S::Line, {145, 344}}, {S::ArcCcw, {192, 344, 47, 145, 354, 182, 392}},
                 {S::Line, {192, 392}}, {S::Line, {496, 392}}});
    }
}

// Mirror of the left end about x 623.5, so x becomes 1247 - x: 171 gives 1076 and 496 gives 751.
// Arcs turn the other way, and some points differ by a unit or so. A change at one end needs its
// counterpart at the other.
void RightEnd(LineDrawer& d) {
    // The width must be set again here, since the centre panel and the tab have changed it.
    d.Pen(3);
    if (!d.hit) {
        d.Path({{S::Move, {1076, 228}}, {S::Line, {697, 228}}, {S::Line, {697, 101}}, {S::Line, {1076, 101}},
                {S::Line, {1134, 150}}, {S::Line, {1134, 344}}, {S::ArcCw, {1055, 344, 79, 1134, 357, 1068, 423}},
                {S::Line, {1055, 423}}, {S::Line, {751, 423}}, {S::Line, {751, 228}}});
    } else {
        d.Path({{S::Move, {1076, 228}}, {S::Line, {697, 228}}, {S::Line, {697, 32}},
                {S::Move, {1022, 101}}, {S::Line, {1076, 101}},
                {S::Line, {1134, 150}}, {S::Line, {1134, 344}}, {S::ArcCw, {1055, 344, 79, 1134, 357, 1068, 423}},
                {S::Line, {1055, 423}}, {S::Line, {751, 423}}, {S::Line, {751, 228}}});
    }
    d.Path({{S::Move, {1107, 127}}, {S::Line, {1107, 344}}, {S::ArcCw, {1055, 344, 52, 1107, 354, 1065, 396}},
            {S::Line, {1055, 396}}, {S::Line, {751, 396}}});
    if (Corner()) {
        d.Path({{S::Move, {1076, 101}}, {S::Line, {1076, 310}}, {S::Line, {1021, 365}}, {S::Line, {751, 365}}});
        d.Segment(1076, 310, 1107, 310);
        d.Segment(1021, 365, 1021, 396);
        if (Big68()) d.Segment(1048.5, 337.5, 1092, 381);
        d.Lines({{S::Move, {751, 294}}, {S::Line, {1025, 294}}, {S::ArcCw, {1007, 439, 146, 1028, 294, 1076, 310}}});
        d.Pen(2);
        d.Segment(1103, 124, 1103, 310);
        d.Segment(751, 392, 1021, 392);
    } else {
        d.Path({{S::Move, {1076, 101}}, {S::Line, {1076, 344}}, {S::ArcCw, {1055, 344, 21, 1076, 351, 1062, 365}},
                {S::Line, {1055, 365}}, {S::Line, {751, 365}}});
        d.Segment(751, 294, 1076, 294);
        d.Pen(2);
        d.Lines({{S::Move, {1103, 124}}, {S::Line, {1103, 344}}, {S::ArcCw, {1055, 344, 47, 1103, 354, 1065, 392}},
                 {S::Line, {1055, 392}}, {S::Line, {751, 392}}});
    }
}

// E4 to E7 of one end: dividers and rules of the number boxes, then the C
// and E circles. `left` picks the end's coordinates.
void NumberBoxesAndCircles(LineDrawer& d, bool left) {
    const bool upsideDown = g.table.ViewAngle == 180;
    const double x0 = left ? (upsideDown ? 225 : 226) : (upsideDown ? 751 : 752);
    // The hit-test map carries the dividers up through the Don't Come bar, to y 32 instead of 101.
    const double top = d.hit ? 32 : 101;
    d.Pen(2);
    // Six dividers 54 apart, on the left from 226 to 496 in an upright view; the remaining edge,
    // at 550 or on the right at 697, already belongs to the outline.
    for (int i = 0; i <= 5; ++i) d.Segment(x0 + 54 * i, top, x0 + 54 * i, 228);
    d.Pen(3);
    if (left) d.Segment(226, 131, 550, 131);
    else d.Segment(1021.5, 131, 697, 131);
    d.Pen(1);
    const double a = left ? 226 : 697, b = left ? 550 : 1022;
    d.Segment(a, 146, b, 146);
    d.Segment(a, 213, b, 213);
    if (d.hit) {
        if (left) {
            d.Segment(550, 32, 225, 32);
            d.Segment(550, 78, 225, 78);
        } else {
            d.Segment(696, 32, 1022, 32);
            d.Segment(696, 78, 1022, 78);
        }
        // These two rules exist only on the hit-test map and split the band between y 146 and 213
        // into three zones.
        d.Segment(a, 166, b, 166);
        d.Segment(a, 193, b, 193);
    }
    static constexpr double kLeftCircles[8][2] = {{515, 251}, {513, 304}, {513, 359}, {515, 414},
                                                  {538, 265}, {539, 311}, {539, 354}, {538, 400}};
    static constexpr double kRightCircles[8][2] = {{732, 251}, {734, 304}, {734, 359}, {732, 414},
                                                   {709, 265}, {708, 311}, {708, 354}, {709, 400}};
    d.s.BeginPath();
    for (const auto& c : left ? kLeftCircles : kRightCircles) {
        const PixelBox box = CircleBox(c[0], c[1], 11);
        d.s.Ellipse(box.left, box.top, box.right, box.bottom);
    }
    d.s.EndPath();
    d.s.StrokePath();
}

void CentrePanel(LineDrawer& d) {
    const int panel = g.table.PropPanel;
    if (panel < 1 || panel > 3) return;
    const bool fire = g.bets.UseFireBet != 0;
    // Either bet alone leaves panel 2 without the extra top row; it takes both to raise the top
    // from 179 to 131.
    const bool midwayHere = g.bets.UseBig68 != 0 && g.bets.UseMidwayBet != 0;
    double top = 131;
    if (panel == 1 && !fire) top = 179;
    if (panel == 2 && !midwayHere) top = 179;
    d.Pen(3);
    d.Path({{S::Move, {560, top}}, {S::Line, {687, top}}, {S::Line, {687, 453}}, {S::Line, {560, 453}}, {S::Close, {}}});
    d.Pen(1);
    auto row = [&](double y) { d.Segment(560, y, 687, y); };
    switch (panel) {
    case 1:
        // Both counts end at y 414: with the Fire bet the rules run 180, 219 and so on, without it
        // they start at 219 below a panel top of 179. The lower rows keep their places either way.
        if (fire) for (int i = 1; i <= 7; ++i) row(141 + 39 * i);
        else for (int i = 1; i <= 6; ++i) row(180 + 39 * i);
        d.Pen(2);
        d.Segment(624, 258, 624, 414);
        break;
    case 2:
        // The same scheme with a step of 25: rules from 180 or 205 down to 405.
        if (midwayHere) for (int i = 1; i <= 10; ++i) row(155 + 25 * i);
        else for (int i = 1; i <= 9; ++i) row(180 + 25 * i);
        d.Segment(624, 430, 687, 430);
        d.Pen(2);
        d.Segment(624, 180, 624, 453);
        break;
    default:
        row(202);
        for (int i = 4; i <= 7; ++i) row(92 + 45 * i);
        break;
    }
}

// The "Prop Bets" tab under the panel, an open path of two curves.
void Tab(LineDrawer& d, int target) {
    // On the hit-test map the tab ignores the passed colour and uses 999. Its path stays open
    // because the panel's bottom edge at y 453 closes it off.
    d.s.SetPen(target == 1 ? d.colour : Color(999), 1);
    d.Path({{S::Move, {589, 453}}, {S::Bezier, {589, 465, 589, 465, 597, 466}}, {S::Line, {650, 466}},
            {S::Bezier, {658, 465, 658, 465, 658, 453}}});
}

}  // namespace

// Target 1 is the visible table, 2 the hit-test map; any other value draws nothing. Order matters
// for the pen: LeftEnd relies on the width 3 set here.
void DrawLayoutLines(int target, Color colour) {
    if (target != 1 && target != 2) return;
    LineDrawer d{Picture(target == 1 ? Pic::Table : Pic::LayoutHotspots), target == 2, colour};
    d.Pen(3);
    LeftEnd(d);
    NumberBoxesAndCircles(d, true);
    CentrePanel(d);
    Tab(d, target);
    RightEnd(d);
    NumberBoxesAndCircles(d, false);
}
