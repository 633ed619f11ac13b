// What happens between the rolls of one call of RollDice: the redraw, and
// whether an auto-roll or Hyper-Drive run makes another roll.
#pragma once
#include "core/Types.h"

// After a roll: redraws outside Hyper-Drive, yields to the window, and
// returns true when the run goes on with the next roll.
bool PaceNextRoll();

// The bankroll graph as the roll feeds it. The silent default keeps no
// picture, averages to the bankroll and prints nothing.
struct BankrollGraphPort {
    virtual ~BankrollGraphPort() = default;
    virtual void Reset() {}                                   // rescale after the graph was renewed
    virtual Money Average(int seat, int newestPoint, int count);
    virtual void Print(int seat) {}
};
BankrollGraphPort& BankrollGraph();
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port);
