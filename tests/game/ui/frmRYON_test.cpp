/*
 * Checks the window that rolls chosen dice by a click on a grid, in its totals, faces, triangle
 * and box layouts, along with its run controls. Open stores the display flags and makes a pad,
 * Click turns a column and row into a mouse click, and the outcome is read from g.dice and the
 * session's roll count. Comparing that count before and after tells a click that rolled from one
 * that did nothing.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollStats.h"
#include "game/ui/frmRYON.h"
#include "autoplay/ui/RunDisplayHub.h"
#include "support/FakePorts.h"

namespace {

class RyonWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.bets.BetNeededToShoot = 0;  // anybody may roll from the pad
    }
    // Tests may leave their pad open; it is closed here so that the next test starts with none.
    void TearDown() override {
        if (frmRYON* pad = frmRYON::OpenPad()) pad->close();
        QApplication::processEvents();
    }
    frmRYON* Open(int flags, int w, int h) {
        // The flags have to be set before the pad is made, and the events processed after the
        // resize, so that the cell sizes Click uses belong to the new size.
        g.rollfiles.RyonDisplayFlags = flags;
        auto* pad = new frmRYON(nullptr);
        pad->show();
        pad->resize(w, h);
        QApplication::processEvents();
        return pad;
    }
    // Clicks the middle of a grid cell.
    void Click(frmRYON* pad, int column, int row) {
        // Columns and rows count from 1. With cells 60 wide, column 2 is clicked at 60 + 30 = 90.
        const QPoint at((column - 1) * pad->CellWidth() + pad->CellWidth() / 2,
                        pad->GridTop() + (row - 1) * pad->CellHeight() + pad->CellHeight() / 2);
        QTest::mouseClick(pad, Qt::LeftButton, {}, at);
    }
    std::string Rolled() const { return std::to_string(g.dice.Die1) + "." + std::to_string(g.dice.Die2); }
    FakePorts fp;
};

TEST_F(RyonWindowTest, MiddleRowOfTheSquareRollsSeven) {
    frmRYON* pad = Open(kRyonTotals, 300, 200);
    ASSERT_EQ(pad->Grid().columns, 5);
    ASSERT_EQ(pad->Grid().rows, 3);
    for (int column = 1; column <= 5; ++column) {
        const int64_t before = SessionRollCount();
        Click(pad, column, 2);
        EXPECT_EQ(g.dice.Die1 + g.dice.Die2, 7) << column;
        EXPECT_EQ(SessionRollCount(), before + 1);
        EXPECT_FALSE(g.dice.PadRollPending);
    }
    // The last cell is twelve, which only 6.6 makes, so the dice can be compared exactly; a seven
    // can fall in several ways and is checked by its sum.
    Click(pad, 5, 3);
    EXPECT_EQ(Rolled(), "6.6");
}

TEST_F(RyonWindowTest, FacesRollWhenBothDiceHaveOne) {
    frmRYON* pad = Open(kRyonFaces, 360, 140);
    ASSERT_EQ(pad->Grid().rows, 2);
    const int64_t before = SessionRollCount();
    // The first row only picks a die: nothing is rolled until a face from the second row completes
    // the pair, and then the choice goes back to 0.
    Click(pad, 4, 1);
    EXPECT_EQ(SessionRollCount(), before);
    EXPECT_EQ(pad->ChosenFaces().die1, 4);
    Click(pad, 6, 2);
    EXPECT_EQ(SessionRollCount(), before + 1);
    EXPECT_EQ(Rolled(), "4.6");
    EXPECT_EQ(pad->ChosenFaces().die1, 0);
}

TEST_F(RyonWindowTest, TriangleAndBoxRollTheirCell) {
    frmRYON* pad = Open(kRyonTriangle, 500, 200);
    ASSERT_TRUE(pad->Grid().byRow);
    // Column 8 holds total 9, whose four combinations are 3.6, 4.5, 5.4 and 6.3, so row 4 is its
    // last filled cell.
    Click(pad, 8, 4);
    EXPECT_EQ(Rolled(), "3.6");
    const int64_t before = SessionRollCount();
    Click(pad, 8, 5);  // below the column's last combination
    EXPECT_EQ(SessionRollCount(), before);
    pad->close();

    pad = Open(kRyonBox, 300, 300);
    // In the box the row gives the first die and the column the second: row 5, column 2 is 5.2.
    Click(pad, 2, 5);
    EXPECT_EQ(Rolled(), "5.2");
}

TEST_F(RyonWindowTest, GridStartsBelowTheCounterAndTheRunControls) {
    frmRYON* pad = Open(kRyonBox | kRyonCounter | kRyonRunButton, 300, 400);
    EXPECT_TRUE(pad->RunButton()->isVisible());
    EXPECT_TRUE(pad->ThrottleBar()->isVisible());
    EXPECT_FALSE(pad->RandomButton()->isVisible());
    EXPECT_EQ(pad->RunButton()->height(), pad->CellHeight());
    // The grid begins two cell heights below the top of the run button, which takes up one of
    // them.
    EXPECT_EQ(pad->GridTop(), pad->RunButton()->y() + 2 * pad->CellHeight());
    EXPECT_GT(pad->RunButton()->y(), 0);
    EXPECT_EQ(pad->RunButton()->text(), "Start &Hyper-Drive");

    // A click on the counter strip rolls nothing.
    const int64_t before = SessionRollCount();
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(5, 2));
    EXPECT_EQ(SessionRollCount(), before);

    ShowThrottle(pad->ThrottleBar(), 12);
    EXPECT_EQ(g.autoplay.Throttle, 12);
    EXPECT_EQ(pad->RunButton()->text(), "Start &Auto-Roll");
}

TEST_F(RyonWindowTest, TheRunButtonRunsUntilAutoStop) {
    frmRYON* pad = Open(kRyonBox | kRyonCounter | kRyonRunButton | kRyonRandomButton, 300, 400);
    g.autoplay.AutoRollDelay = 0;
    g.autoplay.AutoStopRolls = 5;
    // A throttle of 12 gives an auto-roll and 0 the Hyper-Drive; both must stop after five rolls.
    // The click returns only when the run is over, so the count can be checked at once.
    for (int throttle : {12, 0}) {
        ShowThrottle(pad->ThrottleBar(), throttle);
        const int64_t before = SessionRollCount();
        pad->RunButton()->click();
        EXPECT_EQ(SessionRollCount(), before + 5) << throttle;
        EXPECT_FALSE(g.autoplay.AutoRollActive);
        EXPECT_EQ(pad->RunButton()->text(), throttle == 12 ? "Start &Auto-Roll" : "Start &Hyper-Drive");
    }
    const int64_t before = SessionRollCount();
    pad->RandomButton()->click();
    EXPECT_EQ(SessionRollCount(), before + 1);
}

TEST_F(RyonWindowTest, AClickDuringARunOnlyOffersToStopIt) {
    frmRYON* pad = Open(kRyonBox, 300, 300);
    // The flags are set by hand with no run behind them, which is why the test also clears them at
    // its end.
    g.autoplay.AutoRollActive = kOn;
    g.autoplay.HyperDriveActive = kOn;
    ScriptedAnswer no;
    no.result = kAnswerNo;
    fp.messages.answers = {no};
    const int64_t before = SessionRollCount();
    Click(pad, 1, 1);
    EXPECT_EQ(SessionRollCount(), before);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_TRUE(g.autoplay.AutoRollActive);
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOff;
}

TEST_F(RyonWindowTest, ClosingKeepsTheOptions) {
    bool checked = false;
    frmRYON::tableMenuCheck = [&](bool on) { checked = on; };
    frmRYON* pad = Open(kRyonTriangle | kRyonRandomButton, 300, 300);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(g.table.DiceRollsWindowOpen);
    pad->close();
    QApplication::processEvents();
    EXPECT_FALSE(checked);
    EXPECT_FALSE(g.table.DiceRollsWindowOpen);
    EXPECT_EQ(g.rollfiles.RyonDisplayFlags, kRyonTriangle | kRyonRandomButton);
    EXPECT_EQ(frmRYON::OpenPad(), nullptr);
    // The callback refers to the local `checked`, so it must not outlive this test.
    frmRYON::tableMenuCheck = nullptr;

    // No layout bit at all: the triangle, and no counter or buttons.
    g.rollfiles.RyonDisplayFlags = kRyonCounter;
    pad = Open(kRyonCounter, 300, 300);
    EXPECT_EQ(pad->Grid().layout, RyonLayout::Triangle);
    pad->close();
    QApplication::processEvents();
    // The counter bit is not kept either: without a layout bit the stored flags become the
    // triangle alone.
    EXPECT_EQ(g.rollfiles.RyonDisplayFlags, kRyonTriangle);
}

}  // namespace
