#include "game/BetStats.h"

#include <vector>

#include "core/Globals.h"

namespace {

// The six rules of a result table for one recorded value. `row` is the
// table's element for the seat, span and bet at statistic 0; the
// statistics follow one table stride apart.
inline void Count(Money* row, Money v, Money rollNumber, bool lowOnlyAboveZero) {
    constexpr size_t kStride = BetStatIndex(0, 0, 0, 1);
    row[kStatCount * kStride] += 1;
    row[kStatTotal * kStride] += v;
    Money& high = row[kStatHigh * kStride];
    if (v > high) high = v;
    if (!lowOnlyAboveZero || v > 0) {
        Money& low = row[kStatLow * kStride];
        if (low == 0 || v < low) low = v;
    }
    row[kStatLastRoll * kStride] = rollNumber;
    row[kStatLast * kStride] = v;
}

// The wager of a bet: Buy and Lay bets count the vig paid up front.
Money Wager(int seat, int bet, Money amount) {
    if (bet >= 1 && bet <= 6 && g.bets.LayVigAllBets)
        return amount + g.bets.LayVigUpFront[size_t((bet - 1) * kSeats + seat)];
    if (bet >= 37 && bet <= 42 && g.bets.BuyVigAllBets)
        return amount + g.bets.BuyVigUpFront[size_t((bet - 37) * kSeats + seat)];
    return amount;
}

}  // namespace

void RecordBetResult(int seat, int bet, Money amount, Money netPayoff) {
    if (netPayoff == 0) return;
    if (seat < 0 || seat > 8 || bet < 0 || bet > 100) return;
    const Money wager = Wager(seat, bet, amount);
    auto& s = g.stats;
    s.BetResultsThisHand.Set(bet);
    // The roll count of the table (seat 0, event 0): the current session's
    // for the hand and session spans, all sessions' for span 4.
    const auto& rolls = g.dice.RollEventCounts;
    const Money sessionRoll(rolls[size_t(SpanSeat(0, 2))]), allRoll(rolls[size_t(SpanSeat(0, 4))]);
    const bool won = netPayoff > 0;
    const Money result = won ? netPayoff : -netPayoff;
    const size_t first = BetStatIndex(seat, 0, bet, 0);
    Money* decided = s.BetsDecidedStats.data() + first;
    Money* results = (won ? s.BetsWonStats : s.BetsLostStats).data() + first;
    constexpr size_t kSession = size_t(SpanSeat(0, 2)), kAll = size_t(SpanSeat(0, 4));
    Count(decided, wager, sessionRoll, true);
    Count(decided + kSession, wager, sessionRoll, true);
    Count(decided + kAll, wager, allRoll, true);
    Count(results, result, sessionRoll, false);
    Count(results + kSession, result, sessionRoll, false);
    Count(results + kAll, result, allRoll, false);
    if (bet >= 19 && bet <= 24) {
        const Money flat = g.bets.ComePointFlatAmount[size_t((bet - 19) * kSeats + seat)];
        for (int span : {0, 2, 4}) s.ComePointResults[ComePointResultIndex(seat, span, bet)] += flat;
    }
}

void MarkAllBetRowsHeld() {
    g.stats.BetResultsThisHand = g.stats.BetResultsLastHand = BetRows::All();
    g.bets.StreakRowsWritten = BetRows::All();
}
