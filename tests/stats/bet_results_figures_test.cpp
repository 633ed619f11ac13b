/*
 * Plants bet decisions and roll counts through the shared fixture and checks the bet results table
 * worked out from them. A figure is asked for by span, chosen players and chosen bets, and the
 * tests vary these three to see what is summed, compared or left out. Decisions carry the
 * session's roll number, so roll counts must be planted along with them for the rows about the
 * latest roll and the rolls since. Percentages and hourly rows are derived from the same totals.
 */
#include "StatsFixture.h"
#include "stats/BetResultsFigures.h"

using BetResultsFiguresTest = StatsFixture;

namespace {
// The numbers of all bets from 1 to `kLastBet`, for choosing everything.
std::vector<int> AllBets() {
    std::vector<int> b;
    for (int bet = 1; bet <= kLastBet; ++bet) b.push_back(bet);
    return b;
}
}  // namespace

TEST_F(BetResultsFiguresTest, NothingChosenShowsZerosAndDashes) {
    // One decision exists, so the zeros below come from the empty choice of players or bets and
    // not from empty statistics.
    Decide(1, 2, 43, 10, 10, 1);
    for (const BetResultsFigures& f : {FigureBetResults(2, {}, AllBets()), FigureBetResults(2, {1}, {})}) {
        for (const Figure* x : {&f.currentNum, &f.currentDollar, &f.lastRollNum, &f.lastRollDollar}) EXPECT_EQ(x->text, "0");
        // Walks the rows by number, so it depends on the row constants from count to amount per
        // hour being consecutive.
        for (int row = kRowCount; row <= kRowAmountPerHour; ++row) {
            const size_t r = size_t(row);
            // Zero would mean "on the latest roll" in this row, so a missing decision is shown as
            // dashes instead.
            if (row == kRowRollsSince) {
                for (const auto* col : {&f.wagers, &f.wins, &f.losses, &f.net}) EXPECT_EQ((*col)[r].text, "---");
                continue;
            }
            for (const auto* col : {&f.wagers, &f.wins, &f.losses, &f.net}) EXPECT_EQ((*col)[r].text, "0") << row;
            EXPECT_EQ(f.netPct[r].text, "0");
        }
        EXPECT_EQ(f.net[kRowExpected].text, "0");
        EXPECT_EQ(f.netPct[kRowExpected].text, "0");
        EXPECT_EQ(f.wagers[kRowExpected].text, "---");
    }
}

TEST_F(BetResultsFiguresTest, DecisionsOnTheLatestRoll) {
    // Twelve rolls in the session and four in the current hand. A loss on roll 9 is 12 - 9 = 3
    // rolls ago in both spans, although the hand itself is just four rolls long.
    Rolls(2, 12);
    Rolls(0, 4);
    for (int span : {0, 2}) {
        // The current hand's statistics hold the session's roll numbers too.
        Decide(1, span, 43, 10, -10, 9);    // lost three rolls ago
        Decide(1, span, 43, 10, 10, 12);    // won on the latest roll
        Decide(2, span, 49, 5, 5, 12);      // another player's bet on the same roll
        const BetResultsFigures f = FigureBetResults(span, {1, 2}, {43, 49});
        SCOPED_TRACE(span);
        EXPECT_EQ(f.wagers[kRowRollsSince].text, "0");
        EXPECT_EQ(f.wins[kRowRollsSince].text, "0");
        EXPECT_EQ(f.losses[kRowRollsSince].text, "3");
        EXPECT_EQ(f.wagers[kRowLastRollCount].text, "2");
        EXPECT_EQ(f.wins[kRowLastRollAmount].text, "15");
        EXPECT_EQ(f.wins[kRowLast].text, "15");      // the latest of each, summed
        EXPECT_EQ(f.losses[kRowLastRollCount].text, "0");
        EXPECT_EQ(f.wagers[kRowCount].text, "3");
        // Three wagers of 10, 10 and 5 average 25 / 3. The net of 5 is 20 percent of the 25
        // wagered, and two wins less one loss out of three decisions is 33.3333 percent.
        EXPECT_EQ(f.wagers[kRowAverage].text, "8.3333");
        EXPECT_EQ(f.wins[kRowLow].text, "5");
        EXPECT_EQ(f.net[kRowTotal].text, "5");
        EXPECT_EQ(f.netPct[kRowTotal].text, "20");
        EXPECT_EQ(f.netPct[kRowCount].text, "33.3333");
        EXPECT_EQ(f.net[kRowRollsSince].text, "---");
    }
}

TEST_F(BetResultsFiguresTest, LowestWinIgnoresBetsNeverWon) {
    Decide(1, 2, 31, 12, 14, 1);
    Decide(1, 2, 32, 5, -5, 2);     // never won: its Wins low stays 0
    const BetResultsFigures f = FigureBetResults(2, {1}, {31, 32});
    EXPECT_EQ(f.wins[kRowLow].text, "14");
    EXPECT_EQ(f.wagers[kRowLow].text, "5");
    EXPECT_EQ(f.losses[kRowLow].color, g.table.NegativeAmountColor);
    // The lowest win less the lowest loss, 14 - 5; the percentage takes it against the lowest
    // wager of 5, giving 180.
    EXPECT_EQ(f.net[kRowLow].text, "9");
    EXPECT_EQ(f.netPct[kRowLow].text, "180");
}

