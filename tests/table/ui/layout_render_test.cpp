/*
 * Draws the table into the pictures of a LayoutPicture and judges the result by floor colour
 * around the edges, by whole images before and after a change, and by paint events during a dice
 * roll. The rendering tests load default settings and size the view before they draw, because the
 * drawing depends on the globals and on the picture size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/DiceOnTable.h"
#include "table/TableRender.h"
#include "table/TableView.h"
#include "table/ui/LayoutPicture.h"

namespace {

// Returns a reference to the picture's image, which the next call draws over, so callers that
// compare two renders keep a copy().
const QImage& Render(WindowPictures& pics, int width, int angle, int ox, int oy) {
    g.table.ViewWidth = width;
    SetViewAngle(angle);
    g.table.ViewOriginX = ox;
    g.table.ViewOriginY = oy;
    DrawTable();
    return pics.Get(Pic::Layout).Image();
}

}  // namespace

TEST(LayoutRender, TheLayoutFillsItsDesignRectangleAtEveryWidth) {
    SetDefaultSettings();
    LayoutPicture view;
    view.resize(1300, 640);
    view.FitPictures();
    const Color floor = g.table.TableColors[4];
    for (int width : {500, 1248, 2496, 5000}) {
        const double s = width / 1248.0;
        // The origin leaves 23 design units above the layout, so px(624, 2) reads layout y 2 - 23
        // = -21.
        Render(view.Pictures(), width, 0, 0, int(std::lround(23 * s)));
        auto& layout = view.Pictures().Get(Pic::Layout);
        auto px = [&](double x, double y) { return layout.GetPixel(int(x * s), int(y * s)); };
        // Inside the outline at its left, right and both ends of the centre.
        if (1247 * s < 1300) {
            // Reached at widths 500 and 1248; at 2496 the right edge would lie at pixel 2494,
            // outside the 1300 of the view.
            EXPECT_NE(px(2, 280), floor) << width;
            EXPECT_NE(px(1245, 280), floor) << width;
            EXPECT_EQ(px(1252, 280), floor) << width;
        }
        EXPECT_NE(px(624, 2), floor) << width;    // the raised dealers' side at layout y -21
        if (559 * s < 640) { EXPECT_NE(px(624, 557), floor) << width; }
        EXPECT_EQ(px(4, 4), floor) << width;      // the rounded corner leaves the floor
    }
}

TEST(LayoutRender, TurningAQuarterAndBackGivesTheSamePicture) {
    SetDefaultSettings();
    g.players.PlayerNames[2] = "Di";
    g.players.PlayerCount = 1;
    LayoutPicture view;
    view.resize(1300, 640);
    view.FitPictures();
    const QImage before = Render(view.Pictures(), 1248, 0, 20, 40).copy();
    const QImage turned = Render(view.Pictures(), 1248, 90, 400, 1250).copy();
    // Without this check a turn that drew nothing new would also pass the comparison below.
    EXPECT_NE(turned, before);
    const QImage after = Render(view.Pictures(), 1248, 0, 20, 40).copy();
    EXPECT_EQ(after, before);
    EXPECT_EQ(g.core.LastErrorText, "");
}

// The columns sampled at the end lie on both sides of the centre, and every fourth row is
// compared.
TEST(LayoutRender, AChangedPayoffChangesTheRenderedLegend) {
    SetDefaultSettings();
    LayoutPicture view;
    view.resize(1300, 640);
    view.FitPictures();
    const QImage before = Render(view.Pictures(), 1248, 0, 20, 40).copy();
    g.bets.Payoffs[58].Amount = 5;  // Seven: "5 to 1"
    const QImage after = Render(view.Pictures(), 1248, 0, 20, 40).copy();
    EXPECT_NE(after, before);
    // Only the centre panel changed.
    for (int y = 0; y < before.height(); y += 4)
        for (int x : {100, 300, 1000, 1200}) ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(LayoutPicture, RegistersItsPicturesWhileItLives) {
    SetDefaultSettings();
    {
        LayoutPicture view;
        view.resize(800, 400);
        view.FitPictures();
        EXPECT_EQ(Picture(Pic::Table).Width(), 800);
        EXPECT_EQ(Picture(Pic::LayoutHotspots).Height(), 400);
        EXPECT_EQ(Picture(Pic::Checks).Width(), 801);
    }
    // The view is destroyed at the end of the block, and a lookup must then give an empty picture,
    // not the old one.
    EXPECT_EQ(Picture(Pic::Table).Width(), 0);
}

// Every frame of the dice roll is painted before its wait, so the user sees
// the dice tumble: the shown picture paints once per frame while no window
// events run.
TEST(LayoutRender, EachFrameOfTheDiceRollIsPainted) {
    SetDefaultSettings();
    LayoutPicture view;
    view.resize(1300, 640);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Render(view.Pictures(), 1248, 0, 0, 23);
    // Handles paints still queued from show and Render, so that they are not counted as frames.
    QApplication::processEvents();
    struct PaintCount final : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    view.installEventFilter(&count);
    g.dice.DiceSound = 0;
    AnimateDiceRoll();
    view.removeEventFilter(&count);
    // The test itself runs no events during the roll, so these paints come from within
    // AnimateDiceRoll; five is a lower bound.
    EXPECT_GE(count.paints, 5);
}
