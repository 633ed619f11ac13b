/*
 * Computes the top-left corners of the status boxes and stores them in g.table. ArrangeStatusBoxes
 * picks a row, a column, a stack under the bettor or, through PlaceStatusBoxes, a place beside
 * each seat. For the last of these, a seat's direction is turned by the view angle and looked up
 * in a table of sectors, whose factors shift the box by parts of its own size.
 */
#include "table/StatusBoxes.h"

#include <algorithm>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "table/Pictures.h"

namespace {

int Round(double v) { return int(CLng(v)); }

// A seat's point in layout coordinates and the direction, in degrees, in which its box lies from
// there before the view is turned: 90 is up and 270 is down.
struct SeatAnchor { double x, y; int direction; };
constexpr SeatAnchor kAnchors[9] = {
    {0, 0, 0}, {26, 76, 150}, {-12, 356, 190}, {160, 550, 260}, {425, 550, 270},
    {823, 550, 270}, {1088, 550, 280}, {1260, 356, 350}, {1222, 76, 30},
};

// A sector of directions, the box's offset factors, and the seats that
// have their own factors in it.
struct SeatFactors { int seat; double fx, fy; };
// Unfilled entries of own are zero, and seat 0 matches none of the seats 1..8.
struct Sector {
    int from, to;
    double fx, fy;
    SeatFactors own[4];
};
// The sectors cover each whole degree from 1 to 360 once. A factor fx of -1 puts the box wholly
// left of the anchor and -0.5 centres it; fy does the same for the height.
constexpr Sector kSectors[] = {
    {11, 34, 0, -1, {{7, 0.05, -0.5}}},
    {35, 55, 0, -1, {{7, 0.1, -0.7}}},
    {56, 79, -0.2, -1.2, {{2, -0.4, -1.2}, {8, -0.4, -1.2}, {6, -0.4, -1.1}}},
    {80, 100, -0.5, -1, {{1, -0.5, -1.05}, {7, -0.4, -1}}},
    {101, 124, -0.7, -1.3, {{1, -0.6, -1.2}, {3, -0.5, -1.1}, {7, -0.55, -1.2}, {8, -0.65, -1.3}}},
    {125, 145, -0.9, -1.1, {{7, -0.95, -1.1}}},
    {146, 169, -1, -1, {{2, -1.05, -0.5}, {6, -1, -0.6}}},
    {170, 190, -1, -0.5, {{1, -1.05, -0.5}}},
    {191, 214, -1.05, -0.1, {{1, -1.05, -0.4}, {3, -1.02, -0.3}, {7, -1.05, -0.5}, {8, -1.1, -0.3}}},
    {215, 235, -1, 0, {{2, -0.9, 0.3}}},
    {236, 259, -0.7, 0.4, {{1, -0.65, 0.3}, {2, -0.5, 0.15}, {6, -0.55, 0.15}, {8, -0.7, 0.3}}},
    {260, 280, -0.5, 0, {{1, -0.5, 0.1}, {8, -0.5, 0.1}, {2, -0.4, 0}}},
    {281, 304, -0.2, 0.25, {{3, -0.4, 0.15}, {7, -0.4, 0.15}}},
    {305, 325, 0.05, -0.1, {}},
    {326, 349, 0.1, -0.3, {{2, 0.05, -0.3}, {6, 0.05, -0.3}}},
    // 350..360 and 1..10: to the right.
    {350, 360, 0, -0.5, {{1, 0.05, -0.5}, {8, 0.05, -0.5}}},
    {1, 10, 0, -0.5, {{1, 0.05, -0.5}, {8, 0.05, -0.5}}},
};

}  // namespace

StatusBoxDims StatusBoxDimensions(int size) {
    static constexpr StatusBoxDims kDims[4] = {{135, 62}, {187, 89}, {245, 116}, {297, 140}};
    // Sizes outside the range take the nearest entry: -1 gives 135 x 62 and 7 gives 297 x 140.
    return kDims[std::clamp(size, 0, 3)];
}

