/*
 * Holds the less common paths of bet counting: marking the rows of every bet as possibly filled,
 * and counting a result when the tables are not all derived or the bet is 0.
 */
#include "game/BetStats.h"

#include "state/Globals.h"

void MarkAllBetRowsHeld() {
    auto& st = g.stats;
    for (BetResultTable* t : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats})
        t->HandRows = t->LastHandRows = BetResultTable::Rows::All();
    g.bets.StreakRowsWritten = BetRows::All();
}

void bet_stats_detail::CountBetResultApart(int seat, int bet, Money wager, Money netPayoff) {
    auto& s = g.stats;
    BetResultTable& decided = s.BetsDecidedStats;
    BetResultTable& results = netPayoff > 0 ? s.BetsWonStats : s.BetsLostStats;
    decided.HandRows.Set(bet);
    results.HandRows.Set(bet);
    bool all = true;
    for (BetResultTable* t : {&s.BetsDecidedStats, &s.BetsWonStats, &s.BetsLostStats}) {
        t->Resume();
        all = all && t->IsDerived();
    }
    BetResultTable::SetDerived(all);
    if (decided.IsDerived() || results.IsDerived()) BetResultTable::Counted();
    // Bet 0 is passed as not nested, so its session highest and lowest are compared on their own,
    // even when the hand's do not move.
    CountInTables(seat, bet, wager, netPayoff, decided.IsDerived(), results.IsDerived(), bet != 0);
}
