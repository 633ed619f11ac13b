#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetStats.h"
#include "core/RollCode.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "support/FakePorts.h"

namespace {

class RollStatsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    void Count(int die1, int die2) {
        g.dice.Die1 = die1;
        g.dice.Die2 = die2;
        g.dice.DiceTotal = die1 + die2;
        CountRollStatistics();
    }
    int64_t Events(int column, int event) const { return g.dice.RollEventCounts[size_t(EventIndex(column, event))]; }
    int64_t ComeOut(int column, int total, int kind) const {
        return g.dice.ComeOutResults[size_t(ComeOutIndex(column, total, kind))];
    }
};

TEST(RollCodeTest, EncodesAndDecodes) {
    EXPECT_EQ(RollCode(3, 5), 172);
    EXPECT_EQ(RollCode(1, 1), 36);
    const struct { int code; bool valid; int die1, die2; } cases[] = {
        {216, true, 6, 6}, {172, true, 3, 5}, {36, true, 1, 1},
        {0, false, 0, 0}, {4, false, 0, 0}, {32, false, 0, 0},  // a field of 0
        {28 + 32, false, 0, 0}, {4 + 224, false, 0, 0},       // a field of 7
    };
    for (const auto& c : cases) {
        int d1 = 0, d2 = 0;
        EXPECT_EQ(DecodeRollCode(uint8_t(c.code), d1, d2), c.valid) << c.code;
        EXPECT_EQ(d1, c.die1) << c.code;
        EXPECT_EQ(d2, c.die2) << c.code;
    }
}

TEST_F(RollStatsTest, EventsOfOneRoll) {
    const struct { int die1, die2; std::set<int> events; } cases[] = {
        {2, 2, {0, 79, 85, 13, 4, 21, 17, 19, 67, 71}},
        {6, 6, {0, 83, 89, 12, 21, 65, 66, 20, 69, 75, 77}},
        {1, 1, {0, 78, 84, 2, 21, 65, 66, 20, 69, 74}},
        {3, 4, {0, 80, 87, 43, 7, 47, 65, 76}},
        {5, 3, {0, 82, 86, 51, 8, 53, 17, 18, 68, 73}},
        {2, 1, {0, 79, 84, 23, 3, 21, 65, 66, 20, 70, 74, 75}},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Count(c.die1, c.die2);
        for (int e = 0; e < kRollEvents; ++e)
            EXPECT_EQ(Events(0, e), c.events.count(e) ? 1 : 0) << c.die1 << "-" << c.die2 << " event " << e;
    }
}

TEST_F(RollStatsTest, GapsBetweenOccurrences) {
    Count(3, 4);
    const int64_t gapsOfOne = g.dice.EventGapCounts[size_t(7 + 91 * 1)];
    Count(3, 4);  // 7 again on the next roll: a gap of 1
    EXPECT_EQ(g.dice.EventGapCounts[size_t(7 + 91 * 1)], gapsOfOne + 1);
    for (int i = 0; i < 249; ++i) Count(2, 2);
    Count(3, 4);  // 250 rolls later
    EXPECT_EQ(g.dice.EventGapCounts[size_t(7 + 91 * 200)], 1);
    EXPECT_EQ(g.dice.EventGapCounts[size_t(7)], 250);
    EXPECT_EQ(g.dice.RollsSinceEvent[7], 0);
    EXPECT_EQ(g.dice.RollsSinceEvent[0], 252);  // any roll is never reset
}

// A damaged count of rolls since an event (a file's negative figure) makes
// a gap below one roll: it has no bucket, so the event's histogram, its sum
// of long gaps included, stays as it was, and counting goes on from there.
TEST_F(RollStatsTest, GapBelowOneRollIsLeftOut) {
    auto histogramOf7 = [] {
        std::vector<int64_t> h;
        for (int gap = 0; gap <= 200; ++gap) h.push_back(g.dice.EventGapCounts[size_t(7 + 91 * gap)]);
        return h;
    };
    for (int64_t since : {-1, -2, -100000}) {
        SetDefaultSettings();
        g.dice.RollsSinceEvent.Set(7, since);
        const auto before = histogramOf7();
        Count(3, 4);
        EXPECT_EQ(histogramOf7(), before) << since;
        EXPECT_EQ(g.dice.RollsSinceEvent[7], 0) << since;
        Count(3, 4);
        EXPECT_EQ(g.dice.EventGapCounts[size_t(7 + 91 * 1)], before[1] + 1) << since;
    }
}