ViewFrame TableViewFrame() {
    const Surface& layout = Picture(Pic::Layout);
    const StatusBoxDims box = StatusBoxDimensions(g.table.StatusBoxSize);
    return {double(layout.Width()), double(layout.Height()), double(box.w), double(box.h)};
}

void PlaceStatusBoxes(const ViewFrame& frame) {
    UpdateViewScales();
    for (int s = 1; s <= 8; ++s) {
        PixelPoint p = LayoutToPixel(kAnchors[s].x, kAnchors[s].y);
        const double px = Round(p.x), py = Round(p.y);
        // Seat 7 at view angle 30 gives 350 + 30 = 380, which wraps to 20 and falls in the sector
        // 11..34.
        int a = kAnchors[s].direction + g.table.ViewAngle;
        if (a > 360) a -= 360;
        double fx = 0, fy = -0.5;
        for (const auto& sec : kSectors) {
            if (a < sec.from || a > sec.to) continue;
            fx = sec.fx;
            fy = sec.fy;
            for (const auto& own : sec.own)
                if (own.seat == s) { fx = own.fx; fy = own.fy; }
            break;
        }
        g.table.StatusBoxLeft[size_t(s)] = px + fx * frame.W;
        g.table.StatusBoxTop[size_t(s)] = py + fy * frame.H;
    }
}

void ArrangeStatusBoxes(const ViewFrame& f) {
    const int n = g.players.PlayerCount;
    if (n <= 0) return;
    auto& t = g.table;
    int x0, y0, dx = 0, dy = 0;
    // A single box is centred on its own, because the spread below divides by n - 1.
    if (n == 1) {
        x0 = Round((f.SW - f.W) / 2);
        y0 = Round((f.SH - f.H) / 2);
    } else {
        x0 = Round((f.SW - n * f.W) / 2);
        y0 = Round((f.SH - n * f.H) / 2);
        // Boxes that fit stand W - 1 apart, so neighbours share a border column. Boxes that don't
        // fit start at 0 and overlap evenly: eight boxes 187 wide in 1248 pixels get a step of
        // 152.
        if (x0 < 1) { x0 = 0; dx = Round((f.SW - f.W) / (n - 1)); }
        else dx = Round(f.W - 1);
        if (y0 < 1) { y0 = 0; dy = Round((f.SH - f.H) / (n - 1)); }
        else dy = Round(f.H - 1);
    }
    const int placement = t.StatusBoxPlacement;
    if (placement == 98) { PlaceStatusBoxes(f); return; }
    if (placement == 99) {
        const int b = g.players.Bettor;
        if (b == 0) return;
        for (int j = 1; j <= 7; ++j) {
            // Counts on from the bettor and wraps after seat 8: with bettor 6 the order is 7, 8,
            // 1, 2, 3, 4, 5. The bettor's own box stays put.
            int s = (b - 1 + j) % 8 + 1;
            t.StatusBoxLeft[size_t(s)] = t.StatusBoxLeft[size_t(b)];
            t.StatusBoxTop[size_t(s)] = t.StatusBoxTop[size_t(b)] + j * f.H;
        }
        return;
    }
    // Counts only the named seats, so an empty seat leaves no gap in the row or column.
    int k = 0;
    for (int s = 1; s <= 8; ++s) {
        if (g.players.PlayerNames[size_t(s)].empty()) continue;
        double left, top;
        switch (placement) {
        case 94: left = x0 + k * dx; top = 0; break;
        case 95: left = x0 + k * dx; top = Round(f.SH - f.H); break;
        case 96: left = 0; top = y0 + k * dy; break;
        case 97: left = Round(f.SW - f.W); top = y0 + k * dy; break;
        // Other placement values leave the stored positions as they are.
        default: return;
        }
        t.StatusBoxLeft[size_t(s)] = left;
        t.StatusBoxTop[size_t(s)] = top;
        ++k;
    }
}
