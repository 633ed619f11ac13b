/*
 * Checks the advantage engine against known figures: result and standard deviation per roll and
 * per decision, and rolls per decision. Cases change payoffs, vig settings or dice in the globals,
 * call FigureAdvantage and compare all five figures through ExpectFigures. Because those settings
 * are shared, the defaults are put back before every test and, in the tables of cases, before
 * every case. Later tests cover faulty input, skewed dice and the comps that are worked out from
 * the same figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetStats.h"
#include "game/ProbabilityMatrix.h"
#include "stats/Advantage.h"
#include "stats/AdvantageEngine.h"

namespace {

// Builds a payoff of amount to base, so To(7, 6) pays 7 for 6.
PayoffEntry To(Money amount, Money base) { return PayoffEntry{Money(), amount, kOn, base}; }

// Skewed dice from a weight per combination, in parts of 100000; each
// total's own cell is the sum of its combinations.
void SkewDice(const std::function<int(int, int)>& parts) {
    auto& cells = g.dice.ProbabilityMatrix;
    // The totals are cleared first because they are added up below; the cells of the combinations
    // are simply overwritten. With 2778 for each combination the total 7 ends at 6 x 2778 = 16668.
    for (int t = 2; t <= 12; ++t) cells[size_t(ProbCell(1, 1, t - 1))] = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            cells[size_t(ProbCell(1, CombinationColumn(a, b), CombinationRow(a, b)))] = parts(a, b);
            cells[size_t(ProbCell(1, 1, a + b - 1))] += parts(a, b);
        }
    g.dice.UseSkewedProbability = kOn;
}

// Equal weights on every combination except those of the totals listed.
std::function<int(int, int)> Without(std::initializer_list<int> totals) {
    int left = 36;
    // A total t has 6 - |7 - t| combinations: six for 7, three for 4. The totals must be distinct,
    // since one listed twice is taken off twice, and at least one must be left out of the list, or
    // the division below is by zero.
    for (int t : totals) left -= 6 - std::abs(7 - t);
    // Whole-number division drops the rest: 30 combinations get 3333 each, 99990 in all.
    const int each = 100000 / left;
    // Copied into a vector because the returned function outlives the initializer list.
    const std::vector<int> none(totals);
    return [each, none](int a, int b) {
        for (int t : none)
            if (a + b == t) return 0;
        return each;
    };
}

struct Case {
    const char* name;
    int bet;
    std::function<void()> setup;
    double evRoll, evDecision, rolls, sdRoll, sdDecision;
};

// The tolerance is far finer than the six decimals of most expected values, so the engine has to
// deliver figures already rounded that way: -0.015152 for Place 6, not -1/66.
void ExpectFigures(const Case& c, const AdvantageFigures& f) {
    EXPECT_NEAR(f.evPerRoll, c.evRoll, 1e-9) << c.name;
    EXPECT_NEAR(f.evPerDecision, c.evDecision, 1e-9) << c.name;
    EXPECT_NEAR(f.rollsPerDecision, c.rolls, 1e-9) << c.name;
    EXPECT_NEAR(f.sdPerRoll, c.sdRoll, 1e-9) << c.name;
    EXPECT_NEAR(f.sdPerDecision, c.sdDecision, 1e-9) << c.name;
}

class AdvantageTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

const auto kDefaults = [] {};
// Rolls that decide nothing then count as decisions too. For Place 6 this makes rolls per decision
// 1 and the figure per decision equal to the one per roll.
const auto kZeroOutcomes = [] { g.stats.IncludeZeroOutcomes = kOn; };

TEST_F(AdvantageTest, TrueDiceFiguresUnderTheDefaultPayoffs) {
    // Place 6 as an example: 5 of 36 combinations win 7/6 and 6 lose 1, so a roll is worth (5 x
    // 7/6 - 6) / 36 = -0.00463, and a decision, over 11 combinations, -0.015152. With vig up front
    // the stake includes the vig, so Buy 4 loses 0.05 / 1.05 = 0.047619. A barred 12 leaves 35 of
    // 36 outcomes decided, hence the factor 36 / 35.
    const Case cases[] = {
        {"Place 6", 33, kDefaults, -0.00463, -0.015152, 3.27, 0.596396, 1.078847},
        {"Place 6, zero outcomes", 33, kZeroOutcomes, -0.00463, -0.00463, 1, 0.596396, 0.596396},
        {"Seven", 58, kDefaults, -0.166667, -0.166667, 1, 1.86339, 1.86339},
        {"Pass Line", 43, kDefaults, -0.004189, -0.014141, 557.0 / 165, 0.544243, 0.9999},
        {"Don't Pass bar 12", 46, kDefaults, -0.004039, -0.014026, (557.0 / 165) * 36 / 35, 0.544244, 0.999902},
        {"Don't Pass bar 2", 46, [] { g.bets.BarDont = 2; }, -0.004039, -0.014026, (557.0 / 165) * 36 / 35,
         0.544244, 0.999902},
        {"Don't Pass, zero outcomes", 46, kZeroOutcomes, -0.004039, -0.013636, 557.0 / 165, 0.536631, 0.985916},
        {"Pass Line Odds", 44, kDefaults, 0, 0, 3.5636363636363636, 0.648782, 1.224745},
        {"Don't Pass Odds", 47, kDefaults, 0, 0, 3.5636363636363636, 0.44144, 0.833333},
        {"Come roll", 45, kDefaults, 0.111111, 0.333333, 3, 0.566558, 0.942809},
        {"Don't Come roll", 48, kDefaults, -0.138889, -0.454545, 3.27, 0.535038, 0.890724},
        {"Buy 4, vig up front", 37, kDefaults, -0.011905, -0.047619, 4, 0.673751, 1.34687},
        {"Buy 4, vig on wins", 37, [] { g.bets.BuyVigAllBets = kOff; }, -0.004167, -0.016667, 4, 0.695359,
         1.390643},
        {"Lay 4, vig up front", 1, kDefaults, -0.006098, -0.02439, 4, 0.345092, 0.68986},
        {"Lay 4, vig on wins", 1, [] { g.bets.LayVigAllBets = kOff; }, -0.004167, -0.016667, 4, 0.347736,
         0.695322},
        {"Place 4", 31, kDefaults, -0.016667, -0.066667, 4, 0.660597, 1.319933},
        {"Big 8", 51, kDefaults, -0.027778, -0.090909, 3.27, 0.552072, 0.995859},
        {"Come 8", 22, kDefaults, -0.027778, -0.090909, 3.27, 0.552072, 0.995859},
        {"Hard 6", 53, kDefaults, -0.027778, -0.090909, 3.27, 1.589656, 2.874798},
        {"Hard 4", 52, kDefaults, -0.027778, -0.111111, 4, 1.257999, 2.514157},
        {"Field", 49, kDefaults, -0.055556, -0.055556, 1, 1.078694, 1.078694},
        {"Horn", 63, kDefaults, -0.125, -0.125, 1, 2.085416, 2.085416},
        {"C and E", 62, kDefaults, -0.111111, -0.111111, 1, 2.131481, 2.131481},
        {"World", 64, kDefaults, -0.133333, -0.16, 1.2, 1.639783, 1.795104},
        {"World, zero outcomes", 64, kZeroOutcomes, -0.133333, -0.133333, 1, 1.639783, 1.639783},
        {"Hop 13", 67, kDefaults, -0.111111, -0.111111, 1, 3.664983, 3.664983},
        {"Hop 22", 71, kDefaults, -0.138889, -0.138889, 1, 5.094402, 5.094402},
        {"Midway", 90, kDefaults, -0.055556, -0.055556, 1, 1.078694, 1.078694},
        {"4 Rolls No 7", 87, kDefaults, -0.011426, -0.035494, 3.1064814814814814, 0.567176, 0.99937},
        {"Point 7", 88, kDefaults, -0.066667, -0.111111, 5.0 / 3, 1.947762, 2.514157},
        {"7 Point 7", 89, kDefaults, -0.033333, -0.055556, 5.0 / 3, 1.196569, 1.544604},
        {"All Small", 84, kDefaults, -0.013286, -0.077613, 5.8418765, 2.319763, 5.606491},
        {"Fire", 91, kDefaults, -0.024354, -0.207628, 8.5255102, 5.625512, 16.425638},
        {"Fire, zero outcomes", 91, kZeroOutcomes, -0.024354, -0.024354, 8.5255102, 5.625512, 5.625512},
        {"no bet", 0, kDefaults, 0, 0, 0, 0, 0},
        {"no bet, zero outcomes", 0, kZeroOutcomes, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Puts back whatever the setup of the case before changed.
        SetDefaultSettings();
        c.setup();
        Case want = c;
        const AdvantageFigures f = FigureAdvantage(c.bet);
        // Rolls per decision of the multi-roll bets is known to seven places.
        if (c.bet == 84 || c.bet == 91) {
            EXPECT_NEAR(f.rollsPerDecision, c.rolls, 1e-7) << c.name;
            // Already checked more loosely above, so the engine's own value is taken over and
            // ExpectFigures stays strict on the other four.
            want.rolls = f.rollsPerDecision;
        }
        ExpectFigures(want, f);
    }
}

TEST_F(AdvantageTest, ReferenceArgumentsCarryTheSameFigures) {
    // Start values that match none of the figures, so one left unset is noticed.
    double a = 9, b = 9, c = 9, d = 9, e = 9;
    FigureAdvantage(33, a, b, c, d, e);
    ExpectFigures({"Place 6", 33, kDefaults, -0.00463, -0.015152, 3.27, 0.596396, 1.078847},
                  AdvantageFigures{a, b, c, d, e});
    // The statistics screens ask the same engine through their port.
    EXPECT_NEAR(ExpectedValuePerDecision(43), -0.014141, 1e-9);
}

TEST_F(AdvantageTest, VigWorksOnExactRatios) {
    // On wins only the buy ratio is first rounded to money: 7/6 -> 1.1667,
    // so a win is 1.1167 of the bet, not 1.116667.
    g.bets.BuyVigAllBets = kOff;
    g.bets.Payoffs[39] = To(7, 6);
    const AdvantageFigures buy = FigureAdvantage(39);
    // (5 x 1.1167 - 6) / 36 is about -0.01157; the exact ratio would differ by about 0.000005,
    // more than the tolerance.
    EXPECT_NEAR(buy.evPerRoll, (5 * 1.1167 - 6) / 36, 1e-6);
    // A losing entry is taken as its plain ratio, with no vig on either side.
    g.bets.Payoffs[37] = To(-1, 1);
    g.bets.Payoffs[1] = To(-1, 2);
    EXPECT_NEAR(FigureAdvantage(37).evPerDecision, -1, 1e-9);
    EXPECT_NEAR(FigureAdvantage(1).evPerRoll, (-3 - 6 * 0.5) / 36, 1e-6);
}

// A fault must neither throw nor leave half-made figures: all five come back as zero and the
// reason goes to LastErrorText. The Pass Line case breaks entry 45, not 43, which shows that bet
// 43 draws on the come payoff as well.
TEST_F(AdvantageTest, FaultsGiveZerosAndRecordTheError) {
    const struct {
        const char* name;
        int bet;
        std::function<void()> setup;
        const char* error;
    } cases[] = {
        {"base 0", 33, [] { g.bets.Payoffs[33] = To(7, 0); }, "Division by zero, Error #11"},
        {"come base 0 on the line", 43, [] { g.bets.Payoffs[45] = To(1, 0); }, "Division by zero, Error #11"},
        {"bet above 100", 101, kDefaults, "Subscript out of range, Error #9"},
        {"bet below 0", -1, kDefaults, "Subscript out of range, Error #9"},
        {"no point can be set", 44, [] { SkewDice(Without({4, 5, 6, 8, 9, 10})); }, "Overflow, Error #6"},
        {"nothing can roll", 88, [] { SkewDice([](int, int) { return 0; }); }, "Overflow, Error #6"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        c.setup();
        // Cleared so that the text compared below comes from this case.
        g.core.LastErrorText.clear();
        ExpectFigures({c.name, c.bet, kDefaults, 0, 0, 0, 0, 0}, FigureAdvantage(c.bet));
        EXPECT_EQ(g.core.LastErrorText, std::string(c.error) + "\r occurred at: Figure Advantage") << c.name;
    }
}

TEST_F(AdvantageTest, SkewedDice) {
    // The true odds in parts of 100000 are close to true dice, not equal.
    SkewDice([](int, int) { return 2778; });
    const AdvantageFigures near = FigureAdvantage(43);
    // The weights add up to 36 x 2778 = 100008, so the figures come near those of true dice but
    // not within 1e-9.
    EXPECT_NEAR(near.evPerDecision, -0.014141, 2e-4);
    EXPECT_NEAR(near.sdPerDecision, 0.9999, 2e-4);

    // No seven (30 combinations left): every point is made, so the Pass
    // Line loses only to craps; the Don't Pass loses every point; 4 Rolls
    // No 7 always wins and Point 7 never does.
    SkewDice(Without({7}));
    // Of 30 combinations the two of 11 and the 24 of the points win, and the four of 2, 3 and 12
    // lose: (26 - 4) / 30.
    EXPECT_NEAR(FigureAdvantage(43).evPerDecision, 22.0 / 30, 1e-6);
    // The 12 is barred, which leaves 29. Three combinations of 2 and 3 win, while 11 and the
    // points lose with 26: (3 - 26) / 29.
    EXPECT_NEAR(FigureAdvantage(46).evPerDecision, -23.0 / 29, 1e-6);
    ExpectFigures({"4 Rolls No 7", 87, kDefaults, 0.25, 1, 4, 0.375, 0}, FigureAdvantage(87));
    EXPECT_NEAR(FigureAdvantage(88).evPerDecision, -1, 1e-9);

    // With both the 4 and the seven gone the 4 is skipped in every sum.
    SkewDice(Without({4, 7}));
    const AdvantageFigures pass = FigureAdvantage(43);
    // 27 combinations are left: 21 for the points and two for 11 win, four lose, so (23 - 4) / 27.
    EXPECT_NEAR(pass.evPerDecision, 19.0 / 27, 1e-6);
    // The chance of making a 4 would be zero divided by zero here, and one such term would turn
    // the whole sum into NaN.
    EXPECT_FALSE(std::isnan(pass.sdPerRoll));
    EXPECT_FALSE(std::isnan(pass.sdPerDecision));
}

TEST_F(AdvantageTest, CompsValueTheActionWithTheEngine) {
    // Seat 2 put 1000 through the Pass Line in 50 decisions over 240 rolls.
    const int column = SpanSeat(2, 2);
    g.stats.BetsDecidedStats[BetStatIndex(2, 2, 43, kStatTotal)] = 1000;
    g.stats.BetsDecidedStats[BetStatIndex(2, 2, 43, kStatCount)] = 50;
    g.dice.RollCount[size_t(column)] = 240;
    for (Flag trueProbs : {kOn, kOff}) {
        // The dice have no seven in both rounds, so the two results can differ only through
        // CompsUseTrueProbs.
        SkewDice(Without({7}));
        g.config.CompsUseTrueProbs = trueProbs;
        double comp = 0, expected = 0;
        Money handle, action;
        int64_t decisions = 0, rolls = 0;
        SumExpectedResults(comp, handle, decisions, rolls, expected, action, column);
        // With true odds asked for, the figures must ignore the skewed dice, yet the user's
        // setting has to stand afterwards.
        EXPECT_EQ(g.dice.UseSkewedProbability, kOn) << "the skewed setting is back";
        EXPECT_EQ(handle, Money(1000));
        if (trueProbs) {
            // 1000 of action at -0.014141 per decision. The comp is 30 percent of that expected
            // loss, about 4.24.
            EXPECT_NEAR(expected, -14.141, 1e-9);
            EXPECT_NEAR(comp, 30 * 14.141 * 0.01, 1e-9);
        } else {
            EXPECT_GT(expected, 0) << "without a seven the Pass Line favours the player";
            // The comp follows the sign of the expected result and is not held at zero: an
            // expected gain gives a negative comp.
            EXPECT_LT(comp, 0);
        }
    }
}

}  // namespace
