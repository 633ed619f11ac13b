/*
 * Checks FigureSummary, which turns the counters of one span and a list of seats into the texts
 * and colours of the summary. Each test writes dice, bankroll or bet counters into g, or records
 * bets through Decide, and then compares the figures. Seat 0 carries the whole table's counters,
 * and SpanSeat finds the entry of a seat within a span. Two selections play a part: the seat list
 * passed in, which the bet totals follow, and SummaryPlayerMask, which Seat sets. The last test
 * covers SumBetStats, which adds up a range of bets.
 */
#include "StatsFixture.h"
#include "stats/SummaryFigures.h"

using SummaryFiguresTest = StatsFixture;

namespace {
constexpr Color kBlue = RGB(0, 0, 192);
void Seat(int seat, const char* name) {
    g.players.PlayerNames[size_t(seat)] = name;
    // Adds the seat's bit and keeps the others, so several calls choose several seats.
    g.stats.SummaryPlayerMask |= 1 << seat;
}
}  // namespace

TEST_F(SummaryFiguresTest, NoPlayerChosenShowsZerosBesideTheTable) {
    Rolls(2, 40);
    g.dice.HandCount[size_t(SpanSeat(0, 2))] = 5;
    const SummaryFigures f = FigureSummary(2, {});
    EXPECT_EQ(f.totalRollsTable.text, "40");
    EXPECT_EQ(f.totalHandsTable.text, "5");
    // 40 rolls at 120 an hour are a third of an hour.
    EXPECT_EQ(f.simHoursTable.text, "0.3333");
    for (const Figure* x : {&f.totalRollsPlayer, &f.simHoursPlayer, &f.totalHandsPlayer, &f.bankrollBeginning,
                            &f.bankrollAverage, &f.compdata[0], &f.compdata[4], &f.compdata[6], &f.numBetsDecided,
                            &f.amountBetsNetPercentage})
        EXPECT_EQ(x->text, "0");
    EXPECT_TRUE(f.percentWritten);
    EXPECT_EQ(f.percent.text, "0%");
    EXPECT_EQ(f.compdata[4].color, kBlue);
    // Not a total but the comp rate in percent, which is why it is not zero without players.
    EXPECT_EQ(f.compdata[5].text, "30");
    EXPECT_EQ(f.rollsPerHourPlayer.text, "120");
}

