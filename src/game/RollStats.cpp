#include "game/RollStats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/Globals.h"
#include "core/Ports.h"
#include "core/BetIds.h"
#include "game/BetStats.h"
#include "game/EventsLog.h"

namespace {

// Trend events of each ordered pair (row: first die, column: second die).
constexpr int8_t kPairEvent[6][6] = {
    {2, 22, 24, 27, 33, 39},  {23, 13, 29, 35, 41, 48}, {25, 30, 14, 43, 50, 54},
    {28, 36, 44, 15, 56, 60}, {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12},
};
// The unordered way of a total that a pair is one of; 0 for pairs and for
// the totals without such a code.
constexpr int8_t kWayEvent[6][6] = {
    {0, 0, 26, 31, 37, 45},  {0, 0, 32, 38, 46, 52}, {26, 32, 0, 47, 53, 58},
    {31, 38, 47, 0, 59, 62}, {37, 46, 53, 59, 0, 0}, {45, 52, 58, 62, 0, 0},
};
// Further events of each total in counting order; kWay stands for the
// unordered way of the dice (left out when the pair has none).
constexpr int8_t kWay = -1;
struct TotalEvents { int8_t events[9]; };
constexpr TotalEvents kTotalEvents[13] = {
    {}, {},
    /* 2 */ {{21, 65, 66, 20, 69, 74}},
    /* 3 */ {{3, 21, 65, 66, 20, 70, 74, 75}},
    /* 4 */ {{4, kWay, 21, 17, 19, 67, 71}},
    /* 5 */ {{5, kWay, 17, 18, 19, 67, 72}},
    /* 6 */ {{6, kWay, 17, 18, 67, 73}},
    /* 7 */ {{7, kWay, 65, 76}},
    /* 8 */ {{8, kWay, 17, 18, 68, 73}},
    /* 9 */ {{9, kWay, 21, 17, 18, 19, 68, 72}},
    /* 10 */ {{10, kWay, 21, 17, 19, 68, 71}},
    /* 11 */ {{11, 21, 65, 66, 70, 76, 77}},
    /* 12 */ {{21, 65, 66, 20, 69, 75, 77}},
};

// The events one roll of the dice counts (pair index: 6 * (die1 - 1) +
// die2 - 1), in counting order, and the rows of RollEventCounts they touch
// (event 0, counted apart, included).
struct DiceEvents {
    int count = 0;
    int8_t events[12] = {};
    uint64_t rows[2] = {};
};
constexpr std::array<DiceEvents, 36> MakeDiceEvents() {
    std::array<DiceEvents, 36> table{};
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) {
            DiceEvents& r = table[size_t(6 * a + b)];
            auto add = [&r](int e) {
                r.events[r.count++] = int8_t(e);
                r.rows[e / 64] |= uint64_t(1) << (e % 64);
            };
            r.rows[0] |= 1;
            add(78 + a);
            add(84 + b);
            add(kPairEvent[a][b]);
            for (int8_t e : kTotalEvents[size_t(a + b + 2)].events) {
                if (e == kWay) e = kWayEvent[a][b];
                if (e > 0) add(e);
            }
        }
    return table;
}
constexpr std::array<DiceEvents, 36> kDiceEvents = MakeDiceEvents();

// The come-out row of a total 2..12 and kind 1..3 (its bit in the held-row
// masks; the row lies that many rows from the first).
constexpr int ComeOutRow(int total, int kind) { return (total - 2) + 11 * (kind - 1); }
constexpr uint64_t kAllComeOutRows = (uint64_t(1) << 33) - 1;

// Adds to the span-0, session and all-sessions columns of a seat.
template <class Array> [[gnu::always_inline]] inline void AddToSpans(Array& a, int seat, int64_t by) {
    a[size_t(seat)] += by;
    a[size_t(seat + 18)] += by;
    a[size_t(seat + 36)] += by;
}
template <class Array> void RaiseTo(Array& a, size_t i, int64_t v) {
    if (v > a[i]) a[i] = v;
}
// Raises the span-0, session and all-sessions columns of a seat to v.
template <class Array> void RaiseSpans(Array& a, int seat, int64_t v) {
    RaiseTo(a, size_t(seat), v);
    RaiseTo(a, size_t(seat + 18), v);
    RaiseTo(a, size_t(seat + 36), v);
}

// The seat whose hand this is, 0 when none (or out of range).
int HandStarterSeat() {
    const int s = g.players.HandStarter;
    return s >= 1 && s <= 8 ? s : 0;
}

