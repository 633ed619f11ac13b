#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "platform/QtSurface.h"
#include "table/BetMarkers.h"
#include "table/CheckImages.h"
#include "table/DiceImages.h"
#include "table/DiceOnTable.h"
#include "table/LayoutDice.h"
#include "table/Pictures.h"
#include "table/TableView.h"
#include "table/CheckArt.h"
#include "table/ui/TableSeatWindows.h"
#include "table/ui/WindowPictures.h"

namespace {

constexpr Color kWhite = RGB(255, 255, 255), kBlack = 0;

// The window's pictures at the unrotated 1248-pixel view, check radius 11.
struct ChecksDrawing : ::testing::Test {
    WindowPictures pics;
    void SetUp() override {
        SetPicturePort(&pics);
        SetDefaultSettings();
        g.table.ViewWidth = 1248;
        SetViewAngle(0);
        UpdateViewScales();
        g.table.CheckRadius = 11;
        g.table.LammerRadius = 9;
        pics.ResizeTable(1248, 600);
    }
    void TearDown() override { SetPicturePort(nullptr); }
    Surface& Pic(Pic p) { return pics.Picture(p); }
};

TEST_F(ChecksDrawing, CheckStripCells) {
    DrawChecksNDice();
    const Surface& s = Pic(Pic::Checks);
    // The mask disc reaches columns 1 and 22 at its middle rows; column 0 is never drawn.
    EXPECT_EQ(s.GetPixel(1, 12), kBlack);
    EXPECT_EQ(s.GetPixel(22, 12), kBlack);
    EXPECT_EQ(s.GetPixel(0, 12), kWhite);
    EXPECT_EQ(s.GetPixel(1, 1), kWhite);
    // Image 1 of style 2: its base colour inside the disc, black round it.
    EXPECT_EQ(s.GetPixel(26, 7), RGB(0, 96, 255));
    EXPECT_EQ(s.GetPixel(24, 2), kBlack);
    // Image 2's top-right quarter in the darker shade.
    EXPECT_EQ(s.GetPixel(45 + 16, 7), RGB(162, 0, 0));
    // Where the ring mask is white every frame is black.
    const int top = 23, side = 26;
    for (int m = 1; m <= 4; ++m)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (s.GetPixel(1 + x, top + y) == kWhite) { ASSERT_EQ(s.GetPixel(1 + m * side + x, top + y), kBlack) << m; }
}

TEST_F(ChecksDrawing, LammerStripCells) {
    g.table.LammerRadius = 10;
    DrawChecksNDice();
    const Surface& s = Pic(Pic::Lammers);
    // The mask reaches its cell's edges; each lammer disc stays a pixel inside its cell.
    EXPECT_EQ(s.GetPixel(1, 11), kBlack);
    EXPECT_EQ(s.GetPixel(20, 11), kBlack);
    for (int cell = 1; cell <= 4; ++cell) {
        const int left = 20 * cell + 1;
        EXPECT_EQ(s.GetPixel(left, 11), kBlack) << cell;
        EXPECT_NE(s.GetPixel(left + 1, 11), kBlack) << cell;
    }
    // Dark rims by their main channel: ON green, OFF red, BUY and LAY blue.
    const auto rim = [&](int cell) { return s.GetPixel(20 * cell + 16, 17); };
    EXPECT_GT(GreenOf(rim(1)), RedOf(rim(1)));
    EXPECT_GT(RedOf(rim(2)), GreenOf(rim(2)));
    EXPECT_GT(BlueOf(rim(3)), RedOf(rim(3)));
    EXPECT_GT(BlueOf(rim(4)), GreenOf(rim(4)));
    // The ring row: mask at (1, 21), frames at x 25, 49, 73 and 97.
    EXPECT_EQ(s.GetPixel(1, 21), kWhite);
    EXPECT_EQ(s.GetPixel(12, 32), kWhite);
    EXPECT_EQ(s.GetPixel(25 + 11, 21 + 11), kBlack);
}

TEST_F(ChecksDrawing, UnknownStyleLeavesPlainWhiteChecks) {
    for (int style : {0, 8}) {
        g.table.CheckStyle = style;
        DrawChecksNDice();
        EXPECT_EQ(Pic(Pic::Checks).GetPixel(34, 12), kWhite) << style;
        EXPECT_NE(Pic(Pic::Checks).GetPixel(166, 12), kBlack) << style;  // the grey check is still built
    }
}

// A check the table window draws at a layout point (the shower of checks of a
// broken bankroll limit) lands where that point is on a zoomed view.
TEST_F(ChecksDrawing, TheTableDrawsACheckAtItsLayoutPoint) {
    g.table.ViewWidth = 800;
    UpdateViewScales();
    pics.ResizeTable(800, 400);
    DrawChecksNDice();
    QWidget host;
    TableSeatWindows seats(&host, &host, {});
    Surface& layout = Pic(Pic::Layout);
    layout.Clear(kWhite);
    const PixelPoint p = LayoutToPixel(600, 250);
    ASSERT_LT(p.x, 560);  // the view is smaller than the layout
    seats.DrawCheckOnLayout(600, 250, 1);
    EXPECT_NE(layout.GetPixel(int(p.x), int(p.y)), kWhite);
    const PixelPoint twice = LayoutToPixel(p.x, p.y);
    EXPECT_EQ(layout.GetPixel(int(twice.x), int(twice.y)), kWhite);
}

// The ring round a selected check and round the lammers is pasted by AND
// with its mask and XOR with a frame: the mask holds pure black and white,
// and each of its four frames is coloured exactly where the mask is black.
TEST_F(ChecksDrawing, RingMasksArePureAndTheirFramesMatchThem) {
    DrawChecksNDice();
    for (auto [pic, r] : {std::pair{Pic::Checks, g.table.CheckRadius}, std::pair{Pic::Lammers, g.table.LammerRadius}}) {
        SCOPED_TRACE(int(pic));
        const Surface& strip = Pic(pic);
        const int k = r + 2, top = 2 * r + 1, side = 2 * k;
        int ring = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Color mask = strip.GetPixel(1 + x, top + y);
                ASSERT_TRUE(mask == kBlack || mask == kWhite) << x << "," << y << " " << std::hex << mask;
                ring += mask == kBlack;
                for (int frame = 1; frame <= 4; ++frame) {
                    const Color c = strip.GetPixel(1 + frame * side + x, top + y);
                    EXPECT_EQ(c != kBlack, mask == kBlack) << "frame " << frame << " at " << x << "," << y;
                }
            }
        EXPECT_GT(ring, side);  // there is a ring
    }
}