TEST_F(RollStatsTest, HandsAndRollsByColumn) {
    g.players.HandStarter = 3;
    Count(1, 2);
    Count(5, 5);
    const struct { int column; int64_t hands, rolls; } cases[] = {
        {0, 1, 2}, {18, 1, 2}, {36, 1, 2}, {3, 1, 2}, {21, 1, 2}, {39, 1, 2}, {4, 0, 0}, {9, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.dice.HandCount[size_t(c.column)], c.hands) << c.column;
        EXPECT_EQ(Events(c.column, 0), c.rolls) << c.column;
    }
    // Every seat counts the roll, seated or not.
    for (int seat = 0; seat < kSeats; ++seat) EXPECT_EQ(g.dice.RollCount[size_t(seat + 18)], 2) << seat;
    EXPECT_EQ(g.dice.MostRollsInHand[18], 2);
    EXPECT_EQ(g.dice.MostRollsInHand[21], 2);

    // After the hand is moved to the last hand, the next roll starts a new one.
    SaveLastShooterStats();
    g.players.HandStarter = 0;
    Count(2, 2);
    EXPECT_EQ(g.dice.HandCount[0], 1);
    EXPECT_EQ(g.dice.HandCount[18], 2);
    EXPECT_EQ(g.dice.HandCount[36], 2);
    EXPECT_EQ(g.dice.HandCount[21], 1);  // no starter: only the table's columns grow
    EXPECT_EQ(Events(9, 0), 2);          // the last hand had two rolls
}

TEST_F(RollStatsTest, SettlingThePoint) {
    const struct { int point, total, bar; int pointAfter; const char* line; int column, kind; std::string call; } cases[] = {
        {0, 11, 12, 0, "    Pass (natural)", 11, 2, "call13"},
        {0, 7, 12, 0, "    Pass (natural)", 7, 2, "call13"},
        {0, 3, 12, 0, "    Miss (craps natural)", 3, 3, "call14"},
        {0, 12, 12, 0, "    Miss (craps natural)", 12, 3, "call15"},
        {0, 2, 12, 0, "    Miss (craps natural)", 2, 3, "call14"},
        {0, 2, 2, 0, "    Miss (craps natural)", 2, 3, "call15"},
        {0, 6, 12, 6, "    Point established", 0, 0, ""},
        {6, 6, 12, 0, "    Pass (point rolled)", 6, 2, "call13"},
        {6, 7, 12, 0, "    Miss (seven-out)", 6, 3, "call14"},
        {6, 8, 12, 6, nullptr, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.players.RecordEvents = g.players.RecordPassesMisses = kOn;
        g.dice.StickPersonVoice = 1;
        for (int slot = 0; slot <= 20; ++slot) g.dice.StickmanCalls[size_t(slot)] = "call" + std::to_string(slot);
        fp.eventsLog.lines.clear();
        fp.sound.played.clear();
        g.bets.BarDont = c.bar;
        g.dice.Point = c.point;
        g.dice.DiceTotal = c.total;
        SettlePoint();
        const std::string what = std::to_string(c.point) + "/" + std::to_string(c.total);
        EXPECT_EQ(g.dice.Point, c.pointAfter) << what;
        if (!c.line) {
            EXPECT_TRUE(fp.eventsLog.lines.empty()) << what;
            continue;
        }
        EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{c.line}) << what;
        if (c.kind) {
            EXPECT_EQ(ComeOut(0, c.column, c.kind), 1) << what;
        }
        if (c.point) {
            EXPECT_EQ(g.dice.LastPoint, c.point) << what;
        } else {
            EXPECT_EQ(ComeOut(18, c.total, 1), 1) << what;  // a come-out roll
        }
        ASSERT_EQ(fp.sound.played.size(), c.call.empty() ? 0u : 1u) << what;
        if (!c.call.empty()) {
            EXPECT_EQ(fp.sound.played[0].path, c.call) << what;
        }
    }
}

TEST_F(RollStatsTest, PassesMissesAndTheirLogSwitch) {
    g.players.RecordEvents = kOn;
    g.players.RecordPassesMisses = kOff;
    g.players.HandStarter = 2;
    const int totals[] = {7, 11, 4, 4, 9, 7};  // two naturals, point 4 made, point 9 sevened out
    for (int t : totals) {
        g.dice.DiceTotal = t;
        SettlePoint();
    }
    EXPECT_TRUE(fp.eventsLog.lines.empty());
    EXPECT_EQ(g.dice.PassesThisHand, 3);
    EXPECT_EQ(g.dice.MissesThisHand, 1);
    EXPECT_EQ(g.dice.ComeOutRollsThisHand, 4);
    for (int column : {18, 20, 38}) {
        EXPECT_EQ(g.dice.MostPassesInHand[size_t(column)], 3) << column;
        EXPECT_EQ(g.dice.MostComeOutRollsInHand[size_t(column)], 4) << column;
        EXPECT_EQ(ComeOut(column, 4, 2), 1) << column;
        EXPECT_EQ(ComeOut(column, 9, 3), 1) << column;
    }
    SaveLastShooterStats();
    EXPECT_EQ(g.dice.PassesThisHand, 0);
    EXPECT_EQ(ComeOut(9, 4, 2), 1);  // the table's hand moved to the last hand
    EXPECT_EQ(ComeOut(0, 4, 2), 0);
}