TEST_F(BetResultsFiguresTest, PercentagesAndHours) {
    // At 120 rolls an hour, 240 rolls are two hours, so four decisions become 2 an hour and the 16
    // wagered becomes 8.
    Rolls(2, 240);   // two simulated hours
    Decide(1, 2, 49, 4, 2, 1);
    Decide(1, 2, 49, 4, 2, 2);
    Decide(1, 2, 49, 2, -2, 3);
    Decide(1, 2, 49, 6, -6, 4);
    const BetResultsFigures f = FigureBetResults(2, {1}, {49});
    EXPECT_EQ(f.wagers[kRowTotal].text, "16");
    EXPECT_EQ(f.net[kRowTotal].text, "-4");
    EXPECT_EQ(f.net[kRowTotal].color, g.table.NegativeAmountColor);
    EXPECT_EQ(f.netPct[kRowTotal].text, "-25");
    // The highest win of 2 less the highest loss of 6, over the highest wager of 6. The last win,
    // loss and wager happen to be the same numbers.
    EXPECT_EQ(f.netPct[kRowHigh].text, "-66.6667");
    EXPECT_EQ(f.netPct[kRowLast].text, "-66.6667");
    EXPECT_EQ(f.wagers[kRowCountPerHour].text, "2");
    EXPECT_EQ(f.wagers[kRowAmountPerHour].text, "8");
    EXPECT_EQ(f.wins[kRowAmountPerHour].text, "2");
    // A zero rate, and further down zero rolls, leaves no hours to divide by, and the hourly rows
    // then show 0.
    g.config.RollsPerHour = 0;
    EXPECT_EQ(FigureBetResults(2, {1}, {49}).wagers[kRowAmountPerHour].text, "0");
    Rolls(2, 0);
    g.config.RollsPerHour = 120;
    EXPECT_EQ(FigureBetResults(2, {1}, {49}).wagers[kRowCountPerHour].text, "0");
}

TEST_F(BetResultsFiguresTest, ReferenceCountCrossesTheSessionBoundary) {
    // A last hand that began in the last session: 30 rolls then, 2 now.
    Rolls(3, 30);
    // The current hand has both of this session's rolls, so the last hand ended before the session
    // began, on roll 30 of the previous one. Its decision on that roll is therefore two rolls old
    // and also falls on the hand's last roll.
    Rolls(2, 2);
    Rolls(1, 8);
    Rolls(0, 2);
    Decide(1, 1, 43, 10, 10, 30);   // decided on the last session's final roll
    const BetResultsFigures f = FigureBetResults(1, {1}, {43});
    EXPECT_EQ(f.wagers[kRowRollsSince].text, "2");
    EXPECT_EQ(f.wagers[kRowLastRollCount].text, "1");   // the last hand's last roll
    Decide(1, 3, 43, 10, 10, 30);
    EXPECT_EQ(FigureBetResults(3, {1}, {43}).wagers[kRowLastRollCount].text, "1");
}

TEST_F(BetResultsFiguresTest, ExpectedValueOfEachKindOfBet) {
    // Advantages are given for four bets; the other bets in the table must borrow theirs from the
    // pass or don't pass line. The expected amount is the total wagered times the advantage.
    FixedAdvantage adv;
    adv.ev[43] = -0.01;
    adv.ev[46] = -0.02;
    adv.ev[19] = -0.5;
    adv.ev[31] = -0.1;
    SetAdvantagePort(&adv);
    struct Case { int bet; Money total; const char* expected; } cases[] = {
        {45, 100, "-1"},      // come: as the pass line
        {48, 100, "-2"},      // don't come: as the don't pass
        {9, 100, "-2"},       // a don't come point too
        {31, 100, "-10"},
        {19, 100, "-30.4"},   // 40 moved from the come area, 60 added on the point
    };
    // Of the 100 on bet 19, 40 was wagered in the come area and takes the pass line's rate: 40 *
    // -0.01 + 60 * -0.5 = -30.4.
    g.stats.ComePointResults[ComePointResultIndex(1, 2, 19)] = 40;
    for (const Case& c : cases) {
        Decide(1, 2, c.bet, c.total, -c.total, 1);
        const BetResultsFigures f = FigureBetResults(2, {1}, {c.bet});
        EXPECT_EQ(f.net[kRowExpected].text, c.expected) << c.bet;
        EXPECT_EQ(f.net[kRowExpected].color, g.table.NegativeAmountColor);
    }
    // The percentage is the expected amount over the total wagered, -10 out of 100.
    EXPECT_EQ(FigureBetResults(2, {1}, {31}).netPct[kRowExpected].text, "-10");
}

TEST_F(BetResultsFiguresTest, TenderedCountsBetsNowAndOnTheLatestRoll) {
    g.bets.BetAmount[BS(43, 1)] = 10;
    // Raw money counts ten-thousandths, so this is 12.5 and the two bets add up to 22.5.
    g.bets.BetAmount[BS(44, 1)] = Money::FromRaw(125000);
    // Bets on the latest roll are kept apart from those on the table now, so bet 44 is missing
    // from the last roll figures.
    g.bets.PrevBetAmount[BS(43, 1)] = 10;
    g.bets.BetAmount[BS(43, 2)] = 99;   // not a chosen player
    const BetResultsFigures f = FigureBetResults(2, {1}, AllBets());
    EXPECT_EQ(f.currentNum.text, "2");
    EXPECT_EQ(f.currentDollar.text, "22.5");
    EXPECT_EQ(f.lastRollNum.text, "1");
    EXPECT_EQ(f.lastRollDollar.text, "10");
    EXPECT_EQ(f.currentNum.color, RGB(0, 0, 255));
    Background(RGB(40, 40, 40));
    EXPECT_EQ(FigureBetResults(2, {1}, AllBets()).currentNum.color, g.table.FormsBg2TextColor);
}
