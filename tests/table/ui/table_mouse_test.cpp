#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"
#include "table/LayoutShapes.h"
#include "table/LayoutMouse.h"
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
