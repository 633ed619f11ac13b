/*
 * Plays mouse moves, presses and drops on the table layout and checks the bets, drags, help topics
 * and amount displays that result. A move tells the code which area lies under the pointer; the
 * press or drop after it acts on that remembered area, so the move has to come first. Areas are
 * then mapped to the bet that applies to the current bettor, and the outcome shows in g, in the
 * messages and in the counters of the fake window.
 */
#include <gtest/gtest.h>

#include "game/PlayerFixture.h"
#include "commands/LayoutMouse.h"
#include "table/TableView.h"

namespace {

struct FakeLayoutWindow final : LayoutWindowPort {
    int tableDrags = 0, betDrags = 0, panels = 0, drawn = 0, autoSizeUnchecked = 0;
    void BeginTableDrag() override { ++tableDrags; }
    void BeginBetDrag() override { ++betDrags; }
    void NextPropPanel() override { ++panels; }
    void DrawTable() override { ++drawn; }
    void UncheckAutoSize() override { ++autoSizeUnchecked; }
};

// A view where one picture pixel is one layout unit.
class LayoutMouse : public PlayerTest {
protected:
    FakeLayoutWindow w;
    void SetUp() override {
        PlayerTest::SetUp();
        g.table.ViewWidth = 1248;
        SetViewAngle(0);
        // Works out the scales from the width and angle set just above, so it comes last.
        UpdateViewScales();
    }
    Money Bet(int bet, int seat) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
    // The press itself is not told the area; it uses the one the move has just stored.
    void Press(int area, double x, double y, int shift = 0, int button = 1) {
        LayoutMouseMove(Color(area), x, y, w);
        LayoutMouseDown(button, shift, x, y, w);
    }
};

}  // namespace

TEST_F(LayoutMouse, NoSeatToBetFor) {
    Press(43, 130, 160);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "No Players Present");
    EXPECT_EQ(fp.messages.shown[0].text,
              "If you'd like to make a bet, please click an\ropen position on the rail to add a player.");
    EXPECT_EQ(fp.messages.shown[0].style, 513);
    EXPECT_EQ(fp.messages.shown[0].help, 130);
    // A player is now seated but nobody is chosen to bet, which has a message of its own.
    Seat(2, "Ann");
    g.players.Bettor = 0;
    fp.messages.shown.clear();
    Press(43, 130, 160);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Bettor Not Selected");
}

TEST_F(LayoutMouse, ChecksGoOnAndComeDown) {
    Seat(2, "Ann");
    g.players.Bettor = 2;
    g.bets.SelectedCheck = 2;                // the $5 check
    Press(43, 130, 160);
    EXPECT_EQ(Bet(43, 2), Money(5));
    Press(43, 130, 160);
    EXPECT_EQ(Bet(43, 2), Money(10));
    Press(49, 700, 300);                     // the far end of the table is out of reach
    EXPECT_EQ(Bet(49, 2), Money());
    Press(49, 600, 300);                     // the middle band is not
    EXPECT_EQ(Bet(49, 2), Money(5));
    Press(49, 600, 300, 2);                  // Ctrl: one check down
    EXPECT_EQ(Bet(49, 2), Money());
    // Two checks make a bet of 10, so coming down to nothing shows that Shift takes the whole bet,
    // where Ctrl would leave 5.
    Press(49, 600, 300);
    Press(49, 600, 300);
    Press(49, 600, 300, 1);                  // Shift: the whole bet
    EXPECT_EQ(Bet(49, 2), Money());
}

TEST_F(LayoutMouse, AreasRemapByTheSeatsBets) {
    Seat(2, "Ann");
    g.players.Bettor = 2;
    // White, the colour of no area, maps to 0.
    EXPECT_EQ(RemapArea(0xFFFFFF), 0);
    EXPECT_EQ(RemapArea(15), 9);             // Don't Come Odds without the bet: Don't Come 6
    g.bets.BetAmount[BS(9, 2)] = 10;
    EXPECT_EQ(RemapArea(15), 15);
    EXPECT_EQ(RemapArea(33), 33);
    g.bets.BetAmount[BS(39, 2)] = 30;
    EXPECT_EQ(RemapArea(33), 39);            // Place 6 reads Buy 6 while there is one
    // The flat bet alone changes nothing; once a point is set, the same area stands for the odds,
    // 47.
    g.bets.BetAmount[BS(46, 2)] = 10;
    EXPECT_EQ(RemapArea(46), 46);
    g.dice.Point = 6;
    EXPECT_EQ(RemapArea(46), 47);
    // The thousands are the seat: 2013 belongs to seat 2, the bettor, and is mapped, while 3013 is
    // left as it is.
    EXPECT_EQ(RemapArea(2013), 103);         // own checkstack slot 3
    EXPECT_EQ(RemapArea(3013), 3013);        // another seat's
}

