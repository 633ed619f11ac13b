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

// What MaxBetAllowed of the seat's bet reads and writes besides the table's
// settings, the point and BetMaximum: the element of the flat bet under an
// odds bet (-1 for other bets), whether it sets OddsMultiple (an odds bet
// with a payoff), the point place whose multiple it takes (-1 for none) and
// whether it takes the last one set instead (the line odds without a point).
struct MaxBetReads {
    int flatAt = -1, place = -1;
    bool setsMultiple = false, readsMultiple = false;
};
MaxBetReads MaxBetReadsOf(int seat, int bet);
