// Whether each bet works on the next roll: its come-out default per seat,
// calls ON and OFF, and putting states back to their defaults.
#pragma once
#include <cstddef>
#include <utility>

#include "state/Globals.h"

// Lammer tools of the rail.
inline constexpr int kOffLammer = 991;
inline constexpr int kOnLammer = 992;

// The table's default come-out working flag of one bet (seat 0's list).
void SetDefaultWorking(int bet);
// The bet's state back to its default: 1 while a point is on, else the
// seat's come-out default. A state that already is its default is left
// unwritten, so its row does not count as written.
[[gnu::always_inline]] inline void ResetBetWorking(int seat, int bet) {
    if (bet > kLastBet) return;
    const size_t at = size_t(BS(bet, seat));
    const int32_t state = g.dice.Point != 0 ? 1 : std::as_const(g.bets.WorkOnComeOut)[at];
    if (std::as_const(g.bets.BetWorkingState)[at] != state) g.bets.BetWorkingState.Element(bet, seat) = state;
}
// Every seat's states in line with the point and the defaults; bets called
// ON or OFF keep their call.
void ApplyWorkingDefaults();
// The working states as the events log will compare them at the next roll:
// takes the rows written since it last did.
void KeepLoggedWorkingStates();
// Calls the seat's bet ON (kOnLammer) or OFF (kOffLammer); calling it the
// other way clears the call.
void CallBetOnOff(int seat, int bet, int tool);
