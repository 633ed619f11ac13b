// The bankroll graph as the roll feeds it, one point per roll, and the
// window that shows it. Without a window the port still rescales the graph
// and computes the moving average; printing goes through the print surface
// of BankrollPrint.h.
#pragma once
#include "core/Types.h"

struct BankrollGraphPort {
    virtual ~BankrollGraphPort() = default;
    virtual void Reset();                                      // rescale after the graph was renewed
    virtual Money Average(int seat, int newestPoint, int count);  // moving average ending at a point
    virtual void Print(int seat);                              // prints the seat's full graph
    // The open window rewrites its scale labels and figures and redraws the graph.
    virtual void ShowGraph() {}
};
BankrollGraphPort& BankrollGraph();
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port);  // nullptr puts the default back