void LogPassMiss(const char* line) {
    const auto& p = g.players;
    // Put in place while the lines are gathered, no text built for it.
    if (p.RecordEvents && p.RecordPassesMisses) EventsLogLines().Add(line);
}

// One come-out roll, pass or miss (kind 1..3) on a total: its count and
// the hand's most of its kind in the table's and, when a hand starter is
// known, the starter's columns, each for spans 0, 2 and 4.
template <int kKind>
[[gnu::always_inline]] inline void CountHandResult(int64_t& thisHand, PerSpanSeat<int64_t>& most, int total) {
    auto& d = g.dice;
    const int64_t inHand = ++thisHand;
    const int starter = HandStarterSeat();
    // The session's and all sessions' spans now, the hand's owed.
    const int r = ComeOutRow(total, kKind);
    int64_t* row = d.ComeOutResults.Live() + kStatColumns * r;
    ++row[SpanSeat(0, 2)];
    ++row[SpanSeat(0, 4)];
    RaiseSpans(most, 0, inHand);
    if (starter > 0) {
        ++row[SpanSeat(starter, 2)];
        ++row[SpanSeat(starter, 4)];
        RaiseSpans(most, starter, inHand);
    }
    d.ComeOutResults.Owing().Owe(starter, size_t(r));
}

void CountPass(int total) {
    CountHandResult<2>(g.dice.PassesThisHand, g.dice.MostPassesInHand, total);
    PlayRollCall(13);
}

void CountMiss(int total, int call) {
    CountHandResult<3>(g.dice.MissesThisHand, g.dice.MostMissesInHand, total);
    PlayRollCall(call);
}

void CountComeOut(int total) { CountHandResult<1>(g.dice.ComeOutRollsThisHand, g.dice.MostComeOutRollsInHand, total); }

// Counts a gap between two occurrences of an event in its histogram
// (gaps: EventGapCounts): gaps of 1 to 199 rolls in their own bucket,
// longer ones in bucket 200 with their sum in bucket 0. A gap below one
// roll comes only of a damaged count (a negative number of rolls since the
// event, read from a file); it has no bucket and is left out rather than
// counted outside the table or into the sum.
[[gnu::always_inline]] inline void CountGap(int64_t* gaps, int event, int64_t gap) {
    if (uint64_t(gap) - 1 < 199) {
        ++gaps[event + kRollEvents * gap];
    } else if (gap >= 200) {
        ++gaps[event + kRollEvents * 200];
        gaps[event] += gap;
    }
}

// One occurrence of an event (0..90) for the table's and, with a starter,
// the starter's columns of the hand's, session's and all sessions' spans,
// with its gap since the last one; counts points at the live
// RollEventCounts, gaps at EventGapCounts, now is the clock of the roll.
template <bool kWithStarter>
void CountEvent(int64_t* counts, int64_t* gaps, RollsSinceCounts& since, uint64_t now, int starter, int event) {
    int64_t* row = counts + EventIndex(0, event);
    AddToSpans(row, 0, 1);
    if (kWithStarter) AddToSpans(row, starter, 1);
    CountGap(gaps, event, since.Restart(size_t(event), now));
}

// Counts the gaps of the events of one pair of dice (pair index as in
// kDiceEvents), event 0 left out; their counts are owed. One routine for
// each pair, so that the gaps are adds at fixed places.
using PairGaps = void (*)(int64_t* gaps, RollsSinceCounts& since, uint64_t now);
template <int Pair> void CountPairGaps(int64_t* gaps, RollsSinceCounts& since, uint64_t now) {
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (CountGap(gaps, kDiceEvents[Pair].events[K], since.Restart(size_t(kDiceEvents[Pair].events[K]), now)), ...);
    }(std::make_integer_sequence<int, kDiceEvents[Pair].count>{});
}
template <int... Pair> constexpr std::array<PairGaps, 36> MakePairGaps(std::integer_sequence<int, Pair...>) {
    return {CountPairGaps<Pair>...};
}
constexpr std::array<PairGaps, 36> kPairGaps = MakePairGaps(std::make_integer_sequence<int, 36>{});

