// Bet result statistics: every decided bet that moves money is counted per
// seat, bet and span in the wagers, wins and losses tables.
#pragma once
#include <cstddef>

#include "state/Globals.h"
#include "core/Types.h"
#include "core/BetIds.h"
#include "game/Vig.h"

// Element of BetsDecidedStats / BetsWonStats / BetsLostStats.
inline constexpr size_t BetStatIndex(int seat, int span, int bet, int stat) {
    return BetResultTable::Index(seat, span, bet, stat);
}
// Element of ComePointResults for the Come point bets 19..24.
inline constexpr size_t ComePointResultIndex(int seat, int span, int bet) {
    return size_t(SpanSeat(seat, span) + (bet - bets::kComePoints.first) * 45);
}

namespace bet_stats_detail {

// The rules of a result table for one recorded value. `row` is the
// table's element for the seat, span and bet at statistic 0; the
// statistics follow BetResultTable::kStatStride apart. Without `full` only
// the roll number is written: the number, total, highest, lowest and last
// amount of the all-sessions span are joined from the session's.
inline void Count(Money* row, Money v, Money rollNumber, bool lowOnlyAboveZero, bool full = true) {
    constexpr size_t kStride = BetStatIndex(0, 0, 0, 1);
    if (full) {
        row[kStatCount * kStride] += 1;
        row[kStatTotal * kStride] += v;
        Money& high = row[kStatHigh * kStride];
        if (v > high) high = v;
        if (!lowOnlyAboveZero || v > 0) {
            Money& low = row[kStatLow * kStride];
            if (low == 0 || v < low) low = v;
        }
    }
    row[kStatLastRoll * kStride] = rollNumber;
    if (full) row[kStatLast * kStride] = v;
}

// Counts a value in spans 0 and 2 of a table from `row` (span 0) while the
// hand's figures sit within the session's (no higher highest, no lower
// non-zero lowest): a value that does not raise the hand's highest or lower
// its lowest cannot move the session's either.
[[gnu::always_inline]] inline void CountHandAndSession(Money* row, Money v, Money rollNumber, bool lowOnlyAboveZero) {
    constexpr size_t kStride = BetStatIndex(0, 0, 0, 1), kSession = BetStatIndex(0, 2, 0, 0);
    Money* const session = row + kSession;
    row[kStatCount * kStride] += 1;
    session[kStatCount * kStride] += 1;
    row[kStatTotal * kStride] += v;
    session[kStatTotal * kStride] += v;
    Money& high = row[kStatHigh * kStride];
    Money& low = row[kStatLow * kStride];
    const bool raises = v > high;
    if (raises) {
        high = v;
        Money& sessionHigh = session[kStatHigh * kStride];
        if (v > sessionHigh) sessionHigh = v;
    }
    // A value equal to the hand's lowest leaves both lowests as they are:
    // the session's is no higher than the hand's non-zero one, and a zero
    // value never reaches a lowest here (wagers count only above zero,
    // results are never zero). The same bet again, equal to the hand's
    // highest too, is told by the highest's compare and one more.
    if ((raises || v != high || v != low) && (!lowOnlyAboveZero || v > 0)) {
        if (low == 0 || v < low) {
            low = v;
            Money& sessionLow = session[kStatLow * kStride];
            if (sessionLow == 0 || v < sessionLow) sessionLow = v;
        }
    }
    row[kStatLastRoll * kStride] = session[kStatLastRoll * kStride] = rollNumber;
    row[kStatLast * kStride] = session[kStatLast * kStride] = v;
}

// Counts a value in spans 0, 2 and 4 of a table from `row` (span 0);
// `joined` whether the table joins span 4 from the session's figures (the
// number, total, highest, lowest and last amount of span 4 are then not
// written), `nested` whether the row's hand figures sit within its session's.
[[gnu::always_inline]] inline void CountSpans(Money* row, Money v, Money sessionRoll, Money allRoll,
                                              bool lowOnlyAboveZero, bool joined, bool nested) {
    constexpr size_t kSession = BetStatIndex(0, 2, 0, 0), kAll = BetStatIndex(0, 4, 0, 0);
    if (nested) {
        CountHandAndSession(row, v, sessionRoll, lowOnlyAboveZero);
    } else {
        Count(row, v, sessionRoll, lowOnlyAboveZero);
        Count(row + kSession, v, sessionRoll, lowOnlyAboveZero);
    }
    Count(row + kAll, v, allRoll, lowOnlyAboveZero, !joined);
}

// The wager of a bet: Buy and Lay bets count the vig paid up front.
inline Money Wager(int seat, int bet, Money amount) {
    if (IsLayBet(bet) && g.bets.LayVigAllBets) return amount + g.bets.LayVigUpFront[LayVigIndex(bet, seat)];
    if (IsBuyBet(bet) && g.bets.BuyVigAllBets) return amount + g.bets.BuyVigUpFront[BuyVigIndex(bet, seat)];
    return amount;
}

// The flat amount of a come point bet 19..24 added to its results.
[[gnu::always_inline]] inline void CountComePointFlat(int seat, int bet, Money flat) {
    constexpr size_t kSession = ComePointResultIndex(0, 2, bets::kComePoints.first),
                     kAll = ComePointResultIndex(0, 4, bets::kComePoints.first);
    Money* const hand = &g.stats.ComePointResults[ComePointResultIndex(seat, 0, bet)];
    hand[0] += flat;
    hand[kSession] += flat;
    hand[kAll] += flat;
}

// Counts one decided bet in its wagers table and its wins or losses table;
// `decidedDerived` / `resultDerived` whether each table is derived (joins
// span 4 and keeps each row's hand figures within its session's), `nested`
// whether the bet's rows keep that (every bet but 0).
[[gnu::always_inline]] inline void CountInTables(int seat, int bet, Money wager, Money netPayoff, bool decidedDerived,
                                                 bool resultDerived, bool nested = true) {
    auto& s = g.stats;
    const bool won = netPayoff > 0;
    // The roll count of the table (seat 0, event 0): the current session's
    // for the hand and session spans, all sessions' for span 4.
    const auto& rolls = g.dice.RollEventCounts;
    const Money sessionRoll(rolls[size_t(SpanSeat(0, 2))]), allRoll(rolls[size_t(SpanSeat(0, 4))]);
    const size_t first = BetStatIndex(seat, 0, bet, 0);
    BetResultTable& results = won ? s.BetsWonStats : s.BetsLostStats;
    CountSpans(s.BetsDecidedStats.CountingCells() + first, wager, sessionRoll, allRoll, true, decidedDerived,
               decidedDerived && nested);
    CountSpans(results.CountingCells() + first, netPayoff.Abs(), sessionRoll, allRoll, false,
               resultDerived, resultDerived && nested);
}

// A decided bet while the tables are not all derived (after a writer from
// elsewhere), or of bet 0, whose hand cells also hold a seat's sums (which
// need not sit within the session's figures): out of line.
void CountBetResultApart(int seat, int bet, Money wager, Money netPayoff);

// Counts one decided bet of a seat 0..8 and a bet 1..100 with its wager
// (the bet and any vig it paid up front) in the three result tables, a
// non-zero result only; the come point flat amounts are counted apart.
[[gnu::always_inline]] inline void CountBetResult(int seat, int bet, Money wager, Money netPayoff) {
    auto& s = g.stats;
    const bool won = netPayoff > 0;
    // The wagers table takes in this mark (BetResultTable::HeldRows).
    (won ? s.BetsWonStats : s.BetsLostStats).HandRows.Set(bet);
    if (!BetResultTable::Derived()) [[unlikely]] {
        CountBetResultApart(seat, bet, wager, netPayoff);
        return;
    }
    BetResultTable::Counted();
    CountInTables(seat, bet, wager, netPayoff, true, true);
}

// Counts one decided bet of a seat 0..8 and a bet 0..100 with its wager
// (the bet and any vig it paid up front); a push (0) is not counted at all.
[[gnu::always_inline]] inline void CountResult(int seat, int bet, Money wager, Money netPayoff) {
    if (netPayoff == 0) return;
    if (bet == 0) [[unlikely]]
        CountBetResultApart(seat, bet, wager, netPayoff);
    else
        CountBetResult(seat, bet, wager, netPayoff);
    if (bets::kComePoints.Has(bet))
        CountComePointFlat(seat, bet,
                           g.bets.ComePointFlatAmount[size_t((bet - bets::kComePoints.first) * kSeats + seat)]);
}

}  // namespace bet_stats_detail

// Counts one decided bet in the current hand, the current session and all
// sessions. `amount` is the bet before settlement, `netPayoff` the rounded
// payoff before any vig is released; a push (0) is not counted at all.
// Inline: every decided bet of every roll comes here.
[[gnu::always_inline]] inline void RecordBetResult(int seat, int bet, Money amount, Money netPayoff) {
    if (netPayoff == 0) return;
    if (seat < 0 || seat > 8 || bet < 0 || bet > 100) return;
    bet_stats_detail::CountResult(seat, bet, bet_stats_detail::Wager(seat, bet, amount), netPayoff);
}

// Marks every bet's rows as possibly holding figures in the hand spans and
// the kept copies of the bet amounts, after the tables (the come point
// results among them) were filled from elsewhere than the roll (a game file).
void MarkAllBetRowsHeld();
