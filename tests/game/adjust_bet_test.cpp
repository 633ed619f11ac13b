/*
 * Checks how a requested bet change is moved to an amount that pays its odds in whole units. The
 * routine under test works through globals: a test sets the mode, bias, limits and BetChange in g,
 * calls AutoAdjustBetForOddsPayoff, then reads back the corrected BetChange and any note added to
 * MsgText. BetChange is both input and output, so it has to be set again before a further call.
 * The table covers Place 6 from an empty text; the later tests cover odds, Hyper-Drive, text
 * already present and the Pass Line.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/AdjustBet.h"
#include "game/BetLimits.h"
#include "game/Payoffs.h"

namespace {

constexpr int kSeat = 1;

struct AdjustCase {
    const char* name;
    int bet;
    int mode;   // AutoAdjustBetAmounts
    int bias;   // 0 nearest, 1 increase, 2 decrease
    int amount; // on the bet before the change
    int change; // requested
    int min, max;
    int expected;
    const char* text;  // MsgText afterwards, starting from ""
};
// Google Test finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AdjustCase. A failing case then prints its name instead of its raw bytes.
void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.name; }


class AdjustBetTest : public ::testing::TestWithParam<AdjustCase> {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_P(AdjustBetTest, Adjusts) {
    const AdjustCase& c = GetParam();
    auto& b = g.bets;
    auto& a = g.autoplay;
    a.AutoAdjustBetAmounts[kSeat] = c.mode;
    a.PlaceBias[kSeat] = a.LayBias[kSeat] = a.DoBias[kSeat] = a.DontBias[kSeat] = c.bias;
    b.BetAmount[size_t(BS(c.bet, kSeat))] = c.amount;
    b.BetMinimum = c.min;
    b.BetMaximum = c.max;
    b.BetChange = c.change;
    AutoAdjustBetForOddsPayoff(kSeat, c.bet);
    EXPECT_EQ(b.BetChange, c.expected);
    EXPECT_EQ(g.core.MsgText, c.text);
}

// Where the limits leave room, mode 1 lands on multiples of 6 and mode 2 on multiples of 30. The
// correction looks at the bet after the change: 12 held less 5 is 7, the nearest multiple 6 is
// under the minimum 10, so all 12 come down. 999 with the increase bias would reach 1002, over the
// maximum, so it drops to 996 with a note. Between 10 and 11 no multiple fits, and the maximum 11
// is used.
INSTANTIATE_TEST_SUITE_P(Place6, AdjustBetTest, ::testing::Values(
    AdjustCase{"NearestUp", 33, 1, 0, 0, 10, 1, 1000, 12, ""},
    AdjustCase{"IncreaseUp", 33, 1, 1, 0, 7, 1, 1000, 12, ""},
    AdjustCase{"DecreaseDown", 33, 1, 2, 0, 7, 1, 1000, 6, ""},
    AdjustCase{"NearestEmptyDownWouldLeaveNothing", 33, 1, 0, 0, 5, 1, 1000, 6, ""},
    AdjustCase{"ColourNearest", 33, 2, 0, 0, 100, 1, 1000, 90, ""},
    AdjustCase{"ColourIncrease", 33, 2, 1, 0, 100, 1, 1000, 120, ""},
    AdjustCase{"AlreadyWhole", 33, 1, 0, 0, 12, 1, 1000, 12, ""},
    AdjustCase{"Removal", 33, 1, 0, 10, -10, 1, 1000, -10, ""},
    AdjustCase{"NoFit", 33, 1, 0, 0, 10, 10, 11, 11, "Unable to auto-adjust bet for proper odds payoff."},
    AdjustCase{"NoFitColour", 33, 2, 0, 0, 10, 10, 11, 11, "Unable to auto-adjust bet for proper odds payoff."},
    AdjustCase{"DecreaseBelowMinimumTakesAll", 33, 1, 0, 12, -5, 10, 1000, -12, ""},
    AdjustCase{"OverMaximumGoesDown", 33, 1, 1, 0, 999, 1, 1000, 996,
               "Maximum bet for proper odds payoff is: $996"},
    AdjustCase{"BelowMinimumGoesUp", 33, 1, 2, 0, 7, 10, 1000, 12, ""},
    AdjustCase{"MinimumAboveMaximumNeverLiftsOver", 33, 1, 0, 0, 15, 10, 8, 8,
               "Maximum bet for proper odds payoff is: $8"}),
    [](const auto& info) { return std::string(info.param.name); });

class AdjustBetMoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(AdjustBetMoreTest, OddsAtTheirMaximumUseMinorCorrection) {
    auto& b = g.bets;
    g.autoplay.AutoAdjustBetAmounts[kSeat] = 2;
    b.BetAmount[size_t(BS(21, kSeat))] = 100;  // Come 6 flat
    b.OddsAllowed68 = 2;
    MaxBetAllowed(kSeat, 27);
    ASSERT_EQ(b.BetMaximum, 250);
    // 250 is a whole multiple of the odds unit 5 already.
    b.BetMinimum = 1;
    b.BetChange = 250;
    AutoAdjustBetForOddsPayoff(kSeat, 27);
    EXPECT_EQ(b.BetChange, 250);
    // Below the maximum a whole multiple of the odds unit stays as asked.
    b.BetChange = 200;
    AutoAdjustBetForOddsPayoff(kSeat, 27);
    EXPECT_EQ(b.BetChange, 200);
}

TEST_F(AdjustBetMoreTest, HyperDriveLeavesTheTextAlone) {
    auto& b = g.bets;
    g.autoplay.AutoAdjustBetAmounts[kSeat] = 1;
    g.autoplay.HyperDriveActive = kOn;
    g.core.MsgText = "kept";
    // The same limits and request as the NoFit case: the amount still becomes 11, but in
    // Hyper-Drive the note is left out.
    b.BetMinimum = 10;
    b.BetMaximum = 11;
    b.BetChange = 10;
    AutoAdjustBetForOddsPayoff(kSeat, 33);
    EXPECT_EQ(b.BetChange, 11);
    EXPECT_EQ(g.core.MsgText, "kept");
}

TEST_F(AdjustBetMoreTest, NotesFollowEarlierTextAndPassLineKeepsItsContract) {
    auto& b = g.bets;
    g.autoplay.AutoAdjustBetAmounts[kSeat] = 1;
    g.core.MsgText = "The Maximum is near.";
    b.BetMinimum = 1;
    b.BetMaximum = 1000;
    // NearestUp makes this same request from an empty text and gets no note. Here a maximum is
    // already mentioned, and the note follows it after two carriage returns.
    b.BetChange = 10;
    AutoAdjustBetForOddsPayoff(kSeat, 33);
    EXPECT_EQ(g.core.MsgText, "The Maximum is near.\r\rMaximum bet for proper odds payoff is: $12");

    g.core.MsgText = "Minimum Place bet";
    g.autoplay.PlaceBias[kSeat] = 2;
    b.BetMinimum = 10;
    b.BetChange = 7;
    AutoAdjustBetForOddsPayoff(kSeat, 33);
    EXPECT_EQ(b.BetChange, 12);
    EXPECT_EQ(g.core.MsgText, "Minimum Place bet\r\rMinimum bet for proper odds payoff is: $12");
    b.BetMinimum = 1;
    g.autoplay.PlaceBias[kSeat] = 0;

    // Pass Line with point 6 pays through Come 6 (unit 1): nothing to adjust.
    g.core.MsgText.clear();
    g.dice.Point = 6;
    b.BetChange = 7;
    AutoAdjustBetForOddsPayoff(kSeat, 43);
    EXPECT_EQ(b.BetChange, 7);
    EXPECT_EQ(g.core.MsgText, "");
}

}  // namespace
