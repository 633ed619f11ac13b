#include "game/BetStats.h"

#include "core/Globals.h"

void MarkAllBetRowsHeld() {
    auto& st = g.stats;
    for (BetRows* rows : {&st.BetResultsThisHand, &st.BetResultsLastHand, &st.BetWinsThisHand, &st.BetWinsLastHand,
                          &st.BetLossesThisHand, &st.BetLossesLastHand})
        *rows = BetRows::All();
    g.bets.StreakRowsWritten = BetRows::All();
}