// Adds the rolls of each pair in `owed` to the events the pairs count, in
// the table's and the starter's columns of the spans whose first column is
// at each of `spans`, and clears them; onto(starter, rows) is told of every
// starter and the rows (events) it wrote.
template <size_t N, class Onto>
void PayPairRolls(PairRolls& owed, int64_t* counts, const int (&spans)[N], Onto onto) {
    for (uint32_t s = owed.starters; s; s &= s - 1) {
        const int starter = std::countr_zero(s);
        uint64_t rows[2] = {};
        for (size_t pair = 0; pair < 36; ++pair) {
            int64_t& rolls = owed.counts[size_t(starter)][pair];
            if (rolls == 0) continue;
            const DiceEvents& roll = kDiceEvents[pair];
            rows[0] |= roll.rows[0];
            rows[1] |= roll.rows[1];
            for (int k = 0; k < roll.count; ++k) {
                int64_t* row = counts + EventIndex(0, roll.events[k]);
                for (int span : spans) {
                    row[span] += rolls;
                    if (starter > 0) row[span + starter] += rolls;
                }
            }
            rolls = 0;
        }
        onto(starter, rows);
    }
    owed.starters = 0;
}

}  // namespace

void OwedPairs::PayInto(int64_t* counts) {
    PayPairRolls(sessions, counts, {SpanSeat(0, 2), SpanSeat(0, 4)}, [](int, const uint64_t*) {});
    // The cells of spans 0 and 1 that now hold figures are marked as the
    // roll's own counts would have marked them.
    auto marked = [](BetRows& rows, uint32_t& seats) {
        return [&rows, &seats](int starter, const uint64_t* written) {
            rows.words[0] |= written[0];
            rows.words[1] |= written[1];
            seats |= 1u | (1u << starter);
        };
    };
    PayPairRolls(hands[thisHand], counts, {SpanSeat(0, 0)}, marked(rowsThisHand, seatsThisHand));
    PayPairRolls(hands[thisHand ^ 1], counts, {SpanSeat(0, 1)}, marked(rowsLastHand, seatsLastHand));
}

void OwedComeOuts::PayStarters(int64_t* counts, uint32_t starters) {
    for (size_t h = 0; h < 2; ++h) {
        StarterCounts<33>& owed = hands[h];
        const int span = h == thisHand ? 0 : 1;
        uint64_t& rows = span == 0 ? rowsThisHand : rowsLastHand;
        uint32_t& seats = span == 0 ? seatsThisHand : seatsLastHand;
        for (uint32_t s = owed.starters & starters; s; s &= s - 1) {
            const int starter = std::countr_zero(s);
            for (size_t r = 0; r < 33; ++r) {
                int64_t& results = owed.counts[size_t(starter)][r];
                if (results == 0) continue;
                int64_t* row = counts + kStatColumns * r;
                row[SpanSeat(0, span)] += results;
                if (starter > 0) row[SpanSeat(starter, span)] += results;
                rows |= uint64_t(1) << r;
                results = 0;
            }
            seats |= 1u | (1u << starter);
            owed.starters &= ~(1u << starter);
        }
    }
}

void PlayRollCall(int slot) {
    const auto& d = g.dice;
    if (g.autoplay.HyperDriveActive || d.StickPersonVoice <= 0 || d.DisableAllSound) return;
    Sound().Stop();
    Sound().Play(d.StickmanCalls[size_t(slot)], true);
}

void CountTrendEvent(int event) {
    if (event < 0 || event >= kRollEvents) return;
    auto& d = g.dice;
    const int starter = HandStarterSeat();
    (starter > 0 ? CountEvent<true> : CountEvent<false>)(d.RollEventCounts.Live(), d.EventGapCounts.data(),
                                                         d.RollsSinceEvent, d.RollsSinceEvent.Clock(), starter, event);
    auto& owed = d.RollEventCounts.Owing();
    owed.rowsThisHand.Set(event);
    owed.seatsThisHand |= 1u | (1u << starter);
}

