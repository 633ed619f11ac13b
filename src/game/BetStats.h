// Bet result statistics: every decided bet that moves money is counted per
// seat, bet and span in the wagers, wins and losses tables.
#pragma once
#include <cstddef>

#include "core/Types.h"

// Statistics of the result tables: number, total, highest, lowest, roll
// number of the last one, last amount.
enum BetStat { kStatCount = 1, kStatTotal, kStatHigh, kStatLow, kStatLastRoll, kStatLast };

// Element of BetsDecidedStats / BetsWonStats / BetsLostStats.
inline constexpr size_t BetStatIndex(int seat, int span, int bet, int stat) {
    return size_t(SpanSeat(seat, span) + bet * 45 + stat * 4545);
}
// Element of ComePointResults for the Come point bets 19..24.
inline constexpr size_t ComePointResultIndex(int seat, int span, int bet) {
    return size_t(SpanSeat(seat, span) + (bet - 19) * 45);
}

// Counts one decided bet in the current hand, the current session and all
// sessions. `amount` is the bet before settlement, `netPayoff` the rounded
// payoff before any vig is released; a push (0) is not counted at all.
void RecordBetResult(int seat, int bet, Money amount, Money netPayoff);

// Marks every bet's rows as possibly holding figures in the hand spans and
// the kept copies of the bet amounts, after the tables were filled from
// elsewhere than the roll (a game file).
void MarkAllBetRowsHeld();
