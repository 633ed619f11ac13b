/*
 * Checks the arithmetic that sizes, turns and moves the table inside a window. The fixture fits
 * the table into a 1400 by 800 frame before each of its tests; the tests then call the view
 * functions and read the result from the global g.table. Widths are held between 500 and 5000.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/TableView.h"

class TableView : public ::testing::Test {
protected:
    ViewFrame frame{1400, 800, 150, 90};
    void SetUp() override {
        SetDefaultSettings();
        g.table.StatusBoxPlacement = 0;
        AutoSizeTable(frame);
        // LayoutToPixel needs scales that match the width AutoSizeTable has just set.
        UpdateViewScales();
    }
};

TEST_F(TableView, AutoSizeFitsAndCentresThePivot) {
    // 1350 is the frame's 1400 less 50. At 520 the same sum gives 470, which is raised to 500.
    EXPECT_EQ(g.table.ViewWidth, 1350);
    PixelPoint pivot = LayoutToPixel(624, 257);
    EXPECT_NEAR(pivot.x, 700, 1);
    EXPECT_NEAR(pivot.y, 400, 1);
    // A narrow window still gets the smallest width.
    AutoSizeTable({520, 800, 150, 90});
    EXPECT_EQ(g.table.ViewWidth, 500);
    AutoSizeTable({400, 800, 150, 90});
    // A table 500 wide centred in 400 overhangs the left edge: 200 - 250 = -50.
    EXPECT_LT(g.table.ViewOriginX, 0);
}

TEST_F(TableView, RotationAngles) {
    for (int i = 0; i < 12; ++i) RotateTable(30, frame);
    EXPECT_EQ(g.table.ViewAngle, 0);
    SetViewAngle(270);
    RotateTable(180, frame);
    EXPECT_EQ(g.table.ViewAngle, 90);
    SetViewAngle(30);
    RotateTable(-90, frame);
    // 30 - 90 = -60, which wraps to 300.
    EXPECT_EQ(g.table.ViewAngle, 300);
    SetViewAngle(270);
    // Computed cosines of 270 degrees miss zero by a rounding error, so right angles need exact
    // values.
    EXPECT_EQ(g.table.ViewCos, 0.0);
    EXPECT_EQ(g.table.ViewSin, -1.0);
}

TEST_F(TableView, TwelveStepsRoundTheTableComeBack) {
    const int x0 = g.table.ViewOriginX, y0 = g.table.ViewOriginY;
    for (int i = 0; i < 12; ++i) RotateTable(30, frame);
    // The origin is a whole number, so each turn may round it, and a small drift is allowed.
    EXPECT_NEAR(g.table.ViewOriginX, x0, 3);
    EXPECT_NEAR(g.table.ViewOriginY, y0, 3);
}

TEST_F(TableView, ZoomLimitsAndFits) {
    ZoomTableIn(3, frame);
    EXPECT_EQ(g.table.ViewWidth, 5000);
    ZoomTableIn(0, frame);
    EXPECT_EQ(g.table.ViewWidth, 5000);
    ZoomTableOut(3, frame);
    EXPECT_EQ(g.table.ViewWidth, 500);
    ZoomTableOut(0, frame);
    EXPECT_EQ(g.table.ViewWidth, 500);
    g.table.StatusBoxPlacement = 95;
    ZoomTableIn(2, frame);          // fit to width ignores a bottom band
    EXPECT_EQ(g.table.ViewWidth, 1400);
    g.table.StatusBoxPlacement = 97;
    ZoomTableIn(2, frame);
    // The side band comes off the width: 1400 - 150 = 1250.
    EXPECT_EQ(g.table.ViewWidth, 1250);
    ZoomTableIn(1, frame);          // fit to height ignores a side band
    EXPECT_EQ(g.table.ViewWidth, 1783);
}

TEST_F(TableView, CentreKeepsZoomOrAngleByModifier) {
    SetViewAngle(45);
    g.table.ViewWidth = 900;
    CenterTable(2, frame);
    EXPECT_EQ(g.table.ViewAngle, 0);
    EXPECT_EQ(g.table.ViewWidth, 900);
    SetViewAngle(45);
    CenterTable(1, frame);
    EXPECT_EQ(g.table.ViewAngle, 45);
    EXPECT_EQ(g.table.ViewWidth, 1400);  // the smaller of the width and height fits
}

TEST_F(TableView, StepsAndEdges) {
    const int x0 = g.table.ViewOriginX, y0 = g.table.ViewOriginY;
    MoveTableLeft(0, frame);
    // Moving the view left shifts the table's origin to the right.
    EXPECT_EQ(g.table.ViewOriginX, x0 + 50);
    MoveTableUp(0, frame);
    EXPECT_EQ(g.table.ViewOriginY, y0 + 50);
    for (int mode : {1, 2, 3}) {
        MoveTableLeft(mode, frame);
        EXPECT_EQ(g.table.ViewOriginX, 0) << mode;
    }
    MoveTableRight(1, frame);
    UpdateViewScales();
    EXPECT_NEAR(LayoutToPixel(1247, 200).x, frame.SW - 1, 1.5);
    MoveTableUp(2, frame);
    EXPECT_EQ(g.table.ViewOriginY, int(std::lround(23 * g.table.ViewScaleY)));
    MoveTableUp(1, frame);
    EXPECT_EQ(g.table.ViewOriginY, 0);
}

TEST(CheckedViewWidth, StoredWidthsAreChecked) {
    // 0 passes through unclamped; DrawTable draws nothing at that width.
    EXPECT_EQ(CheckedViewWidth(0), 0);
    EXPECT_EQ(CheckedViewWidth(3), 500);
    EXPECT_EQ(CheckedViewWidth(-7), 500);
    EXPECT_EQ(CheckedViewWidth(99999), 5000);
    EXPECT_EQ(CheckedViewWidth(1248), 1248);
}