TEST_F(LayoutMouse, HelpTopicsUnderThePointer) {
    LayoutMouseMove(43, 130, 160, w);
    EXPECT_EQ(g.table.TableHelpContext, 43);
    LayoutMouseMove(2001, 130, 160, w);
    EXPECT_EQ(g.table.TableHelpContext, 996);
    // Two centres as x and y pairs. The pointer is 10 and 5 away from the first, near enough for
    // the puck's topic to win over the bet below it.
    g.table.PuckCentres = {300, 300, 900, 300};
    LayoutMouseMove(43, 310, 305, w);
    EXPECT_EQ(g.table.TableHelpContext, 95);
    g.table.Die1X = 500; g.table.Die1Y = 100; g.table.Die2X = 540; g.table.Die2Y = 100;
    LayoutMouseMove(43, 505, 95, w);
    EXPECT_EQ(g.table.TableHelpContext, 205);
    // Over the dice no bet area is remembered either, although the colour passed in was that of
    // 43.
    EXPECT_EQ(g.table.HoverArea, 0);
}

TEST_F(LayoutMouse, DraggingTheTableAndABet) {
    g.table.ViewOriginX = 10;
    Press(996, 100, 100);
    EXPECT_EQ(w.tableDrags, 1);
    LayoutDragDrop(140, 100, w);
    // The pointer moved 40 to the right at one pixel per unit, so the origin goes from 10 to 50.
    EXPECT_EQ(g.table.ViewOriginX, 50);
    EXPECT_EQ(g.table.AutoSizeChecked, kOff);
    EXPECT_EQ(w.autoSizeUnchecked, 1);
    EXPECT_EQ(w.drawn, 1);

    g.table.ViewOriginX = 0;
    Seat(6, "Bo");
    g.players.Bettor = 6;
    g.bets.SelectedCheck = 2;
    Press(49, 600, 300);
    Press(49, 600, 300, 4);                  // Alt: the bet comes down and is carried
    EXPECT_EQ(Bet(49, 6), Money());
    EXPECT_EQ(w.betDrags, 1);
    // The drop goes to the area of the latest move, so the pointer has to reach 58 before the
    // release.
    LayoutMouseMove(58, 620, 250, w);
    LayoutDragDrop(620, 250, w);
    EXPECT_EQ(Bet(58, 6), Money(5));
    // The carried amount is used up by the drop and cannot be placed twice.
    EXPECT_EQ(g.table.DraggedBetAmount, Money());
}

TEST_F(LayoutMouse, ClickModesAreOneShot) {
    Seat(1, "Ann");
    g.players.Bettor = 1;
    g.bets.SelectedCheck = 2;
    Press(49, 300, 300);
    g.table.LayoutClickMode = 4;             // remove a bet
    Press(49, 300, 300);
    EXPECT_EQ(Bet(49, 1), Money());
    // Back to 0 after one click, so the next press on the layout bets as usual.
    EXPECT_EQ(g.table.LayoutClickMode, 0);
    Press(999, 300, 300);
    EXPECT_EQ(w.panels, 1);
}

