/*
 * Checks the payoff tables held in the global g.bets and the amounts worked out from them. The
 * defaults are read back first; later tests change the point, the denominations or single entries,
 * call the function that derives the line odds, payoff units or press unit, and look at the result
 * in g.bets. The last tests cover the rounding helpers, ending with a comparison against 128-bit
 * division. Since the tests work on global state, the fixture restores the default settings before
 * each one.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Payoffs.h"

namespace {

Money M(const char* s) { return Money::FromDouble(std::stod(s)); }

class PayoffsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    // A reference to the live entry, so each call sees what the latest recomputation left there.
    static const PayoffEntry& P(int bet) { return g.bets.Payoffs[size_t(bet)]; }
};

TEST_F(PayoffsTest, DefaultTables) {
    // Each row reads as amount to base: bet 33 at 7 to 6 returns 35 on 30. The line odds, 44 and
    // 47, stand at 1 to 1 here and take other values once a point is set.
    const struct { int bet; int amount, base; } cases[] = {
        {1, 1, 2}, {3, 5, 6}, {5, 2, 3}, {7, 1, 1}, {13, 1, 2}, {16, 5, 6}, {19, 1, 1},
        {25, 2, 1}, {27, 6, 5}, {29, 3, 2}, {31, 9, 5}, {33, 7, 6}, {35, 7, 5}, {37, 2, 1},
        {40, 6, 5}, {43, 1, 1}, {44, 1, 1}, {47, 1, 1}, {49, 1, 1}, {52, 7, 1}, {53, 9, 1},
        {56, 30, 1}, {57, 15, 1}, {58, 4, 1}, {61, 7, 1}, {62, 1, 2}, {63, 1, 4}, {64, 1, 5},
        {65, 1, 1}, {67, 15, 1}, {71, 30, 1}, {76, 30, 1}, {79, 15, 1}, {80, 30, 1}, {83, 30, 1},
        {84, 34, 1}, {86, 175, 1}, {87, 1, 1}, {88, 7, 1}, {91, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(P(c.bet).Amount, Money(c.amount)) << c.bet;
        EXPECT_EQ(P(c.bet).Base, Money(c.base)) << c.bet;
        EXPECT_EQ(P(c.bet).Form, Money(-1)) << c.bet;
    }
    const auto& b = g.bets;
    EXPECT_EQ(b.SevenPoint7Payoffs[1].Amount, 2);
    EXPECT_EQ(b.SevenPoint7Payoffs[2].Amount, 3);
    const int midway[] = {0, 2, 1, 1, 1, 2};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.MidwayPayoffs[size_t(i)].Amount, midway[i]) << i;
    // Indexed by points made, so index 0 is a real entry here, unlike in the midway and
    // denomination arrays. Below four points the entry is a loss of the bet.
    const int fire[] = {-1, -1, -1, -1, 24, 249, 999};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(b.FirePayoffs[size_t(i)].Amount, fire[i]) << i;
    // Entries run by total and then by smaller die: 1 is 1-1 and 21 is 6-6, which pay double.
    // Entries 5 to 15 are the totals 5 to 8, which lose; the rest pay even money.
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(b.FieldPayoffs[size_t(i)].Amount, i == 1 || i == 21 ? 2 : (i >= 5 && i <= 15 ? -1 : 1)) << i;
    const int denoms[] = {0, 1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.Denominations[size_t(i)], denoms[i]);
}

TEST_F(PayoffsTest, LineOddsFollowThePoint) {
    // The units come with the payoffs, as the whole-payoff adjustment of
    // the odds reads them.
    const struct { int point; int comeA, comeB, dontA, dontB, comeUnit, dontUnit; } cases[] = {
        {6, 6, 5, 5, 6, 5, 6}, {8, 6, 5, 5, 6, 5, 6}, {4, 2, 1, 1, 2, 1, 2}, {10, 2, 1, 1, 2, 1, 2},
        {5, 3, 2, 2, 3, 2, 3}, {9, 3, 2, 2, 3, 2, 3},
    };
    for (const auto& c : cases) {
        // The point has to be in place before the call, which picks the odds by it.
        g.dice.Point = c.point;
        SetLineOddsPayoffs();
        EXPECT_EQ(P(44).Amount, c.comeA) << c.point;
        EXPECT_EQ(P(44).Base, c.comeB) << c.point;
        EXPECT_EQ(P(47).Amount, c.dontA) << c.point;
        EXPECT_EQ(P(47).Base, c.dontB) << c.point;
        EXPECT_EQ(P(44).Unit, c.comeUnit) << c.point;
        EXPECT_EQ(P(47).Unit, c.dontUnit) << c.point;
    }
    // Restoring with a point on copies again.
    g.dice.Point = 6;
    RestoreDefaultPayoffs();
    // The loop ended on point 9, which left 3 to 2 and 2 to 3. Finding 6 in both places shows that
    // the entries were copied anew for point 6.
    EXPECT_EQ(P(44).Amount, 6);
    EXPECT_EQ(P(47).Base, 6);
}

TEST_F(PayoffsTest, UnitsWithDefaultTables) {
    // With a smallest check of 1, the unit is the smallest bet that pays whole checks. Bet 31 at 9
    // to 5 needs 5, while bet 37 at 2 to 1 needs only 1.
    const struct { int bet; int unit; } cases[] = {
        {1, 2}, {6, 2}, {13, 2}, {18, 2}, {62, 2}, {2, 3}, {5, 3}, {14, 3}, {17, 3},
        {3, 6}, {4, 6}, {15, 6}, {16, 6}, {33, 6}, {34, 6}, {26, 2}, {29, 2}, {38, 2}, {41, 2},
        {27, 5}, {28, 5}, {39, 5}, {40, 5}, {31, 5}, {32, 5}, {35, 5}, {36, 5}, {64, 5}, {63, 4},
        {43, 1}, {45, 1}, {49, 1}, {53, 1}, {91, 1}, {25, 1}, {37, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(P(c.bet).Unit, c.unit) << c.bet;
}

TEST_F(PayoffsTest, UnitsScaleWithTheSmallestCheckAndSurviveOddEntries) {
    g.bets.Denominations[1] = 5;
    g.bets.Payoffs[52].Amount = 0;   // returns the bet
    g.bets.Payoffs[53].Base = 0;     // no stake: one check rather than a division by zero
    // Steps no amount can hold, as only a damaged game file brings: one check.
    g.bets.Payoffs[54] = {Money(), Money(1), Money(), Money::FromRaw(INT64_MAX)};
    g.bets.Payoffs[55] = {Money(), Money(1), Money(), Money::Min()};
    ComputePayoffUnits();
    // The default units grow with the check of 5: bet 33 goes from 6 to 30 and bet 1 from 2 to 10.
    const struct { int bet; int unit; } cases[] = {{33, 30}, {1, 10}, {62, 10}, {43, 5}, {52, 5}, {53, 5}, {91, 5},
                                                   {54, 5}, {55, 5}};
    for (const auto& c : cases) EXPECT_EQ(P(c.bet).Unit, c.unit) << c.bet;
}

TEST_F(PayoffsTest, PressUnit) {
    // The candidates are the bet's unit times each denomination. The expected press is the largest
    // one that is below the amount and divides it, or else the smallest: bet 33 has 6, 30, 150 and
    // so on, so 60 gives 30, 30 gives 6, and 6 stays at 6.
    const struct { int bet; int amount; int press; } cases[] = {
        {43, 25, 5}, {43, 5, 1}, {33, 60, 30}, {33, 30, 6}, {33, 6, 6}, {43, 1000, 500}, {43, 0, 1},
    };
    for (const auto& c : cases) {
        g.bets.BetAmount[size_t(BS(c.bet, 3))] = c.amount;
        // The seat comes first here, while BS takes the bet first.
        ComputePressUnit(3, c.bet);
        EXPECT_EQ(g.bets.PressUnit, c.press) << c.bet << " " << c.amount;
    }
}

// The press unit follows each write of the denominations and of the bet's
// unit, and the line odds' units as the point moves (the play's own writes
// of their entries, which are no settings).
TEST_F(PayoffsTest, PressUnitFollowsTheSettingsAndThePoint) {
    auto& b = g.bets;
    const auto press = [&](int bet, int amount) {
        b.BetAmount[size_t(BS(bet, 3))] = amount;
        ComputePressUnit(3, bet);
        return b.PressUnit;
    };
    // Asking once before anything changes means that a result kept from this call would show up as
    // wrong below.
    EXPECT_EQ(press(33, 60), 30);
    b.Denominations[2] = 10;  // 6, 60, 150, 600, 3000: none below 60 divides it
    EXPECT_EQ(press(33, 60), 6);
    b.Payoffs[33].Unit = 2;   // 2, 20, 50, 200, 1000
    EXPECT_EQ(press(33, 60), 20);
    // The second denomination is still 10. For 30 at point 4 the steps are 1, 10, 25, so 10 is the
    // largest that divides it; at point 5 they are 2, 20, 50, which leaves 2. Point 4 comes again
    // at the end to show that going back works too.
    const struct { int point; int press; } odds[] = {{4, 10}, {5, 2}, {6, 5}, {4, 10}};  // units 1, 2, 5
    for (const auto& c : odds) {
        g.dice.Point = c.point;
        SetLineOddsPayoffs();
        EXPECT_EQ(press(44, 30), c.press) << c.point;
    }
}

TEST_F(PayoffsTest, RoundUpToUnit) {
    // Up to half a unit gives 0 and anything more goes up to the next multiple, so 2.5 gives 0,
    // 2.6 gives 5 and 11 gives 15. Negative amounts and a unit of 0 give 0.
    const struct { const char* amount; int unit; int result; } cases[] = {
        {"7", 5, 10}, {"2.5", 5, 0}, {"2.6", 5, 5}, {"10", 5, 10}, {"-3", 5, 0}, {"0", 5, 0}, {"11", 5, 15},
        {"3", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundUpToUnit(M(c.amount), c.unit), c.result) << c.amount;
}

TEST_F(PayoffsTest, ExactMoneySteps) {
    EXPECT_EQ(RoundDownToChecks(M("9.9999")), 9);
    // Rounding goes down, not towards zero, so a small loss becomes a whole check.
    EXPECT_EQ(RoundDownToChecks(M("-0.5")), -1);
    g.bets.Denominations[1] = 5;
    EXPECT_EQ(RoundDownToChecks(14), 10);
    // 3000 times 1 over 7 is about 428.57, which holds 85 checks of 5, or 425.
    EXPECT_EQ(ChecksIn(3000, 1, 7), 425);
}

// Whole checks, whole steps and whole multiples at the edges of 64 bits,
// against division done wholly in 128 bits.
TEST_F(PayoffsTest, WholeChecksMatchWideArithmeticAtTheEdges) {
    // C++ division cuts towards zero, so one is taken off when a negative quotient leaves a
    // remainder. The divisor is made positive first so that the sign of n alone decides; in 128
    // bits, negating INT64_MIN is no problem.
    const auto floorDiv = [](__int128 n, __int128 d) {
        if (d < 0) n = -n, d = -d;
        return n / d - (n % d != 0 && n < 0 ? 1 : 0);
    };
    const auto fits = [](__int128 v) { return v >= INT64_MIN && v <= INT64_MAX; };
    // 3037000499 is the largest number whose square fits in 64 bits, and 3037000500 the first
    // whose square does not. No value is 0, as each also serves as a divisor.
    const int64_t values[] = {1, -1, 2, -3, 7, 10000, -10000, 50000, 3037000499, 3037000500, -3037000500,
                              int64_t(1) << 62, INT64_MAX, INT64_MAX - 1, INT64_MIN, INT64_MIN + 1};
    const int64_t checks[] = {1, 3, 10000, 50000, 3037000500, INT64_MAX};
    for (int64_t check : checks) {
        g.bets.Denominations[1] = Money::FromRaw(check);
        for (int64_t x : values)
            for (int64_t step : values) {
                // Widening x matters: INT64_MIN % -1 in 64 bits is undefined.
                ASSERT_EQ(IsWholeMultiple(Money::FromRaw(x), Money::FromRaw(step)), __int128(x) % step == 0) << x << " " << step;
                const __int128 times = floorDiv(x, step);
                // Quotients that 64 bits cannot hold, such as INT64_MIN by -1, are left out, as
                // there is no result to compare.
                if (fits(times)) {
                    ASSERT_EQ(WholeTimes(Money::FromRaw(x), Money::FromRaw(step)), int64_t(times)) << x << " " << step;
                }
                for (int64_t den : values) {
                    // The number of whole checks is floored first and then multiplied back. With x
                    // 10000, step 7, den 2 and check 10000, 70000 over 20000 gives 3 checks, or
                    // 30000.
                    const __int128 checksIn = floorDiv(__int128(x) * step, __int128(den) * check) * check;
                    if (fits(checksIn)) {
                        ASSERT_EQ(ChecksIn(Money::FromRaw(x), Money::FromRaw(step), Money::FromRaw(den)).Raw(), int64_t(checksIn))
                            << x << " * " << step << " / " << den << " in " << check;
                    }
                }
            }
    }
}

}  // namespace
