#include "settle_fixture.h"

using BetStats = SettleTest;

TEST_F(BetStats, PushCountsNothing) {
    RecordBetResult(1, kPlace6, 10, 0);
    for (int stat = 1; stat <= 6; ++stat) EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, 0, kPlace6, stat), 0);
    RecordBetResult(1, kCome6, 10, 0);
    EXPECT_EQ(g.stats.ComePointResults[ComePointResultIndex(1, 2, kCome6)], 0);
}

TEST_F(BetStats, HighLowAndLastFollowEachResult) {
    struct Case { Money net; Money high, low, last; int64_t count; } cases[] = {
        {14, 14, 14, 14, 1},   // the first win is also the lowest
        {7, 14, 7, 7, 2},      // a smaller one lowers it
        {21, 21, 7, 21, 3},    // a larger one leaves it
    };
    for (const Case& c : cases) {
        RecordBetResult(1, kPlace6, 12, c.net);
        for (int span : {0, 2, 4}) {
            SCOPED_TRACE(span);
            EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, span, kPlace6, kStatHigh), c.high);
            EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, span, kPlace6, kStatLow), c.low);
            EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, span, kPlace6, kStatLast), c.last);
            EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, span, kPlace6, kStatCount), Money(c.count));
            EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, span, kPlace6, kStatTotal), Money(12 * c.count));
        }
        // The copies of the last hand and the last session are not written.
        EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, 1, kPlace6, kStatCount), 0);
        EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, 3, kPlace6, kStatCount), 0);
    }
    EXPECT_EQ(Stat(g.stats.BetsLostStats, 1, 0, kPlace6, kStatCount), 0);
}

TEST_F(BetStats, LayVigPaidUpFrontIsPartOfTheWager) {
    Bet(1, kLay6, 40, 2);
    RecordBetResult(1, kLay6, 40, -42);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, 0, kLay6, kStatTotal), 42);
    EXPECT_EQ(Stat(g.stats.BetsLostStats, 1, 0, kLay6, kStatTotal), 42);
    g.bets.LayVigAllBets = kOff;  // vig only from winners: the wager is the bet
    RecordBetResult(1, kLay6, 40, -40);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, 0, kLay6, kStatLast), 40);
}

TEST_F(BetStats, RollNumberAndComePointFlat) {
    g.dice.RollEventCounts[size_t(SpanSeat(0, 2))] = 150;
    g.dice.RollEventCounts[size_t(SpanSeat(0, 4))] = 4150;
    g.bets.ComePointFlatAmount[size_t((kCome6 - 19) * kSeats + 2)] = 10;
    RecordBetResult(2, kCome6, 25, 25);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 2, 0, kCome6, kStatLastRoll), 150);
    EXPECT_EQ(Stat(g.stats.BetsWonStats, 2, 2, kCome6, kStatLastRoll), 150);
    EXPECT_EQ(Stat(g.stats.BetsWonStats, 2, 4, kCome6, kStatLastRoll), 4150);
    for (int span : {0, 2, 4}) EXPECT_EQ(g.stats.ComePointResults[ComePointResultIndex(2, span, kCome6)], 10);
}
