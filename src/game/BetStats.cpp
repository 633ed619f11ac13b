#include "game/BetStats.h"

#include "core/Globals.h"

void MarkAllBetRowsHeld() {
    g.stats.BetResultsThisHand = g.stats.BetResultsLastHand = BetRows::All();
    g.bets.StreakRowsWritten = BetRows::All();
}
