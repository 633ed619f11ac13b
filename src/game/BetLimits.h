// How much a seat may have on a bet: the table maximum, lays limited by
// their win, odds by a multiple of the flat bet, propositions by their
// payoff, and the Fire bet's own maximum.
#pragma once
#include "core/Types.h"

// The largest amount allowed on the seat's bet, in whole smallest checks;
// also left in BetMaximum.
Money MaxBetAllowed(int seat, int bet);
// The place of a dice total among the point numbers 4, 5, 6, 8, 9, 10
// (0..5), -1 for any other: PointIndex without a call, for the limits and
// adjustments worked out on every re-check.
inline constexpr int8_t kPointPlaces[13] = {-1, -1, -1, -1, 0, 1, 2, -1, 3, 4, 5, -1, -1};
inline constexpr int PointPlace(int point) { return point >= 0 && point <= 12 ? kPointPlaces[point] : -1; }

// The odds maximum over `flat` for the payoff ratio q / r of the side worked
// on; sets OddsMultiple and BetMaximum.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r);
