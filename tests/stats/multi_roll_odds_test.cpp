#include <gtest/gtest.h>

#include <cmath>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/ProbabilityMatrix.h"
#include "stats/MultiRollOdds.h"

namespace {

// Skewed dice with the combinations of the totals listed at 0 and the rest
// equal.
void SkewWithout(std::initializer_list<int> totals) {
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            bool gone = false;
            for (int t : totals) gone = gone || a + b == t;
            g.dice.ProbabilityMatrix[size_t(ProbCell(1, CombinationColumn(a, b), CombinationRow(a, b)))] =
                gone ? 0 : 3000;
        }
    g.dice.UseSkewedProbability = kOn;
}

using Calc = void (*)(double&, double&, double&);

class MultiRollOddsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(MultiRollOddsTest, FirePointsWithTrueDice) {
    g.stats.FireBetPointsProbability.fill(7);
    ComputeFireBetProbabilities();
    const double want[7] = {0.593939, 0.260750, 0.101275, 0.033434, 0.008798, 0.001640, 0.000162};
    for (int k = 0; k <= 6; ++k)
        EXPECT_NEAR(g.stats.FireBetPointsProbability[size_t(k)], want[k], 5e-7) << k;
    EXPECT_NEAR(g.stats.FireBetRollsPerHand, 8.52551, 5e-6);
}

TEST_F(MultiRollOddsTest, CollectionsWithTrueDice) {
    const struct {
        const char* name;
        Calc calc;
        double win, lose, rolls;
    } cases[] = {
        {"All Small", CalcAllSmallOdds, 0.0263539, 0.9736461, 5.84188},
        {"All Tall", CalcAllTallOdds, 0.0263539, 0.9736461, 5.84188},
        {"Make All", CalcMakeAllOdds, 0.0052577, 0.9947423, 5.96845},
    };
    for (const auto& c : cases) {
        double win = 9, lose = 9, rolls = 9;
        c.calc(win, lose, rolls);
        EXPECT_NEAR(win, c.win, 5e-8) << c.name;
        EXPECT_NEAR(lose, c.lose, 5e-8) << c.name;
        EXPECT_NEAR(rolls, c.rolls, 5e-6) << c.name;
        EXPECT_EQ(win, std::round(win * 1e10) / 1e10) << c.name;  // ten decimals at most
        EXPECT_NEAR(win + lose, 1, 5e-11) << c.name;
    }
}

TEST_F(MultiRollOddsTest, SkewedDiceThatCanNeverEndAHand) {
    for (auto totals : {std::initializer_list<int>{4, 5, 6, 8, 9, 10}, std::initializer_list<int>{7}}) {
        SkewWithout(totals);
        g.stats.FireBetPointsProbability.fill(7);
        g.stats.FireBetRollsPerHand = 7;
        ComputeFireBetProbabilities();
        for (double v : g.stats.FireBetPointsProbability) EXPECT_EQ(v, 0);
        EXPECT_EQ(g.stats.FireBetRollsPerHand, 0);
    }
}

TEST_F(MultiRollOddsTest, CollectionsWithoutASeven) {
    // Every number can still roll: the bet always wins, in the time it
    // takes to see the rarest number at least.
    SkewWithout({7});
    double win = 9, lose = 9, rolls = 9;
    CalcAllSmallOdds(win, lose, rolls);
    EXPECT_EQ(win, 1);
    EXPECT_EQ(lose, 0);
    EXPECT_GT(rolls, 100000.0 / 3000);  // the 2 has one combination of 3000 parts

    // With one of the numbers gone as well the bet can never be decided.
    for (Calc calc : {CalcAllSmallOdds, CalcMakeAllOdds}) {
        SkewWithout({7, 2});
        win = lose = rolls = 9;
        calc(win, lose, rolls);
        EXPECT_EQ(win, 0);
        EXPECT_EQ(lose, 0);
        EXPECT_EQ(rolls, 0);
    }
}

TEST_F(MultiRollOddsTest, ANumberThatCannotRollLosesTheBet) {
    SkewWithout({12});
    double win = 9, lose = 9, rolls = 9;
    CalcAllTallOdds(win, lose, rolls);
    EXPECT_NEAR(win, 0, 1e-10);
    EXPECT_NEAR(lose, 1, 1e-10);
    EXPECT_NEAR(rolls, 100000.0 / (6 * 3000), 1e-9);
}

TEST_F(MultiRollOddsTest, MakeAllWithoutASevenWaitsForEveryNumber) {
    // Without the seven the wait grows with every number added, so Make
    // All takes longer than either half.
    SkewWithout({7});
    double w = 0, l = 0, small = 0, tall = 0, all = 0;
    CalcAllSmallOdds(w, l, small);
    CalcAllTallOdds(w, l, tall);
    CalcMakeAllOdds(w, l, all);
    EXPECT_EQ(w, 1);
    EXPECT_GT(all, small);
    EXPECT_GT(all, tall);
}

}  // namespace
