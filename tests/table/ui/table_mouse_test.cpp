#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "autobet/interpreter/StepDisplay.h"
#include "autobet/ui/frmAutoBet.h"
#include "autobet/ui/frmSteps.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"
#include "table/LayoutShapes.h"
#include "commands/LayoutMouse.h"
#include "table/ui/LayoutPicture.h"
#include "table/ui/frmCrapTable.h"

namespace {

// The real table window under the offscreen platform, one player seated.
struct TableMouse : testing::Test {
    FakePorts fp;
    std::unique_ptr<frmCrapTable> table;
    void SetUp() override {
        SetDefaultSettings();
        table = std::make_unique<frmCrapTable>();
        table->resize(1300, 800);
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        QTest::qWait(300);  // the resize tick renders the table and its hit-test map
        g.players.PlayerNames[2] = "Ann";
        g.players.Bankroll[2] = 500;
        g.players.InvestedBankroll[2] = 500;
        g.players.PlayerCount = 1;
        g.players.Shooter = g.players.Bettor = 2;
        table->DrawTable();
    }
    void TearDown() override { table.reset(); }
    QPoint PixelOf(int bet, int seat) {
        const size_t i = size_t(BS(bet, seat));
        const PixelXY p = MapPoint(g.table.ChipSpotX[i], g.table.ChipSpotY[i]);
        return {p.x, p.y};
    }
};

}  // namespace

TEST_F(TableMouse, ClickingABetPlacesTheSelectedCheckAndTheRightButtonRolls) {
    g.bets.SelectedCheck = 2;  // the $5 check
    QWidget* layout = table->picLayout();
    const QPoint passLine = PixelOf(43, 2);
    QTest::mouseMove(layout, passLine);
    QTest::mouseClick(layout, Qt::LeftButton, {}, passLine);
    EXPECT_EQ(g.bets.BetAmount[BS(43, 2)], Money(5));

    // Resting on the bet shows its amount just above the chip spot.
    auto* popup = table->findChild<QLabel*>("picAmt");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000));  // the popup's timer, however slow the machine
    EXPECT_EQ(popup->text(), " 5 ");
    EXPECT_EQ(popup->y(), passLine.y() - 8);

    const int64_t before = SessionRollCount();
    QTest::mouseClick(layout, Qt::RightButton, {}, passLine);
    EXPECT_EQ(SessionRollCount(), before + 1);
}

// A press acts on the spot under the pointer at the press, whatever the
// last pointer move saw: after a box the table had no moves (the hover
// still on the Lay 4 spot), a click on the Pass Line bets the Pass Line;
// a click on the rail after one acts on the rail.
TEST_F(TableMouse, APressActsOnTheSpotUnderThePointerAtThePress) {
    g.bets.SelectedCheck = 2;  // the $5 check
    QWidget* layout = table->picLayout();
    QTest::mouseMove(layout, PixelOf(1, 2));  // Lay 4 hovered before the notice
    g.table.HoverArea = 1;
    const QPoint passLine = PixelOf(43, 2);
    QTest::mousePress(layout, Qt::LeftButton, {}, passLine);  // no move reaches the table first
    QTest::mouseRelease(layout, Qt::LeftButton, {}, passLine);
    EXPECT_EQ(g.bets.BetAmount[BS(43, 2)], Money(5));
    EXPECT_EQ(g.bets.BetAmount[BS(1, 2)], Money()) << "the spot hovered before is untouched";
    g.table.HoverArea = 0;  // as after the About box
    g.players.Bettor = 0;
    fp.messages.shown.clear();
    QTest::mousePress(layout, Qt::LeftButton, {}, PixelOf(43, 2));
    ASSERT_EQ(fp.messages.shown.size(), 1u) << "a bet area under the pointer is read, not nothing";
    EXPECT_EQ(fp.messages.shown[0].title, "Bettor Not Selected");
}

// The Steps window takes a click on the table only while a run waits on
// its "Next": open while the run goes on between steps, or left open after
// the run, it leaves the click to the table, which does what it does with
// no Steps window at all.
TEST_F(TableMouse, AClickActsOnTheTableUnlessARunWaitsOnTheStepsWindow) {
    QtStepDisplay steps;
    SetStepDisplayPort(&steps);
    auto* editor = new frmAutoBet(nullptr);
    editor->show();
    QApplication::processEvents();
    g.bets.SelectedCheck = 2;  // the $5 check
    QWidget* layout = table->picLayout();
    const QPoint passLine = PixelOf(43, 2);
    // What one click on the Pass Line does: the change of the bet and the
    // questions asked.
    auto click = [&] {
        const Money before = g.bets.BetAmount[BS(43, 2)];
        const size_t asked = fp.messages.shown.size();
        QTest::mouseClick(layout, Qt::LeftButton, {}, passLine);
        return std::pair{g.bets.BetAmount[BS(43, 2)] - before, fp.messages.shown.size() - asked};
    };

    struct Case { Flag running, waiting; bool stepsTakeIt; };
    const Case cases[] = {{kOff, kOff, false}, {kOn, kOff, false}, {kOff, kOn, false}, {kOn, kOn, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "running " << c.running << " waiting " << c.waiting);
        g.autobet.AutoBetRunning = c.running;
        g.autobet.StepWait = c.waiting;
        if (steps.Window()) steps.CloseStepsWindow();
        QApplication::processEvents();
        const auto alone = click();  // the table with no Steps window
        steps.ShowStepsWindow("Auto-Bet Steps (Ann)", "Action taken.");
        g.autobet.StepWait = c.waiting;
        ASSERT_TRUE(steps.Window() && steps.Window()->isVisible());
        const auto withSteps = click();
        if (c.stepsTakeIt) {
            EXPECT_EQ(withSteps, std::pair(Money(), size_t(0))) << "the click only brings the Steps window up";
        } else {
            EXPECT_EQ(withSteps, alone);
        }
        EXPECT_EQ(table->BringStepsWindowToFront(), c.stepsTakeIt);
    }
    EXPECT_EQ(g.bets.BetAmount[BS(43, 2)], Money(5 * 2 * 2)) << "both clicks bet when no script runs";
    g.autobet.AutoBetRunning = g.autobet.StepWait = kOff;
    steps.CloseStepsWindow();
    SetStepDisplayPort(nullptr);
    editor->close();
    QApplication::processEvents();
}