void CountRollStatistics() {
    auto& d = g.dice;
    if (unsigned(d.Die1 - 1) >= 6 || unsigned(d.Die2 - 1) >= 6) return;
    const int starter = HandStarterSeat();
    if (d.RollEventCounts[0] == 0) {
        // The first roll of a hand: one hand running, one more in the session.
        // The table's and the starter's columns: span 0 holds the one hand,
        // the session and all sessions count one more.
        auto handBegins = [&](size_t column) {
            d.HandCount[column] = 1;
            ++d.HandCount[column + 18];
            ++d.HandCount[column + 36];
        };
        handBegins(0);
        if (starter > 0) handBegins(size_t(starter));
    }
    int64_t* counts = d.RollEventCounts.Live();
    AddToSpans(counts, 0, 1);
    RaiseTo(d.MostRollsInHand, 18, counts[0]);
    RaiseTo(d.MostRollsInHand, 36, counts[0]);
    if (starter > 0) {
        AddToSpans(counts, starter, 1);
        const int64_t rolls = counts[starter];
        RaiseTo(d.MostRollsInHand, size_t(starter + 18), rolls);
        RaiseTo(d.MostRollsInHand, size_t(starter + 36), rolls);
    }
    // Every seat counts the roll, seated or not: owed until it is read.
    ++d.RollCount.Owing().rolls;
    const uint64_t now = d.RollsSinceEvent.Tick();

    // The events the dice show are owed to every span; their gaps are
    // counted now, last, so that the call ends the routine.
    const size_t pair = size_t(6 * (d.Die1 - 1) + d.Die2 - 1);
    auto& owed = d.RollEventCounts.Owing();
    owed.Owe(starter, pair);
    owed.seatsThisHand |= 1u | (1u << starter);
    kPairGaps[pair](d.EventGapCounts.data(), d.RollsSinceEvent, now);
}

namespace {

// The roll that decides the point or is a come-out roll; out of line, so
// that the usual roll with the point on and undecided needs no frame.
[[gnu::noinline]] void SettleDecidingRoll() {
    auto& d = g.dice;
    const int t = d.DiceTotal;
    if (d.Point != 0) {
        if (t == d.Point) CountPass(d.Point);
        else CountMiss(d.Point, 14);
        d.LastPoint = d.Point;
        d.Point = 0;
        LogPassMiss(t == 7 ? "    Miss (seven-out)" : "    Pass (point rolled)");
        return;
    }
    switch (t) {
        case 7:
        case 11:
            CountPass(t);
            LogPassMiss("    Pass (natural)");
            break;
        case 2:
        case 3:
        case 12: {
            // Craps on the number barred for the don't bettors has a call of its own.
            const bool barred = (t == 2 || t == 12) && t == g.bets.BarDont;
            CountMiss(t, barred ? 15 : 14);
            LogPassMiss("    Miss (craps natural)");
            break;
        }
        default:
            d.Point = t;
            LogPassMiss("    Point established");
            break;
    }
    CountComeOut(t);
}

}  // namespace

void SettlePoint() {
    const auto& d = g.dice;
    if (d.Point != 0 && d.DiceTotal != d.Point && d.DiceTotal != 7) return;
    SettleDecidingRoll();
}

namespace {

// Moves N side-by-side entries of span 0 from `run` on to span 1, `Span`
// entries on, and clears them.
template <int N, size_t Span = 9, class T> void MoveSpan(T* run) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(run + Span, run, N * sizeof(T));
    std::memset(static_cast<void*>(run), 0, N * sizeof(T));
}
// Clears N side-by-side entries of span 1, `Span` entries on from `run`,
// whose span 0 is zero already.
template <int N, size_t Span = 9, class T> void ClearLastSpan(T* run) {
    std::memset(static_cast<void*>(run + Span), 0, N * sizeof(T));
}

// Walks the bets whose rows of one result table hold figures, from its
// marks: moved(bet) for those of this hand (and perhaps the last one),
// cleared(bet) for those of the last hand alone, whose span 0 is zero. The
// rows of the others are zero in both spans and are not walked. The marks
// then pass on to the next hand: this hand's become the last hand's.
template <class Moved, class Cleared>
[[gnu::always_inline]] inline void TakeHeldBets(BetResultTable::Rows& thisHand, BetResultTable::Rows& lastHand, Moved moved,
                                              Cleared cleared) {
    // Bets 1..kLastBet: only the first words of the marks hold them.
    constexpr BetResultTable::Rows kBetsMoved = BetResultTable::Rows::Through(kLastBet);
    constexpr size_t kWords = size_t(kLastBet) / 64 + 1;
#pragma GCC unroll 2
    for (size_t k = 0; k < kWords; ++k) {
        const int base = int(k * 64);
        const uint64_t now = thisHand.words[k] & kBetsMoved.words[k];
        for (uint64_t w = now; w; w &= w - 1) moved(base + std::countr_zero(w));
        for (uint64_t w = lastHand.words[k] & ~now & kBetsMoved.words[k]; w; w &= w - 1)
            cleared(base + std::countr_zero(w));
    }
    lastHand = thisHand;
    thisHand.Clear();
}

