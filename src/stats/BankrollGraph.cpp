#include "stats/BankrollGraph.h"

#include "state/Globals.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollPrint.h"
#include "stats/BankrollScale.h"

namespace {
BankrollGraphPort gNoWindow;
BankrollGraphPort* gGraph = nullptr;
}  // namespace

void BankrollGraphPort::Reset() { ResetBankrollGraph(0); }

Money BankrollGraphPort::Average(int seat, int newestPoint, int count) {
    return AverageBankroll(seat, kOn, newestPoint, count);
}

void BankrollGraphPort::Print(int seat) { PrintBankrollGraph(seat); }

BankrollGraphPort& BankrollGraph() { return gGraph ? *gGraph : gNoWindow; }

BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port) {
    BankrollGraphPort* previous = gGraph;
    gGraph = port;
    return previous;
}
