/*
 * Yields and redraws between rolls to decide whether the run continues, and holds the replaceable
 * bankroll graph port.
 */
#include "game/RollPacing.h"

#include "core/Globals.h"
#include "core/Ports.h"

namespace {
BankrollGraphPort gNoGraph;
BankrollGraphPort* gGraph = nullptr;
}  // namespace

bool PaceNextRoll() {
    const auto& a = g.autoplay;
    if (a.HyperDriveActive) {
        Events().DoEvents();
        if (a.AutoRollActive) return true;
    }
    // A visible roll, or a run stopped while it yielded: the table is redrawn.
    Screens().RefreshLayout();
    if (!a.AutoRollActive) return false;
    Events().DoEvents();
    // Read again through the reference, because the yield may have stopped the run.
    return a.AutoRollActive != 0;
}

Money BankrollGraphPort::Average(int seat, int, int) { return g.players.Bankroll[size_t(seat)]; }
BankrollGraphPort& BankrollGraph() { return gGraph ? *gGraph : gNoGraph; }
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port) {
    // Null while the default serves, so handing the result back restores it.
    BankrollGraphPort* previous = gGraph;
    gGraph = port;
    return previous;
}
