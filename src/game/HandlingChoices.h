// What happens to a decided bet's spot: take it down, leave it, bet the
// remainder, press, parlay, change it by a modifier or set it to an amount.
// Every choice works on BetInSettlement for the seat and goes through the
// bet gate, which applies the table's rules, limits and rounding.
#pragma once
#include <cstddef>

#include "core/Types.h"

// The "take down" choice: the bet's whole amount taken off through the
// gate, the cannot-stay state ended.
void TakeBetDown(int seat);
// The "same bet" choice: the re-check of the bet as it stands, reported
// when it changed the bet.
void ReportBetChange(int seat);
void BetRemainder(int seat);
void PressOneUnit(int seat);
void PressDouble(int seat);
void ParlayBet(int seat);
// Rows 5..12 of the modifier arrays (element seat + 9 * (row - 5)).
void ModifySameBet(int seat, int row);
void SetBetToAmount(int seat, int row);

// The request ModifySameBet hands to the gate for a bet of `prev` (the
// amount rolled) with the given modifier; `checkUnit` is the check value a
// unit stands for (units 2..6).
Money SameBetRequest(int32_t op, Money amount, int32_t units, Money prev, Money checkUnit);

// The value of one unit of check denomination units - 1 (units 2..6) on
// the bet: its whole-payoff unit scaled from the smallest check to that
// denomination. The settle dialog shows it on its unit buttons.
Money CheckUnitValue(int32_t units, int bet);

// Element of the modifier arrays for a seat and row.
inline constexpr size_t ModifierIndex(int seat, int row) { return size_t(seat + kSeats * (row - 5)); }
