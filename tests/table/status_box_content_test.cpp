/*
 * Checks the words, amounts and red marks worked out for the players' status boxes. Tests write
 * names, bankrolls and bets straight into the global state, then call StatusBoxContents and read
 * the entry of a seat. Amounts and colours come from that state at each call, so a box fetched
 * earlier doesn't change.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/StatusBoxContent.h"

class StatusBoxContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.bets.Denominations = {0, 1, 5, 25, 100, 500};
    }
    // The name is what makes a seat count as taken; a seat without one comes back as not seated.
    void Sit(int s, Money bankroll, Money invested) {
        g.players.PlayerNames[size_t(s)] = "P" + std::to_string(s);
        g.players.Bankroll[size_t(s)] = bankroll;
        g.players.InvestedBankroll[size_t(s)] = invested;
    }
};

TEST_F(StatusBoxContentTest, WonLostEvenAndTheirColours) {
    const struct { Money bankroll, invested; const char* label; const char* amount; bool red; } cases[] = {
        {150, 200, "Lost:  ", "50", true}, {250, 200, "Won:  ", "50", false}, {200, 200, "Even:  ", "0", false},
        {12000, 200, "Won:  ", "11,800", false},
    };
    for (const auto& c : cases) {
        Sit(1, c.bankroll, c.invested);
        auto b = StatusBoxContents()[1];
        EXPECT_EQ(b.result.label, c.label);
        EXPECT_EQ(b.result.amount, c.amount);
        EXPECT_EQ(b.result.red, c.red);
    }
}

TEST_F(StatusBoxContentTest, BetCountAndNegativeRail) {
    Sit(2, 20, 20);
    auto b = StatusBoxContents()[2];
    EXPECT_EQ(b.bets.label, "0 Bets:  ");
    EXPECT_EQ(b.bets.amount, "0");
    EXPECT_EQ(b.rail.label, "Rail:  ");
    g.bets.BetAmount[BS(43, 2)] = 10;
    g.bets.TotalBetsUp[2] = 10;
    EXPECT_EQ(StatusBoxContents()[2].bets.label, "1 Bet:  ");
    g.bets.BetAmount[BS(33, 2)] = 30;
    // Bets are counted from the separate amounts, but the rail uses this total, so both must be
    // kept in step: 20 - 40 = -20.
    g.bets.TotalBetsUp[2] = 40;
    b = StatusBoxContents()[2];
    EXPECT_EQ(b.bets.label, "2 Bets:  ");
    EXPECT_EQ(b.rail.amount, "-20");
    EXPECT_TRUE(b.rail.red);
    EXPECT_FALSE(b.bets.red);
}

TEST_F(StatusBoxContentTest, TwoDecimalsFromTheFirstFractionalSeatOn) {
    Sit(1, 100, 100);
    Sit(2, 100, 100);
    // Raw 105000 is 10.50, the first fraction met in seat order. Seats 1 and 2 stay whole, while
    // seat 5 gets "7.00" because it comes later.
    Sit(3, Money::FromRaw(105000), 10);
    Sit(5, 7, 7);
    auto b = StatusBoxContents();
    EXPECT_EQ(b[1].bankroll.amount, "100");
    EXPECT_EQ(b[2].bankroll.amount, "100");
    EXPECT_EQ(b[3].bankroll.amount, "10.50");
    EXPECT_EQ(b[5].bankroll.amount, "7.00");
    EXPECT_FALSE(b[4].seated);
    // A chip of 0.25 switches decimals on for all seats, even those before the fractional
    // bankroll.
    g.bets.Denominations[1] = Money::FromRaw(2500);
    EXPECT_EQ(StatusBoxContents()[1].bankroll.amount, "100.00");
}
