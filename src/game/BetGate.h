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

// A re-check that provably changes nothing and shows nothing, the taking
// down of a whole bet that provably nothing stops or shows, and the raise of
// a bet no contract or rule holds that shows nothing, take a short way
// through the gate, leaving the same states as the full one. On unless
// turned off; tests turn it off to compare the two ways.
void SetQuietRechecks(bool on);

// The bet may not go below its established amount right now: a Pass Line
// while a point is on, a Come bet on a number, a 7 Point 7.
bool IsContractNow(int bet);

// While one lives (the decisions of a roll, in which nothing writes the
// table's settings), the "same bet" re-check of a bet found to hold at its
// amount on an earlier roll holds again without being worked out, as long as
// the settings it read stand as they were (compared once in the pass) and
// so do its own inputs. Outside one every re-check is worked out. The gate's
// states such a re-check leaves (BetChange, the limits, the adjustment, the
// vig worked out), and the maximum of an odds bet that such a pass takes
// down in Hyper-Drive, are written when the gate is next entered or the pass
// ends.
struct SettlementPass {
    SettlementPass();
    ~SettlementPass();
    SettlementPass(const SettlementPass&) = delete;
    SettlementPass& operator=(const SettlementPass&) = delete;
};