TEST_F(ChecksDrawing, CheckOnTheLayoutIsCentredOnItsPoint) {
    DrawChecksNDice();
    QtSurface target(200, 100, kWhite);
    DrawCheckOnLayout(target, 100, 50, 1, 2);
    // Top-left corner (89, 39): the rim reaches column 89 at the middle row.
    EXPECT_EQ(target.GetPixel(89, 50), kBlack);
    EXPECT_EQ(target.GetPixel(88, 50), kWhite);
    EXPECT_EQ(target.GetPixel(110, 50), kBlack);
    EXPECT_EQ(target.GetPixel(111, 50), kWhite);
}

TEST_F(ChecksDrawing, RadiiBeyondTheStripsDefaultSizeStayInside) {
    g.table.CheckRadius = 50;
    g.table.LammerRadius = 39;
    DrawChecksNDice();
    EXPECT_GE(Pic(Pic::Checks).Width(), 16 * 50);
    EXPECT_GE(Pic(Pic::Lammers).Width(), 10 * 39 + 20);
    EXPECT_GE(Pic(Pic::Dice).Width(), 6 * g.table.DiceSize);
    EXPECT_GE(Pic(Pic::Dice).Height(), 2 * g.table.DiceSize);
}

TEST_F(ChecksDrawing, EveryStyleBuildsAtTheSmallestAndLargestRadii) {
    for (int r : {1, 2, 4, 50})
        for (int style = 1; style <= 7; ++style) {
            g.table.CheckRadius = r;
            g.table.LammerRadius = std::max(1, int(std::lround(0.78 * r)));
            g.table.CheckStyle = style;
            g.table.DiceStyle = 1 + style % 5;
            g.core.LastErrorText.clear();
            DrawChecksNDice();
            EXPECT_EQ(g.core.LastErrorText, "") << r << "/" << style;
            // The rim of image 1 is black and its middle is not.
            EXPECT_EQ(Pic(Pic::Checks).GetPixel(2 * r + 1, r + 1), kBlack) << r << "/" << style;
        }
}

TEST_F(ChecksDrawing, DicePreviewsAndTints) {
    g.table.TableColors[5] = RGB(200, 10, 10);
    g.table.TableColors[6] = RGB(0, 0, 0);
    g.table.TableColors[7] = RGB(10, 10, 200);
    g.table.TableColors[8] = RGB(255, 255, 255);
    for (int style = 1; style <= 5; ++style) {
        g.table.DiceStyle = style;
        DrawChecksNDice();
        QtSurface target(64, 32, RGB(0, 128, 0));
        DrawDieFace(target, 0, 0, 3, 2);  // face 3 of the flat style: die 1's colours
        DrawDieFace(target, 32, 0, 4, 2);  // face 4: die 2's
        EXPECT_EQ(target.GetPixel(26, 26), RGB(200, 10, 10)) << style;
        EXPECT_EQ(target.GetPixel(32 + 15, 15), RGB(10, 10, 200)) << style;
        // Style 4's highlight is white whatever the colours.
        EXPECT_EQ(Pic(Pic::DiceStock).GetPixel(3 + 64, 99), kWhite) << style;
    }
}

TEST_F(ChecksDrawing, DiceStyleOutsideTheRangeDrawsStyleOne) {
    g.table.DiceStyle = 1;
    DrawChecksNDice();
    const Color one = Pic(Pic::Dice).GetPixel(10, 10);
    g.table.DiceStyle = 9;
    DrawChecksNDice();
    EXPECT_EQ(Pic(Pic::Dice).GetPixel(10, 10), one);
    EXPECT_EQ(g.table.DiceSize, 32);
}

