#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "game/RollStats.h"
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

namespace {

// The three result tables counted the full way, beside the game's.
using FullTables = std::vector<Money>[3];

// Counts a decided bet in spans 0, 2 and 4 of the full tables, each statistic by its own rule.
void CountInFull(FullTables& full, int seat, int bet, Money amount, Money net) {
    if (net == 0) return;
    const auto& rolls = g.dice.RollEventCounts;
    const Money wager = bet_stats_detail::Wager(seat, bet, amount);
    const Money sessionRoll(rolls[size_t(SpanSeat(0, 2))]), allRoll(rolls[size_t(SpanSeat(0, 4))]);
    for (int span : {0, 2, 4}) {
        const size_t at = BetStatIndex(seat, span, bet, 0);
        const Money roll = span == 4 ? allRoll : sessionRoll;
        bet_stats_detail::Count(full[0].data() + at, wager, roll, true);
        bet_stats_detail::Count(full[net > 0 ? 1 : 2].data() + at, net.Abs(), roll, false);
    }
}

// The hand's end in the full tables: span 0 of the seated seats (1, 2 and 8) moves to span 1.
void EndHandInFull(FullTables& full) {
    for (auto& f : full)
        for (int bet = 1; bet <= kLastBet; ++bet)
            for (int stat = 1; stat <= 6; ++stat)
                for (int seat : {1, 2, 8}) {
                    f[BetStatIndex(seat, 1, bet, stat)] = f[BetStatIndex(seat, 0, bet, stat)];
                    f[BetStatIndex(seat, 0, bet, stat)] = Money();
                }
}

// Random steps beside the full tables: the game's three result tables, the
// full ones (all zero to start) and whole numbers drawn from a seed.
struct RandomSteps {
    explicit RandomSteps(unsigned seed) : rng(seed) {
        for (auto& f : full) f.assign(BetResultTable::kCells, Money());
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    std::mt19937 rng;
    BetResultTable* tables[3] = {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats};
    FullTables full;
};

}  // namespace

// Figures from elsewhere that counting could not leave (a lowest or a highest
// below zero) read after more bets as the full way leaves them: each case
// writes them into seat 1's Place 6 row of every table, decides a Place 5
// bet, may end the hand, then decides the Place 6 bet.
TEST_F(BetStats, FiguresFromElsewhereBelowZeroCountAsTheFullWay) {
    struct Write {
        int span, stat, value;
    };
    struct Case {
        const char* what;
        std::vector<Write> writes;
        bool handEnds;
        Money amount, net;
    } cases[] = {
        {"the session's lowest", {{2, kStatLow, -1}, {4, kStatLow, -1}}, false, 10, 5},
        {"the hand's lowest", {{0, kStatLow, -2}, {2, kStatLow, -3}, {4, kStatLow, -3}}, false, 10, 4},
        {"the session's highest, then a bet of 0 after the hand's end",
         {{0, kStatHigh, -1}, {2, kStatHigh, -1}, {4, kStatHigh, -1}}, true, 0, -1},
    };
    BetResultTable* tables[3] = {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullTables full;
        for (int k = 0; k < 3; ++k) {
            *tables[k] = BetResultTable();
            for (const Write& w : c.writes) (*tables[k])[BetStatIndex(1, w.span, kPlace6, w.stat)] = w.value;
            const BetResultTable& t = *tables[k];
            full[k].assign(t.begin(), t.end());
        }
        MarkAllBetRowsHeld();
        RecordBetResult(1, kPlace5, 12, 14);
        CountInFull(full, 1, kPlace5, 12, 14);
        if (c.handEnds) {
            SaveLastShooterStats();
            EndHandInFull(full);
        }
        RecordBetResult(1, kPlace6, c.amount, c.net);
        CountInFull(full, 1, kPlace6, c.amount, c.net);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(std::equal(full[k].begin(), full[k].end(), std::as_const(*tables[k]).data())) << "table " << k;
    }
}

// The all-sessions figures are joined from a base and the session's own;
// whatever happens between decided bets (hands ending, the tables written
// from elsewhere with figures that cannot be joined, a new session, copies),
// every cell must read as counting each bet in spans 0, 2 and 4 would leave it.
TEST_F(BetStats, AllSessionsFiguresReadAsIfEveryBetCountedThem) {
    RandomSteps steps(20261219);
    auto pick = [&](int lo, int hi) { return steps.Pick(lo, hi); };
    auto& tables = steps.tables;
    auto& full = steps.full;
    auto& rolls = g.dice.RollEventCounts;
    rolls[size_t(SpanSeat(0, 2))] = 3;
    rolls[size_t(SpanSeat(0, 4))] = 500;
    auto sameAsFull = [&](int step) {
        for (int k = 0; k < 3; ++k) {
            const BetResultTable& t = *tables[k];
            ASSERT_TRUE(std::equal(full[k].begin(), full[k].end(), t.data())) << "table " << k << " step " << step;
        }
    };
    const int seats[] = {1, 2, 8, 3};  // 3 is not seated: the hand's end leaves it
    const int bets[] = {0, 1, 6, 21, 33, 43, 49, 52, 91, 95};  // bet 0's hand cells also hold a seat's sums
    int derivedBets = 0, fullBets = 0;
    for (int step = 0; step < 30000; ++step) {
        const int what = pick(0, 99);
        if (what < 70) {
            const int seat = seats[pick(0, 3)], bet = bets[pick(0, 9)];
            const Money amount = pick(0, 40), net = Money(pick(-60, 60)) / 4;
            (BetResultTable::Derived() ? derivedBets : fullBets) += 1;
            RecordBetResult(seat, bet, amount, net);
            CountInFull(full, seat, bet, amount, net);
        } else if (what < 80) {
            ++rolls[size_t(SpanSeat(0, 2))];
            ++rolls[size_t(SpanSeat(0, 4))];
        } else if (what < 85) {
            SaveLastShooterStats();
            EndHandInFull(full);
        } else if (what < 89) {
            // A writer from elsewhere: any cell, figures that may not join.
            const int k = pick(0, 2);
            const size_t at = BetStatIndex(seats[pick(0, 3)], pick(0, 4), bets[pick(0, 9)], pick(1, 6));
            const Money v = pick(-2, 30);
            (*tables[k])[at] = v;
            full[k][at] = v;
            MarkAllBetRowsHeld();
        } else if (what < 90) {
            // A seat's sums written into bet 0's hand cells, as the summaries do.
            const int k = pick(0, 2);
            const size_t at = BetStatIndex(seats[pick(0, 3)], 0, 0, pick(1, 6));
            tables[k]->CountingCells()[at] = full[k][at] = Money(pick(0, 90));
        } else if (what < 97) {
            const int k = pick(0, 2);
            const size_t at = BetStatIndex(seats[pick(0, 3)], pick(0, 4), bets[pick(0, 9)], pick(1, 6));
            ASSERT_EQ(std::as_const(*tables[k])[at], full[k][at]) << "step " << step;
        } else if (what < 98) {
            const BetResultTable copy = *tables[pick(0, 2)];
            EXPECT_TRUE(copy == *tables[0] || copy == *tables[1] || copy == *tables[2]);
        } else if (what < 99) {
            // A new session: span 2 passes to span 3, spans 0 and 2 start again.
            for (int k = 0; k < 3; ++k)
                for (int bet = 0; bet <= 100; ++bet)
                    for (int stat = 1; stat <= 6; ++stat)
                        for (int seat = 0; seat < 9; ++seat) {
                            const size_t s0 = BetStatIndex(seat, 0, bet, stat), s2 = BetStatIndex(seat, 2, bet, stat),
                                         s3 = BetStatIndex(seat, 3, bet, stat);
                            (*tables[k])[s3] = full[k][s3] = full[k][s2];
                            (*tables[k])[s2] = (*tables[k])[s0] = full[k][s2] = full[k][s0] = Money();
                        }
            rolls[size_t(SpanSeat(0, 2))] = 0;
        } else {
            sameAsFull(step);
        }
    }
    sameAsFull(-1);
    EXPECT_GT(derivedBets, 1000);
    EXPECT_GT(fullBets, 100);
}

// The same bet decided again and again (wagers and results that repeat,
// some of them zero wagers), with hands ending between and highests and
// lowests written from elsewhere: every cell reads as the full count leaves it.
TEST_F(BetStats, RepeatedValuesCountAsTheFullWay) {
    RandomSteps steps(1219);
    auto pick = [&](int lo, int hi) { return steps.Pick(lo, hi); };
    auto& tables = steps.tables;
    auto& full = steps.full;
    g.dice.RollEventCounts[size_t(SpanSeat(0, 2))] = 7;
    const Money amounts[] = {10, 10, 10, 0, 5}, nets[] = {10, 10, -10, -10, 5, -5, 20};
    for (int step = 0; step < 1500; ++step) {
        if (pick(0, 29) == 0) {
            SaveLastShooterStats();
            EndHandInFull(full);
            continue;
        }
        if (pick(0, 49) == 0) {
            const int k = pick(0, 2);
            const size_t at = BetStatIndex(pick(1, 2), 0, pick(0, 1) ? kPlace6 : kCome6, pick(kStatHigh, kStatLow));
            (*tables[k])[at] = full[k][at] = amounts[pick(0, 4)];
            MarkAllBetRowsHeld();
            continue;
        }
        const int seat = pick(1, 2), bet = pick(0, 2) == 0 ? kPlace6 : kCome6;
        const Money amount = amounts[pick(0, 4)], net = nets[pick(0, 6)];
        RecordBetResult(seat, bet, amount, net);
        CountInFull(full, seat, bet, amount, net);
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(std::equal(full[k].begin(), full[k].end(), std::as_const(*tables[k]).data()))
                << "table " << k << " step " << step;
    }
}
