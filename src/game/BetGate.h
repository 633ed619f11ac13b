// The one way any bet is placed, changed, moved, removed or re-checked.
#pragma once

// Applies the change requested in MsgInputValue (positive adds, negative
// takes away, 0 re-checks) to the seat's bet under the table's rules,
// limits, bankroll and vig; BetChange holds the change applied, 0 when
// refused. A refused change leaves everything as it was. Bet numbers above
// 91 are CheckStack values.
void PlaceBet(int seat, int bet);

// The bet may not go below its established amount right now: a Pass Line
// while a point is on, a Come bet on a number, a 7 Point 7.
bool IsContractNow(int bet);
