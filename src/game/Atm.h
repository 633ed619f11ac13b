// The ATM and the bankroll limits of plus and minus 9,999,999.
#pragma once
#include "core/Types.h"

// Moves money between the seat's bankroll and the ATM: a withdrawal
// (deposit 0) raises the bankroll, a deposit lowers it. An amount that
// would break a limit is clipped and the clip explained.
void AtmTransaction(int seat, int deposit, Money amount);
// Ends play for a seat whose bankroll broke a limit: a message, or in
// Hyper-Drive the run's stop reason. The bankroll is left as it is.
void CheckBankrollLimits(int seat);
// The first of seats 1..8 whose bankroll lies beyond a limit, 0 when none.
int SeatBeyondBankrollLimits();
