#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/WorkingStates.h"
#include "settle_fixture.h"

// Whole rolls: the dice decide the bets and the resolver settles them.
class SettleRoll : public SettleTest {
protected:
    void Roll(int die1, int die2) {
        g.dice.PadRollPending = kOn;
        g.dice.PadDie1 = die1, g.dice.PadDie2 = die2;
        RollDice();
    }
    void SetUp() override {
        SettleTest::SetUp();
        g.bets.BetNeededToShoot = 0;
        g.players.Shooter = g.players.HandStarter = 1;
        g.autoplay.HandleWinningBets[1] = 2;  // same bet
    }
};

TEST_F(SettleRoll, PlaceBetWinsAndComeBetMoves) {
    g.dice.Point = 4;
    ApplyWorkingDefaults();
    Bet(1, kPlace6, 12);
    Bet(1, kCome, 10);
    Roll(2, 4);
    EXPECT_EQ(g.players.Bankroll[1], 1014);
    EXPECT_EQ(Amount(1, kPlace6), 12);
    EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, 2, kPlace6, kStatTotal), 14);
    EXPECT_EQ(Amount(1, kCome), 0);
    EXPECT_EQ(Amount(1, kCome6), 10);
    EXPECT_EQ(g.bets.EstablishedBets[size_t(BS(kCome6, 1))], 10);

    // A seven: the Come 6 and the Place 6 lose and come down.
    Roll(3, 4);
    EXPECT_EQ(g.players.Bankroll[1], 1014 - 12 - 10);
    EXPECT_EQ(Amount(1, kCome6), 0);
    EXPECT_EQ(Amount(1, kPlace6), 0);
    EXPECT_EQ(g.bets.TotalBetsUp[1], 0);
}

TEST_F(SettleRoll, ManualSeatsGetTheirDialogsInOrder) {
    g.dice.Point = 4;
    for (int s : {2, 8, 1}) {
        g.autoplay.HandleWinningBets[size_t(s)] = 0;
        Bet(s, kPlace6, 12);
    }
    Roll(3, 3);
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[0].seat, 1);
    EXPECT_EQ(dialog.shown[1].seat, 8);
    EXPECT_EQ(dialog.shown[2].seat, 2);
}

// A payoff that no amount holds, of the largest bet at the largest payoff
// the configuration takes, ends the roll with the overflow error: nothing is
// paid instead of a wrapped-round sum.
TEST_F(SettleRoll, BetsWhoseWinNoAmountHoldsStopTheRollBeforeTheDice) {
    g.dice.Point = 4;
    ApplyWorkingDefaults();
    SetPayoff(kPlace6, 1, 99999, 1);
    Bet(1, kPlace6, kMostAmount);
    g.bets.TotalBetsUp[1] = kMostAmount;
    const int64_t rolls = SessionRollCount();
    Roll(2, 4);
    EXPECT_EQ(g.dice.RollInProgress, kOff);
    EXPECT_EQ(SessionRollCount(), rolls);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().title, "Bets Too Large");
    EXPECT_EQ(g.players.Bankroll[1], 1000);
}
