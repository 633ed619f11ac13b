#include "table/DiceImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Globals.h"
#include "table/CheckArt.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

constexpr Color kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
constexpr int kCell = 32, kMaskX = 192, kTintY = 320;
constexpr int RowY(int row) { return kCell * (row - 1); }

// Pip centres of a face on a grid of three positions (low, middle, high).
struct Pip { int col, row; };  // 0, 1, 2 each
const std::vector<Pip>& PipsOf(int face) {
    static const std::vector<Pip> faces[7] = {
        {},
        {{1, 1}},
        {{2, 0}, {0, 2}},
        {{2, 0}, {1, 1}, {0, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    return faces[face];
}

// Whether pixel (x, y) of a cell lies in the disc of `diameter` round (cx, cy),
// the centre given in pixel coordinates (a pixel's centre is x + 0.5).
bool InPip(int x, int y, double cx, double cy, double diameter) {
    const double dx = x + 0.5 - (cx + 0.5), dy = y + 0.5 - (cy + 0.5), rad = diameter / 2;
    return dx * dx + dy * dy <= rad * rad;
}

// The pip, if any, of `face` covering pixel (x, y) on a grid, with the
// option of moving the middle pair of the six outwards.
bool OnPip(int face, int x, int y, const double grid[3], double diameter, double sixMiddleLow = -1, double sixMiddleHigh = -1) {
    for (const Pip& p : PipsOf(face)) {
        double cx = grid[p.col];
        if (face == 6 && p.row == 1 && sixMiddleLow >= 0) cx = p.col == 0 ? sixMiddleLow : sixMiddleHigh;
        if (InPip(x, y, cx, grid[p.row], diameter)) return true;
    }
    return false;
}

// Row 4's and the mask's rounded square.
bool InRoundedSquare(int x, int y) {
    const int edge = std::min(y, 31 - y);
    const int inset = edge == 0 ? 3 : edge == 1 ? 2 : edge == 2 ? 1 : 0;
    return x >= inset && x <= 31 - inset;
}

bool InBall(int x, int y) { return (x - 15.5) * (x - 15.5) + (y - 15.5) * (y - 15.5) <= 256; }

Color Grey(int v) { v = std::clamp(v, 0, 255); return RGB(v, v, v); }

const double kGridSquare[3] = {6.5, 15.5, 24.5};
const double kGridSmall[3] = {8.5, 15.5, 22.5};

// Fixed art of style 1: translucent red dice with cream pips.
Color Style1(int face, int x, int y) {
    if (OnPip(face, x, y, kGridSmall, 6.5)) {
        const int shade = InPip(x, y, kGridSmall[1] - 1, kGridSmall[1] - 1, 4) ? 0 : 18;
        return RGB(250 - shade, 238 - shade, 205 - shade);
    }
    // Deeper red towards the lower right, a glassy highlight at the top left.
    const double t = (x + y) / 62.0;
    int red = int(235 - 80 * t), green = int(30 - 20 * t), blue = int(40 - 25 * t);
    if (x < 2 || y < 2) { red = 250; green = 90; blue = 90; }
    if (x > 29 || y > 29) { red = 120; green = 5; blue = 10; }
    return RGB(red, std::max(green, 0), std::max(blue, 0));
}

Color ArtPixel(int row, int face, int x, int y) {
    switch (row) {
        case 1: return Style1(face, x, y);
        case 2:
            if (x == 0 || y == 0 || x == 31 || y == 31) return kBlack;
            return OnPip(face, x, y, kGridSquare, 8) ? kBlack : kWhite;
        case 3:
            return OnPip(face, x, y, kGridSquare, 8) ? kBlack : Grey(255 - (x * 128) / 31);
        case 4: {
            if (!InRoundedSquare(x, y)) return kBlack;
            if (!InRoundedSquare(x - 1, y) || !InRoundedSquare(x + 1, y) || !InRoundedSquare(x, y - 1) ||
                !InRoundedSquare(x, y + 1) || x == 0 || x == 31 || y == 0 || y == 31)
                return kBlack;
            if (OnPip(face, x, y, kGridSmall, 6)) return kBlack;
            if (x <= 2 || y <= 2) return kWhite;
            if (x >= 29 || y >= 29) return Grey(128);
            return Grey(192);
        }
        case 5: {
            if (!InBall(x, y)) return kBlack;
            if (OnPip(face, x, y, kGridSmall, 6, 6, 25)) return kBlack;
            const double d = std::hypot(x - 9.0, y - 9.0);
            return Grey(int(255 - 7.2 * d));
        }
        case 6: return OnPip(face, x, y, kGridSmall, 6, 6, 25) && InBall(x, y) ? kWhite : kBlack;
        case 7: return OnPip(face, x, y, kGridSquare, 8) ? kWhite : kBlack;
        case 8: {
            if (!OnPip(face, x, y, kGridSmall, 6) || !InRoundedSquare(x, y)) return kBlack;
            // Each pip is a dimple: dark towards its top left, light towards its bottom right.
            for (const Pip& p : PipsOf(face)) {
                const double cx = kGridSmall[p.col] + 0.5, cy = kGridSmall[p.row] + 0.5;
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                if (dx * dx + dy * dy > 9) continue;
                if (dx + dy < -2) return Grey(128);
                if (dx + dy > 2) return kWhite;
                return Grey(192);
            }
            return kBlack;
        }
        default: return Grey(128);  // work rows: never shown
    }
}

Color MaskPixel(int row, int x, int y) {
    if (row == 4) return InRoundedSquare(x, y) ? kBlack : kWhite;
    if (row == 5) return InBall(x, y) ? kBlack : kWhite;
    return kBlack;
}

// Style 2 is drawn at the table's size from boxes and circles.
void DrawDrawnDice(Surface& dice, int D, int n, int m) {
    const int A = n + m + 1, Z = D - n - m - 2;
    const double C = D / 2.0 - 1;
    for (int k = 0; k <= 1; ++k) {
        const Color body = g.table.TableColors[size_t(5 + 2 * k)], pip = g.table.TableColors[size_t(6 + 2 * k)];
        dice.FillBox(0, k * D, 6 * D - 1, k * D + D - 1, body);
        for (int j = 0; j < 6; ++j) {
            const int x0 = j * D, y0 = k * D;
            dice.SetPen(pip, 1);
            dice.SetNoBrush();
            dice.Rectangle(x0, y0, x0 + D, y0 + D);
            const double at[3] = {double(A), C, double(Z)};
            for (const Pip& p : PipsOf(j + 1)) {
                // The drawn dice run their diagonal from top left to bottom right.
                const int col = (j + 1 == 2 || j + 1 == 3) ? 2 - p.col : p.col;
                dice.Circle(x0 + at[col], y0 + at[p.row], n, pip, true, pip);
            }
        }
    }
}

// Brings back the stored art, drawing and storing it first when the
// picture holds none (a body pixel of style 2's face 1 must be white).
void RestoreDiceArt(Surface& stock) {
    stock.Cls();
    if (stock.GetPixel(5, RowY(2) + 5) == kWhite) return;
    DrawDiceArt(stock);
    stock.StorePicture();
}

}  // namespace

void DrawDiceArt(Surface& art) {
    art.Clear(kBlack);
    if (art.Width() < 224 || art.Height() < 352) return;
    for (int row = 1; row <= 10; ++row)
        for (int face = 1; face <= 6; ++face)
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) art.SetPixel(kCell * (face - 1) + x, RowY(row) + y, ArtPixel(row, face, x, y));
    for (int row = 1; row <= 10; ++row)
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) art.SetPixel(kMaskX + x, RowY(row) + y, MaskPixel(row, x, y));
}

