#include "stats/BankrollGraph.h"

#include "core/Globals.h"

namespace {
BankrollGraphPort gNoGraph;
BankrollGraphPort* gGraph = nullptr;
}  // namespace

Money BankrollGraphPort::Average(int seat, int, int) { return g.players.Bankroll[size_t(seat)]; }

BankrollGraphPort& BankrollGraph() { return gGraph ? *gGraph : gNoGraph; }

BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port) {
    BankrollGraphPort* previous = gGraph;
    gGraph = port;
    return previous;
}