TEST_F(ChecksDrawing, DiceRestOnAFreshPictureWithoutOldPatches) {
    DrawChecksNDice();
    Surface& layout = Pic(Pic::Layout);
    layout.Clear(RGB(0, 120, 0));
    MoveDiceToShooter();
    // The die square of die 1 at (601, 97): 32 pixels from (585, 81).
    EXPECT_NE(layout.GetPixel(600, 96), RGB(0, 120, 0));
    // The table is rendered anew in another colour: the dice show once, no green is left.
    layout.Clear(RGB(0, 0, 120));
    g.table.Die1X = 0;
    MoveDiceToShooter();
    for (int y = 70; y < 130; ++y)
        for (int x = 570; x < 680; ++x) ASSERT_NE(layout.GetPixel(x, y), RGB(0, 120, 0)) << x << "," << y;
    // Moving to another shooter puts the felt back where the dice were.
    g.players.Shooter = 5;
    MoveDiceToShooter();
    EXPECT_EQ(layout.GetPixel(600, 96), RGB(0, 0, 120));
}

TEST_F(ChecksDrawing, BuyBetCalledOnShowsBothMarkersSideBySide) {
    DrawChecksNDice();
    Surface& layout = Pic(Pic::Layout);
    layout.Clear(kWhite);
    g.bets.BetAmount[size_t(BS(40, 3))] = 25;  // Buy 8 of seat 3, spot (401, 221)
    g.bets.BetWorkingState[size_t(BS(40, 3))] = 2;
    DrawBetMarkers();
    const auto dominant = [&](int x, int y) {
        const Color c = layout.GetPixel(x, y);
        const int r = RedOf(c), gr = GreenOf(c), b = BlueOf(c);
        return gr > r && gr > b ? 'G' : b > r && b > gr ? 'B' : r > gr && r > b ? 'R' : '-';
    };
    // ON centred 7 units left of the spot and 2 below, BUY 7 units right.
    EXPECT_EQ(dominant(394 + 5, 223 + 5), 'G');
    EXPECT_EQ(dominant(408 + 5, 223 + 5), 'B');
    EXPECT_EQ(layout.GetPixel(401 + 5 + 16, 223), kWhite);
    // While a script runs no marker is drawn.
    layout.Clear(kWhite);
    g.autobet.AutoBetRunning = kOn;
    DrawBetMarkers();
    EXPECT_EQ(layout.GetPixel(399, 228), kWhite);
}

TEST_F(ChecksDrawing, PrintedDieUnturnedEqualsItsImage) {
    Surface& build = Pic(Pic::DiceBuild);
    build.Clear(kBlack);
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) build.SetPixel(i, j, RGB(20 * i, 20 * j, 100));
    int cx = 0, cy = 0;
    RotateDieImage(cx, cy, 9);
    EXPECT_EQ(cx, 39);
    EXPECT_EQ(cy, 39);
    for (int j = -1; j <= 9; ++j)
        for (int i = -1; i <= 9; ++i) {
            const bool inside = i >= 0 && j >= 0 && i < 9 && j < 9;
            EXPECT_EQ(Pic(Pic::DiceMask).GetPixel(cx + i, cy + j), inside ? kBlack : kWhite) << i << "," << j;
            if (inside) { EXPECT_EQ(Pic(Pic::DiceRotate).GetPixel(cx + i, cy + j), RGB(20 * i, 20 * j, 100)); }
        }
}

TEST_F(ChecksDrawing, PrintedDiceTurnedByHalfATurnKeepSaturatedChannels) {
    SetViewAngle(45);
    UpdateViewScales();
    Surface& build = Pic(Pic::DiceBuild);
    build.Clear(kWhite);
    int cx = 0, cy = 0;
    RotateDieImage(cx, cy, 12);
    // Where several source pixels pile up, channels stop at 255.
    EXPECT_EQ(Pic(Pic::DiceRotate).GetPixel(43, 43), kWhite);
    EXPECT_EQ(Pic(Pic::DiceMask).GetPixel(43, 43), kBlack);
    EXPECT_EQ(Pic(Pic::DiceMask).GetPixel(2, 2), kWhite);
}

TEST_F(ChecksDrawing, LayoutDicePaintTheTable) {
    Surface& table = Pic(Pic::Table);
    table.Clear(RGB(0, 100, 0));
    DrawLayoutDice();
    // A bar die at (186, 193), a six of scale 2 and side 12: black border, white
    // between its two columns of pips, black pips.
    EXPECT_EQ(table.GetPixel(186, 198), kBlack);
    EXPECT_EQ(table.GetPixel(191, 198), kWhite);
    EXPECT_EQ(table.GetPixel(188, 195), kBlack);
    EXPECT_EQ(table.GetPixel(199, 198), RGB(0, 100, 0));
}

}  // namespace
