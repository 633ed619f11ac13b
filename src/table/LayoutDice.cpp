/*
 * Prints dice on the table picture in three stages: an upright die is built, turned into a colour
 * canvas and a mask canvas, then pasted with And and Xor. The stages share the DiceBuild,
 * DiceRotate and DiceMask pictures, so a paste uses whatever die was built last, and its family
 * must match that build because the side is computed again. One built die can serve many points.
 * DrawLayoutDice selects faces and places from the bar number, the corner bets and the centre
 * panel.
 */
#include "table/LayoutDice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Globals.h"
#include "table/CheckArt.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

constexpr Color kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
constexpr int kCanvas = 86;

struct Cell { int col, row; };  // 1..3 each
using Face = std::vector<Cell>;
const Face kOne = {{2, 2}};
const Face kTwo = {{1, 1}, {3, 3}};
const Face kWorldThree = {{1, 3}, {2, 2}, {3, 1}};
const Face kHardThree = {{1, 1}, {2, 2}, {3, 3}};
const Face kFour = {{1, 1}, {3, 1}, {1, 3}, {3, 3}};
const Face kFive = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 2}};
const Face kSix = {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}};
// Two rows of three rather than two columns, for the bar dice that stand one above the other.
const Face kSixTurned = {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}};

struct Point { int x, y; };

// Draws one upright die into picDiceBuild.
void BuildDie(PrintedDie family, const Face& face, Color body, Color pips) {
    Surface& b = Picture(Pic::DiceBuild);
    const PrintedDieMetrics m = PrintedDieMetricsFor(family, g.table.ViewWidth);
    const bool white = family != PrintedDie::Prop;
    b.SetPen(white ? kBlack : body, 1);
    b.SetBrush(white ? kWhite : body);
    b.Rectangle(0, 0, m.side, m.side);
    b.SetBrush(pips);
    if (!white) b.SetPen(pips, 1);
    for (const Cell& c : face) {
        const int x0 = m.spanStart[c.col - 1], x1 = m.spanEnd[c.col - 1];
        const int y0 = m.spanStart[c.row - 1], y1 = m.spanEnd[c.row - 1];
        // Pips are single pixels at scale 1 or less, squares at 2 and 3, and round from 4 up.
        if (m.scale <= 1)
            b.SetPixel(x0, y0, pips);
        else if (m.scale <= 3)
            b.Rectangle(x0, y0, x1, y1);
        else
            b.Ellipse(x0, y0, x1, y1);
    }
}

// Turns the die just built and pastes it at each layout point.
void PasteDie(PrintedDie family, std::initializer_list<Point> points) {
    const int side = PrintedDieMetricsFor(family, g.table.ViewWidth).side;
    int cornerX = 0, cornerY = 0;
    RotateDieImage(cornerX, cornerY, side);
    Surface& table = Picture(Pic::Table);
    const auto& t = g.table;
    for (const Point& p : points) {
        // Subtracting the corner makes the die's top-left source pixel, not the canvas corner,
        // land on the mapped layout point.
        const int X = RoundEven(p.x * t.ViewScaleCosX + p.y * t.ViewScaleSinY + t.ViewOriginX - cornerX);
        const int Y = RoundEven(p.y * t.ViewScaleCosY - p.x * t.ViewScaleSinX + t.ViewOriginY - cornerY);
        // And with the mask blackens the covered pixels and spares the rest; Xor then puts the
        // colours onto that black. The reverse order would erase the die.
        table.Blit(X, Y, kCanvas, kCanvas, Picture(Pic::DiceMask), 0, 0, RasterOp::And);
        table.Blit(X, Y, kCanvas, kCanvas, Picture(Pic::DiceRotate), 0, 0, RasterOp::Xor);
    }
}

void Die(PrintedDie family, const Face& face, std::initializer_list<Point> points, Color body = kWhite, Color pips = kBlack) {
    BuildDie(family, face, body, pips);
    PasteDie(family, points);
}

}  // namespace

PrintedDieMetrics PrintedDieMetricsFor(PrintedDie family, int viewWidth) {
    PrintedDieMetrics m{};
    const bool prop = family == PrintedDie::Prop;
    // Integer division: a view width of 1200 gives scale 2 for White, 1 for SmallWhite and 4 for
    // Prop.
    m.scale = viewWidth / (family == PrintedDie::White ? 500 : family == PrintedDie::SmallWhite ? 800 : 280);
    const int s = m.scale;
    const bool big = s >= 9;
    m.side = prop ? 3 * s + (big ? 8 : 4) : 3 * s + (big ? 10 : 6);
    const int first = prop ? 1 : 2;  // the pip gap from the edge
    if (s <= 1) {
        for (int i = 0; i < 3; ++i) m.spanStart[i] = first + 2 * i, m.spanEnd[i] = m.spanStart[i] + 1;
        return m;
    }
    const int gap = big ? 2 : 1;
    for (int i = 0; i < 3; ++i) {
        // For White at scale 2 the spans are 2-4, 5-7 and 8-10 in a side of 12, leaving 2 pixels
        // at either edge. The constants in side and first must change together to keep that
        // margin.
        m.spanStart[i] = first + (big ? 1 : 0) + i * (s + gap);
        m.spanEnd[i] = m.spanStart[i] + s;
    }
    return m;
}