// A bet's row of a result table: its cell of seat 0, span 0 and statistic 0.
constexpr size_t BetRow(int bet) { return BetResultTable::Index(0, 0, bet, 0); }
// The distance from a result table's span 0 to its span 1.
constexpr size_t kSpan = BetResultTable::kSpanStride;

// Calls f(entry) for the entry of statistics 1 to 6 of a bet's row,
// written out; `bet` is the row at statistic 0.
template <class F> [[gnu::always_inline]] inline void ForBetStats(Money* bet, F f) {
    [&]<int... S>(std::integer_sequence<int, S...>) {
        (f(bet + BetResultTable::kStatStride * (S + 1)), ...);
    }(std::make_integer_sequence<int, 6>{});
}

// Calls f(table, this hand's marks, last hand's marks) for each of the
// three bet result tables, `first` entries on.
template <class F> void ForBetResultTables(StatsState& st, int first, F f) {
    // The wagers table takes in the wins' and losses' marks before they pass on.
    st.BetsDecidedStats.HandEnding(st.BetsWonStats.HandRows | st.BetsLostStats.HandRows);
    st.BetsWonStats.HandEnding({});
    st.BetsLostStats.HandEnding({});
    for (BetResultTable* t : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats})
        f(t->CountingCells() + first, t->HandRows, t->LastHandRows);
}

// Moves the bet results of N side-by-side seats from `first` on, of every
// held bet and statistic of each of the three tables, and their come point
// results, from span 0 to span 1 and clears span 0.
template <int N> void MoveBetResults(StatsState& st, int first) {
    // The come point results of bets 19 to 24 are counted with those bets,
    // so they hold figures in span 0 or 1 only while the bets' rows of the
    // result tables are held; with none held their move changes nothing.
    constexpr uint64_t kComePoints = uint64_t(63) << 19;
    const bool comePointsHeld = ((st.BetsDecidedStats.HandRows.words[0] | st.BetsDecidedStats.LastHandRows.words[0] |
                                  st.BetsWonStats.HandRows.words[0] | st.BetsLostStats.HandRows.words[0]) &
                                 kComePoints) != 0;
    ForBetResultTables(st, first, [](Money* table, BetResultTable::Rows& thisHand,
                                     BetResultTable::Rows& lastHand) __attribute__((always_inline)) {
        TakeHeldBets(
            thisHand, lastHand, [table](int bet) { ForBetStats(table + BetRow(bet), [](Money* e) { MoveSpan<N, kSpan>(e); }); },
            [table](int bet) { ForBetStats(table + BetRow(bet), [](Money* e) { ClearLastSpan<N, kSpan>(e); }); });
    });
    if (comePointsHeld)
        for (int bet = bets::kComePoints.first; bet <= bets::kComePoints.last; ++bet)
            MoveSpan<N>(st.ComePointResults.data() + ComePointResultIndex(first, 0, bet));
}

// Whether any of nine side-by-side counts is non-zero.
inline bool AnyHeld(const int64_t* c) {
    return (c[0] | c[1] | c[2] | c[3] | c[4] | c[5] | c[6] | c[7] | c[8]) != 0;
}

// Calls f(std::integral_constant<int, n>) for a count n of 1 to 9 side-by-side
// seats, so that a block of seats is moved by fixed-size copies.
template <class F> void ForBlockOf(int n, F f) {
    switch (n) {
        case 1: f(std::integral_constant<int, 1>{}); break;
        case 2: f(std::integral_constant<int, 2>{}); break;
        case 3: f(std::integral_constant<int, 3>{}); break;
        case 4: f(std::integral_constant<int, 4>{}); break;
        case 5: f(std::integral_constant<int, 5>{}); break;
        case 6: f(std::integral_constant<int, 6>{}); break;
        case 7: f(std::integral_constant<int, 7>{}); break;
        case 8: f(std::integral_constant<int, 8>{}); break;
        default: f(std::integral_constant<int, 9>{}); break;
    }
}

// The first seat of a mask of seats (bit 2^seat) and, when the seats lie
// side by side, how many there are; 0 when they do not (or there are none).
struct SeatBlock {
    int first = 0, count = 0;
};
SeatBlock BlockOf(unsigned seats) {
    if (!seats) return {};
    const int first = std::countr_zero(seats);
    const unsigned fromFirst = seats >> first;
    return {first, (fromFirst & (fromFirst + 1)) == 0 ? std::popcount(seats) : 0};
}

