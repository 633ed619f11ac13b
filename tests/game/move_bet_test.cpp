/*
 * Checks how a Come or Don't Come bet travels to its number. For a Come bet, MoveBet empties the
 * old slot, fills the amount, established amount and flat amount of the new one, and takes down
 * the seat's Place and Buy bets on that number if the seat has this switched on.
 */
#include "settle_fixture.h"

using MoveBetTest = SettleTest;

TEST_F(MoveBetTest, ComeBetGoesToItsNumber) {
    g.players.RecordEvents = g.players.RecordBetChanges = kOn;
    g.autoplay.AutoDownPlaceBets[1] = kOn;
    Bet(1, kCome, 10);
    Bet(1, kPlace6, 12);
    Bet(1, kBuy6, 20, 1);
    MoveBet(1, kCome, kCome6);
    EXPECT_EQ(Amount(1, kCome), 0);
    EXPECT_EQ(Amount(1, kCome6), 10);
    EXPECT_EQ(g.bets.EstablishedBets[size_t(BS(kCome6, 1))], 10);
    EXPECT_EQ(g.bets.ComePointFlatAmount[size_t((kCome6 - 19) * kSeats + 1)], 10);
    EXPECT_EQ(Amount(1, kPlace6), 0);
    EXPECT_EQ(Amount(1, kBuy6), 0);
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    Ann's Come bet moved to Come 6"});
    EXPECT_EQ(g.bets.BetMoveInProgress, kOff);
    EXPECT_EQ(g.dice.DisableAllSound, kOff);
}

TEST_F(MoveBetTest, DontComeAndEmptySeats) {
    g.players.RecordEvents = g.players.RecordBetChanges = kOn;
    g.autoplay.AutoDownPlaceBets[1] = kOn;
    Bet(1, kDontCome, 15);
    Bet(1, 31, 10);  // Place 4 stays up under a Don't Come point
    MoveBet(1, kDontCome, 7);
    EXPECT_EQ(Amount(1, 7), 15);
    EXPECT_EQ(g.bets.EstablishedBets[size_t(BS(7, 1))], 15);
    EXPECT_EQ(Amount(1, 31), 10);

    fp.eventsLog.lines.clear();
    // With no money on the Come bet nothing is moved and no line is logged, although recording is
    // on.
    MoveBet(2, kCome, kCome6);  // nothing on the Come bet
    EXPECT_EQ(Amount(2, kCome6), 0);
    EXPECT_TRUE(fp.eventsLog.lines.empty());
}