TEST_F(RollStatsTest, HandEndMovesTheBetResultsOfSeatedSeatsOnly) {
    const std::vector<std::vector<int>> seatings = {{1}, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5}, {2, 7}, {}, {1, 2, 8}};
    for (const auto& seated : seatings) {
        SetDefaultSettings();
        for (int seat : seated) g.players.PlayerNames[size_t(seat)] = "P";
        // Span 0 and span 1 of every seat hold distinct values.
        auto value = [](int seat, int span, int bet, int stat) { return Money::FromRaw(seat * 1000000 + span * 100000 + bet * 10 + stat); };
        for (int seat = 0; seat < kSeats; ++seat)
            for (int bet : {1, 43, 91})
                for (int stat = 1; stat <= 6; ++stat)
                    for (int span : {0, 1}) {
                        const size_t i = BetResultTable::Index(seat, span, bet, stat);
                        g.stats.BetsDecidedStats[i] = g.stats.BetsWonStats[i] = g.stats.BetsLostStats[i] = value(seat, span, bet, stat);
                    }
        SaveLastShooterStats();
        for (int seat = 0; seat < kSeats; ++seat) {
            // The house (seat 0) has its name from the defaults.
            const bool moves = seat == 0 || std::find(seated.begin(), seated.end(), seat) != seated.end();
            for (int bet : {1, 43, 91})
                for (int stat = 1; stat <= 6; ++stat) {
                    const size_t i = BetResultTable::Index(seat, 0, bet, stat);
                    for (const auto* table : {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats}) {
                        EXPECT_EQ((*table)[i], moves ? Money() : value(seat, 0, bet, stat)) << seat << " " << bet;
                        EXPECT_EQ((*table)[BetResultTable::Index(seat, 1, bet, stat)], value(seat, moves ? 0 : 1, bet, stat)) << seat << " " << bet;
                    }
                }
        }
    }
}

