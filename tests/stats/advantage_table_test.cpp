/*
 * Checks the texts of the advantage table: row labels by bet number, the time per decision, and
 * the percent and pace cells made from a bet's figures. The cells for Place 6 start from
 * FigureAdvantage, so they depend on the default payoffs that SetUp puts back, while the other
 * cells use figures written by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "stats/AdvantageTable.h"

namespace {

class AdvantageTableTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(AdvantageTableTest, RowLabels) {
    const struct { int bet; const char* label; } cases[] = {
        {1, "Lay 4"},           {6, "Lay 10"},
        {7, "DP/DC 4"},         {12, "DP/DC 10"},
        {13, "DP/DC 4 Odds"},   {18, "DP/DC 10 Odds"},
        {19, "Pass/Come 4"},    {24, "Pass/Come 10"},
        {25, "Pass/Come 4 Odds"}, {30, "Pass/Come 10 Odds"},
        {31, "Place 4"},        {42, "Buy 10"},
        {43, "Passline/Come"},  {44, "Passline/Come Odds"}, {45, "Passline/Come (c.o.)"},
        {46, "Don't Pass/Come"}, {47, "Don't Pass/Come Odds"}, {48, "Don't Pass/Come (c.o.)"},
        {49, "Field"},          {62, "C and E"},
        {67, "Hop 13"},         {83, "Hop 55"},
        {89, "7 Point 7"},      {91, "Fire"},
    };
    for (const auto& c : cases) EXPECT_EQ(AdvantageRowLabel(c.bet), c.label) << c.bet;
}

TEST_F(AdvantageTableTest, TimePerDecision) {
    // At 120 rolls an hour a roll takes 30 seconds, so 3.38 rolls take 101.4 seconds, or
    // 0:01:41.4. The printed form has a leading blank and can show hundredths: 0.0125 rolls are
    // 0.375 seconds, shown as 0.38.
    const struct { double pd, perHour; bool printed; const char* text; } cases[] = {
        {3.38, 120, false, "0:01:41.4"},
        {0, 120, false, "0:00:00.0"},
        {0, 120, true, " 0:00:00.0"},
        {3.38, 120, true, " 0:01:41.4"},
        {150, 120, false, "1:15:00.0"},
        {0.5, 120, false, "0:00:15.0"},
        {0.01, 120, true, " 0:00:00.3"},
        {0.0125, 120, true, " 0:00:00.38"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimePerDecisionText(c.pd, c.perHour, c.printed), c.text) << c.pd;
}

TEST_F(AdvantageTableTest, Cells) {
    using Cells = std::array<std::string, 5>;
    // Place 6 under the default payoffs at 120 rolls an hour.
    const AdvantageFigures place6 = FigureAdvantage(33);
    // The last cell is the result per hour: -0.00463 x 120 rolls, in percent, is -55.56.
    EXPECT_EQ(AdvantagePercentCells(place6, 120), (Cells{"-0.46", "59.64", "-1.52", "107.88", "-55.56"}));
    // 3.27 rolls per decision give 1 / 3.27 = 0.31 decisions a roll and 120 / 3.27 = 36.70 an
    // hour.
    EXPECT_EQ(AdvantagePaceCells(place6, 120), (Cells{"3.27", "0.31", "36.70", "0.61", "0:01:38.1"}));
    // A bet never decided: no division, and the time of nothing.
    const AdvantageFigures none{};
    EXPECT_EQ(AdvantagePaceCells(none, 120), (Cells{"0.00", "0.00", "0.00", "0.00", "0:00:00.0"}));
    // In percent -0.00001 is -0.001, which rounds to zero and must show without a minus sign.
    EXPECT_EQ(AdvantagePercentCells(AdvantageFigures{-0.00001, 0, 0, 0, 0}, 1), (Cells{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

}  // namespace
