#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Payoffs.h"
#include "game/Payout.h"
#include "game/Vig.h"

namespace {

Money M(const char* s) { return Money::FromDouble(std::stod(s)); }

struct PayCase {
    const char* name;
    int bet;
    int outcome;
    int amount;
    int die1, die2;
    int pointBefore;
    const char* exact;
    const char* net;
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }


class PayoutTest : public ::testing::TestWithParam<PayCase> {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_P(PayoutTest, Pays) {
    const PayCase& c = GetParam();
    g.dice.Die1 = c.die1;
    g.dice.Die2 = c.die2;
    g.dice.DiceTotal = c.die1 + c.die2;
    g.dice.PointBeforeRoll = c.pointBefore;
    g.dice.FirePointCount = c.pointBefore;  // Fire cases use this column for points made
    ComputePayoff(4, c.bet, c.outcome, c.amount);
    EXPECT_EQ(g.bets.ExactPayoff, M(c.exact));
    EXPECT_EQ(g.bets.NetPayoff, M(c.net));
}

INSTANTIATE_TEST_SUITE_P(DefaultTables, PayoutTest, ::testing::Values(
    PayCase{"Place6For30", 33, 1, 30, 3, 3, 0, "35", "35"},
    PayCase{"Place6For10", 33, 1, 10, 3, 3, 0, "11.6667", "11"},
    PayCase{"Place6Loses", 33, 0, 10, 3, 4, 0, "-10", "-10"},
    PayCase{"CandEOnEleven", 62, 1, 10, 5, 6, 0, "70", "70"},
    PayCase{"CandEOnTwo", 62, 1, 10, 1, 1, 0, "30", "30"},
    PayCase{"HornOnTwelve", 63, 1, 20, 6, 6, 0, "135", "135"},
    PayCase{"HornOnThree", 63, 1, 20, 1, 2, 0, "60", "60"},
    PayCase{"WorldOnSeven", 64, 1, 10, 3, 4, 0, "0", "0"},
    PayCase{"WorldOnTwo", 64, 1, 10, 1, 1, 0, "52", "52"},
    PayCase{"PassLineOnPoint", 43, 1, 10, 3, 3, 6, "10", "10"},
    PayCase{"PassLineComeOut", 43, 1, 10, 3, 4, 0, "10", "10"},
    PayCase{"PassLineOdds", 44, 2, 25, 3, 3, 6, "30", "30"},
    PayCase{"DontPassOdds", 47, 2, 30, 3, 4, 6, "25", "25"},
    PayCase{"DontPassOddsOnFour", 47, 2, 30, 3, 4, 4, "15", "15"},
    PayCase{"FieldTwo", 49, 1, 10, 1, 1, 0, "20", "20"},
    PayCase{"FieldEleven", 49, 1, 10, 5, 6, 0, "10", "10"},
    PayCase{"FieldSevenLoses", 49, 0, 10, 3, 4, 0, "-10", "-10"},
    PayCase{"MidwayHardSix", 90, 1, 10, 3, 3, 0, "20", "20"},
    PayCase{"MidwayEasySix", 90, 1, 10, 2, 4, 0, "10", "10"},
    PayCase{"SevenPoint7ComeOut", 89, 1, 10, 3, 4, 0, "20", "20"},
    PayCase{"SevenPoint7AfterPoint", 89, 2, 10, 3, 4, 0, "30", "30"},
    PayCase{"FireFourPoints", 91, 1, 5, 3, 4, 4, "120", "120"},
    PayCase{"FireSixPoints", 91, 1, 5, 3, 4, 6, "4995", "4995"},
    PayCase{"FireTwoPointsLoses", 91, 1, 5, 3, 4, 2, "-5", "-5"},
    PayCase{"Hard6", 53, 1, 5, 3, 3, 0, "45", "45"},
    // Wins that no other entry pays go through the bet's own entry.
    PayCase{"MidwayOffItsTotals", 90, 1, 10, 4, 5, 0, "10", "10"},
    PayCase{"PassLineOddsWithoutAPoint", 44, 2, 10, 3, 4, 0, "10", "10"},
    PayCase{"FieldDiceUnread", 49, 1, 10, 0, 0, 0, "10", "10"},
    PayCase{"FieldDiceUnreadLoses", 49, 0, 10, 0, 0, 0, "-10", "-10"}),
    [](const auto& info) { return std::string(info.param.name); });

class PayoutVigTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(PayoutVigTest, BuyAndLayTakeTheKeptVig) {
    const struct { int bet; int outcome; int amount; bool allBets; int exact; } cases[] = {
        {37, 1, 20, true, 39}, {37, 0, 20, true, -21}, {37, 0, 20, false, -20}, {37, 1, 20, false, 39},
        {1, 1, 40, true, 19}, {1, 0, 40, true, -41}, {1, 0, 40, false, -40},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.BuyVigAllBets = g.bets.LayVigAllBets = ToFlag(c.allBets);
        g.bets.BuyVigUpFront[BuyVigIndex(37, 4)] = 1;
        g.bets.LayVigUpFront[LayVigIndex(1, 4)] = 1;
        ComputePayoff(4, c.bet, c.outcome, c.amount);
        EXPECT_EQ(g.bets.ExactPayoff, c.exact) << c.bet << " " << c.outcome << " " << c.allBets;
    }
}

TEST_F(PayoutVigTest, WorkingEntryAndRoundingToChecks) {
    g.dice.Die1 = 5; g.dice.Die2 = 6; g.dice.DiceTotal = 11;
    ComputePayoff(1, 62, 1, 10);
    EXPECT_EQ(g.bets.Payoffs[0].Amount, 15);   // the Eleven part paid
    ComputePayoff(1, 33, 0, 10);
    EXPECT_EQ(g.bets.Payoffs[0].Amount, -1);
    EXPECT_EQ(g.bets.Payoffs[0].Base, 1);
    g.bets.Denominations[1] = 5;
    ComputePayoff(1, 33, 1, 12);
    EXPECT_EQ(g.bets.ExactPayoff, 14);
    EXPECT_EQ(g.bets.NetPayoff, 10);
    g.bets.FieldPayoffs[12].Amount = M("-1.5");  // a loss beyond the bet takes the bet
    g.dice.Die1 = 3; g.dice.Die2 = 4; g.dice.DiceTotal = 7;
    ComputePayoff(1, 49, 0, 3);
    EXPECT_EQ(g.bets.ExactPayoff, M("-4.5"));
    EXPECT_EQ(g.bets.NetPayoff, -3);
}

// A loss that is not whole smallest checks grows to the next whole check,
// but never past the bet and the vig it keeps on the table.
TEST_F(PayoutVigTest, ALossNeverTakesMoreThanTheBetAndItsVig) {
    const struct { const char* name; int bet; int amount; int fieldAmount, fieldBase; bool allBets; int exact, net; } cases[] = {
        {"Place6Loses12", 33, 12, 0, 0, true, -12, -12},
        {"FieldLosesHalfOf12", 49, 12, -1, 2, true, -6, -10},
        {"Lay4Loses40WithItsVig", 1, 40, 0, 0, true, -41, -41},
        {"Lay4Loses42WithoutVig", 1, 42, 0, 0, false, -42, -42},
        {"Buy4Loses21WithItsVig", 37, 21, 0, 0, true, -22, -22},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.Denominations[1] = 5;
        g.dice.Die1 = 3; g.dice.Die2 = 4; g.dice.DiceTotal = 7;
        if (c.fieldBase != 0) g.bets.FieldPayoffs[12] = {Money(), c.fieldAmount, -1, c.fieldBase};
        g.bets.BuyVigAllBets = g.bets.LayVigAllBets = ToFlag(c.allBets);
        g.bets.LayVigUpFront[LayVigIndex(1, 2)] = 1;
        g.bets.BuyVigUpFront[BuyVigIndex(37, 2)] = 1;
        ComputePayoff(2, c.bet, 0, c.amount);
        EXPECT_EQ(g.bets.ExactPayoff, c.exact) << c.name;
        EXPECT_EQ(g.bets.NetPayoff, c.net) << c.name;
    }
}

TEST_F(PayoutVigTest, EvenMoneyAtAnyScalePaysTheBetItselfAndAZeroEntryNothing) {
    // Amount equal to base pays the bet, also where amount times entry
    // needs more than 64 bits; an entry of 0 for 0 pays nothing.
    const struct { const char* amount; const char* base; const char* bet; const char* exact; } cases[] = {
        {"1", "1", "12.3456", "12.3456"},
        {"2.5", "2.5", "0.0001", "0.0001"},
        {"900000", "900000", "900000000", "900000000"},
        {"0", "0", "10", "0"},
    };
    for (const auto& c : cases) {
        g.bets.Payoffs[33].Amount = M(c.amount);
        g.bets.Payoffs[33].Base = M(c.base);
        ComputePayoff(1, 33, 1, M(c.bet));
        EXPECT_EQ(g.bets.ExactPayoff, M(c.exact)) << c.amount << " for " << c.base;
        EXPECT_EQ(g.bets.Payoffs[0].Amount, M(c.amount));
    }
}

// The Field pays through its dice's entry as the division would, also where
// a losing entry of minus its base takes the bet without one.
TEST_F(PayoutVigTest, FieldEntriesPayAsTheDivisionWould) {
    const struct { const char* amount; const char* base; } entries[] = {
        {"-1", "1"}, {"-2", "2"}, {"-0.5", "0.5"}, {"-1", "-1"}, {"1", "-1"}, {"-3", "1"}, {"2", "1"},
        {"0", "0"}, {"-1", "0"}, {"-900000", "900000"}, {"-0.0001", "0.0001"},
    };
    const char* bets[] = {"10", "0.0001", "12.3456", "-5", "900000000"};
    g.dice.Die1 = 1; g.dice.Die2 = 2; g.dice.DiceTotal = 3;
    PayoffEntryRef e = g.bets.FieldPayoffs[size_t(FieldCombination(1, 2))];
    e.Form = -1;
    for (const auto& c : entries)
        for (const char* bet : bets) {
            e.Amount = M(c.amount);
            e.Base = M(c.base);
            g.bets.Payoffs[0].Unit = 7;
            ComputePayoff(1, 49, e.Amount < 0 ? 0 : 1, M(bet));
            EXPECT_EQ(g.bets.ExactPayoff, Money::MulDiv(M(bet), e.Amount, e.Base)) << c.amount << " for " << c.base << " on " << bet;
            const PayoffEntry& work = g.bets.Payoffs[0];
            EXPECT_TRUE(work.Amount == e.Amount && work.Base == e.Base && work.Form == -1 && work.Unit == 7);
        }
}

// The net payoff is the exact payoff rounded down to whole smallest checks,
// whatever the check, against the division done in 128 bits; next to the
// lowest amount, where no amount holds the checks below, the checks above.
TEST_F(PayoutVigTest, NetPayoffRoundsDownToWholeChecks) {
    const int64_t exacts[] = {0, 10000, -10000, 120000, -70000, 5000, -5000, 10001, -9999, 12345678, -12345678,
                              INT64_MAX, INT64_MIN, INT64_MAX / 10000 * 10000, INT64_MIN / 10000 * 10000};
    const int64_t checks[] = {10000, 1, 3, 2500, 50000, 9999, INT64_MAX};
    for (int64_t check : checks) {
        g.bets.Denominations[1] = Money::FromRaw(check);
        for (int64_t exact : exacts) {
            __int128 times = __int128(exact) / check;
            if (times * check > exact) --times;
            if (times * check < INT64_MIN) ++times;
            SetPayoff(Money::FromRaw(exact));
            ASSERT_EQ(g.bets.ExactPayoff.Raw(), exact);
            ASSERT_EQ(g.bets.NetPayoff.Raw(), int64_t(times * check)) << exact << " in checks of " << check;
        }
    }
}

TEST(FieldCombinationTest, ByTotalThenSmallerDie) {
    const struct { int d1, d2, combination; } cases[] = {
        {1, 1, 1}, {2, 1, 2}, {2, 2, 4}, {1, 3, 3}, {4, 1, 5}, {3, 2, 6}, {3, 3, 9}, {6, 1, 10},
        {4, 3, 12}, {4, 4, 15}, {6, 3, 16}, {5, 5, 19}, {6, 5, 20}, {6, 6, 21}, {0, 3, 0}, {7, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldCombination(c.d1, c.d2), c.combination) << c.d1 << "-" << c.d2;
}

TEST(LineWinEntryTest, TheComeFamiliesOfThePointOrTheBetsOwn) {
    using payout_detail::LineWinEntry;
    // Pass Line and Don't Pass win at the Come and Don't Come entries (the
    // point's, or the bare bet's on the come-out), their odds at the odds
    // entries of the point; without a point number, at their own.
    for (int point = -2; point <= 14; ++point) {
        auto orOwn = [](int entry, int bet) { return entry != 0 ? entry : bet; };
        EXPECT_EQ(LineWinEntry(43, point), point == 0 ? 45 : orOwn(ComeEntry(point), 43)) << point;
        EXPECT_EQ(LineWinEntry(44, point), orOwn(ComeOddsEntry(point), 44)) << point;
        EXPECT_EQ(LineWinEntry(46, point), point == 0 ? 48 : orOwn(DontComeEntry(point), 46)) << point;
        EXPECT_EQ(LineWinEntry(47, point), orOwn(DontComeOddsEntry(point), 47)) << point;
    }
    // The table at a few points, as the bets are paid.
    EXPECT_EQ(LineWinEntry(43, 4), 19);
    EXPECT_EQ(LineWinEntry(44, 10), 30);
    EXPECT_EQ(LineWinEntry(46, 6), 9);
    EXPECT_EQ(LineWinEntry(47, 8), 16);
}

}  // namespace
