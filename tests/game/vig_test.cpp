/*
 * Checks the vig on buy and lay bets across rates, rounding modes and check sizes. Each case goes
 * through the Vig helper, which sets the rounding and reads back the result that the computing
 * call leaves in g.bets.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Vig.h"

namespace {

struct VigCase {
    int bet;
    int amount;
    int rounding;  // 0 normally, 1 down, 2 up
    const char* vig;
};

class VigTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    static Money Vig(int bet, Money amount, int rounding) {
        g.bets.RoundBuyVig = g.bets.RoundLayVig = rounding;
        // Bets from 37 up take the buy path and lower ones the lay path, so bets of neither kind
        // also run through one of them and must cost 0.
        if (bet >= 37) { ComputeBuyVig(bet, amount); return g.bets.LastBuyVig; }
        ComputeLayVig(bet, amount);
        return g.bets.LastLayVig;
    }
};

TEST_F(VigTest, FivePercentWithOneDollarChecks) {
    const VigCase cases[] = {
        {37, 20, 0, "1"}, {37, 25, 0, "1"}, {37, 25, 2, "2"}, {42, 10, 0, "1"}, {39, 30, 0, "1"},
        {39, 30, 2, "2"}, {39, 30, 1, "1"}, {37, 60, 1, "3"}, {37, 0, 0, "0"},
        {1, 40, 0, "1"}, {3, 30, 0, "1"}, {6, 20, 0, "1"}, {5, 75, 0, "2"}, {5, 75, 2, "3"}, {1, 0, 0, "0"},
        {43, 100, 0, "0"}, {31, 100, 0, "0"}, {7, 100, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vig(c.bet, c.amount, c.rounding), Money::FromDouble(std::stod(c.vig)))
            << c.bet << " " << c.amount << " r" << c.rounding;
}

TEST_F(VigTest, RateOfZeroAndLargerSmallestCheck) {
    g.bets.BuyVigPct = 0;
    EXPECT_EQ(Vig(37, 1000, 0), 0);
    g.bets.BuyVigPct = Money::FromRaw(500);
    g.bets.Denominations[1] = 5;
    // 5 % of 50 is 2.5, less than one $5 check, yet a whole check is charged.
    EXPECT_EQ(Vig(37, 100, 0), 5);
    EXPECT_EQ(Vig(37, 50, 0), 5);
    EXPECT_EQ(Vig(37, 150, 0), 5);   // 7.5 is one and a half checks: rounds down
    EXPECT_EQ(Vig(37, 150, 2), 10);
}

TEST_F(VigTest, LayThatWouldLoseCostsNoVig) {
    g.bets.Payoffs[2].Amount = -1;
    EXPECT_EQ(Vig(2, 50, 0), 0);
}

}  // namespace
