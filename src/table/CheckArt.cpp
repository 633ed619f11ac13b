/*
 * Works out the labels, shading steps and sizes from which the check, lammer and dice images are
 * drawn. Most results follow from a radius alone; the label also reads the denominations and the
 * cents setting in g. The strip sizes must agree with the cell positions used by the code that
 * draws into the strips.
 */
#include "table/CheckArt.h"

#include <algorithm>
#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "table/TableView.h"

int RoundEven(double v) { return int(CLng(v)); }

std::string CheckLabelText(int kind) {
    // Tested first, so Denominations is read only for kinds 1 to 5.
    if (kind >= 6 || kind < 1) return "$";
    const Money v = g.bets.Denominations[size_t(kind)];
    std::string text = v.IsWhole() ? FormatDecimal(v, 0, 0, false, true) : FormatDecimal(v, 2, 2, true, false);
    // The cent sign is added as the single byte 0xA2, which is not valid UTF-8 by itself, so the
    // text has to be treated as a one-byte character set.
    if (g.table.UseCentsSymbol != 0 && v < Money(1))
        text = FormatDecimal(v * 100, 0, 4, false, true) + "\xA2";
    return text;
}

std::vector<ShadeStep> ShadeSteps(int r, int total, int start, int limit, bool sideOnly) {
    std::vector<ShadeStep> steps;
    const int q = std::max(1, RoundEven(1.2 * r));
    const int d = RoundEven(double(total) / q);
    // Starts one step low because the loop adds d before storing. With r = 10, total 180, start
    // 150 and limit 130, d is 15: radius 15 gets 150, radius 8 reaches 255 and begins the side
    // channels at 15, and the last circle, radius 3, has side 90.
    int main = start - d, side = 0;
    for (int rho = RoundEven(1.5 * r); rho >= RoundEven(0.3 * r); --rho) {
        if (sideOnly) {
            side = std::min(side + d, limit);
        } else {
            main += d;
            if (main >= 255) {
                main = 255;
                side = std::min(side + d, limit);
            }
        }
        steps.push_back({rho, main, side});
    }
    return steps;
}

std::vector<ShadeStep> GreyCheckSteps(int r) {
    std::vector<ShadeStep> steps;
    // For r = 10, n is 7 and d is 21, so the greys run from 105 at radius 11 to 252 at radius 4.
    const int n = std::max(1, RoundEven((r + 1) - 0.4 * r));
    const int d = RoundEven(150.0 / n);
    int grey = 105 - d;
    for (int rho = r + 1; rho >= RoundEven(0.4 * r); --rho) {
        grey = std::min(grey + d, 255);
        steps.push_back({rho, grey, grey});
    }
    return steps;
}

DrawnDieMetrics DrawnDieMetricsFor(int r) {
    // For r = 20, d0 is 54, the pip radius 7 and the gap 2; DiceSizeFor then gives 6 * 7 + 4 * 2 +
    // 5 = 55.
    const int d0 = int(std::floor(2.7 * r + 0.5));
    const int n = std::max(2, int(std::floor((d0 - 8) / 6.0)));
    const int m = std::min(2, RoundEven(d0 / 32.0));
    return {n, m};
}

int DiceSizeFor(int r, int diceStyle) {
    if (CheckedDiceStyle(diceStyle) == 2) {
        const DrawnDieMetrics dm = DrawnDieMetricsFor(r);
        return 6 * dm.pipRadius + 4 * dm.gap + 5;
    }
    // Other styles get a multiple of 8, at least 16: r = 20 gives 56.
    return std::max(16, 8 * int(std::floor(3.0 * r / 8)));
}

int CheckedDiceStyle(int style) { return style >= 1 && style <= 5 ? style : 1; }

StripSize CheckStripSize(int r) {
    const int k = r + 2;
    // The width must hold eight check cells of 2r and, below them, five ring cells of 2k. The ring
    // row is the wider one only for r up to 3. For r = 20 the strip is 322 by 86.
    return {std::max(16 * r, 10 * k) + 2, 2 * r + 2 * k + 2};
}

PixelCorner SquareCorner(double x, double y, double halfSide) {
    const PixelPoint p = LayoutToPixel(x, y);
    return {RoundEven(p.x - halfSide), RoundEven(p.y - halfSide)};
}

