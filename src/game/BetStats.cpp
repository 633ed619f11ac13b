#include "game/BetStats.h"

#include "core/Globals.h"

void MarkAllBetRowsHeld() {
    auto& st = g.stats;
    for (BetResultTable* t : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats})
        t->HandRows = t->LastHandRows = BetRows::All();
    g.bets.StreakRowsWritten = BetRows::All();
}

void bet_stats_detail::CountBetResultApart(int seat, int bet, Money wager, Money netPayoff) {
    auto& s = g.stats;
    BetResultTable* tables[3] = {&s.BetsDecidedStats, &s.BetsWonStats, &s.BetsLostStats};
    bool all = true;
    for (BetResultTable* t : tables) {
        t->Resume();
        all = all && t->IsDerived();
    }
    BetResultTable::SetDerived(all);
    BetResultTable& decided = s.BetsDecidedStats;
    BetResultTable& results = netPayoff > 0 ? s.BetsWonStats : s.BetsLostStats;
    if (decided.IsDerived() || results.IsDerived()) BetResultTable::Counted();
    bet_stats_detail::CountInTables(seat, bet, wager, netPayoff, !decided.IsDerived(), !results.IsDerived());
}
