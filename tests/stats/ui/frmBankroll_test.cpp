/*
 * Checks the bankroll window: its player list, graph, reference lines, menus, throttle and layout.
 * SetUp seats Ann with 1000 and Bob with 200. A test chooses the player and graph settings in g,
 * calls Open, and then rolls or works the controls. Roll moves Ann's bankroll, lets RollDice
 * record the roll and has the window update itself. The graph is checked by reading pixels of its
 * image at the places that PointX and MoneyY give, so drawing and coordinates have to agree.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollDice.h"
#include "platform/QtSurface.h"
#include "stats/BankrollHistory.h"
#include "stats/ui/frmBankroll.h"
#include "autoplay/ui/RunDisplayHub.h"
#include "support/FakePorts.h"

namespace {

class BankrollWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        // Lets RollDice roll although no bet is on the table.
        g.bets.BetNeededToShoot = 0;
        Seat(1, "Ann", 1000);
        Seat(5, "Bob", 200);
    }
    void TearDown() override {
        // A test that has closed the window itself sets win to null, so the window is not closed a
        // second time.
        if (win) win->close();
        QApplication::processEvents();
    }
    static void Seat(int seat, const char* name, int bankroll) {
        auto& p = g.players;
        p.PlayerNames[size_t(seat)] = name;
        p.Bankroll[size_t(seat)] = bankroll;
        p.InvestedBankroll[size_t(seat)] = bankroll;
        // The high and low marks start at the bankroll itself; left at their defaults they would
        // count as extremes the player never had.
        g.stats.GraphHighBankroll[size_t(seat)] = g.stats.GraphLowBankroll[size_t(seat)] = bankroll;
    }
    frmBankroll* Open() {
        win = new frmBankroll(nullptr);
        win->show();
        win->resize(760, 500);
        // Showing and resizing take effect through events; they are handled here so that tests
        // read a finished layout.
        QApplication::processEvents();
        return win;
    }
    // Rolls `n` times, Ann's bankroll moving by `step` a roll.
    void Roll(int n, int step) {
        for (int k = 0; k < n; ++k) {
            g.players.Bankroll[1] += step;
            // The pending pad roll makes RollDice take 2 and 3 instead of random dice. It is set
            // again before each roll.
            g.dice.PadRollPending = kOn;
            g.dice.PadDie1 = 2;
            g.dice.PadDie2 = 3;
            RollDice();
            // With win set to null the rolls go on without drawing, which one test below relies
            // on.
            if (win) win->Update();
        }
    }
    FakePorts fp;
    frmBankroll* win = nullptr;
};

TEST_F(BankrollWindowTest, ListsThePlayersAndKeepsTheChosenSeat) {
    g.stats.BankrollGraphPlayer = 5;
    Open();
    ASSERT_EQ(win->cmbPlayer->count(), 2);
    EXPECT_EQ(win->cmbPlayer->currentText(), "Bob");
    EXPECT_EQ(g.stats.BankrollWindowOpen, kOn);
    EXPECT_EQ(win->windowTitle(), "Bankroll");
    // Recentred on Bob's 200 at scale 1.
    EXPECT_EQ(win->lblScale[0]->text(), "350");
    // Six steps of 50 lie between the top and bottom labels, 350 and 50, with Bob's 200 in the
    // middle.
    EXPECT_EQ(win->lblScale[6]->text(), "50");
    EXPECT_EQ(win->lblCurrentBankroll->text(), "200");
    win->close();
    QApplication::processEvents();
    win = nullptr;
    EXPECT_EQ(g.stats.BankrollWindowOpen, kOff);
}

TEST_F(BankrollWindowTest, NoPlayersLeaveTheListEmpty) {
    g.players.PlayerNames[1].clear();
    g.players.PlayerNames[5].clear();
    g.stats.BankrollGraphPlayer = 5;
    Open();
    EXPECT_EQ(win->cmbPlayer->count(), 0);
    // A kept seat that no longer has a player falls back to 0, so the graph does not follow an
    // empty seat.
    EXPECT_EQ(g.stats.BankrollGraphPlayer, 0);
}

TEST_F(BankrollWindowTest, RollsDrawTheBankrollLine) {
    g.stats.BankrollGraphPlayer = 1;
    g.stats.GraphStyle = 2;
    Open();
    Roll(40, 5);
    EXPECT_EQ(g.stats.GraphPoints, 40);
    EXPECT_EQ(win->lblNumRolls->text(), "40");
    // 1000 + 40 * 5 = 1200.
    EXPECT_EQ(win->lblCurrentBankroll->text(), "1,200");
    // The bankroll line's newest point lies where its coordinates say.
    const QImage& img = win->GraphImage();
    EXPECT_EQ(img.pixelColor(PointX(40), MoneyY(1200)), ToQColor(g.stats.GraphLineColor));
    // Auto-shift keeps the bankroll on the graph.
    EXPECT_GE(g.stats.GraphTop, Money(1200));
}

// Screens are updated a few times a second in Hyper-Drive: an update after
// many rolls draws the whole graph, not the newest point alone.
TEST_F(BankrollWindowTest, AnUpdateAfterManyRollsDrawsTheWholeGraph) {
    g.stats.BankrollGraphPlayer = 1;
    g.stats.GraphStyle = 0;
    Open();
    frmBankroll* shown = win;
    win = nullptr;  // the rolls below update nothing
    Roll(40, 5);
    win = shown;
    win->Update();
    const QImage& img = win->GraphImage();
    // These points lie well before or just short of the newest one, 40. Had the update drawn only
    // the newest point, their pixels would not have the line's colour. Point 20, for example, is
    // expected at 1000 + 5 * 20 = 1100.
    for (int point : {10, 20, 39})
        EXPECT_EQ(img.pixelColor(PointX(point), MoneyY(Money(1000 + 5 * point))), ToQColor(g.stats.GraphLineColor))
            << point;
}

// At its first opening the top panel lies below the menu bar.
TEST_F(BankrollWindowTest, TheFirstOpeningLaysOutBelowTheMenuBar) {
    win = new frmBankroll(nullptr);
    win->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    // Waiting for the window to be exposed matters here: the menu bar has its final height only
    // once the window is really shown.
    const int barBottom = win->menuBar()->geometry().bottom();
    for (QWidget* w : {win->picRolls, win->picBankroll, static_cast<QWidget*>(win->cmdHyperDriveActive)})
        EXPECT_GT(w->y(), barBottom) << w->objectName().toStdString();
}

TEST_F(BankrollWindowTest, ReferenceLinesShowWithTheirMenuItem) {
    g.stats.BankrollGraphPlayer = 1;
    Open();
    // Ann loses 2 a roll, so point 10 stands at 980 and point 20 at 960.
    Roll(30, -2);
    EXPECT_FALSE(win->HScroll1->isVisible());
    win->mnuRefLines->trigger();
    EXPECT_TRUE(win->HScroll1->isVisible());
    EXPECT_TRUE(win->lblBankrollDif->isVisible());
    win->HScroll1->setValue(10);
    win->HScroll2->setValue(20);
    EXPECT_EQ(win->lblRollsDif->text(), "Rolls:  10");
    // The difference between the two lines appears without a sign: the bankroll fell from 980 to
    // 960 and the label says 20.
    EXPECT_EQ(win->lblBankrollDif->text(), "Bankroll:  20");
    EXPECT_EQ(win->lblRefline1H->text(), "980");
    win->HScroll2->setValue(100);  // beyond the last point
    EXPECT_EQ(win->lblBankrollDif->text(), "Bankroll:");
    EXPECT_EQ(win->lblRefline2H->text(), "");
    // A click at the far right of the graph moves line 1 to point 525.
    QTest::mouseClick(reinterpret_cast<QWidget*>(win->picBankrollGraph), Qt::LeftButton, {},
                      QPoint(reinterpret_cast<QWidget*>(win->picBankrollGraph)->width() - 1, 10));
    EXPECT_EQ(win->HScroll1->value(), 525);
}

TEST_F(BankrollWindowTest, MenusChangeTheGraph) {
    g.stats.BankrollGraphPlayer = 1;
    g.stats.GraphAdjustType = 0;
    Open();
    const Money top = g.stats.GraphTop;
    win->MoveGraph(1);
    // One step moves the top by 50, the distance between two scale labels at scale 1.
    EXPECT_EQ(g.stats.GraphTop, top + Money(50));
    win->mnuColor[7]->trigger();
    EXPECT_EQ(g.stats.GraphColor, 7);
    // The colours exclude one another: choosing one must clear the mark of the one before.
    EXPECT_TRUE(win->mnuColor[7]->isChecked());
    EXPECT_FALSE(win->mnuColor[0]->isChecked());
    win->mnuAverage->trigger();  // switched off
    EXPECT_EQ(g.stats.DisplayAverage, kOff);
    EXPECT_FALSE(win->lblMovingAverage->isVisible());
    win->mnuAutoPrint->trigger();
    EXPECT_EQ(g.stats.BankrollAutoPrint, kOn);
    EXPECT_TRUE(win->lblAutoPrint->isVisible());
    win->mnuAdjust[1]->trigger();
    EXPECT_EQ(g.stats.GraphAdjustType, 1);
    EXPECT_FALSE(win->mnuAdjust[0]->isChecked());
}

TEST_F(BankrollWindowTest, ThrottleBarSetsTheRunKind) {
    g.autoplay.Throttle = 40;  // out of range: 0
    Open();
    EXPECT_EQ(g.autoplay.Throttle, 0);
    EXPECT_EQ(win->cmdHyperDriveActive->text(), "Start &Hyper-Drive");
    // Moving the bar stores its value in Throttle at once, and the button's caption follows: 0
    // offers Hyper-Drive, 12 offers Auto-Roll.
    ShowThrottle(win->hsbThrottle, 12);
    EXPECT_EQ(g.autoplay.Throttle, 12);
    EXPECT_EQ(win->cmdHyperDriveActive->text(), "Start &Auto-Roll");
}

}  // namespace

// The top row's pieces stand clear of each other at the window's smallest
// width and when wide: "slow" and "fast" under the throttle bar's ends,
// never over the figures of the boxes beside it, each caption whole.
TEST_F(BankrollWindowTest, TheTopRowsLabelsOverlapNothing) {
    g.stats.BankrollGraphPlayer = 1;
    Open();
    for (int width : {640, 760, 1300}) {
        SCOPED_TRACE(width);
        win->resize(width, 500);
        QApplication::processEvents();
        const std::pair<const char*, QWidget*> pieces[] = {
            {"slow", win->lblSlow},          {"fast", win->lblFast},          {"rolls box", win->picRolls},
            {"bankroll box", win->picBankroll}, {"player", win->cmbPlayer},   {"run", win->cmdHyperDriveActive},
            {"throttle", win->hsbThrottle},  {"graph", reinterpret_cast<QWidget*>(win->picBankrollGraph)},
        };
        // Starting j at i + 1 compares each pair once and never a piece with itself, which would
        // always overlap.
        for (size_t i = 0; i < std::size(pieces); ++i)
            for (size_t j = i + 1; j < std::size(pieces); ++j)
                EXPECT_FALSE(pieces[i].second->geometry().intersects(pieces[j].second->geometry()))
                    << pieces[i].first << " and " << pieces[j].first;
        for (QLabel* l : {win->lblSlow, win->lblFast})
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        // The captions belong to the ends of the bar, so they must move with it as the window's
        // width changes.
        EXPECT_EQ(win->lblSlow->x(), win->hsbThrottle->x()) << "under the bar's slow end";
        EXPECT_EQ(win->lblFast->geometry().right(), win->hsbThrottle->geometry().right());
    }
}
