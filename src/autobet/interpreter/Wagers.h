// A bet as it stands, as a script reads it: the seat a player slot names
// and what a qualifier of the wagers reads of the bet tables.
#pragma once
#include <cstdint>

#include "state/Globals.h"

// The seat a player slot names: the seat itself, or the one that now holds
// the role (shooter, last shooter, original shooter, bettor, the script's
// own player; 15, all players, the table's seat 0).
inline int SelectorSeat(int32_t p) {
    const auto& pl = g.players;
    switch (p) {
        case 10: return pl.Shooter;
        case 11: return pl.LastShooter;
        case 12: return pl.HandStarter;
        case 13: return pl.Bettor;
        case 14: return g.autobet.ScriptPlayer;
        case 15: return 0;
        default: return p;
    }
}

// Qualifiers 13 to 19 read the bet as it stands (20, its vig, and the
// rest are other figures).
constexpr bool IsStandingQualifier(int q) { return q >= 13 && q <= 19; }

// The bet as it stands by such a qualifier: 13 placed, 14 its amount, 15
// placed before its last change, 16 that amount, 17 working, 18 called on,
// 19 called off.
[[gnu::always_inline]] inline double StandingWager(int bet, int seat, int q) {
    const size_t i = size_t(BS(bet, seat));
    const auto& bets = g.bets;
    switch (q) {
        case 13: return bets.BetAmount.at(i) > 0 ? 1 : 0;
        case 14: return bets.BetAmount.at(i).ToDouble();
        case 15: return bets.PrevBetAmount.at(i) > 0 ? 1 : 0;
        case 16: return bets.PrevBetAmount.at(i).ToDouble();
        case 17: return bets.BetWorkingState.at(i) > 0 ? -1 : 0;
        case 18: return bets.BetWorkingState.at(i) > 1 ? -1 : 0;
        default: return bets.BetWorkingState.at(i) < 0 ? -1 : 0;
    }
}