// Moves the come-out results of the moving seats (bit 2^seat: the house and
// the seated seats) from span 0 to span 1, only in the rows this hand or the
// last one touched, and works out which rows still hold figures: the seats
// left out keep theirs. move(row) moves a row's moving seats, clear(row)
// clears their span 1 (their span 0 is zero); everySeat: no seat left out
// holds figures.
template <class Move, class Clear> void MoveComeOutRows(bool everySeat, Move move, Clear clear) {
    auto& co = g.dice.ComeOutResults.Owing();
    const uint64_t thisHand = co.rowsThisHand & kAllComeOutRows;
    const uint64_t lastHand = co.rowsLastHand & kAllComeOutRows;
    uint64_t stillThisHand = 0, stillLastHand = thisHand;
    // Row bit r is the row of total 2 + r % 11 and kind 1 + r / 11, which
    // lies r rows from the first.
    int64_t* const rows = g.dice.ComeOutResults.Live();
    for (uint64_t w = thisHand | lastHand; w; w &= w - 1) {
        const int r = std::countr_zero(w);
        const uint64_t bit = uint64_t(1) << r;
        int64_t* row = rows + kStatColumns * r;
        // What is left in span 0 (and in a cleared span 1) is a seat's that
        // does not move.
        if (thisHand & bit) {
            move(row);
            if (!everySeat && AnyHeld(row)) stillThisHand |= bit;
        } else {
            clear(row);
            if (!everySeat && AnyHeld(row + 9)) stillLastHand |= bit;
            if (!everySeat && AnyHeld(row)) stillThisHand |= bit;
        }
    }
    co.rowsThisHand = stillThisHand;
    co.rowsLastHand = stillLastHand;
}

void MoveComeOutCells(unsigned movingSeats) {
    // The columns that may hold figures pass on as the rows do: the moving
    // seats' span 0 becomes their span 1, the others keep both.
    auto& d = g.dice;
    auto& co = d.ComeOutResults.Owing();
    int64_t* const cells = d.ComeOutResults.Live();
    // A seat left out whose columns are zero in every row that may hold
    // figures holds none: its marks go, so that the next hands need not
    // look at the rows for what it keeps.
    const uint64_t rowsHeld = (co.rowsThisHand | co.rowsLastHand) & kAllComeOutRows;
    for (unsigned left = (co.seatsThisHand | co.seatsLastHand) & ~movingSeats & kAllSeatColumns; left;
         left &= left - 1) {
        const int seat = std::countr_zero(left);
        int64_t held = 0;
        for (uint64_t w = rowsHeld; w; w &= w - 1) {
            const int64_t* row = cells + kStatColumns * std::countr_zero(w) + seat;
            held |= row[0] | row[9];
        }
        if (!held) {
            co.seatsThisHand &= ~(1u << seat);
            co.seatsLastHand &= ~(1u << seat);
        }
    }
    const bool everySeat = ((co.seatsThisHand | co.seatsLastHand) & ~movingSeats & kAllSeatColumns) == 0;
    co.seatsLastHand = (co.seatsThisHand & movingSeats) | (co.seatsLastHand & ~movingSeats);
    co.seatsThisHand &= ~movingSeats;
    const SeatBlock block = BlockOf(movingSeats);
    if (block.count) {
        ForBlockOf(block.count, [everySeat, first = block.first](auto n) {
            constexpr int N = decltype(n)::value;
            MoveComeOutRows(
                everySeat, [first](int64_t* row) { MoveSpan<N>(row + first); },
                [first](int64_t* row) { ClearLastSpan<N>(row + first); });
        });
        return;
    }
    int moving[kSeats];
    int movingCount = 0;
    for (unsigned m = movingSeats; m; m &= m - 1) moving[movingCount++] = std::countr_zero(m);
    MoveComeOutRows(
        everySeat,
        [&](int64_t* row) {
            for (int k = 0; k < movingCount; ++k) {
                row[moving[k] + 9] = row[moving[k]];
                row[moving[k]] = 0;
            }
        },
        [&](int64_t* row) {
            for (int k = 0; k < movingCount; ++k) row[moving[k] + 9] = 0;
        });
}