// The hand's end moves only the rows and columns a hand touched; over a run
// of hands the tables must end as a move of every row would leave them, also
// for a seat without a player that keeps its come-out figures until one sits
// there, for bets that only win or only lose in a hand, for figures put in
// from elsewhere (as a game file does) and for a hand starter who moves to
// another seat.
TEST_F(RollStatsTest, HandEndMovesEveryFilledRow) {
    auto& d = g.dice;
    for (int seat : {1, 2, 4}) g.players.PlayerNames[size_t(seat)] = "P";
    d.ComeOutResults[size_t(ComeOutIndex(6, 5, 2))] = 3;   // no player at seat 6
    d.ComeOutResults[size_t(ComeOutIndex(6 + 9, 8, 1))] = 4;
    auto moveEveryRow = [&](std::vector<int64_t> events, std::vector<int64_t> comeOut) {
        for (int e = 0; e < kRollEvents; ++e)
            for (int seat = 0; seat < kSeats; ++seat) {
                const size_t i = size_t(EventIndex(seat, e));
                events[i + 9] = events[i];
                events[i] = 0;
            }
        for (int total = 2; total <= 12; ++total)
            for (int kind = 1; kind <= 3; ++kind)
                for (int seat = 0; seat < kSeats; ++seat) {
                    if (seat != 0 && g.players.PlayerNames[size_t(seat)].empty()) continue;
                    const size_t i = size_t(ComeOutIndex(seat, total, kind));
                    comeOut[i + 9] = comeOut[i];
                    comeOut[i] = 0;
                }
        return std::make_pair(events, comeOut);
    };
    auto& st = g.stats;
    auto isMoving = [](int seat) { return seat == 0 || !g.players.PlayerNames[size_t(seat)].empty(); };
    auto moveEveryBetRow = [&] {
        auto tables = std::make_tuple(st.BetsDecidedStats, st.BetsWonStats, st.BetsLostStats, st.ComePointResults);
        for (auto* table : {&std::get<0>(tables), &std::get<1>(tables), &std::get<2>(tables)})
            for (int bet = 1; bet <= kLastBet; ++bet)
                for (int stat = 1; stat <= 6; ++stat)
                    for (int seat = 0; seat < kSeats; ++seat) {
                        if (!isMoving(seat)) continue;
                        const size_t i = BetStatIndex(seat, 0, bet, stat);
                        (*table)[BetStatIndex(seat, 1, bet, stat)] = (*table)[i];
                        (*table)[i] = Money();
                    }
        for (int bet = 19; bet <= 24; ++bet)
            for (int seat = 0; seat < kSeats; ++seat) {
                if (!isMoving(seat)) continue;
                const size_t i = ComePointResultIndex(seat, 0, bet);
                std::get<3>(tables)[i + 9] = std::get<3>(tables)[i];
                std::get<3>(tables)[i] = Money();
            }
        return tables;
    };
    // Bets decided in a hand: some only win, some only lose, some both.
    const int betsDecided[] = {1, 5, 19, 22, 43, 91};
    unsigned seed = 7;
    auto die = [&] {
        seed = seed * 1103515245u + 12345u;
        return int(seed >> 16) % 6 + 1;
    };
    const int starters[] = {1, 2, 4, 0};
    for (int hand = 0; hand < 12; ++hand) {
        g.players.HandStarter = starters[hand % 4];
        if (hand == 6) {
            // Figures from elsewhere, in rows no roll may have touched.
            d.RollEventCounts[size_t(EventIndex(4 + 9, 90))] = 11;
            d.ComeOutResults[size_t(ComeOutIndex(2, 12, 3))] = 12;
            // ... and in columns no hand starter counts in: seat 7's (it
            // stays empty until seat 1 moves there) and seat 8's (never
            // seated, it keeps them).
            d.RollEventCounts[size_t(EventIndex(7, 30))] = 15;
            d.ComeOutResults[size_t(ComeOutIndex(8 + 9, 4, 1))] = 16;
            MarkAllHandRowsHeld();
            st.BetsWonStats[BetStatIndex(2, 1, 60, kStatTotal)] = Money(13);
            st.BetsLostStats[BetStatIndex(4, 0, 61, kStatCount)] = Money(14);
            MarkAllBetRowsHeld();
        }
        // Hands 3 and 4: the seated seats and the house side by side, seat 6
        // still left out with its figures.
        if (hand == 3) g.players.PlayerNames[3] = "S";
        if (hand == 5) g.players.PlayerNames[3].clear();
        if (hand == 9) g.players.PlayerNames[6] = "Q";  // the seat's old figures now move
        if (hand == 10) g.players.PlayerNames[3] = g.players.PlayerNames[5] = "R";  // seats side by side
        if (hand == 11) {
            EXPECT_EQ(ComeOut(8 + 9, 4, 1), 16);  // kept while no one sat there
            g.players.PlayerNames[8] = "T";
        }
        for (int roll = 0; roll < 200; ++roll) {
            const int pointBefore = d.Point;
            Count(die(), die());
            SettlePoint();
            const int seats[] = {1, 2, 4, 6};
            const int seat = seats[die() % (hand >= 9 ? 4 : 3)];
            const int bet = betsDecided[die() - 1];
            // Bet 5 only wins in even hands and only loses in odd ones.
            const bool won = bet == 5 ? hand % 2 == 0 : die() <= 3;
            RecordBetResult(seat, bet, Money(die()), Money(won ? die() : -die()));
            if (pointBefore != 0 && d.DiceTotal == 7) break;
        }
        // The starter of hand 8 moves to seat 7 before the hand's end.
        if (hand == 8) MovePlayerToStick(1, 7);
        const auto expected = moveEveryRow(d.RollEventCounts, d.ComeOutResults);
        const auto expectedBets = moveEveryBetRow();
        SaveLastShooterStats();
        ASSERT_EQ(d.RollEventCounts, expected.first) << "hand " << hand;
        ASSERT_EQ(d.ComeOutResults, expected.second) << "hand " << hand;
        ASSERT_EQ(st.BetsDecidedStats, std::get<0>(expectedBets)) << "hand " << hand;
        ASSERT_EQ(st.BetsWonStats, std::get<1>(expectedBets)) << "hand " << hand;
        ASSERT_EQ(st.BetsLostStats, std::get<2>(expectedBets)) << "hand " << hand;
        ASSERT_EQ(st.ComePointResults, std::get<3>(expectedBets)) << "hand " << hand;
    }
    EXPECT_EQ(ComeOut(6, 5, 2), 0);  // moved on once a player sat there
}

