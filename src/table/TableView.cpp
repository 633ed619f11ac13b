/*
 * Holds the mapping from layout units to pixels and the commands that change it. A view is a
 * width, an origin and an angle; a positive angle turns the table counterclockwise on screen,
 * where y grows downward. The commands change those values, but LayoutToPixel reads the scaled
 * cosines and sines, so UpdateViewScales has to run between a change and the next mapping. Status
 * box placements 94 to 97 reserve a band at the top, bottom, left or right, which the fitting and
 * centring leave free.
 */
#include "table/TableView.h"

#include <algorithm>
#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kPivotX = 624, kPivotY = 257;

int Round(double v) { return int(CLng(v)); }
int ClampWidth(double w) { return std::clamp(Round(w), kMinViewWidth, kMaxViewWidth); }

// Widths that fit the table to the window, less the status band where it
// narrows that direction.
double FitWidth(const ViewFrame& f) {
    const int p = g.table.StatusBoxPlacement;
    return f.SW - ((p == 96 || p == 97) ? f.W : 0);
}
double FitHeightWidth(const ViewFrame& f) {
    const int p = g.table.StatusBoxPlacement;
    // Dividing by the aspect turns a free height into the width that fills it: a window 900 high
    // with a 100 pixel band gives 800 / 0.4487, about 1783.
    return (f.SH - ((p == 94 || p == 95) ? f.H : 0)) / kLayoutAspect;
}

void SetScaleFromWidth() {
    // The scale is 1 at width 1248 and 2 at 2496. The scaled cosines and sines are not touched
    // here.
    g.table.ViewScaleX = g.table.ViewWidth / kLayoutWidth;
    g.table.ViewScaleY = g.table.ViewScaleX;
}

// Puts the pivot (624, 257) at the centre of the free area.
void Centre(const ViewFrame& f) {
    // Needs ViewScaleX, ViewScaleY, ViewCos and ViewSin to be current. The origin is first worked
    // out for an unturned table, with half the band's size as a shift away from the boxes.
    auto& t = g.table;
    const double w = t.ViewWidth, h = t.ViewWidth * kLayoutAspect;
    t.ViewOriginX = Round(f.SW / 2 - w / 2);
    t.ViewOriginY = Round(f.SH / 2 - h / 2);
    switch (t.StatusBoxPlacement) {
    case 94: t.ViewOriginY = Round(f.H / 2 + f.SH / 2 - h / 2); break;
    case 95: t.ViewOriginY = Round((f.SH - f.H) / 2 - h / 2); break;
    case 96: t.ViewOriginX = Round((f.SW + f.W) / 2 - w / 2); break;
    case 97: t.ViewOriginX = Round((f.SW - f.W) / 2 - w / 2); break;
    default: break;
    }
    // Rotation goes round layout point (0, 0), so the origin moves by the distance the pivot has
    // swung. At angle 0 that is nothing; at 180 it is 1248 units across and 514 down.
    t.ViewOriginX = Round((kPivotX - (t.ViewSin * kPivotY + t.ViewCos * kPivotX)) * t.ViewScaleX + t.ViewOriginX);
    t.ViewOriginY = Round((kPivotY - (t.ViewCos * kPivotY - t.ViewSin * kPivotX)) * t.ViewScaleY + t.ViewOriginY);
    // Added after the rotation term, so the shift is downward on screen at any angle.
    t.ViewOriginY = Round(23 * t.ViewScaleY + t.ViewOriginY);
}

struct ExtentPoint { double x, y, allowance; };
// These are centres of the rounded corners with their radii. A circle reaches equally far in any
// direction, so the same points serve at any angle: unturned, the left edge is 169 - 169 = 0 and
// the right 1055 + 192 = 1247.
constexpr ExtentPoint kRailCorners[] = {{169, 169, 169}, {192, 344, 192}, {1055, 344, 192}, {1078, 169, 169}};
constexpr ExtentPoint kNotchCorners[] = {{448, -23, 0}, {799, -23, 0}};