// The hand's end of the come-out results: what is owed to the seats that
// do not move stays with them (paid into the cells, which keep it), what is
// owed to the moving seats passes on with their cells.
void MoveComeOutResults(unsigned movingSeats) {
    auto& co = g.dice.ComeOutResults.Owing();
    const uint32_t staying = ~movingSeats & kAllSeatColumns;
    if ((co.hands[0].starters | co.hands[1].starters) & staying) co.PayStarters(g.dice.ComeOutResults.Live(), staying);
    if ((co.rowsThisHand | co.rowsLastHand) & kAllComeOutRows) {
        MoveComeOutCells(movingSeats);
    } else {
        // No row of the cells holds figures of either hand: no column does.
        co.seatsThisHand = co.seatsLastHand = 0;
    }
    co.HandEnds();
}

// The rows of the event counts a hand's end moves (this hand touched them)
// and clears (only the last hand did), in the two words of events 0..90.
struct EventRows {
    uint64_t moved[2] = {}, cleared[2] = {};
};

// Calls move(row) for the moved rows and clear(row) for the cleared ones.
template <class Move, class Clear>
[[gnu::always_inline]] inline void ForEventRows(const EventRows& r, Move move, Clear clear) {
    // The cells as they stand: what is owed to spans 0 and 1 passes on apart.
    int64_t* const counts = g.dice.RollEventCounts.Live();
    for (size_t k = 0; k < 2; ++k) {
        int64_t* const rows = counts + EventIndex(0, int(64 * k));
        for (uint64_t w = r.moved[k]; w; w &= w - 1) move(rows + kStatColumns * std::countr_zero(w));
        for (uint64_t w = r.cleared[k]; w; w &= w - 1) clear(rows + kStatColumns * std::countr_zero(w));
    }
}

// Moves the event counts of K columns (`seats`, bit 2^seat), the only ones
// that may hold figures in either span: a moved row's span 0 goes to span
// 1, a cleared row (span 0 zero) loses its span 1.
template <int K> void MoveEventColumns(const EventRows& r, unsigned seats) {
    int at[K];
    for (int j = 0; j < K; ++j, seats &= seats - 1) at[j] = std::countr_zero(seats);
    ForEventRows(
        r,
        [&at](int64_t* row) {
            for (int j = 0; j < K; ++j) {
                row[at[j] + 9] = row[at[j]];
                row[at[j]] = 0;
            }
        },
        [&at](int64_t* row) {
            for (int j = 0; j < K; ++j) row[at[j] + 9] = 0;
        });
}

// The hand's end of the event counts; `seats` holds every column that may
// hold figures. A hand counts the table's column and its starter's, so a
// few columns are moved one by one, more as whole spans.
void MoveEventCounts(const EventRows& r, unsigned seats) {
    switch (std::popcount(seats)) {
        case 0: break;
        case 1: MoveEventColumns<1>(r, seats); break;
        case 2: MoveEventColumns<2>(r, seats); break;
        case 3: MoveEventColumns<3>(r, seats); break;
        default: ForEventRows(r, MoveSpan<kSeats, 9, int64_t>, ClearLastSpan<kSeats, 9, int64_t>); break;
    }
}

}  // namespace

void MarkAllHandRowsHeld() {
    auto& d = g.dice;
    auto& owed = d.RollEventCounts.Owing();
    owed.rowsThisHand = owed.rowsLastHand = BetRows::All();
    owed.seatsThisHand = owed.seatsLastHand = kAllSeatColumns;
    auto& co = d.ComeOutResults.Owing();
    co.rowsThisHand = co.rowsLastHand = ~uint64_t(0);
    co.seatsThisHand = co.seatsLastHand = kAllSeatColumns;
}

void BankrollMarksChanged() { g.stats.BankrollMarksHeld = g.stats.GraphMarksHeld = 0; }

void ExchangeHandColumns(int seatA, int seatB) {
    if (seatA < 0 || seatA >= kSeats || seatB < 0 || seatB >= kSeats) return;
    auto& d = g.dice;
    // Nothing owed is left to land in either column after the exchange.
    (void)d.RollEventCounts.data();
    (void)d.ComeOutResults.data();
    auto& owed = d.RollEventCounts.Owing();
    auto& co = d.ComeOutResults.Owing();
    for (uint32_t* seats : {&owed.seatsThisHand, &owed.seatsLastHand, &co.seatsThisHand, &co.seatsLastHand}) {
        const uint32_t a = (*seats >> seatA) & 1u, b = (*seats >> seatB) & 1u;
        *seats = (*seats & ~((1u << seatA) | (1u << seatB))) | (a << seatB) | (b << seatA);
    }
}

