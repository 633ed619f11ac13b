// The bankroll graph as the roll feeds it, one point per roll. The silent
// default keeps no picture, averages to the bankroll and prints nothing.
#pragma once
#include "core/Types.h"

struct BankrollGraphPort {
    virtual ~BankrollGraphPort() = default;
    virtual void Reset() {}                                   // rescale after the graph was renewed
    virtual Money Average(int seat, int newestPoint, int count);  // moving average ending at a point
    virtual void Print(int seat) {}                           // prints the seat's full graph
};
BankrollGraphPort& BankrollGraph();
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port);  // nullptr puts the default back