// Smallest (outward = -1) or largest (+1) offset of the rail outline along
// one axis, pushed out by each point's allowance.
double EdgeOffset(bool horizontal, int outward, int mode) {
    // Zoom changes the width without the scales, so they are brought up to date before measuring.
    // The result is relative to the view origin.
    UpdateViewScales();
    const auto& t = g.table;
    double best = outward < 0 ? 1e300 : -1e300;
    auto consider = [&](const ExtentPoint& p) {
        double off = horizontal ? p.x * t.ViewScaleCosX + p.y * t.ViewScaleSinY
                                : p.y * t.ViewScaleCosY - p.x * t.ViewScaleSinX;
        double v = Round(off + outward * p.allowance * t.ViewScaleX);
        best = outward < 0 ? std::min(best, v) : std::max(best, v);
    };
    for (const auto& p : kRailCorners) consider(p);
    // Mode 2 counts the notch as part of the outline, which at angle 0 and scale 1 moves the top
    // edge from 0 to -23.
    if (mode == 2)
        for (const auto& p : kNotchCorners) consider(p);
    return best;
}

void Zoom(int mode, bool in, const ViewFrame& f) {
    auto& t = g.table;
    // With no view yet, the smallest width stands in, which also avoids dividing by 0.
    const double w0 = t.ViewWidth > 0 ? t.ViewWidth : kMinViewWidth;
    // Keeps the layout point at the window's centre in place. With width 1000, origin 0 and a
    // window 800 wide, gx is 0.4; zooming to 1100 moves the origin to -40, and (400 + 40) / 1100
    // is 0.4 again.
    const double gx = (f.SW / 2 - t.ViewOriginX) / w0, gy = (f.SH / 2 - t.ViewOriginY) / w0;
    double w1;
    switch (mode) {
    case 3: w1 = in ? kMaxViewWidth : kMinViewWidth; break;
    case 2: w1 = Round(FitWidth(f)); break;
    case 1: w1 = Round(FitHeightWidth(f)); break;
    default: w1 = w0 + (in ? 100 : -100); break;
    }
    t.ViewWidth = ClampWidth(w1);
    // Uses the clamped width, so zooming further at 500 or 5000 does not make the table drift.
    t.ViewOriginX = Round(t.ViewOriginX - (t.ViewWidth - w0) * gx);
    t.ViewOriginY = Round(t.ViewOriginY - (t.ViewWidth - w0) * gy);
}

}  // namespace

void SetViewAngle(int degrees) {
    auto& t = g.table;
    t.ViewAngle = ((degrees % 360) + 360) % 360;
    // Exact values at the quarter turns, so no edge line shows at 270.
    switch (t.ViewAngle) {
    case 0: t.ViewCos = 1; t.ViewSin = 0; break;
    case 90: t.ViewCos = 0; t.ViewSin = 1; break;
    case 180: t.ViewCos = -1; t.ViewSin = 0; break;
    case 270: t.ViewCos = 0; t.ViewSin = -1; break;
    default:
        t.ViewCos = std::cos(t.ViewAngle * kDegToRad);
        t.ViewSin = std::sin(t.ViewAngle * kDegToRad);
    }
}

void UpdateViewScales() {
    auto& t = g.table;
    SetScaleFromWidth();
    t.ViewScaleCosX = t.ViewScaleX * t.ViewCos;
    t.ViewScaleSinX = t.ViewScaleX * t.ViewSin;
    t.ViewScaleCosY = t.ViewScaleY * t.ViewCos;
    t.ViewScaleSinY = t.ViewScaleY * t.ViewSin;
}

PixelPoint LayoutToPixel(double x, double y) {
    const auto& t = g.table;
    return {x * t.ViewScaleCosX + y * t.ViewScaleSinY + t.ViewOriginX,
            y * t.ViewScaleCosY - x * t.ViewScaleSinX + t.ViewOriginY};
}