void SaveLastShooterStats() {
    auto& d = g.dice;
    auto& p = g.players;
    auto& st = g.stats;
    // Span 0 moves to span 1 and starts again from `fresh`.
    auto shift = [](auto& a, size_t now, auto fresh) {
        a[now + 9] = a[now];
        a[now] = fresh;
    };
    // The event counts of every seat: what is owed to this hand becomes owed
    // to the last one, and the cells move only in the rows that may hold
    // figures of this hand (event 0 always); the rows only the last hand
    // touched have a zero span 0 and just lose their span 1. The others are
    // zero in both spans. Events 0..90 lie in the first two words of the marks.
    static_assert(kRollEvents > 64 && kRollEvents <= 128);
    constexpr uint64_t kEventWords[2] = {~uint64_t(0), (uint64_t(1) << (kRollEvents - 64)) - 1};
    auto& owed = d.RollEventCounts.Owing();
    owed.HandEnds();
    BetRows moved;
    EventRows rows;
    for (size_t k = 0; k < 2; ++k) {
        rows.moved[k] = moved.words[k] = (owed.rowsThisHand.words[k] | (k == 0 ? 1 : 0)) & kEventWords[k];
        rows.cleared[k] = owed.rowsLastHand.words[k] & ~rows.moved[k] & kEventWords[k];
    }
    MoveEventCounts(rows, (owed.seatsThisHand | owed.seatsLastHand) & kAllSeatColumns);
    owed.rowsLastHand = moved;
    owed.rowsThisHand.Clear();
    owed.seatsLastHand = owed.seatsThisHand;
    owed.seatsThisHand = 0;
    // The bet results of the seated players (bit 2^seat), walked in memory order.
    unsigned seated = 0;
    [&]<int... S>(std::integer_sequence<int, S...>) {
        ((seated |= unsigned(!p.PlayerNames[size_t(S)].empty()) << S), ...);
    }(std::make_integer_sequence<int, kSeats>{});
    const SeatBlock block = BlockOf(seated);
    if (block.count) {
        // The usual rail: the seated seats lie side by side and move as one block.
        ForBlockOf(block.count, [&st, first = block.first](auto n) { MoveBetResults<decltype(n)::value>(st, first); });
    } else {
        // Seats apart: entry by entry, the cleared rows moved like the others.
        int seatedList[kSeats];
        int seatedCount = 0;
        for (unsigned m = seated; m; m &= m - 1) seatedList[seatedCount++] = std::countr_zero(m);
        for (int k = 0; k < seatedCount; ++k)
            for (int bet = bets::kComePoints.first; bet <= bets::kComePoints.last; ++bet)
                shift(st.ComePointResults, ComePointResultIndex(seatedList[k], 0, bet), Money());
        auto moveRow = [&](Money* row) {
            ForBetStats(row, [&](Money* entry) {
                for (int k = 0; k < seatedCount; ++k) {
                    Money* now = entry + seatedList[k];
                    now[kSpan] = *now;
                    *now = Money();
                }
            });
        };
        ForBetResultTables(st, 0, [&](Money* table, BetResultTable::Rows& thisHand, BetResultTable::Rows& lastHand) {
            auto moveBet = [&](int bet) { moveRow(table + BetRow(bet)); };
            TakeHeldBets(thisHand, lastHand, moveBet, moveBet);
        });
    }
    // The house moves with the seated seats.
    const unsigned moving = seated | 1u;
    MoveComeOutResults(moving);
    // The roll counts: the rolls owed to every seat stay owed, so a moving
    // seat's span 1 takes them in and its span 0 starts from minus them.
    int64_t* const rollCounts = d.RollCount.Live();
    const int64_t owedRolls = d.RollCount.Owing().rolls;
    for (unsigned m = moving; m; m &= m - 1) {
        const size_t s0 = size_t(std::countr_zero(m));
        const Money bankroll = p.Bankroll[s0];
        rollCounts[s0 + 9] = rollCounts[s0] + owedRolls;
        rollCounts[s0] = -owedRolls;
        shift(d.HandCount, s0, int64_t(0));
        shift(p.BeginningBankroll, s0, bankroll);
        p.Bankroll[s0 + 9] = bankroll;
        shift(p.BankrollHigh, s0, bankroll);
        shift(p.BankrollLow, s0, bankroll);
        // The hand's marks now hold only this bankroll.
        if (s0 != 0 && bankroll != st.BankrollMarksAt[s0]) st.BankrollMarksHeld &= ~(1u << s0);
    }
    d.ComeOutRollsThisHand = d.PassesThisHand = d.MissesThisHand = 0;
}