void RotateDieImage(int& cornerX, int& cornerY, int size) {
    const Surface& build = Picture(Pic::DiceBuild);
    Surface& rot = Picture(Pic::DiceRotate);
    Surface& mask = Picture(Pic::DiceMask);
    rot.Clear(kBlack);
    mask.Clear(kWhite);
    const int b = RoundEven(size / 2.0);
    const double C = g.table.ViewCos, S = g.table.ViewSin;
    // Chosen so that the die's centre (b, b) turns onto (43, 43), the middle of the 86-pixel
    // canvas. Size 12 at angle 0 gives b = 6 and a corner of (37, 37).
    cornerX = RoundEven(43 - b * C - b * S);
    cornerY = RoundEven(43 - b * C + b * S);
    auto spread = [&](int x, int y, Color src, double weight) {
        const Color cur = rot.GetPixel(x, y);
        if (cur == kNoPixel) return;
        const auto channel = [&](int s, int c) { return std::min(255, RoundEven(s * weight + c)); };
        rot.SetPixel(x, y, RGB(channel(RedOf(src), RedOf(cur)), channel(GreenOf(src), GreenOf(cur)),
                               channel(BlueOf(src), BlueOf(cur))));
        mask.SetPixel(x, y, kBlack);
    };
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const double u = cornerX + i * C + j * S, v = cornerY - i * S + j * C;
            const int x = int(std::floor(u)), y = int(std::floor(v));
            const double fx = u - x, fy = v - y;
            Color src = build.GetPixel(i, j);
            if (src == kNoPixel) src = kBlack;
            // A source pixel is shared among up to four canvas pixels by overlap, which smooths
            // the turned edges. With fx = 0.25 and fy = 0.5 the shares are 0.375, 0.125, 0.375 and
            // 0.125. Overlaps of 0.01 or less are dropped.
            if (1 - fx > 0.01 && 1 - fy > 0.01) spread(x, y, src, (1 - fx) * (1 - fy));
            if (fx > 0.01) spread(x + 1, y, src, fx * (1 - fy));
            if (fy > 0.01) spread(x, y + 1, src, (1 - fx) * fy);
            if (fx > 0.01 && fy > 0.01) spread(x + 1, y + 1, src, fx * fy);
        }
}

void DrawLayoutDice() {
    using enum PrintedDie;
    const auto& bets = g.bets;
    const auto& colours = g.table.TableColors;
    const bool either = bets.UseBig68 != 0 || bets.UseMidwayBet != 0;

    // The barred number beside every "Bar" of the don't bets.
    const Face& bar = bets.BarDont == 2 ? kOne : kSix;
    BuildDie(White, bar, kWhite, kBlack);
    if (either)
        PasteDie(White, {{186, 193}, {200, 193}, {1036, 193}, {1050, 193}, {440, 374}, {454, 374}, {960, 374}, {974, 374}});
    else
        PasteDie(White, {{186, 193}, {200, 193}, {1036, 193}, {1050, 193}, {406, 374}, {420, 374}, {985, 374}, {999, 374}});
    // A six looks different when turned, so it is rebuilt; the single pip of a 2 bar does not, and
    // the die already built is reused.
    if (bets.BarDont == 12) BuildDie(White, kSixTurned, kWhite, kBlack);
    if (either)
        PasteDie(White, {{1084, 135}, {1084, 121}, {152, 280}, {152, 294}});
    else
        PasteDie(White, {{152, 316}, {152, 330}, {1084, 162}, {1084, 148}});

    if (g.table.PropPanel == 2) {
        // Faces are grouped by build, not by bet. Dice 9 apart in y form the lower pairs: at x 577
        // a 1 over a 6, at 589 a 2 over a 5, at 601 a 3 over a 4.
        Die(SmallWhite, kOne, {{570, 408}, {579, 408}, {565, 433}, {577, 433}});
        Die(SmallWhite, kWorldThree, {{601, 433}});
        Die(SmallWhite, kTwo, {{565, 442}, {589, 433}});
        Die(SmallWhite, kFour, {{601, 442}});
        Die(SmallWhite, kFive, {{589, 442}, {613, 433}});
        Die(SmallWhite, kSix, {{599, 408}, {608, 408}, {577, 442}, {613, 442}});
    } else if (g.table.PropPanel == 1) {
        const Color hard = colours[9], hardPips = colours[10], prop = colours[11], propPips = colours[12];
        Die(Prop, kTwo, {{573, 264}, {596, 264}}, hard, hardPips);
        Die(Prop, kHardThree, {{636, 264}, {659, 264}}, hard, hardPips);
        Die(Prop, kFive, {{573, 303}, {596, 303}}, hard, hardPips);
        Die(Prop, kFour, {{636, 303}, {659, 303}}, hard, hardPips);
        Die(Prop, kOne, {{573, 342}, {636, 342}, {659, 342}}, prop, propPips);
        Die(Prop, kFive, {{573, 381}}, prop, propPips);
        Die(Prop, kTwo, {{596, 342}}, prop, propPips);
        Die(Prop, kSix, {{596, 381}, {636, 381}, {659, 381}}, prop, propPips);
        Die(White, kOne, {{565, 419}, {657, 419}, {671, 419}});
        Die(White, kTwo, {{579, 419}});
        Die(White, kFive, {{565, 436}});
        Die(White, kSix, {{579, 436}, {657, 436}, {671, 436}});
    }
}