int CheckedViewWidth(long long width) {
    if (width == 0) return 0;
    return int(std::clamp<long long>(width, kMinViewWidth, kMaxViewWidth));
}

void CenterTable(int mode, const ViewFrame& f) {
    auto& t = g.table;
    // The mode is a set of bits: 1 fits the table to the window, 2 turns it back to angle 0, 3
    // does both and 0 just centres. Both must come before Centre, which uses the scale and the
    // angle.
    if (mode & 1) {
        t.ViewWidth = ClampWidth(std::min<double>(Round(FitWidth(f)), Round(FitHeightWidth(f))));
        SetScaleFromWidth();
    }
    if (mode & 2) SetViewAngle(0);
    if (t.ViewScaleX == 0) SetScaleFromWidth();
    Centre(f);
}

void MoveTableLeft(int mode, const ViewFrame&) {
    // Mode 0 scrolls the view, so the picture itself goes 50 pixels the other way; other modes
    // bring the outline's edge to the window's edge.
    if (mode == 0) { g.table.ViewOriginX += 50; return; }
    g.table.ViewOriginX = Round(-EdgeOffset(true, -1, mode));
}

void MoveTableRight(int mode, const ViewFrame& f) {
    if (mode == 0) { g.table.ViewOriginX -= 50; return; }
    // The last visible column is SW - 1: with SW 1000 and an edge offset of 1247 the origin
    // becomes -248, and the edge lands on 999.
    g.table.ViewOriginX = Round(f.SW - EdgeOffset(true, +1, mode) - 1);
}

void MoveTableUp(int mode, const ViewFrame&) {
    if (mode == 0) { g.table.ViewOriginY += 50; return; }
    g.table.ViewOriginY = Round(-EdgeOffset(false, -1, mode));
}

void MoveTableDown(int mode, const ViewFrame& f) {
    if (mode == 0) { g.table.ViewOriginY -= 50; return; }
    g.table.ViewOriginY = Round(f.SH - EdgeOffset(false, +1, mode) - 1);
}

void RotateTable(int degrees, const ViewFrame& f) {
    auto& t = g.table;
    int angle = t.ViewAngle + degrees;
    if (angle >= 360) angle -= 360;
    if (angle < 0) angle += 360;
    SetViewAngle(angle);
    double cx = f.SW / 2, cy = f.SH / 2;
    switch (t.StatusBoxPlacement) {
    case 94: cy = (f.SH + f.H) / 2; break;
    case 95: cy = (f.SH - f.H) / 2; break;
    case 96: cx = (f.SW + f.W) / 2; break;
    case 97: cx = (f.SW - f.W) / 2; break;
    default: break;
    }
    cx = Round(cx);
    cy = Round(cy);
    // The origin turns about the centre of the free area with the same formula as the layout
    // points. An origin 100 pixels left of the centre ends 100 below it after a turn of 90.
    const double a = degrees * kDegToRad;
    const double dX = t.ViewOriginX - cx, dY = t.ViewOriginY - cy;
    t.ViewOriginX = Round(dY * std::sin(a) + dX * std::cos(a) + cx);
    t.ViewOriginY = Round(dY * std::cos(a) - dX * std::sin(a) + cy);
}

void ZoomTableIn(int mode, const ViewFrame& f) { Zoom(mode, true, f); }
void ZoomTableOut(int mode, const ViewFrame& f) { Zoom(mode, false, f); }

void AutoSizeTable(const ViewFrame& f) {
    auto& t = g.table;
    // Leaves 50 pixels of width spare, plus one box width for placements 96 and 97 or two for 98.
    // The height can still make the result smaller, and the angle is kept.
    double budget;
    switch (t.StatusBoxPlacement) {
    case 96: case 97: budget = f.SW - f.W - 50; break;
    case 98: budget = f.SW - 2 * f.W - 50; break;
    default: budget = f.SW - 50; break;
    }
    t.ViewWidth = ClampWidth(std::min<double>(Round(budget), Round(FitHeightWidth(f))));
    SetScaleFromWidth();
    Centre(f);
}
