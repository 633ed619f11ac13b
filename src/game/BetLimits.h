// How much a seat may have on a bet: the table maximum, lays limited by
// their win, odds by a multiple of the flat bet, propositions by their
// payoff, and the Fire bet's own maximum.
#pragma once
#include "core/Types.h"

// The largest amount allowed on the seat's bet, in whole smallest checks;
// also left in BetMaximum.
Money MaxBetAllowed(int seat, int bet);
// The odds maximum over `flat` for the payoff ratio q / r of the side worked
// on; sets OddsMultiple and BetMaximum.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r);
