// What a decided bet pays or takes: picks the payoff entry that applies
// (the bet's own, the line bet's point, a part of a split proposition, or
// the entry the dice select), takes the vig of buys and lays, and rounds
// down to whole smallest checks.
#pragma once
#include "core/Types.h"

// Field dice combination 1..21 (by total, then the smaller die); 0 for dice
// that are not 1..6.
int FieldCombination(int die1, int die2);

// Outcome above 0 wins, 0 or below loses; for 7 Point 7 a win of 1 is a
// come-out seven and 2 a seven right after the point. Sets Payoffs entry 0,
// ExactPayoff and NetPayoff.
void ComputePayoff(int seat, int bet, int outcome, Money amount);