void BuildDiceImages() {
    Surface& stock = Picture(Pic::DiceStock);
    Surface& dice = Picture(Pic::Dice);
    const int S = CheckedDiceStyle(g.table.DiceStyle);
    const int r = g.table.CheckRadius;
    const auto& tc = g.table.TableColors;
    const int D = DiceSizeFor(r, S);
    g.table.DiceSize = D;

    // The stock art comes back whole; the tint band under it is black.
    RestoreDiceArt(stock);
    if (dice.Width() < 6 * D || dice.Height() < 2 * D) {
        dice.BackColor = kWhite;
        dice.Resize(std::max(800, 6 * D), std::max(280, 2 * D));
    }

    const int patternRow = S == 4 ? 8 : S == 5 ? 6 : 7;
    const int work1 = RowY(9), work2 = RowY(10), band = kTintY, width = 6 * kCell;
    if (S == 2) {
        dice.Clear(kWhite);
        const DrawnDieMetrics dm = DrawnDieMetricsFor(r);
        DrawDrawnDice(dice, D, dm.pipRadius, dm.gap);
    }
    if (S != 1) {
        // Tint: (body AND art) XOR (pips AND pattern).
        stock.FillBox(0, work1, width - 1, work1 + kCell - 1, tc[5]);
        stock.FillBox(0, work2, width - 1, work2 + kCell - 1, tc[7]);
        stock.Blit(0, work1, width, kCell, stock, 0, RowY(S), RasterOp::And);
        stock.Blit(0, work2, width, kCell, stock, 0, RowY(S), RasterOp::And);
        for (int die = 0; die <= 1; ++die) {
            stock.FillBox(0, band, width - 1, band + kCell - 1, tc[size_t(6 + 2 * die)]);
            stock.Blit(0, band, width, kCell, stock, 0, RowY(patternRow), RasterOp::And);
            stock.Blit(0, die == 0 ? work1 : work2, width, kCell, stock, 0, band, RasterOp::Xor);
        }
    }
    // The previews of the other styles: faces 1..3 in die 1's colours, 4..6 in die 2's.
    const int half = width / 2;
    stock.FillBox(0, band, half - 1, band + kCell - 1, tc[5]);
    stock.FillBox(half, band, width - 1, band + kCell - 1, tc[7]);
    for (int row = 2; row <= 5; ++row)
        if (row != S) stock.Blit(0, RowY(row), width, kCell, stock, 0, band, RasterOp::And);
    stock.FillBox(0, band, half - 1, band + kCell - 1, tc[6]);
    stock.FillBox(half, band, width - 1, band + kCell - 1, tc[8]);
    for (int row = 6; row <= 8; ++row) stock.Blit(0, RowY(row), width, kCell, stock, 0, band, RasterOp::And);
    const int patternOf[6] = {0, 0, 7, 7, 8, 6};
    for (int row = 2; row <= 5; ++row)
        if (row != S) stock.Blit(0, RowY(row), width, kCell, stock, 0, RowY(patternOf[row]), RasterOp::Xor);
    for (int i = 0; i < 6; ++i) {
        stock.SetPixel(3 + kCell * i, 99, kWhite);
        if (S == 4) {
            stock.SetPixel(3 + kCell * i, work1 + 3, kWhite);
            stock.SetPixel(3 + kCell * i, work2 + 3, kWhite);
        }
    }
    if (S == 1) {
        stock.Blit(0, work1, width, kCell, stock, 0, 0, RasterOp::Copy);
        stock.Blit(0, work2, width, kCell, stock, 0, 0, RasterOp::Copy);
    } else {
        stock.Blit(0, RowY(S), half, kCell, stock, 0, work1, RasterOp::Copy);
        stock.Blit(half, RowY(S), half, kCell, stock, half, work2, RasterOp::Copy);
    }
    if (S != 2) {
        dice.StretchBlit(0, 0, 6 * D, D, stock, 0, work1, width, kCell, RasterOp::Copy);
        dice.StretchBlit(0, D, 6 * D, D, stock, 0, work2, width, kCell, RasterOp::Copy);
    }
    for (Pic bg : {Pic::DiceBackground1, Pic::DiceBackground2}) Picture(bg).Resize(D, D);
}

void DrawDieFace(Surface& dc, int x, int y, int face, int row) {
    const Surface& stock = Picture(Pic::DiceStock);
    face = std::clamp(face, 1, 6);
    row = std::clamp(row, 1, 5);
    dc.Blit(x, y, kCell, kCell, stock, kMaskX, RowY(row), RasterOp::And);
    dc.Blit(x, y, kCell, kCell, stock, kCell * (face - 1), RowY(row), RasterOp::Xor);
}