// The come point results move with their bets' rows: hands that decide come
// point bets, hands after them that decide none (span 1 still goes) or
// nothing at all, and figures put in from elsewhere with every row marked
// end as a move of every come point row leaves them.
TEST_F(RollStatsTest, ComePointResultsMoveWithTheirBets) {
    struct Decided {
        int seat, bet, net;
    };
    const std::vector<std::vector<Decided>> hands = {
        {{1, 21, 6}, {2, 24, -5}}, {{1, 33, 7}}, {}, {{2, 19, 4}}, {}, {}, {{1, 33, -6}},
    };
    for (int seat : {1, 2}) g.players.PlayerNames[size_t(seat)] = "P";
    auto& results = g.stats.ComePointResults;
    for (size_t hand = 0; hand < hands.size(); ++hand) {
        if (hand == 5) {
            results[ComePointResultIndex(2, 0, 23)] = 8;
            results[ComePointResultIndex(1, 1, 20)] = 9;
            MarkAllBetRowsHeld();
        }
        for (const Decided& d : hands[hand]) {
            g.bets.ComePointFlatAmount[size_t((std::clamp(d.bet, 19, 24) - 19) * kSeats + d.seat)] = 3;
            RecordBetResult(d.seat, d.bet, 10, d.net);
        }
        auto expected = results;
        for (int bet = 19; bet <= 24; ++bet)
            for (int seat = 0; seat < kSeats; ++seat) {
                if (g.players.PlayerNames[size_t(seat)].empty()) continue;
                const size_t i = ComePointResultIndex(seat, 0, bet);
                expected[i + 9] = expected[i];
                expected[i] = Money();
            }
        SaveLastShooterStats();
        ASSERT_EQ(results, expected) << "hand " << hand;
    }
}

// The event counts (this hand's, the last hand's, the session's and all
// sessions'), the hand's and the last hand's come-out results and every roll
// count are owed by the roll and paid when read: a session read after every
// roll, one read now and then and one read at irregular times, with starters
// changing (also to seats without a player, which keep their come-out
// results), hands ending and a player moving seats, show the same counts
// whenever they are compared.
TEST_F(RollStatsTest, OwedCountsReadAsIfCountedEveryRoll) {
    enum Reads { kEveryRoll, kNowAndThen, kIrregular };
    auto session = [](Reads reads) {
        SetDefaultSettings();
        for (int seat : {1, 2, 3, 5, 8}) g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        std::vector<std::vector<int64_t>> seen;
        uint32_t x = 20261219;
        for (int roll = 0; roll < 4000; ++roll) {
            x = x * 1103515245u + 12345u;
            g.players.HandStarter = int(x >> 28) % 10;  // 9: out of range, no starter
            g.dice.Die1 = 1 + int((x >> 8) % 6);
            g.dice.Die2 = 1 + int((x >> 16) % 6);
            g.dice.DiceTotal = g.dice.Die1 + g.dice.Die2;
            CountRollStatistics();
            SettlePoint();
            // Hands of one to a dozen rolls, now and then several in a row.
            if ((x >> 4) % 12 == 0 || roll % 7 == 3) SaveLastShooterStats();
            if (roll == 1500) MovePlayerToStick(3, 6);
            const bool read = reads == kEveryRoll || (reads == kIrregular && (x >> 20) % 5 == 0);
            if (read) {
                (void)g.dice.RollEventCounts[size_t(EventIndex(0, 21))], (void)g.dice.RollCount[0];
                (void)g.dice.ComeOutResults[size_t(ComeOutIndex(0, 7, 2))];
            }
            if (roll % 97 == 0 || roll == 3999) {
                seen.push_back(g.dice.RollEventCounts);
                seen.push_back(g.dice.ComeOutResults);
                const auto& rolls = g.dice.RollCount;
                seen.emplace_back(rolls.begin(), rolls.end());
            }
        }
        return seen;
    };
    const auto everyRoll = session(kEveryRoll);
    for (Reads reads : {kNowAndThen, kIrregular}) {
        const auto seen = session(reads);
        ASSERT_EQ(everyRoll.size(), seen.size());
        for (size_t k = 0; k < everyRoll.size(); ++k) EXPECT_EQ(everyRoll[k], seen[k]) << reads << " " << k;
    }
    const auto& last = everyRoll[everyRoll.size() - 3];
    EXPECT_GT(last[size_t(EventIndex(SpanSeat(6, 2), 21))], 0);
    EXPECT_GT(last[size_t(EventIndex(SpanSeat(0, 1), 21))] + last[size_t(EventIndex(SpanSeat(0, 0), 21))], 0);
    const auto& comeOut = everyRoll[everyRoll.size() - 2];
    EXPECT_GT(comeOut[size_t(ComeOutIndex(SpanSeat(7, 2), 7, 1))], 0);  // a starter without a player
}

}  // namespace