TEST_F(LayoutMouse, AmountPopupTexts) {
    const int s = 3;
    auto set = [&](int bet, Money v) { g.bets.BetAmount[size_t(BS(bet, s))] = v; };
    set(43, 10);
    EXPECT_EQ(AmountPopupText(s, 43), "10");
    set(21, 10);
    EXPECT_EQ(AmountPopupText(s, 21), "Flat 10");
    set(27, 20);
    EXPECT_EQ(AmountPopupText(s, 21), "Flat 10  Odds 20");
    // Asking for the odds gives the same text as asking for the flat bet.
    EXPECT_EQ(AmountPopupText(s, 27), "Flat 10  Odds 20");
    set(46, 50);
    set(47, 30);
    EXPECT_EQ(AmountPopupText(s, 47), "Flat 50  Odds 30");
    set(37, 25);
    // The vig table has nine entries per row, so row 0 and seat 3 give index 3. A raw 12500 reads
    // as 1.25, which makes 10000 raw units one dollar.
    g.bets.BuyVigUpFront[size_t(0 * 9 + s)] = Money::FromRaw(12500);
    EXPECT_EQ(AmountPopupText(s, 37), "25  vig 1.25");
    set(6, 40);
    // Row 5 and seat 3 give index 5 * 9 + 3 = 48.
    g.bets.LayVigUpFront[size_t(5 * 9 + s)] = 2;
    EXPECT_EQ(AmountPopupText(s, 6), "40  vig 2");
    set(49, Money::FromRaw(25000));
    // A bet with cents shows two decimals, and one below a dollar has no leading zero: raw 25000
    // is 2.50 and raw 5000 is .50.
    EXPECT_EQ(AmountPopupText(s, 49), "2.50");
    set(49, Money::FromRaw(5000));
    EXPECT_EQ(AmountPopupText(s, 49), ".50");
    set(101, Money::FromRaw(125000));
    // Area 101 does not pad its decimals: raw 125000 is 12.5.
    EXPECT_EQ(AmountPopupText(s, 101), "12.5");
    // No amount on the bet gives an empty text, not a zero.
    EXPECT_EQ(AmountPopupText(s, 58), "");
}

TEST_F(LayoutMouse, EntryBoxFollowsTheBetInPlay) {
    Seat(2, "Ann");
    g.players.Bettor = 2;
    g.table.EnterBetTag = 33;
    g.bets.BetAmount[BS(39, 2)] = 30;
    PositionBetEntryBox(50);
    EXPECT_EQ(g.table.EnterBetTag, 39);
    EXPECT_EQ(g.table.EnterBetText, "30");
    g.bets.BetAmount[BS(39, 2)] = 0;
    PositionBetEntryBox(50);
    // With the buy bet gone the box returns to 33, so the change to 39 is not final.
    EXPECT_EQ(g.table.EnterBetTag, 33);
    EXPECT_EQ(g.table.EnterBetText, "0");
    // The box is centred on the chip spot: half of the 50 passed in is 25.
    EXPECT_EQ(g.table.EnterBetLeft, g.table.ChipSpotX[BS(33, 2)] - 25);
    EXPECT_EQ(g.table.EnterBetTop, g.table.ChipSpotY[BS(33, 2)] - 11);
    EXPECT_EQ(EntryBoxDecimals(), 2);
    EXPECT_EQ(EntryBoxAllowsMinus(), kOff);
    g.table.EnterBetTag = 103;
    // A check stack slot takes four decimals and a minus sign, where a bet takes two decimals and
    // no minus.
    EXPECT_EQ(EntryBoxDecimals(), 4);
    EXPECT_EQ(EntryBoxAllowsMinus(), kOn);
}

TEST_F(LayoutMouse, StatusBoxPressTakesTheSlotAlong) {
    Seat(2, "Ann");
    Seat(6, "Bo");
    g.players.Bettor = 2;
    // The box is open on slot 3 of seat 2; after the press it has to show slot 3 of seat 6, which
    // is 117.
    g.table.EnterBetTag = g.players.CheckStackSlots[3][2];
    g.players.CheckStackSlots[3][6] = 117;
    StatusBoxPress(6);
    EXPECT_EQ(g.players.Bettor, 6);
    EXPECT_EQ(g.table.EnterBetTag, 117);
    StatusBoxPress(5);                        // an empty seat changes nothing
    EXPECT_EQ(g.players.Bettor, 6);
}

TEST_F(LayoutMouse, AmountPopupShowsOnTheSecondTickOnTheBet) {
    Seat(2, "Ann");
    g.players.Bettor = 2;
    g.bets.BetAmount[BS(43, 2)] = 10;
    LayoutMouseMove(43, 130, 160, w);
    // The first tick after a move only notes the area, so a pointer passing over a bet shows
    // nothing.
    EXPECT_FALSE(AmountPopupTick().shown);   // settles on the area
    AmountPopupView v = AmountPopupTick();
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.text, "10");
    EXPECT_EQ(v.px, g.table.ChipSpotX[BS(43, 2)]);
    LayoutMouseMove(49, 300, 300, w);          // another area hides it at once
    EXPECT_FALSE(AmountPopupTick().shown);
    g.table.EnterBetVisible = kOn;             // the entry box on the same bet shows it already
    g.table.EnterBetTag = 43;
    LayoutMouseMove(43, 130, 160, w);
    // This tick settles on the area, so the next one would show the amount if the entry box were
    // not there.
    AmountPopupTick();
    EXPECT_FALSE(AmountPopupTick().shown);
}
