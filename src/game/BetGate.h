// The one way any bet is placed, changed, moved, removed or re-checked.
#pragma once
#include "core/Types.h"

// Applies the change requested in MsgInputValue (positive adds, negative
// takes away, 0 re-checks) to the seat's bet under the table's rules,
// limits, bankroll and vig; BetChange holds the change applied, 0 when
// refused. A refused change leaves everything as it was. Bet numbers above
// 91 are CheckStack values.
void PlaceBet(int seat, int bet);
// PlaceBet with a request of 0 put in MsgInputValue: the re-check of the
// seat's bet as it stands.
void RecheckBet(int seat, int bet);
// RecheckBet, then PlaceBet with a request of `raise` put in MsgInputValue:
// the raise of a bet after its re-check, as SetBetToMax makes it.
void RecheckAndRaise(int seat, int bet, Money raise);

// The bet may not go below its established amount right now: a Pass Line
// while a point is on, a Come bet on a number, a 7 Point 7.
bool IsContractNow(int bet);

// While one lives (a pass over the decisions of a roll, or the full odds of
// a new point), a re-check in Hyper-Drive of a bet found standing before,
// with nothing it reads changed (the settings generation among it), leaves
// the states its steps wrote then without being worked out again (see
// BetGate.cpp).
struct SettlementPass {
    SettlementPass();
    ~SettlementPass();
    SettlementPass(const SettlementPass&) = delete;
    SettlementPass& operator=(const SettlementPass&) = delete;
};