TEST_F(SummaryFiguresTest, SpansNameTheLastBankrollAndKeepTheAverageToTheSession) {
    Seat(1, "Ann");
    // Only span 2 has an average bankroll. The other spans show dashes in black, not a zero that
    // could pass for a result.
    struct Case { int span; const char* caption; const char* average; Color color; } cases[] = {
        {0, "Current bankroll", "---", RGB(0, 0, 0)},
        {1, "Ending bankroll", "---", RGB(0, 0, 0)},
        {2, "Current bankroll", "0", kBlue},
        {3, "Ending bankroll", "---", RGB(0, 0, 0)},
        {4, "Current bankroll", "---", RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const SummaryFigures f = FigureSummary(c.span, {1});
        EXPECT_EQ(f.currentCaption, c.caption) << c.span;
        EXPECT_EQ(f.bankrollAverage.text, c.average) << c.span;
        EXPECT_EQ(f.bankrollAverage.color, c.color) << c.span;
    }
}

TEST_F(SummaryFiguresTest, BankrollsSumBeginningsAndAverageTheSeatsAverages) {
    Seat(1, "Ann");
    Seat(3, "Cy");
    auto& p = g.players;
    p.BeginningBankroll[SpanSeat(1, 2)] = 100;
    p.BeginningBankroll[SpanSeat(3, 2)] = 200;
    p.Bankroll[SpanSeat(1, 2)] = Money::FromRaw(905000);   // 90.5
    p.Bankroll[SpanSeat(3, 2)] = -20;
    p.BankrollHigh[SpanSeat(1, 2)] = 120;
    p.BankrollHigh[SpanSeat(3, 2)] = 250;
    p.BankrollLow[SpanSeat(1, 2)] = 80;
    p.BankrollLow[SpanSeat(3, 2)] = -30;
    // Three samples each (two rolls): averages 90 and 210.
    g.dice.RollCount[SpanSeat(1, 2)] = 2;
    g.dice.RollCount[SpanSeat(3, 2)] = 2;
    // Each sum covers one sample more than there are rolls: 270 / (2 + 1) = 90 and 630 / 3 = 210.
    p.BankrollRollSum[1] = 270;
    p.BankrollRollSum[3] = 630;
    const SummaryFigures f = FigureSummary(2, {1, 3});
    EXPECT_EQ(f.bankrollBeginning.text, "300");
    // The average is the mean of the seats' averages, (90 + 210) / 2 = 150, while beginning and
    // current bankrolls are added up: 100 + 200 = 300 and 90.5 - 20 = 70.5.
    EXPECT_EQ(f.bankrollAverage.text, "150");
    // High and low are the extremes over the chosen seats, max(120, 250) and min(80, -30), not
    // sums.
    EXPECT_EQ(f.bankrollHigh.text, "250");
    EXPECT_EQ(f.bankrollLow.text, "-30");
    EXPECT_EQ(f.bankrollLow.color, g.table.NegativeAmountColor);
    EXPECT_EQ(f.bankrollCurrent.text, "70.5");

    g.stats.SummaryPlayerMask = 1 << 3;  // one seat: its own marks, its average undivided
    const SummaryFigures one = FigureSummary(2, {3});
    EXPECT_EQ(one.bankrollHigh.text, "250");
    EXPECT_EQ(one.bankrollAverage.text, "210");
}

TEST_F(SummaryFiguresTest, ShareAndHoursChooseTheirDecimals) {
    Seat(2, "Bo");
    // Hours are the rolls divided by 120, with up to four decimals for small figures: 1 / 120 =
    // 0.0083. At 130,000 / 120 = 1,083.33 one decimal is left.
    struct Case { int64_t table, player; const char* percent, *tableHours; } cases[] = {
        {1000, 3, "0.3%", "8.3333"},
        {1000, 250, "25.0%", "8.3333"},
        {1, 1, "100.0%", "0.0083"},
        {6, 0, "0%", "0.05"},
        {1500, 0, "0%", "12.5"},
        {120, 0, "0%", "1"},
        {130000, 0, "0%", "1,083.3"},
    };
    for (const Case& c : cases) {
        Rolls(2, c.table);
        g.dice.RollEventCounts[SpanSeat(2, 2)] = c.player;
        const SummaryFigures f = FigureSummary(2, {});
        EXPECT_EQ(f.percent.text, c.percent) << c.table;
        EXPECT_EQ(f.simHoursTable.text, c.tableHours) << c.table;
    }
    // One roll is now 0.00001 hour, which four decimals would show as nothing; the text gives a
    // bound instead.
    g.config.RollsPerHour = 100000;
    Rolls(2, 1);
    EXPECT_EQ(FigureSummary(2, {}).simHoursTable.text, "< 0.0001");
    g.config.RollsPerHour = Money::FromRaw(1205000);
    EXPECT_EQ(FigureSummary(2, {}).rollsPerHourTable.text, "120.5");
}

TEST_F(SummaryFiguresTest, ASpanWithoutRollsLeavesTheShareAsItWas) {
    g.core.LastErrorText.clear();
    const SummaryFigures f = FigureSummary(0, {});
    // The share would divide by zero rolls. The error is noted in LastErrorText and percentWritten
    // stays false, which tells the caller to keep the share already on the screen.
    EXPECT_FALSE(f.percentWritten);
    EXPECT_NE(g.core.LastErrorText.find(" occurred at: Show Summary"), std::string::npos);
    EXPECT_EQ(f.totalRollsTable.text, "0");  // the figures after it are still written
}

TEST_F(SummaryFiguresTest, BetTotalsOfTheListedPlayers) {
    Seat(1, "Ann");
    for (int i = 0; i < 7; ++i) Decide(1, 2, 43, 10, 10, i + 1);
    for (int i = 0; i < 5; ++i) Decide(1, 2, 49, 10, -10, i + 8);
    // Raw amounts have four decimals, so 55000 is 5.5.
    Decide(1, 2, 31, 10, Money::FromRaw(55000), 13);  // a win of 5.5
    SummaryFigures f = FigureSummary(2, {1});
    EXPECT_EQ(f.numBetsDecided.text, "13");
    EXPECT_EQ(f.numBetsWon.text, "8");
    EXPECT_EQ(f.numBetsLost.text, "5");
    EXPECT_EQ(f.numBetsLost.color, g.table.NegativeAmountColor);
    EXPECT_EQ(f.numBetsNet.text, "3");
    // Net over decided bets: (8 - 5) / 13 = 23.0769 percent.
    EXPECT_EQ(f.numBetsNetPercentage.text, "23.0769");
    EXPECT_EQ(f.amountBetsMade.text, "130");
    EXPECT_EQ(f.amountBetsWon.text, "75.5");
    EXPECT_EQ(f.amountBetsNet.text, "25.5");
    // The wins are 7 * 10 + 5.5 = 75.5 and the losses 50, so the net is 25.5; over the 130 bet
    // that is 19.6154 percent.
    EXPECT_EQ(f.amountBetsNetPercentage.text, "19.6154");
    // Not in the list: not counted, whatever the mask says.
    EXPECT_EQ(FigureSummary(2, {}).numBetsDecided.text, "0");

    // Seat 6 has neither a name nor a bit in the mask; being in the list is enough for its bets to
    // count.
    for (int i = 0; i < 5; ++i) Decide(6, 2, 43, 10, 10, i + 1);
    EXPECT_EQ(FigureSummary(2, {6}).numBetsNetPercentage.text, "100");
}

TEST_F(SummaryFiguresTest, ADarkValueBackgroundColoursNoFigureBySign) {
    Seat(1, "Ann");
    g.players.Bankroll[SpanSeat(1, 2)] = -50;
    Decide(1, 2, 43, 10, -10, 1);
    Background(RGB(0, 0, 80));
    const SummaryFigures f = FigureSummary(2, {1});
    // The sample mixes negative, positive and zero figures, as the sign must not matter on a dark
    // background.
    for (const Figure* x : {&f.bankrollCurrent, &f.numBetsLost, &f.amountBetsNet, &f.compdata[4], &f.totalRollsTable,
                            &f.bankrollAverage})
        EXPECT_EQ(x->color, g.table.FormsBg2TextColor);
}

TEST_F(SummaryFiguresTest, CompsOfTheChosenSeatsOnEachBasis) {
    FixedAdvantage adv;
    adv.ev[43] = -0.0141;
    adv.ev[49] = -0.0556;
    SetAdvantagePort(&adv);
    Seat(1, "Ann");
    Seat(2, "Bo");
    Decide(1, 2, 43, 100, 100, 1);
    Decide(1, 2, 43, 100, -100, 2);
    Decide(2, 2, 49, 50, 50, 3);
    g.dice.RollCount[SpanSeat(1, 2)] = 60;
    g.dice.RollCount[SpanSeat(2, 2)] = 180;
    g.config.CompBets[2] &= ~(1u << (43 - 32));  // the Pass Line earns no comps
    // With the Pass Line out, only the bet of 50 on 49 counts, and its expected loss is 50 *
    // 0.0556 = 2.78. The seats' 60 + 180 rolls make 2 hours. The comps are 30 percent of the
    // chosen base: 2.78 gives 0.83, 50 gives 15 and 100 gives 30.
    struct Case { int base; const char* value; } cases[] = {{0, "0.83"}, {1, "15"}, {2, "30"}};
    for (const Case& c : cases) {
        g.config.BaseComps = c.base;
        const SummaryFigures f = FigureSummary(2, {1, 2});
        EXPECT_EQ(f.compdata[0].text, "50");
        EXPECT_EQ(f.compdata[1].text, "1");
        EXPECT_EQ(f.compdata[2].text, "50");
        EXPECT_EQ(f.compdata[3].text, "100");  // 50 x 2 hours / 1 bet
        EXPECT_EQ(f.compdata[4].text, "2.78");
        EXPECT_EQ(f.compdata[6].text, c.value) << c.base;
    }
    g.dice.UseSkewedProbability = kOn;
    FigureSummary(2, {1});
    EXPECT_EQ(g.dice.UseSkewedProbability, kOn);  // put back after the comps
}

TEST_F(SummaryFiguresTest, SumBetStatsTotalsIntoTheScratchEntry) {
    Decide(4, 3, 10, 5, 5, 1);
    Decide(4, 3, 20, 7, -7, 2);
    // The result goes to bet 0 of span 0 for the seat. The last argument clears that entry first;
    // without it the same bets are added once more, 12 + 12 = 24.
    SumBetStats(4, 3, 1, kLastBet, true);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 4, 0, 0, kStatTotal), 12);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 4, 0, 0, kStatCount), 2);
    EXPECT_EQ(Stat(g.stats.BetsLostStats, 4, 0, 0, kStatTotal), 7);
    SumBetStats(4, 3, 1, kLastBet, false);   // adds again
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 4, 0, 0, kStatTotal), 24);
    SumBetStats(4, 3, 50, 49, true);         // an empty range only clears
    for (int stat = 1; stat <= 6; ++stat) EXPECT_EQ(Stat(g.stats.BetsWonStats, 4, 0, 0, stat), 0);
}
