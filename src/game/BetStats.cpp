#include "game/BetStats.h"

#include <vector>

#include "core/Globals.h"

namespace {

// The six rules of a result table for one recorded value.
void Count(std::vector<Money>& table, int seat, int span, int bet, Money v, int64_t rollNumber, bool lowOnlyAboveZero) {
    auto at = [&](int stat) -> Money& { return table[BetStatIndex(seat, span, bet, stat)]; };
    at(kStatCount) += 1;
    at(kStatTotal) += v;
    if (v > at(kStatHigh)) at(kStatHigh) = v;
    if (!lowOnlyAboveZero || v > 0) {
        Money& low = at(kStatLow);
        if (low == 0 || v < low) low = v;
    }
    at(kStatLastRoll) = Money(rollNumber);
    at(kStatLast) = v;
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
    for (int span : {0, 2, 4}) {
        // The roll count of the table (seat 0, event 0): the current
        // session's for the hand and session spans, all sessions' for span 4.
        const int rollSpan = span == 4 ? 4 : 2;
        const int64_t roll = g.dice.RollEventCounts[size_t(SpanSeat(0, rollSpan))];
        Count(s.BetsDecidedStats, seat, span, bet, wager, roll, true);
        if (netPayoff > 0)
            Count(s.BetsWonStats, seat, span, bet, netPayoff, roll, false);
        else
            Count(s.BetsLostStats, seat, span, bet, -netPayoff, roll, false);
        if (bet >= 19 && bet <= 24)
            s.ComePointResults[ComePointResultIndex(seat, span, bet)] +=
                g.bets.ComePointFlatAmount[size_t((bet - 19) * kSeats + seat)];
    }
}

void MarkAllBetRowsHeld() {
    g.stats.BetResultsThisHand = g.stats.BetResultsLastHand = BetRows::All();
}
